#include "tools/feedserver/live/hourly.h"

#include "feed/hourly_format.h"
#include "tools/feedserver/live/convert.h"
#include "tools/feedserver/live/sources.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace feedserver::live {

namespace {

using nlohmann::json;

const json& member(const json& j, const char* key) {
    static const json empty = json::object();
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : empty;
}

const json& array_of(const json& j, const char* key) {
    static const json empty = json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

// "2024-02-23T13:00:00-06:00": the offset written at its end, seconds east.
long offset_of(const std::string& iso) {
    if (iso.size() < 25 || (iso[19] != '+' && iso[19] != '-')) return 0;
    const long seconds =
        std::atol(iso.substr(20, 2).c_str()) * 3600 + std::atol(iso.substr(23, 2).c_str()) * 60;
    return iso[19] == '-' ? -seconds : seconds;
}

// "10 mph", "5 to 10 mph", "15 km/h": the larger figure, in mph.
std::optional<double> nws_speed(const std::string& text) {
    const char* p = text.c_str();
    std::optional<double> last;
    while (*p) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end != p) {
            last = v;
            p = end;
        } else {
            p++;
        }
    }
    if (!last) return std::nullopt;
    return text.find("km/h") != std::string::npos ? to_mph(*last, "km/h") : last;
}

