// The live hourly forecast: the National Weather Service's hourly forecast in
// the US, Open-Meteo's hourly model values elsewhere and wherever the NWS
// gives none; both become the program's hourly section (hourly_text.h).
#pragma once

#include "tools/feedserver/gazetteer.h"
#include "tools/feedserver/hourly_text.h"
#include "tools/feedserver/live/upstream.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace feedserver::live {

// The periods of /gridpoints/{office}/{x},{y}/forecast/hourly. Its dew point
// is in °C whatever the units asked for: each value is read with its unit.
std::vector<ForecastHour> read_nws_hourly(const nlohmann::json& j);
// Open-Meteo's "hourly" block, with times as Unix seconds or as the place's
// local ISO times; `fallback_zone` names the place's zone when the answer
// does not.
std::vector<ForecastHour> read_model_hourly(const nlohmann::json& j,
                                            const std::string& fallback_zone);

// Where the hourly forecast of a place is asked for.
struct HourlySources {
    std::string nws_base, open_meteo_base;
    std::string nws_hourly_path; // from the place's NWS point; empty outside the NWS's area
};

// The hourly section of a place, or nothing when no source gave an answer.
std::optional<std::string> hourly_section(Upstream& up, const HourlySources& sources,
                                          const Place& place, std::time_t now);

} // namespace feedserver::live
