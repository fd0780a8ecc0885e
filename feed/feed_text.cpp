// Small text readers of the conditions feed: bounded copies, trimming and
// the leading numbers that the keys' values are read as.
#include <climits>
#include <cstdlib>
#include <cstring>

#include "feed/feed_internal.h"

void Feed_copy_text(char* dest, size_t size, const char* text, size_t length) {
    if (size == 0) return;
    const size_t n = length < size - 1 ? length : size - 1;
    std::memcpy(dest, text, n);
    dest[n] = '\0';
}

void Feed_copy_string(char* dest, size_t size, const char* text) {
    Feed_copy_text(dest, size, text, std::strlen(text));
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

} // namespace

// Only plain decimal notation counts: "nan", "inf" and hexadecimal numbers
// are not numbers in a feed.
bool Feed_read_decimal(const char* text, double& value) {
    while (Feed_is_blank(*text))
        text++;
    const char* p = text;
    if (*p == '+' || *p == '-') p++;
    const char* int_end = Feed_skip_digits(p);
    bool digits = int_end != p;
    p = int_end;
    if (*p == '.') {
        const char* frac_end = Feed_skip_digits(p + 1);
        digits = digits || frac_end != p + 1;
        p = frac_end;
    }
    if (!digits) return false;
    if (*p == 'e' || *p == 'E') {
        const char* e = p + 1;
        if (*e == '+' || *e == '-') e++;
        if (Feed_is_digit(*e)) p = Feed_skip_digits(e);
    }
    char number[200];
    Feed_copy_text(number, sizeof number, text, static_cast<size_t>(p - text));
    value = std::strtod(number, nullptr);
    return true;
}

float Feed_decimal(const char* text) {
    double value = 0;
    return Feed_read_decimal(text, value) ? static_cast<float>(value) : 0.0f;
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
