// MeteoAlarm, EUMETNET's warnings of the national weather services of
// Europe: one feed per country (its JSON form carries every alert whole, in
// CAP's own field names), the countries it covers and the credit it asks for.
#pragma once

#include "tools/feedserver/live/cap.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace feedserver::live {

struct MeteoalarmCountry {
    const char* code; // "PL"
    const char* name; // "Poland", as the advisory view names it
    const char* feed; // "poland": the feed is /api/v1/warnings/feeds-poland
};
// Nothing for a country MeteoAlarm does not cover.
const MeteoalarmCountry* meteoalarm_country(std::string_view code);

// The path of a country's feed on the MeteoAlarm host.
std::string meteoalarm_path(const MeteoalarmCountry& country);

// Every alert of a feed ({"warnings": [{"alert": {...}}, ...]}).
std::vector<CapAlert> read_meteoalarm(const nlohmann::json& feed);

inline constexpr const char* kMeteoalarmCredit = "Source: EUMETNET MeteoAlarm (meteoalarm.org)";

} // namespace feedserver::live
