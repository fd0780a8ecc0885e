#include "tools/feedserver/live/nearby.h"

#include "tools/feedserver/live/convert.h"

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

namespace {

// Airports whose climate report goes by a name other than their identifier
// without its first letter (Fairbanks is PAFA, its report CLIFAI).
const std::pair<const char*, const char*> kClimateNames[] = {
    {"PAFA", "FAI"}, {"PAJN", "JNU"}, {"PABR", "BRW"}, {"PAOM", "OME"},
    {"PABE", "BET"}, {"PAMC", "MCG"}, {"PAYA", "YAK"}, {"PANT", "ANN"},
    {"PAKT", "KTN"}, {"PAOT", "OTZ"}, {"PHTO", "ITO"}, {"PHLI", "LIH"},
    {"PHOG", "OGG"}, {"TJSJ", "SJU"}, {"TIST", "STT"}, {"TISX", "STX"},
};

// KDLH -> DLH, PANC -> ANC, PHNL -> HNL, PAFA -> FAI.
std::string climate_name(const std::string& id) {
    for (const auto& [airport, name] : kClimateNames)
        if (id == airport) return name;
    bool strip = id.size() == 4 && (id[0] == 'K' || id[0] == 'P');
    return strip ? id.substr(1) : id;
}

} // namespace

std::string newest_product(const json& list) {
    std::string newest;
    std::time_t newest_time = 0;
    auto graph = list.is_object() ? list.find("@graph") : list.end();
    if (!list.is_object() || graph == list.end() || !graph->is_array()) return newest;
    for (const json& p : *graph) {
        if (!p.is_object()) continue;
        std::string id = text(p, "id");
        // A product without its time counts as the oldest.
        std::time_t t = parse_iso_time(text(p, "issuanceTime")).value_or(0);
        bool plain_dashed =
            !id.empty() && id.size() < 80 && std::all_of(id.begin(), id.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
            });
        if (plain_dashed && (newest.empty() || t > newest_time)) {
            newest = id;
            newest_time = t;
        }
    }
    return newest;
}

std::optional<std::string> climate_site(const std::vector<Site>& nearest_first,
                                        const std::set<std::string>& locations, double max_miles) {
    for (const Site& s : nearest_first) {
        if (s.miles > max_miles) break;
        std::string id = climate_name(s.id);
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
