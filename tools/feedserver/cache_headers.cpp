#include "tools/feedserver/cache_headers.h"

#include "tools/feedserver/hashing.h"
#include "tools/feedserver/http_helpers.h"

#include <cstdio>

namespace feedserver {

std::string cache_control(const Answer& answer, bool live) {
    if (answer.status >= 400) return "no-store";
    if (!live) return "no-cache";
    long seconds = answer.max_age < 0 ? kMadeHereMaxAge : answer.max_age;
    return "public, max-age=" + std::to_string(seconds);
}

std::string entity_tag(const std::string& body) {
    char text[24];
    std::snprintf(text, sizeof text, "\"%016llx\"",
                  static_cast<unsigned long long>(hash_text(body)));
    return text;
}

bool tag_matches(const std::string& if_none_match, const std::string& tag) {
    for (std::string item : split(if_none_match, ",")) {
        size_t first = item.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        item = item.substr(first, item.find_last_not_of(" \t") - first + 1);
        if (item == "*") return true;
        // Weak comparison, as a conditional GET asks for.
        if (starts_with(item, "W/")) item = item.substr(2);
        if (item == tag) return true;
    }
    return false;
}

} // namespace feedserver
