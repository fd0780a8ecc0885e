#include "platform/http/html_images.h"

#include <algorithm>

namespace {

bool Is_word(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool Is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// Whether `word` (lower case) starts at `at`, in any case.
bool Word_at(const std::string& s, size_t at, const char* word) {
    for (; *word; ++word, ++at)
        if (at >= s.size() || Lower(s[at]) != *word) return false;
    return true;
}
size_t Skip_blanks(const std::string& s, size_t at) {
    while (at < s.size() && Is_blank(s[at]))
        ++at;
    return at;
}

// The value of a `src=` attribute whose name ends before `at`: from `at`,
// blanks, '=', blanks, then the value. Sets `end` past the value; false when
// no value follows.
bool Src_value(const std::string& s, size_t at, std::string& value, size_t& end) {
    at = Skip_blanks(s, at);
    if (at >= s.size() || s[at] != '=') return false;
    at = Skip_blanks(s, at + 1);
    if (at >= s.size()) return false;
    const char quote = s[at];
    if (quote == '"' || quote == '\'') {
        const size_t close = s.find(quote, at + 1);
        if (close != std::string::npos) {
            value = s.substr(at + 1, close - at - 1);
            end = close + 1;
            return true;
        }
    }
    end = at;
    while (end < s.size() && !Is_blank(s[end]) && s[end] != '>')
        ++end;
    value = s.substr(at, end - at);
    return end > at;
}

} // namespace

// A scan by hand rather than a regular expression: header pages are small, and
// the expression engine would be loaded and compiled for this one use.
std::vector<std::string> Html_image_sources(const std::string& html, size_t max) {
    std::vector<std::string> out;
    size_t at = 0;
    while (out.size() < max && (at = html.find('<', at)) != std::string::npos) {
        ++at;
        if (!Word_at(html, at, "img") || (at + 3 < html.size() && Is_word(html[at + 3]))) continue;
        // A `src` that starts a word before the tag's end (a quoted value
        // after it may hold '>').
        const size_t tag_end = html.find('>', at);
        for (size_t name = at + 3; name < tag_end && name < html.size(); ++name) {
            if (!Word_at(html, name, "src") || Is_word(html[name - 1])) continue;
            std::string value;
            size_t end = 0;
            if (!Src_value(html, name + 3, value, end)) continue;
            if (!value.empty() && std::find(out.begin(), out.end(), value) == out.end())
                out.push_back(value);
            at = end;
            break;
        }
    }
    return out;
}
