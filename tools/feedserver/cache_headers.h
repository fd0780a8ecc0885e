// What the service tells a cache about each answer: how long it may keep it,
// the answer's entity tag, and whether a client already holds that answer.
// Nothing here depends on who asks: the service keeps no state per client.
#pragma once

#include "tools/feedserver/router.h"

#include <string>

namespace feedserver {

// How long a live answer made from no fetched data (the brand files, pictures
// drawn here) stays good. A cache in front asks again after a minute, and
// with the entity tag that costs a short "not modified".
inline constexpr long kMadeHereMaxAge = 60;

// "public, max-age=N" for a live answer, "no-store" for an error, and
// "no-cache" for the demo's answers, whose weather changes every minute.
std::string cache_control(const Answer& answer, bool live);

// A strong tag made from the body: the same bytes, the same tag.
std::string entity_tag(const std::string& body);

// Whether an If-None-Match value ("*", a list, weak tags) names `tag`.
bool tag_matches(const std::string& if_none_match, const std::string& tag);

} // namespace feedserver
