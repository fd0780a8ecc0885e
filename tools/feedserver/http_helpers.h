// Small helpers the demo service's request handlers share: content types,
// query look-ups and path pieces.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace feedserver {

// Place names are UTF-8; the feeds' own texts keep the older feeds' Latin-1
// degree sign (0xB0). The program reads each text as UTF-8 when it is valid
// UTF-8 and as Latin-1 otherwise, so a feed names no single character set.
// The pages are UTF-8 (their degree sign is "&deg;").
inline constexpr char kText[] = "text/plain";
inline constexpr char kHtml[] = "text/html; charset=utf-8";

// Repeated here so that this header stays free of the image code (images.h
// declares the same alias).
using Query = std::multimap<std::string, std::string>;

inline bool has(const Query& query, const char* key) {
    return query.count(key) > 0;
}

// The first value of `key`, or "" when the query has none.
inline std::string value(const Query& query, const char* key) {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

inline bool starts_with(const std::string& s, const char* head) {
    return s.rfind(head, 0) == 0;
}

inline bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// `name` without `tail` at its end; a name that is only the tail stays whole.
inline std::string without_suffix(std::string name, const std::string& tail) {
    if (name.size() > tail.size() && ends_with(name, tail)) name.resize(name.size() - tail.size());
    return name;
}

// A requested place's name without its ".html" ("Phoenix.html": "Phoenix").
inline std::string without_html(const std::string& name) {
    return without_suffix(name, ".html");
}

// `text` safe inside an HTML element: <, > and & as entities.
inline std::string escaped_html(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// The non-empty pieces of `s` between any of the `separators`.
inline std::vector<std::string> split(const std::string& s, const char* separators) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < s.size()) {
        size_t end = s.find_first_of(separators, at);
        if (end == std::string::npos) end = s.size();
        if (end > at) out.push_back(s.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

} // namespace feedserver
