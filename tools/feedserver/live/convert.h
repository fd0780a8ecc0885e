// The small translations every live source needs: units read from the unit
// code that comes with a value, compass points, times, time zones, the raw
// METAR groups, condition words and the Latin-1 text of the feeds.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace feedserver::live {

// A measured value with the unit the source named ("wmoUnit:degC", "km/h",
// "°C", "hPa" ...). Conversions return nothing for a unit they do not know.
std::optional<double> to_fahrenheit(double value, std::string_view unit);
std::optional<double> to_mph(double value, std::string_view unit);
std::optional<double> to_inches_hg(double value, std::string_view unit);
std::optional<double> to_inches(double value, std::string_view unit);

// "North", "NNE", ... "NNW" as the feeds write them.
std::string compass_point(double degrees);

// ISO 8601 with an offset ("2024-01-12T15:53:00+00:00", "...Z", "...-06:00");
// nothing for anything else.
std::optional<std::time_t> parse_iso_time(std::string_view text);
// Weekday name of the date that starts the text ("2024-02-23..." -> "Friday").
std::string weekday_of(std::string_view iso_date);

// Offset of an IANA time zone from UTC at time t, in seconds east, read from
// the system's zone files; nothing for an unknown or unsafe name.
std::optional<long> zone_offset(const std::string& zone, std::time_t t);

// Groups of a raw METAR report.
struct MetarGroups {
    std::optional<double> gust_mph, altimeter_in, precip_hour_in;
    std::optional<double> temp_f, dewpoint_f, wind_mph, wind_deg;
    bool variable_wind = false;
};
MetarGroups read_metar(std::string_view raw);

// Condition words of the feed's icon table. `forecast` avoids the words the
// forecast table does not know ("fog").
std::string word_for_nws_icon(std::string_view icon_url, bool forecast);
std::string word_for_wmo_code(int code, bool day, bool forecast);

// A text of the public sources for a feed or page, in UTF-8 as the program
// reads it: control characters (a line end included) and the no-break space
// become blanks, bytes that are not UTF-8 become '?'.
std::string feed_text(std::string_view utf8);
// The longest start of `text` of at most `max` bytes that ends on a whole
// UTF-8 character.
std::string cut_text(std::string text, size_t max);

std::string upper_case(std::string text);

// "45.784" and "-108.506": a coordinate in an upstream address, at most four
// decimals, no trailing zeros, as the NWS points service asks.
std::string trimmed_coordinate(double v);

// Relative humidity from temperature and dew point (Magnus formula), percent.
double humidity_from(double temp_f, double dewpoint_f);

} // namespace feedserver::live
