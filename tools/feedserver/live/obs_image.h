// The picture the live service shows for a map that has no public image:
// the real observations of the last conditions answer, each station placed by
// its position and coloured by its value, and titled for what it is.
#pragma once

#include "tools/feedserver/live/sources.h"

#include <ctime>
#include <string>
#include <vector>

namespace feedserver::live {

// `map` is the requested map's name ("us_st", "radarne", "current_severe_nosponsor").
std::string observation_picture(const std::string& map, const std::vector<StationReport>& reports,
                                std::time_t now);

} // namespace feedserver::live
