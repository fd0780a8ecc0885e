// The hourly section the data service answers an hourly request with (the
// format is the program's, feed/hourly_format.h): written from the demo
// weather and from the public sources alike.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace feedserver {

// One hour of a forecast in the feeds' units; empty where the source gives
// no value.
struct ForecastHour {
    std::time_t time = 0; // start of the hour, UTC seconds
    long offset = 0;      // the place's offset from UTC at that hour, seconds east
    bool day = true;
    std::optional<double> temp_f, feels_f, dewpoint_f, humidity, precip_chance, precip_in, wind_mph,
        gust_mph, wind_deg;
    std::string icon; // a condition word of the feeds ("rain"), never empty
};

// The section: the hours from the one that holds `now` on, at most `max`,
// credited to `source`.
std::string hourly_text(const std::string& source, const std::vector<ForecastHour>& hours,
                        std::time_t now, size_t max);

// What the temperature feels like, as the National Weather Service reckons
// it: the wind chill at 50 °F and below with a wind over 3 mph, the heat
// index at 80 °F and above, else the temperature itself. Empty without a
// temperature.
std::optional<double> feels_like_f(std::optional<double> temp_f, std::optional<double> wind_mph,
                                   std::optional<double> humidity);

} // namespace feedserver
