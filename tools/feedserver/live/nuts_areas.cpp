#include "tools/feedserver/live/nuts_areas.h"

#include "tools/feedserver/live/cap.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

namespace feedserver::live {

namespace {

// The outlines are simplified to about a kilometre and the source is drawn
// for 1:10 million: a point this close outside a region counts as inside,
// so that a place on a border is not left out of both regions.
constexpr double kMarginKm = 2.0;

struct Region {
    std::vector<std::vector<CapPoint>> rings;
    double min_lat = 90, max_lat = -90, min_lon = 180, max_lon = -180;
};

// "x y dx dy ..." in hundredths of a degree, each point after the first as
// the step from the one before.
std::vector<CapPoint> read_ring(std::string_view text) {
    std::vector<CapPoint> ring;
    std::string copy(text);
    const char* p = copy.c_str();
    long x = 0, y = 0;
    for (bool first = true;; first = false) {
        char* end = nullptr;
        long a = std::strtol(p, &end, 10);
        if (end == p) break;
        p = end;
        long b = std::strtol(p, &end, 10);
        if (end == p) break;
        p = end;
        x = first ? a : x + a;
        y = first ? b : y + b;
        ring.push_back({y / 100.0, x / 100.0});
    }
    return ring;
}

Region read_region(std::string_view rings) {
    Region r;
    while (!rings.empty()) {
        size_t bar = rings.find('|');
        std::vector<CapPoint> ring = read_ring(rings.substr(0, bar));
        if (ring.size() >= 3) r.rings.push_back(std::move(ring));
        rings = bar == std::string_view::npos ? std::string_view() : rings.substr(bar + 1);
    }
    for (const auto& ring : r.rings)
        for (const CapPoint& q : ring) {
            r.min_lat = std::min(r.min_lat, q.lat);
            r.max_lat = std::max(r.max_lat, q.lat);
            r.min_lon = std::min(r.min_lon, q.lon);
            r.max_lon = std::max(r.max_lon, q.lon);
        }
    return r;
}

// Kilometres from the point to the segment a-b, on a plane local to the point.
double km_to_segment(double lat, double lon, const CapPoint& a, const CapPoint& b) {
    const double kx = 111.32 * std::cos(lat * M_PI / 180), ky = 110.57;
    double ax = (a.lon - lon) * kx, ay = (a.lat - lat) * ky;
    double bx = (b.lon - lon) * kx, by = (b.lat - lat) * ky;
    double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(-(ax * dx + ay * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(ax + t * dx, ay + t * dy);
}

bool in_region(const Region& r, double lat, double lon) {
    const double margin_lat = kMarginKm / 110.57;
    const double margin_lon = kMarginKm / (111.32 * std::max(0.1, std::cos(lat * M_PI / 180)));
    if (lat < r.min_lat - margin_lat || lat > r.max_lat + margin_lat ||
        lon < r.min_lon - margin_lon || lon > r.max_lon + margin_lon)
        return false;
    // Even-odd over all rings: a hole's ring takes its inside back out.
    bool inside = false;
    for (const auto& ring : r.rings)
        inside ^= inside_polygon(ring, lat, lon);
    if (inside) return true;
    for (const auto& ring : r.rings)
        for (size_t i = 0; i < ring.size(); ++i)
            if (km_to_segment(lat, lon, ring[i], ring[(i + 1) % ring.size()]) < kMarginKm)
                return true;
    return false;
}

std::string upper_trimmed(std::string_view s) {
    std::string out;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

struct NutsAreas::Table {
    std::vector<Region> regions;
    std::vector<std::pair<std::string, size_t>> codes; // sorted; older codes too
};

NutsAreas::NutsAreas(std::string path) : path_(std::move(path)) {}
NutsAreas::~NutsAreas() = default;

// Lines "CODE RING|RING..." or "CODE =NEWER"; "#" starts a comment line.
const NutsAreas::Table& NutsAreas::table() const {
    std::call_once(read_, [this] {
        table_ = std::make_unique<Table>();
        std::ifstream in(path_);
        std::map<std::string, size_t> index;
        std::vector<std::pair<std::string, std::string>> older;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            size_t space = line.find(' ');
            if (space == std::string::npos) continue;
            std::string code = line.substr(0, space);
            std::string_view rest = std::string_view(line).substr(space + 1);
            if (!rest.empty() && rest[0] == '=') {
                older.emplace_back(code, rest.substr(1));
                continue;
            }
            index[code] = table_->regions.size();
            table_->regions.push_back(read_region(rest));
        }
        for (const auto& [code, newer] : older)
            if (auto it = index.find(newer); it != index.end()) index[code] = it->second;
        table_->codes.assign(index.begin(), index.end());
        missing_ = table_->regions.empty();
    });
    return *table_;
}

std::optional<bool> NutsAreas::contains(std::string_view value_name, std::string_view value,
                                        double lat, double lon) const {
    if (upper_trimmed(value_name).rfind("NUTS", 0) != 0) return std::nullopt;
    std::string code = upper_trimmed(value);
    if (code.size() < 2) return std::nullopt;
    const Table& t = table();
    auto it = std::lower_bound(t.codes.begin(), t.codes.end(), std::make_pair(code, size_t(0)));
    bool known = false;
    for (; it != t.codes.end() && it->first.rfind(code, 0) == 0; ++it) {
        known = true;
        if (in_region(t.regions[it->second], lat, lon)) return true;
    }
    return known ? std::optional<bool>(false) : std::nullopt;
}

std::string NutsAreas::missing_note() {
    if (!missing_ || told_.exchange(true)) return "";
    return "no NUTS table at " + path_ + ": areas named by NUTS code placed by name";
}

std::string default_nuts_areas_path() {
    std::error_code ec;
    std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    // The build tree lays the support files out beside the executables.
    std::filesystem::path support =
        std::filesystem::is_directory(bin / "data", ec) ? bin : bin / PELU_SUPPORT_FROM_BINDIR;
    return (support / "data" / "nuts_areas.txt").lexically_normal().string();
}

} // namespace feedserver::live
