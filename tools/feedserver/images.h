// The map, radar and severe-weather pictures of the demo service, drawn in
// code: a weather field that drifts with the clock, with a caption.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>

namespace feedserver {

using Query = std::multimap<std::string, std::string>;

// The GIF for an image address of the map, radar, icon or feed host, or
// nothing when the path names no picture. Animated addresses get several frames.
std::optional<std::string> image_for(const std::string& path, const Query& query, uint64_t seed,
                                     std::time_t now);

} // namespace feedserver