// "NW" -> 315: the sixteen points of the compass.
std::optional<double> compass_degrees(const std::string& point) {
    static const char* const points[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                         "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    for (int i = 0; i < 16; ++i)
        if (point == points[i]) return i * 22.5;
    return std::nullopt;
}

// {"unitCode": "wmoUnit:degC", "value": 6.7}
std::optional<double> nws_value(const json& period, const char* key) {
    return json_number(member(period, key), "value");
}

// Element i of an hourly array, when it is a finite number.
std::optional<double> at(const json& list, size_t i) {
    if (i >= list.size() || !list[i].is_number()) return std::nullopt;
    const double v = list[i].get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

template <class Convert>
std::optional<double> converted(std::optional<double> v, const std::string& unit, Convert convert) {
    return v ? convert(*v, unit) : std::nullopt;
}

std::string coordinate(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

} // namespace

std::vector<ForecastHour> read_nws_hourly(const json& j) {
    std::vector<ForecastHour> out;
    for (const json& p : array_of(member(j, "properties"), "periods")) {
        if (!p.is_object()) continue;
        const std::string start = json_text(p, "startTime");
        std::optional<std::time_t> t = parse_iso_time(start);
        if (!t) continue;
        ForecastHour h;
        h.time = *t;
        h.offset = offset_of(start);
        auto day = p.find("isDaytime");
        h.day = day == p.end() || !day->is_boolean() || day->get<bool>();
        if (std::optional<double> temp = json_number(p, "temperature"))
            h.temp_f =
                to_fahrenheit(*temp, json_text(p, "temperatureUnit") == "C" ? "degC" : "degF");
        h.dewpoint_f = converted(nws_value(p, "dewpoint"),
                                 json_text(member(p, "dewpoint"), "unitCode"), to_fahrenheit);
        h.humidity = nws_value(p, "relativeHumidity");
        h.precip_chance = nws_value(p, "probabilityOfPrecipitation");
        // A period with no chance given has none.
        if (!h.precip_chance && p.contains("probabilityOfPrecipitation")) h.precip_chance = 0;
        h.wind_mph = nws_speed(json_text(p, "windSpeed"));
        const std::string gust = json_text(p, "windGust");
        if (!gust.empty()) h.gust_mph = nws_speed(gust);
        h.wind_deg = compass_degrees(json_text(p, "windDirection"));
        h.feels_f = feels_like_f(h.temp_f, h.wind_mph, h.humidity);
        h.icon = word_for_nws_icon(json_text(p, "icon"), false);
        out.push_back(h);
    }
    return out;
}

std::vector<ForecastHour> read_model_hourly(const json& j, const std::string& fallback_zone) {
    std::vector<ForecastHour> out;
    const json& hourly = member(j, "hourly");
    const json& units = member(j, "hourly_units");
    const double utc_offset = json_number(j, "utc_offset_seconds").value_or(0);
    const long answer_offset = std::fabs(utc_offset) < 86400 ? long(utc_offset) : 0;
    std::string zone = json_text(j, "timezone");
    if (zone.empty() || zone == "GMT") zone = fallback_zone;
    const json& times = array_of(hourly, "time");
    auto list = [&](const char* key) -> const json& { return array_of(hourly, key); };
    auto unit = [&](const char* key) { return json_text(units, key); };
    for (size_t i = 0; i < times.size(); ++i) {
        ForecastHour h;
        if (times[i].is_number()) {
            const double t = times[i].get<double>();
            if (!(t > 0 && t < 1e11)) continue;
            h.time = std::time_t(t);
        } else if (times[i].is_string()) {
            // Local times of the answer's zone ("2026-10-01T15:00").
            std::optional<std::time_t> local = parse_iso_time(times[i].get<std::string>() + ":00Z");
            if (!local) continue;
            h.time = *local - answer_offset;
        } else {
            continue;
        }
        h.offset = zone_offset(zone, h.time).value_or(answer_offset);
        std::optional<double> is_day = at(list("is_day"), i);
        const long local_hour = long(((h.time + h.offset) % 86400 + 86400) % 86400) / 3600;
        h.day = is_day ? *is_day != 0 : local_hour >= 6 && local_hour < 18;
        h.temp_f = converted(at(list("temperature_2m"), i), unit("temperature_2m"), to_fahrenheit);
        h.feels_f = converted(at(list("apparent_temperature"), i), unit("apparent_temperature"),
                              to_fahrenheit);
        h.dewpoint_f = converted(at(list("dew_point_2m"), i), unit("dew_point_2m"), to_fahrenheit);
        h.humidity = at(list("relative_humidity_2m"), i);
        h.precip_chance = at(list("precipitation_probability"), i);
        h.precip_in = converted(at(list("precipitation"), i), unit("precipitation"), to_inches);
        h.wind_mph = converted(at(list("wind_speed_10m"), i), unit("wind_speed_10m"), to_mph);
        h.gust_mph = converted(at(list("wind_gusts_10m"), i), unit("wind_gusts_10m"), to_mph);
        h.wind_deg = at(list("wind_direction_10m"), i);
        std::optional<double> code = at(list("weather_code"), i);
        h.icon = code && *code >= 0 && *code < 1000 ? word_for_wmo_code(int(*code), h.day, false)
                                                    : "unknown";
        out.push_back(h);
    }
    return out;
}

std::optional<std::string> hourly_section(Upstream& up, const HourlySources& s, const Place& place,
                                          std::time_t now) {
    if (!s.nws_hourly_path.empty()) {
        Fetched f = up.json(s.nws_base + s.nws_hourly_path, Kind::Forecast);
        std::vector<ForecastHour> hours =
            f.json ? read_nws_hourly(*f.json) : std::vector<ForecastHour>{};
        if (!hours.empty())
            return hourly_text("National Weather Service", hours, now, kHourly_hours);
    }
    Fetched f = up.json(s.open_meteo_base + "/v1/forecast?latitude=" + coordinate(place.lat) +
                            "&longitude=" + coordinate(place.lon) +
                            "&hourly=temperature_2m,apparent_temperature,dew_point_2m,"
                            "relative_humidity_2m,precipitation_probability,precipitation,"
                            "weather_code,wind_speed_10m,wind_direction_10m,wind_gusts_10m,is_day"
                            "&timeformat=unixtime&timezone=auto&forecast_days=3",
                        Kind::Forecast);
    if (!f.json) return std::nullopt;
    std::vector<ForecastHour> hours = read_model_hourly(*f.json, place.tz_name);
    if (hours.empty()) return std::nullopt;
    return hourly_text("Weather data by Open-Meteo.com", hours, now, kHourly_hours);
}

} // namespace feedserver::live
