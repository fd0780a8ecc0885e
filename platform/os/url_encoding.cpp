/*
 * Both functions work byte by byte in a single pass, so encoded text decodes to the same bytes
 * whatever its character encoding.
 */
#include "platform/os/url_encoding.h"

namespace {

// ASCII only: the locale decides nothing about an address.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int Hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

std::string Url_encode(std::string_view text, std::string_view keep) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps the shift below within 0 to 15; a negative char would index outside
    // the table. 0xC3 gives "%C3".
    for (unsigned char c : text) {
        if (Unreserved(c) || keep.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Url_decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so "%4" at the end stays. Decoded bytes are not
        // looked at again: "%2541" gives "%41".
        const bool escape = text[i] == '%' && i + 2 < text.size() && Hex_digit(text[i + 1]) >= 0 &&
                            Hex_digit(text[i + 2]) >= 0;
        if (!escape) {
            out += text[i];
            continue;
        }
        out += static_cast<char>(Hex_digit(text[i + 1]) * 16 + Hex_digit(text[i + 2]));
        i += 2;
    }
    return out;
}
