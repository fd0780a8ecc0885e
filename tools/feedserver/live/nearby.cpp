#include "tools/feedserver/live/nearby.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace feedserver::live {

namespace {

bool plain(const std::string& s) {
    return !s.empty() && s.size() <= 8 && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c));
    });
}

constexpr auto& text = json_text;
constexpr auto& num = json_number;

// The WMO number as text ("03772"): the service gives it as text or as a
// number, which loses the leading zero.
std::string wmo_number(const json& m) {
    auto it = m.find("wmoId");
    if (it == m.end()) return "";
    if (it->is_string()) return plain(it->get<std::string>()) ? it->get<std::string>() : "";
    if (!it->is_number_integer()) return "";
    long long n = it->get<long long>();
    if (n <= 0 || n > 99999) return "";
    char buf[8];
    std::snprintf(buf, sizeof buf, "%05lld", n);
    return buf;
}

// Sites that list what they report say whether METARs are among it.
bool reports_metar(const json& m) {
    auto it = m.find("siteType");
    if (it == m.end() || !it->is_array()) return true;
    return std::any_of(it->begin(), it->end(), [](const json& t) {
        return t.is_string() && t.get<std::string>() == "METAR";
    });
}

} // namespace

std::set<std::string> read_climate_locations(const json& j) {
    std::set<std::string> out;
    if (!j.is_object()) return out;
    auto locations = j.find("locations");
    if (locations != j.end() && locations->is_object())
        for (const auto& [id, name] : locations->items())
            if (plain(id)) out.insert(id);
    return out;
}

std::optional<std::string> climate_site(const std::vector<Site>& nearest_first,
                                        const std::set<std::string>& locations, double max_miles) {
    for (const Site& s : nearest_first) {
        if (s.miles > max_miles) break;
        std::string id = s.id.size() == 4 && s.id[0] == 'K' ? s.id.substr(1) : s.id;
        if (locations.count(id)) return id;
    }
    return std::nullopt;
}

std::vector<MetarSite> read_station_info(const json& j, double lat, double lon) {
    std::vector<MetarSite> out;
    if (!j.is_array()) return out;
    for (const json& m : j) {
        if (!m.is_object() || !reports_metar(m)) continue;
        MetarSite s;
        s.site.id = text(m, "icaoId");
        std::optional<double> la = num(m, "lat"), lo = num(m, "lon");
        if (!plain(s.site.id) || s.site.id.size() != 4 || !la || !lo) continue;
        s.site.name = text(m, "site");
        s.site.lat = *la;
        s.site.lon = *lo;
        s.site.miles = miles_between(lat, lon, *la, *lo);
        s.wmo = wmo_number(m);
        s.country = text(m, "country");
        out.push_back(s);
    }
    std::stable_sort(out.begin(), out.end(), [](const MetarSite& a, const MetarSite& b) {
        return a.site.miles < b.site.miles;
    });
    return out;
}

std::string bounding_box(double lat, double lon, double half_degrees) {
    double c = std::cos(lat * M_PI / 180);
    double half_lon = std::min(180.0, half_degrees / std::max(c, 0.1));
    char box[96];
    std::snprintf(box, sizeof box, "%.2f,%.2f,%.2f,%.2f", std::max(-90.0, lat - half_degrees),
                  std::max(-180.0, lon - half_lon), std::min(90.0, lat + half_degrees),
                  std::min(180.0, lon + half_lon));
    return box;
}

} // namespace feedserver::live
