#include "tools/feedserver/live/learned_stations.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace feedserver::live {

namespace {

// Enough for every METAR station there is; a file that grows past it (or a
// damaged one) is not read further.
constexpr size_t kMaxStations = 20000;

// One line a station: WMO ICAO LAT LON COUNTRY NAME (the name takes the rest).
std::string line_of(const MetarSite& s) {
    std::ostringstream out;
    out.precision(7);
    out << s.wmo << ' ' << s.site.id << ' ' << s.site.lat << ' ' << s.site.lon << ' '
        << (s.country.empty() ? "--" : s.country) << ' ' << s.site.name << '\n';
    return out.str();
}

std::optional<MetarSite> read_line(const std::string& line) {
    std::istringstream in(line);
    MetarSite s;
    if (!(in >> s.wmo >> s.site.id >> s.site.lat >> s.site.lon >> s.country)) return std::nullopt;
    std::getline(in >> std::ws, s.site.name);
    if (s.wmo.size() != 5 || s.site.id.size() != 4) return std::nullopt;
    if (s.country == "--") s.country.clear();
    return s;
}

bool one_line(const std::string& s) {
    return s.find_first_of("\r\n") == std::string::npos;
}

} // namespace

LearnedStations::LearnedStations(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line) && by_wmo_.size() < kMaxStations;)
        if (std::optional<MetarSite> s = read_line(line)) by_wmo_[s->wmo] = *s;
}

void LearnedStations::learn(const MetarSite& site) {
    if (site.wmo.size() != 5 || !one_line(site.site.name) || !one_line(site.country)) return;
    std::lock_guard lock(mutex_);
    auto it = by_wmo_.find(site.wmo);
    if (it != by_wmo_.end() && it->second.site.id == site.site.id) return;
    if (by_wmo_.size() >= kMaxStations) return;
    by_wmo_[site.wmo] = site;
    if (path_.empty()) return;
    std::error_code ec; // the cache folder may not exist yet
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    std::ofstream(path_, std::ios::app) << line_of(site);
}

std::optional<MetarSite> LearnedStations::find(const std::string& wmo) {
    std::lock_guard lock(mutex_);
    auto it = by_wmo_.find(wmo);
    if (it == by_wmo_.end()) return std::nullopt;
    return it->second;
}

std::string default_learned_stations_path() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/') return std::string(cache) + "/pelu/wmo-stations.txt";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.cache/pelu/wmo-stations.txt";
}

} // namespace feedserver::live
