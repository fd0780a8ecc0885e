#include "tools/feedserver/live/sources.h"

#include "tools/feedserver/live/convert.h"

#include <algorithm>
#include <cmath>

namespace feedserver::live {

std::string json_text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<double> json_number(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    double v = it->get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

namespace {

constexpr auto& text = json_text;
constexpr auto& num = json_number;

// A weather code as the code tables take it: a number from an answer may be
// of any size, and converting one out of range to int is undefined, so an
// absurd code reads as -1 (no table has it).
int weather_code(double v) {
    return v >= 0 && v < 1000 ? int(v) : -1;
}

const json& member(const json& j, const char* key) {
    static const json empty = json::object();
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : empty;
}

const json& list(const json& j, const char* key) {
    static const json empty = json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

using Convert = std::optional<double> (*)(double, std::string_view);

// An NWS value: {"unitCode": "wmoUnit:degC", "value": 21.1, "qualityControl": "V"}.
// Null, rejected ("X"), questioned ("Q") and judged bad ("B") values are not
// available; the unit is read from each value.
std::optional<double> quantity(const json& props, const char* key, Convert convert) {
    const json& q = member(props, key);
    std::optional<double> v = num(q, "value");
    std::string qc = text(q, "qualityControl");
    if (!v || qc == "X" || qc == "Q" || qc == "B") return std::nullopt;
    return convert ? convert(*v, text(q, "unitCode")) : v;
}

std::optional<double> percent(double v, std::string_view unit) {
    return unit.find("percent") != std::string_view::npos || unit == "%" ? std::optional(v)
                                                                         : std::nullopt;
}

std::optional<double> degrees(double v, std::string_view unit) {
    return unit.find("degree") != std::string_view::npos || unit == "°" || unit == "\xC2\xB0"
               ? std::optional(v)
               : std::nullopt;
}

} // namespace

void split_station_name(const std::string& name, std::string& city, std::string& area) {
    size_t comma = name.find(',');
    city = feed_text(comma == std::string::npos ? name : name.substr(0, comma));
    std::string rest = comma == std::string::npos ? name : name.substr(comma + 1);
    rest.erase(0, rest.find_first_not_of(' '));
    area = feed_text(rest);
}

namespace {

std::string wind_text(const std::optional<double>& deg, const std::optional<double>& mph,
                      bool variable) {
    if (mph && *mph < 0.5) return "Calm";
    if (deg) return compass_point(*deg);
    return variable && mph ? "Variable" : "";
}

std::optional<int> whole_f(const json& period) {
    std::optional<double> t = num(period, "temperature");
    if (!t) return std::nullopt;
    std::optional<double> f =
        to_fahrenheit(*t, text(period, "temperatureUnit") == "C" ? "degC" : "degF");
    return f ? std::optional<int>(int(std::lround(*f))) : std::nullopt;
}

} // namespace

double miles_between(double lat1, double lon1, double lat2, double lon2) {
    const double r = M_PI / 180.0;
    double dlat = (lat2 - lat1) * r, dlon = (lon2 - lon1) * r;
    double a = std::sin(dlat / 2) * std::sin(dlat / 2) +
               std::cos(lat1 * r) * std::cos(lat2 * r) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 3958.8 * 2 * std::atan2(std::sqrt(a), std::sqrt(std::max(0.0, 1 - a)));
}

std::string path_of(const std::string& url) {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos ||
        (url.compare(0, scheme, "https") != 0 && url.compare(0, scheme, "http") != 0))
        return "";
    size_t slash = url.find('/', scheme + 3);
    if (slash == std::string::npos) return "";
    std::string path = url.substr(slash);
    if (path.find("..") != std::string::npos) return "";
    return path;
}

std::optional<PointInfo> read_points(const json& j) {
    const json& p = member(j, "properties");
    PointInfo info;
    info.forecast_path = path_of(text(p, "forecast"));
    info.stations_path = path_of(text(p, "observationStations"));
    info.hourly_path = path_of(text(p, "forecastHourly"));
    if (info.hourly_path.empty() && !info.forecast_path.empty())
        info.hourly_path = info.forecast_path + "/hourly";
    if (info.stations_path.empty()) return std::nullopt;
    const json& rel = member(member(p, "relativeLocation"), "properties");
    info.city = feed_text(text(rel, "city"));
    info.state = text(rel, "state");
    info.time_zone = text(p, "timeZone");
    info.radar = text(p, "radarStation");
    const json& coords = list(member(j, "geometry"), "coordinates");
    if (coords.size() == 2 && coords[0].is_number() && coords[1].is_number()) {
        info.lon = coords[0].get<double>();
        info.lat = coords[1].get<double>();
    }
    return info;
}

std::vector<Site> read_station_list(const json& j, double lat, double lon) {
    std::vector<Site> sites;
    for (const json& f : list(j, "features")) {
        const json& p = member(f, "properties");
        const json& c = list(member(f, "geometry"), "coordinates");
        Site s;
        s.id = text(p, "stationIdentifier");
        s.name = text(p, "name");
        bool ok = !s.id.empty() && s.id.size() < 20 && c.size() >= 2 && c[0].is_number() &&
                  c[1].is_number() && std::all_of(s.id.begin(), s.id.end(), [](char ch) {
                      return std::isalnum(static_cast<unsigned char>(ch));
                  });
        if (!ok) continue;
        s.lon = c[0].get<double>();
        s.lat = c[1].get<double>();
        s.miles = miles_between(lat, lon, s.lat, s.lon);
        sites.push_back(s);
    }
    std::stable_sort(sites.begin(), sites.end(),
                     [](const Site& a, const Site& b) { return a.miles < b.miles; });
    return sites;
}

std::optional<StationReport> read_observation(const json& j, const Site& site) {
    const json* feature = &j;
    const json& features = list(j, "features");
    if (!features.empty()) feature = &features[0];
    const json& p = member(*feature, "properties");
    std::optional<std::time_t> t = parse_iso_time(text(p, "timestamp"));
    if (!t) return std::nullopt;
    StationReport r;
    r.id = site.id;
    split_station_name(site.name, r.city, r.neighborhood);
    r.lat = site.lat;
    r.lon = site.lon;
    r.miles = site.miles;
    r.time = *t;
    MetarGroups raw = read_metar(text(p, "rawMessage"));
    r.temp_f = quantity(p, "temperature", to_fahrenheit);
    r.dewpoint_f = quantity(p, "dewpoint", to_fahrenheit);
    r.humidity = quantity(p, "relativeHumidity", percent);
    r.wind_mph = quantity(p, "windSpeed", to_mph);
    r.gust_mph = quantity(p, "windGust", to_mph);
    if (!r.gust_mph) r.gust_mph = raw.gust_mph;
    r.pressure_in = quantity(p, "barometricPressure", to_inches_hg);
    if (!r.pressure_in) r.pressure_in = raw.altimeter_in;
    r.rain_in = quantity(p, "precipitationLastHour", to_inches);
    if (!r.rain_in) r.rain_in = raw.precip_hour_in;
    r.wind_dir = wind_text(quantity(p, "windDirection", degrees), r.wind_mph, raw.variable_wind);
    std::string icon = text(p, "icon");
    if (!icon.empty()) r.icon = word_for_nws_icon(icon, false);
    return r;
}

std::vector<Day> read_nws_forecast(const json& j, size_t days) {
    const json& periods = list(member(j, "properties"), "periods");
    std::vector<Day> out;
    for (size_t i = 0; i < periods.size() && out.size() < days; ++i) {
        const json& p = periods[i];
        auto day = p.find("isDaytime");
        if (day == p.end() || !day->is_boolean() || !day->get<bool>()) continue;
        Day d;
        d.name = weekday_of(text(p, "startTime"));
        d.high = whole_f(p);
        d.icon = word_for_nws_icon(text(p, "icon"), true);
        if (i + 1 < periods.size()) {
            const json& night = periods[i + 1];
            auto nd = night.find("isDaytime");
            if (nd != night.end() && nd->is_boolean() && !nd->get<bool>()) d.low = whole_f(night);
        }
        if (!d.name.empty()) out.push_back(d);
    }
    return out;
}

std::vector<Alert> read_alerts(const json& j) {
    std::vector<Alert> out;
    for (const json& f : list(j, "features")) {
        const json& p = member(f, "properties");
        Alert a;
        a.event = text(p, "event");
        if (a.event.empty()) continue;
        a.headline = text(p, "headline");
        a.description = text(p, "description");
        a.instruction = text(p, "instruction");
        a.severity = text(p, "severity");
        a.effective = text(p, "effective");
        if (a.effective.empty()) a.effective = text(p, "onset");
        a.ends = text(p, "ends");
        if (a.ends.empty()) a.ends = text(p, "expires");
        const json& nh = list(member(p, "parameters"), "NWSheadline");
        if (!nh.empty() && nh[0].is_string()) a.nws_headline = nh[0].get<std::string>();
        out.push_back(a);
    }
    return out;
}

std::vector<Found> read_places(const json& j) {
    std::vector<Found> out;
    for (const json& r : list(j, "results")) {
        Found f;
        f.name = text(r, "name");
        std::optional<double> lat = num(r, "latitude"), lon = num(r, "longitude");
        if (f.name.empty() || !lat || !lon) continue;
        f.lat = *lat;
        f.lon = *lon;
        f.admin1 = text(r, "admin1");
        f.admin2 = text(r, "admin2");
        f.admin3 = text(r, "admin3");
        f.admin4 = text(r, "admin4");
        f.country = text(r, "country");
        f.country_code = text(r, "country_code");
        f.time_zone = text(r, "timezone");
        f.feature_code = text(r, "feature_code");
        const json& zips = list(r, "postcodes");
        if (!zips.empty() && zips[0].is_string()) f.zip = zips[0].get<std::string>();
        out.push_back(f);
    }
    return out;
}

namespace {

// The value of `key` in a block and its unit in the matching units block.
std::optional<double> model_value(const json& block, const json& units, const char* key,
                                  Convert convert) {
    std::optional<double> v = num(block, key);
    if (!v) return std::nullopt;
    return convert ? convert(*v, text(units, key)) : v;
}

// Open-Meteo names units "°C", "km/h", "hPa", "mm", "%", "°".
std::optional<double> model_percent(double v, std::string_view unit) {
    return unit == "%" ? std::optional(v) : std::nullopt;
}

} // namespace

ModelWeather read_model(const json& j) {
    ModelWeather m;
    // A zone is less than a day from UTC; anything else is no offset.
    const double offset = num(j, "utc_offset_seconds").value_or(0);
    m.utc_offset = std::fabs(offset) < 86400 ? long(offset) : 0;
    m.time_zone = text(j, "timezone");
    bool legacy = j.contains("current_weather");
    const json& cur = member(j, legacy ? "current_weather" : "current");
    const json& cu = member(j, legacy ? "current_weather_units" : "current_units");
    std::string when = text(cur, "time");
    std::optional<std::time_t> local = parse_iso_time(when + (when.size() == 16 ? ":00Z" : "Z"));
    if (local) {
        StationReport r;
        r.time = *local - m.utc_offset;
        r.temp_f = model_value(cur, cu, legacy ? "temperature" : "temperature_2m", to_fahrenheit);
        r.dewpoint_f = model_value(cur, cu, "dew_point_2m", to_fahrenheit);
        r.humidity = model_value(cur, cu, "relative_humidity_2m", model_percent);
        r.wind_mph = model_value(cur, cu, legacy ? "windspeed" : "wind_speed_10m", to_mph);
        r.gust_mph = model_value(cur, cu, "wind_gusts_10m", to_mph);
        r.pressure_in = model_value(cur, cu, "pressure_msl", to_inches_hg);
        // The amount of the interval before the time, made an amount per hour.
        std::optional<double> rain = model_value(cur, cu, "precipitation", to_inches);
        std::optional<double> interval = num(cur, "interval");
        if (rain && interval && *interval > 0) r.rain_in = *rain * 3600.0 / *interval;
        std::optional<double> dir =
            model_value(cur, cu, legacy ? "winddirection" : "wind_direction_10m", nullptr);
        r.wind_dir = wind_text(dir, r.wind_mph, false);
        std::optional<double> code = num(cur, legacy ? "weathercode" : "weather_code");
        bool day = num(cur, "is_day").value_or(1) != 0;
        if (code) r.icon = word_for_wmo_code(weather_code(*code), day, false);
        m.now = r;
    }
    const json& daily = member(j, "daily");
    const json& du = member(j, "daily_units");
    const json& dates = list(daily, "time");
    const json& codes = list(daily, daily.contains("weathercode") ? "weathercode" : "weather_code");
    const json& highs = list(daily, "temperature_2m_max");
    const json& lows = list(daily, "temperature_2m_min");
    std::string tunit = text(du, "temperature_2m_max");
    for (size_t i = 0; i < dates.size(); ++i) {
        if (!dates[i].is_string()) continue;
        Day d;
        d.name = weekday_of(dates[i].get<std::string>());
        auto temp = [&](const json& a) -> std::optional<int> {
            if (i >= a.size() || !a[i].is_number()) return std::nullopt;
            auto f = to_fahrenheit(a[i].get<double>(), tunit);
            return f ? std::optional<int>(int(std::lround(*f))) : std::nullopt;
        };
        d.high = temp(highs);
        d.low = temp(lows);
        d.icon = i < codes.size() && codes[i].is_number()
                     ? word_for_wmo_code(weather_code(codes[i].get<double>()), true, true)
                     : "unknown";
        if (!d.name.empty()) m.days.push_back(d);
    }
    return m;
}

std::optional<StationReport> read_awc_metar(const json& j) {
    if (!j.is_array() || j.empty()) return std::nullopt;
    return read_awc_report(j[0]);
}

std::vector<StationReport> read_awc_metars(const json& j) {
    std::vector<StationReport> out;
    if (!j.is_array()) return out;
    for (const json& m : j)
        if (std::optional<StationReport> r = read_awc_report(m)) out.push_back(*r);
    return out;
}

std::optional<StationReport> read_awc_report(const json& m) {
    if (!m.is_object()) return std::nullopt;
    StationReport r;
    r.id = text(m, "icaoId");
    std::optional<double> t = num(m, "obsTime");
    // Times past the year 5000 are no observation (and would not fit a time_t).
    if (r.id.empty() || !t || *t < 0 || *t > 1e11) return std::nullopt;
    r.time = std::time_t(*t);
    split_station_name(text(m, "name"), r.city, r.neighborhood);
    r.lat = num(m, "lat").value_or(0);
    r.lon = num(m, "lon").value_or(0);
    MetarGroups raw = read_metar(text(m, "rawOb"));
    auto c_to_f = [](std::optional<double> c) {
        return c ? to_fahrenheit(*c, "degC") : std::nullopt;
    };
    auto kn = [](std::optional<double> v) { return v ? to_mph(*v, "kn") : std::nullopt; };
    r.temp_f = c_to_f(num(m, "temp"));
    r.dewpoint_f = c_to_f(num(m, "dewp"));
    if (r.temp_f && r.dewpoint_f) r.humidity = humidity_from(*r.temp_f, *r.dewpoint_f);
    r.wind_mph = kn(num(m, "wspd"));
    r.gust_mph = kn(num(m, "wgst"));
    if (!r.gust_mph) r.gust_mph = raw.gust_mph;
    std::optional<double> altim = num(m, "altim");
    r.pressure_in = altim ? to_inches_hg(*altim, "hPa") : raw.altimeter_in;
    r.rain_in = raw.precip_hour_in;
    r.wind_dir = wind_text(num(m, "wdir"), r.wind_mph, text(m, "wdir") == "VRB");
    return r;
}

} // namespace feedserver::live
