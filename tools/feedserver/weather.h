// The demo weather: stations around a place and what they measure. Values
// follow the season and the time of day and drift from minute to minute; all
// of it is a pure function of the place, the seed and the clock.
#pragma once

#include "tools/feedserver/gazetteer.h"
#include "tools/feedserver/hourly_text.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace feedserver {

struct StationSite {
    std::string id; // 4 characters for the airport station
    std::string city;
    std::string neighborhood;
    std::string url_text;
    double lat = 0, lon = 0;
    bool airport = false;
};

// Missing values (a sensor that did not report) are empty.
struct Observation {
    std::time_t time = 0; // UTC seconds
    std::optional<double> temp_f, dewpoint_f, humidity, wind_mph, gust_mph, pressure_in,
        precip_rate;
    std::string wind_dir; // "North", "NNE", ... "NNW"
};

// The airport station first, then `personal` personal stations. A station's
// identity depends on the place and its number only, so favourites keep
// working across seeds and station counts.
std::vector<StationSite> station_sites(const Place& place, int personal);

Observation observe(const Place& place, const StationSite& site, uint64_t seed, std::time_t now);

// Icon word of the current condition ("sunny", "rain", ...).
std::string current_icon(const Place& place, uint64_t seed, std::time_t now);

struct Almanac {
    int average_high = 0, average_low = 0, record_high = 0, record_low = 0;
    int record_high_year = 0, record_low_year = 0;
    std::optional<double> month_precip, year_precip; // inches; empty when not available
};
Almanac almanac(const Place& place, uint64_t seed, std::time_t now);

struct ForecastDay {
    std::string day; // "Monday"
    int high = 0, low = 0;
    std::string icon;
};
std::vector<ForecastDay> forecast(const Place& place, uint64_t seed, std::time_t now);

// The hours from the one that holds `now` on: the same weather the stations
// measure and the days' forecast tell, hour by hour.
std::vector<ForecastHour> hourly_forecast(const Place& place, uint64_t seed, std::time_t now,
                                          int hours);

} // namespace feedserver
