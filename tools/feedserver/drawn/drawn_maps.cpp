#include "tools/feedserver/drawn/drawn_maps.h"

#include "tools/feedserver/drawn/area_frames.h"
#include "tools/feedserver/drawn/grid_values.h"
#include "tools/feedserver/drawn/map_drawing.h"
#include "tools/feedserver/map_art.h"

#include <cstdio>

namespace feedserver::drawn {

namespace {

using Clock = std::chrono::steady_clock;

// Drawn maps kept at most (each some 30 KB); past this many they are
// drawn again when asked for.
constexpr size_t kMaxKept = 64;
// A place asked about within this long counts as one the service serves.
constexpr auto kPlaceMemory = std::chrono::hours(1);

std::string place_key(double lat, double lon) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f,%.2f", lat, lon);
    return text;
}

std::string why_not(const live::Fetched& f) {
    if (f.missing) return "it has no such data (HTTP 404)";
    return f.problem.empty() ? "it is given a rest after failures" : f.problem;
}

} // namespace

DrawnMaps::DrawnMaps(live::Upstream& up, DrawnOptions options)
    : up_(up), options_(std::move(options)) {}

void DrawnMaps::note_place(double lat, double lon) {
    std::lock_guard lock(places_mutex_);
    const auto now = Clock::now();
    for (auto it = places_.begin(); it != places_.end();)
        it = now - it->second > kPlaceMemory ? places_.erase(it) : std::next(it);
    if (places_.size() < 16) places_[place_key(lat, lon)] = now;
}

std::optional<std::pair<double, double>> DrawnMaps::marked_place() {
    std::lock_guard lock(places_mutex_);
    const auto now = Clock::now();
    std::optional<std::pair<double, double>> one;
    int recent = 0;
    for (const auto& [key, when] : places_) {
        if (now - when > kPlaceMemory) continue;
        double lat = 0, lon = 0;
        if (std::sscanf(key.c_str(), "%lf,%lf", &lat, &lon) == 2) one = {lat, lon};
        ++recent;
    }
    return recent == 1 ? one : std::nullopt;
}

std::optional<Answer> DrawnMaps::answer(const std::string& area, const std::string& type,
                                        std::string& problem) {
    const MapSource source = drawn_source(area, type);
    if (source.origin == Origin::Notice) {
        problem = source.why;
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    const auto place = marked_place();
    const std::string key =
        area + "_" + type + (place ? "@" + place_key(place->first, place->second) : "");
    auto it = kept_.find(key);
    if (it == kept_.end() || it->second.until <= Clock::now()) {
        std::optional<Kept> drawn = draw(area, source, problem);
        if (!drawn) {
            // The last picture stands in while its source fails.
            if (it == kept_.end()) return std::nullopt;
            problem.clear();
        } else {
            if (kept_.size() >= kMaxKept) kept_.clear();
            it = kept_.insert_or_assign(key, std::move(*drawn)).first;
        }
    }
    if (live::AnswerLifetime* lifetime = live::AnswerScope::current())
        lifetime->add(it->second.until);
    return Answer{200, "image/png", it->second.png, it->second.credit};
}

std::optional<DrawnMaps::Kept> DrawnMaps::draw(const std::string& area, const MapSource& source,
                                               std::string& problem) {
    std::shared_ptr<const AreaFrame> frame = area_frame(area);
    if (!frame) {
        problem = "the base map could not be made";
        return std::nullopt;
    }
    MapPicture pic;
    pic.title = source.title + " - " + area_title(area);
    std::vector<LonLat> places; // the stations, then the user's place
    std::string credit;
    if (source.origin == Origin::Reports) {
        live::Fetched f =
            up_.json(reports_url(options_.metar_base, frame->box), live::Kind::Reports);
        if (!f.json) {
            problem = "aviationweather.gov - " + why_not(f);
            return std::nullopt;
        }
        std::vector<Report> reports = read_visibility(*f.json);
        if (reports.empty()) {
            problem = "no report in the area gives a visibility";
            return std::nullopt;
        }
        for (const Report& r : reports) {
            places.push_back(r.where);
            pic.stations.push_back({{}, r.value});
        }
        pic.time = newest_report_time(*f.json);
        credit = kReportsCredit;
    } else {
        const bool air = source.origin == Origin::Air;
        const std::string url = grid_url(air ? options_.air_base : options_.open_meteo_base, air,
                                         frame->grid, source.variables);
        live::Fetched f = up_.json(url, live::Kind::Grid);
        std::optional<GridValues> g;
        if (f.json) g = read_grid(*f.json, frame->grid.where.size(), source.variables);
        if (!g) {
            problem = std::string(air ? "air-quality-api.open-meteo.com" : "api.open-meteo.com") +
                      " - " + (f.json ? "its answer could not be read" : why_not(f));
            return std::nullopt;
        }
        for (const auto& row : g->values) {
            pic.grid.push_back(row.empty() || !row[0]
                                   ? std::nullopt
                                   : std::optional<double>(*row[0] * source.factor));
            pic.directions.push_back(row.size() > 1 ? row[1] : std::nullopt);
        }
        pic.time = g->time;
        credit = air ? kAirCredit : kModelCredit;
    }
    const auto place = marked_place();
    if (place) places.push_back({place->second, place->first});
    std::optional<std::vector<Pixel>> at = project(area, places);
    if (!at) {
        problem = "the map library could not place the stations";
        return std::nullopt;
    }
    for (size_t i = 0; i < pic.stations.size(); ++i)
        pic.stations[i].at = (*at)[i];
    if (place) pic.place = at->back();
    pic.credit = credit + "; " + kBaseMapCredit;
    std::string png = draw_map_png(*frame, source, pic);
    if (png.empty()) {
        problem = "the picture could not be encoded";
        return std::nullopt;
    }
    return Kept{std::move(png), credit, Clock::now() + source.lifetime};
}

} // namespace feedserver::drawn
