// Small text readers of the conditions feed: bounded copies, trimming and
// the leading numbers that the keys' values are read as.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "feed/feed_internal.h"

bool Feed_line_reader::Next(char* line, size_t size) {
    size_t n = 0;
    while (n + 1 < size) {
        if (pos == length) {
            length = std::fread(block, 1, sizeof block, file);
            pos = 0;
            if (length == 0) break;
        }
        const size_t room = std::min(length - pos, size - 1 - n);
        const char* start = block + pos;
        const char* end = static_cast<const char*>(std::memchr(start, '\n', room));
        const size_t take = end ? static_cast<size_t>(end - start) + 1 : room;
        std::memcpy(line + n, start, take);
        n += take;
        pos += take;
        if (end) break;
    }
    line[n] = '\0';
    return n > 0;
}

void Feed_copy_text(char* dest, size_t size, std::string_view text) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        Copy_text(dest, size, text);
    else
        Copy_text(dest, size, Utf8_text(text));
}

bool Feed_is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

char* Feed_trim(char* line) {
    while (Feed_is_blank(*line))
        line++;
    size_t n = std::strlen(line);
    while (n > 0 && Feed_is_blank(line[n - 1]))
        n--;
    line[n] = '\0';
    return line;
}

namespace {

bool Feed_is_digit(char c) {
    return c >= '0' && c <= '9';
}

const char* Feed_skip_digits(const char* p) {
    while (Feed_is_digit(*p))
        p++;
    return p;
}

// Whether a number out of a float's range is tiny ("1e-99") rather than huge.
bool Feed_exponent_is_negative(const char* p, const char* end) {
    for (; p < end; p++)
        if (*p == 'e' || *p == 'E') return p + 1 < end && p[1] == '-';
    return false;
}

} // namespace

// Only plain decimal notation counts: "nan", "inf" and hexadecimal numbers
// are not numbers in a feed. The reading ignores the process's locale.
bool Feed_read_decimal(const char* text, float& value) {
    while (Feed_is_blank(*text))
        text++;
    const char* p = text;
    if (*p == '+' || *p == '-') p++;
    const char* int_end = Feed_skip_digits(p);
    bool digits = int_end != p;
    const char* end = int_end;
    if (*end == '.') {
        const char* frac_end = Feed_skip_digits(end + 1);
        digits = digits || frac_end != end + 1;
        end = frac_end;
    }
    if (!digits) return false;
    if (*end == 'e' || *end == 'E') {
        const char* e = end + 1;
        if (*e == '+' || *e == '-') e++;
        if (Feed_is_digit(*e)) end = Feed_skip_digits(e);
    }
    const bool negative = *text == '-';
    float v = 0;
    const auto [stop, error] = std::from_chars(p, end, v, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        v = Feed_exponent_is_negative(p, end) ? 0.0f : HUGE_VALF;
    (void)stop;
    value = negative ? -v : v;
    return true;
}

float Feed_decimal(const char* text) {
    float value = 0;
    return Feed_read_decimal(text, value) ? value : 0.0f;
}

bool Feed_read_integer(const char* text, long long& value) {
    while (Feed_is_blank(*text))
        text++;
    const char* p = text;
    if (*p == '+' || *p == '-') p++;
    if (!Feed_is_digit(*p)) return false;
    char* end = nullptr;
    value = std::strtoll(text, &end, 10); // clamps at the ends of the range
    return true;
}
