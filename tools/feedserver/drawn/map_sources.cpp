#include "tools/feedserver/drawn/map_sources.h"

#include "tools/feedserver/drawn/area_frames.h"
#include "tools/feedserver/live/image_table.h"
#include "tools/feedserver/map_art.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace feedserver::drawn {

namespace {

using std::chrono::minutes;

// The neighborhood table's temperature colours, as the program shows them.
Scale temperature_scale() {
    Scale s{-20, 110, 5, {}};
    for (int f = -20; f <= 110; f += 10)
        s.stops.push_back(temperature_colour(f));
    return s;
}

// clang-format off
const Scale kHumidity{0, 100, 10, {{150, 100, 50}, {230, 200, 120}, {120, 200, 120}, {40, 140, 200}, {20, 50, 150}}};
const Scale kUv{0, 12, 1, {{60, 160, 60}, {60, 160, 60}, {250, 230, 50}, {250, 150, 30}, {220, 40, 40}, {150, 70, 190}}};
const Scale kWind{0, 60, 5, {{235, 245, 250}, {120, 200, 230}, {60, 170, 80}, {250, 220, 60}, {230, 90, 40}, {150, 30, 120}}};
const Scale kJet{0, 200, 20, {{235, 245, 250}, {120, 180, 230}, {60, 170, 80}, {250, 220, 60}, {230, 90, 40}, {150, 30, 120}}};
const Scale kVisibility{0, 10, 1, {{120, 60, 150}, {200, 60, 60}, {240, 180, 60}, {170, 210, 120}, {235, 245, 235}}};
const Scale kCloud{0, 100, 10, {{20, 60, 120}, {110, 130, 150}, {200, 205, 210}, {250, 250, 250}}};
const Scale kPressure{976, 1044, 4, {{130, 40, 140}, {60, 90, 200}, {120, 200, 220}, {240, 230, 150}, {240, 140, 60}, {190, 40, 40}}};
const Scale kSnow{0, 24, 2, {{235, 235, 235}, {170, 210, 240}, {70, 130, 220}, {60, 40, 160}, {170, 60, 190}}};
// The AQI bands in their agencies' own colours.
const Scale kUsAqi{0, 300, 50, {{0, 228, 0}, {255, 255, 0}, {255, 126, 0}, {255, 0, 0}, {143, 63, 151}, {126, 0, 35}}};
const Scale kEuAqi{0, 120, 20, {{80, 240, 230}, {80, 204, 170}, {240, 230, 65}, {255, 80, 80}, {150, 0, 50}, {125, 33, 129}}};
// clang-format on

// Drawn from model values: a map type's variables and scale.
struct ModelType {
    const char* type;
    Origin origin;
    const char* title;
    const char* variables;
    const char* unit;
    double factor;
    bool arrows;
    const Scale* scale; // nullptr: the temperature colours
    int minutes;
};

const ModelType kModelTypes[] = {
    {"st", Origin::Model, "TEMPERATURE", "temperature_2m", "F", 1, false, nullptr, 60},
    {"wc", Origin::Model, "FEELS LIKE (WIND CHILL)", "apparent_temperature", "F", 1, false, nullptr,
     60},
    {"hi", Origin::Model, "FEELS LIKE (HEAT INDEX)", "apparent_temperature", "F", 1, false, nullptr,
     60},
    {"rh", Origin::Model, "HUMIDITY", "relative_humidity_2m", "%", 1, false, &kHumidity, 60},
    {"dp", Origin::Model, "DEW POINT", "dew_point_2m", "F", 1, false, nullptr, 60},
    {"uv", Origin::Model, "UV INDEX", "uv_index", "", 1, false, &kUv, 60},
    {"ws", Origin::Model, "WIND", "wind_speed_10m,wind_direction_10m", "mph", 1, true, &kWind, 60},
    {"jt", Origin::Model, "JET STREAM (300 HPA WIND)", "wind_speed_300hPa,wind_direction_300hPa",
     "mph", 1, true, &kJet, 60},
    {"vi", Origin::Model, "CLOUD COVER (MODEL, NOT SATELLITE)", "cloud_cover", "%", 1, false,
     &kCloud, 60},
    {"ir", Origin::Model, "CLOUD COVER (MODEL, NOT SATELLITE)", "cloud_cover", "%", 1, false,
     &kCloud, 60},
    {"sf", Origin::Model, "SEA-LEVEL PRESSURE (NO FRONTS)", "pressure_msl", "hPa", 1, false,
     &kPressure, 60},
    {"snow", Origin::Model, "SNOW DEPTH", "snow_depth", "in", 39.37, false, &kSnow, 60},
};

// The areas whose air quality is told in the European index.
const std::set<std::string> kEuropean = {"uk", "ie", "fr", "de", "es", "it"};

MapSource notice(const std::string& why) {
    MapSource m;
    m.why = why;
    return m;
}

MapSource from_model(const ModelType& t) {
    MapSource m;
    m.origin = t.origin;
    m.title = t.title;
    m.variables = t.variables;
    m.unit = t.unit;
    m.factor = t.factor;
    m.arrows = t.arrows;
    m.scale = t.scale ? *t.scale : temperature_scale();
    m.lifetime = minutes(t.minutes);
    return m;
}

} // namespace

