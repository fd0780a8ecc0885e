#include "tools/feedserver/drawn/grid_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>

namespace feedserver::drawn {

namespace {

using nlohmann::json;

std::vector<std::string> names_of(const std::string& variables) {
    std::vector<std::string> out;
    std::stringstream in(variables);
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty()) out.push_back(name);
    return out;
}

std::string degrees(double v) {
    char text[24];
    std::snprintf(text, sizeof text, "%.2f", v);
    return std::string(text) == "-0.00" ? "0.00" : text;
}

std::optional<double> number(const json& j, const std::string& key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

std::string utc_text(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[24];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M", &tm);
    return text;
}

// The values' time: ISO text as asked, or seconds when an answer has them.
std::string time_of(const json& current) {
    auto it = current.find("time");
    if (it == current.end()) return "";
    if (it->is_string()) return it->get<std::string>().substr(0, 16);
    if (it->is_number_integer()) return utc_text(std::time_t(it->get<long long>()));
    return "";
}

// "10+", "6", "1 1/2", "1/4": statute miles; nothing for anything else.
std::optional<double> miles(const json& v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) && d >= 0 ? std::optional<double>(d) : std::nullopt;
    }
    if (!v.is_string()) return std::nullopt;
    const std::string s = v.get<std::string>();
    double whole = 0, num = 0, den = 0;
    char tail = 0;
    if (std::sscanf(s.c_str(), "%lf %lf/%lf", &whole, &num, &den) == 3 && den > 0)
        return whole + num / den;
    if (std::sscanf(s.c_str(), "%lf/%lf", &num, &den) == 2 && den > 0) return num / den;
    if (std::sscanf(s.c_str(), "%lf%c", &whole, &tail) >= 1 && std::isfinite(whole) && whole >= 0)
        return whole;
    return std::nullopt;
}

} // namespace

std::string grid_url(const std::string& base, bool air_quality, const GridPoints& grid,
                     const std::string& variables) {
    std::string lats, lons;
    for (const LonLat& p : grid.where) {
        lats += (lats.empty() ? "" : ",") + degrees(p.lat);
        lons += (lons.empty() ? "" : ",") + degrees(p.lon);
    }
    std::string url = base + (air_quality ? "/v1/air-quality" : "/v1/forecast") +
                      "?latitude=" + lats + "&longitude=" + lons + "&current=" + variables;
    if (!air_quality) url += "&temperature_unit=fahrenheit&wind_speed_unit=mph";
    return url;
}

std::optional<GridValues> read_grid(const json& answer, size_t points,
                                    const std::string& variables) {
    // One point comes as an object, several as a list.
    const json list = answer.is_array() ? answer : json::array({answer});
    if (list.size() != points || points == 0) return std::nullopt;
    const std::vector<std::string> names = names_of(variables);
    GridValues g;
    for (const json& point : list) {
        if (!point.is_object()) return std::nullopt;
        auto current = point.find("current");
        if (current == point.end() || !current->is_object()) return std::nullopt;
        if (g.time.empty()) g.time = time_of(*current);
        std::vector<std::optional<double>> row;
        for (const std::string& name : names)
            row.push_back(number(*current, name));
        g.values.push_back(std::move(row));
    }
    return g;
}

std::string reports_url(const std::string& metar_base, const Box& box) {
    // The service's box cannot cross the date line: the larger side is asked for.
    double west = box.west, east = box.east;
    if (east > 180) {
        if (east - 180 > 180 - west)
            west = std::max(-180.0, west - 360), east -= 360;
        else
            east = 180;
    }
    return metar_base + "/api/data/metar?bbox=" + degrees(box.south) + "," + degrees(west) + "," +
           degrees(box.north) + "," + degrees(east) + "&format=json";
}

std::vector<Report> read_visibility(const json& answer) {
    std::vector<Report> out;
    if (!answer.is_array()) return out;
    for (const json& m : answer) {
        if (!m.is_object()) continue;
        auto lat = number(m, "lat"), lon = number(m, "lon");
        auto v = m.find("visib");
        if (!lat || !lon || v == m.end()) continue;
        std::optional<double> mi = miles(*v);
        if (!mi) continue;
        Report r;
        if (auto id = m.find("icaoId"); id != m.end() && id->is_string())
            r.station = id->get<std::string>();
        r.where = {*lon, *lat};
        r.value = *mi;
        out.push_back(std::move(r));
    }
    return out;
}

std::string newest_report_time(const json& answer) {
    long long newest = 0;
    if (answer.is_array())
        for (const json& m : answer)
            if (m.is_object())
                if (auto t = m.find("obsTime"); t != m.end() && t->is_number_integer())
                    newest = std::max(newest, t->get<long long>());
    return newest ? utc_text(std::time_t(newest)) : "";
}

} // namespace feedserver::drawn
