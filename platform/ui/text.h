// Fixed-width texts: every copy into a field is bounded, cut to fit and
// always terminated, so no outside input can write past a record. A cut
// never splits a UTF-8 character.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/os/utf8.h"

inline void Copy_text(char* dest, size_t size, std::string_view text) {
    if (size == 0) return;
    const size_t n = Utf8_cut(text, size - 1);
    std::memcpy(dest, text.data(), n);
    dest[n] = '\0';
}

template <size_t N> void Copy_text(char (&dest)[N], std::string_view text) {
    Copy_text(dest, N, text);
}

// The text without the blanks, tabs and line ends around it.
inline std::string Trim_text(std::string_view text) {
    size_t b = text.find_first_not_of(" \t\r\n"), e = text.find_last_not_of(" \t\r\n");
    return b == std::string_view::npos ? std::string() : std::string(text.substr(b, e - b + 1));
}
