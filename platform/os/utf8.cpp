/*
 * Checks UTF-8 strictly and repairs or cuts text on that basis. Utf8_char_length is the one judge
 * of what a valid character is; the other functions step through the text by its result, where 0
 * means no valid character starts there.
 */
#include "platform/os/utf8.h"

namespace {

bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

size_t Utf8_char_length(std::string_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char c = byte(0);
    if (c < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;  // no overlong forms
        if (c == 0xED) high = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (pos + length > text.size()) return 0;
    // Only the second byte has a narrowed range: E0 80 80 fails because 80 is below A0. The bytes
    // after it need only be continuation bytes.
    if (byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (!Continuation(byte(i))) return 0;
    return length;
}

bool Is_utf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8_char_length(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Utf8_text(std::string_view text) {
    if (Is_utf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8_char_length(text, i);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        // The byte is taken as Latin-1. It is at least 0x80, since ASCII has length 1, so two
        // bytes hold it: E9 becomes C3 A9.
        const auto c = static_cast<unsigned char>(text[i++]);
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

size_t Utf8_cut(std::string_view text, size_t size) {
    if (size >= text.size()) return text.size();
    // Walk back over at most three continuation bytes to the character that
    // the cut would split; Latin-1 bytes are whole characters of their own.
    for (size_t back = 1; back <= 3 && back <= size; ++back) {
        const size_t start = size - back;
        const size_t n = Utf8_char_length(text, start);
        // The character reaches past the cut, so the cut moves to its start: "Köln" cut at 2 bytes
        // gives 1, leaving "K".
        if (n > back) return start;
        // A valid character that ends by the cut needs no change; only a stray continuation byte
        // is reason to look further back.
        if (n != 0 || !Continuation(static_cast<unsigned char>(text[start]))) break;
    }
    return size;
}
