// Text is UTF-8 inside the program. Texts that come from outside (feeds,
// settings files of older builds, pages) may be Latin-1 instead: a byte that
// does not begin a valid UTF-8 character is read as the Latin-1 character of
// the same number, so "K\xF6ln" and the degree sign 0xB0 show right beside
// UTF-8 names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the valid UTF-8 character at `pos` (1 to 4), or 0 when the
// bytes there are not one (a stray continuation byte, an overlong form, a
// surrogate, a character cut short).
size_t Utf8_char_length(std::string_view text, size_t pos);
bool Is_utf8(std::string_view text);
// The text as UTF-8: valid characters as they are, every other byte read as
// Latin-1. ASCII and valid UTF-8 come back unchanged.
std::string Utf8_text(std::string_view text);
// The longest start of `text` of at most `size` bytes that ends on a whole
// character, so a cut never leaves half a letter.
size_t Utf8_cut(std::string_view text, size_t size);
