// Tables the live service ships: the US states (code, name, radar region) and
// international weather stations by WMO number with their ICAO identifier,
// from the public-domain station lists of the WMO and NOAA.
#pragma once

#include <string_view>

namespace feedserver::live {

struct UsState {
    const char* code;   // "AZ"
    const char* name;   // "Arizona", as the geocoding service writes it
    const char* region; // the program's radar region ("sw")
};
const UsState* state_by_code(std::string_view code); // any case
const UsState* state_by_name(std::string_view name);

struct WmoStation {
    const char* wmo;  // "03772"
    const char* icao; // "EGLL"
    const char* city;
    const char* country; // two letters
    double lat, lon;
    const char* time_zone;
    const char* region; // the program's radar region
};
const WmoStation* station_by_wmo(std::string_view wmo);
const WmoStation* station_by_icao(std::string_view icao);
// The nearest station within `max_miles`, or nothing.
const WmoStation* nearest_station(double lat, double lon, double max_miles);

} // namespace feedserver::live
