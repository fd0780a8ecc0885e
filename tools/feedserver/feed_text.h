// Line writers shared by the made-up feeds and the live feeds: one
// "Key:value" line at a time (place names in UTF-8, the degree sign as the
// older feeds' Latin-1 byte 0xB0).
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>

namespace feedserver {

// Appends one printf-formatted line (at most 511 bytes) to `out`.
inline void add(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
inline void add(std::string& out, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out.append(line, size_t(std::clamp(n, 0, int(sizeof line) - 1)));
}

// Blanks as underscores, as city names travel in the feeds.
inline std::string underscored(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

// A value line, or "N/A" when the sensor did not report.
inline void add_value(std::string& out, const char* key, const std::optional<double>& v,
                      int decimals) {
    if (v)
        add(out, "%s%.*f\n", key, decimals, *v);
    else
        add(out, "%sN/A\n", key);
}

} // namespace feedserver