int Scale::bands() const {
    return std::max(1, int(std::lround((high - low) / step)));
}

Rgb Scale::band_colour(int band) const {
    if (stops.empty()) return {};
    if (stops.size() == 1) return stops[0];
    const double t = std::clamp((band + 0.5) / bands(), 0.0, 1.0) * double(stops.size() - 1);
    const size_t i = std::min(stops.size() - 2, size_t(t));
    const double f = t - double(i);
    auto mix = [f](uint8_t a, uint8_t b) { return uint8_t(std::lround(a + (b - a) * f)); };
    return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g),
            mix(stops[i].b, stops[i + 1].b)};
}

Rgb Scale::colour(double value) const {
    const int band = int(std::floor((value - low) / step));
    return band_colour(std::clamp(band, 0, bands() - 1));
}

MapSource map_source(const std::string& area, const std::string& type) {
    if (live::map_cell(area, type, false).url.empty()) return drawn_source(area, type);
    MapSource m;
    m.origin = Origin::Public;
    return m;
}

MapSource drawn_source(const std::string& area, const std::string& type) {
    MapSource m;
    if (type == "flu")
        return notice("No public source gives flu activity as values or as a map: the "
                      "health agencies publish weekly reports by state, not current data.");
    if (type == "rd")
        return notice("No key-free radar picture or composite with a clear licence is known "
                      "for this area; radar maps exist for the United States and Canada.");
    if (!has_frame(area)) return notice("The maps view has no map of this area.");
    if (type == "vs") {
        m.origin = Origin::Reports;
        m.title = "VISIBILITY (REPORTED)";
        m.unit = "mi";
        m.scale = kVisibility;
        m.lifetime = minutes(30);
        return m;
    }
    if (type == "ozone") {
        const bool eu = kEuropean.count(area) > 0;
        m.origin = Origin::Air;
        m.title = eu ? "AIR QUALITY (EUROPEAN AQI)" : "AIR QUALITY (US AQI)";
        m.variables = eu ? "european_aqi" : "us_aqi";
        m.scale = eu ? kEuAqi : kUsAqi;
        m.lifetime = minutes(60);
        return m;
    }
    for (const ModelType& t : kModelTypes)
        if (type == t.type) return from_model(t);
    return notice("The maps view has no map of this kind.");
}

const char* origin_name(Origin origin) {
    switch (origin) {
    case Origin::Public:
        return "public picture";
    case Origin::Model:
        return "drawn from model";
    case Origin::Air:
        return "drawn from air-quality model";
    case Origin::Reports:
        return "drawn from reports";
    case Origin::Notice:
        return "notice";
    }
    return "notice";
}

} // namespace feedserver::drawn
