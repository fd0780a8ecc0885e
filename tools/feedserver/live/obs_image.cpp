#include "tools/feedserver/live/obs_image.h"

#include "tools/feedserver/gif.h"
#include "tools/feedserver/live/convert.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace feedserver::live {

namespace {

constexpr uint8_t kBackground = 0, kWhite = 1, kTitle = 2, kText = 3, kGrid = 4;
constexpr uint8_t kRamp = 8, kRampSize = 32;

std::vector<Rgb> palette() {
    std::vector<Rgb> p(64);
    p[kBackground] = {24, 32, 40};
    p[kWhite] = {255, 255, 255};
    p[kTitle] = {43, 76, 111};
    p[kText] = {230, 230, 230};
    p[kGrid] = {60, 70, 80};
    for (int i = 0; i < kRampSize; ++i) {
        double t = i / double(kRampSize - 1); // blue, cyan, green, yellow, red
        double r = std::clamp(2.0 * t - 0.5, 0.0, 1.0), g = 1.0 - std::fabs(2.0 * t - 1.0),
               b = std::clamp(1.0 - 2.0 * t, 0.0, 1.0);
        p[kRamp + i] = {uint8_t(60 + 195 * r), uint8_t(60 + 195 * g), uint8_t(60 + 195 * b)};
    }
    return p;
}

struct Quantity {
    const char* title;
    std::optional<double> StationReport::*member;
    double lo, hi;
};

// The value a map type asks for; types we cannot draw from observations show
// the temperature and say so.
Quantity quantity_for(const std::string& map, bool& exact) {
    std::string type =
        map.substr(map.rfind('_') == std::string::npos ? map.size() : map.rfind('_') + 1);
    exact = true;
    if (type == "dp") return {"DEW POINT F", &StationReport::dewpoint_f, 0, 80};
    if (type == "rh") return {"HUMIDITY %", &StationReport::humidity, 0, 100};
    if (type == "ws") return {"WIND MPH", &StationReport::wind_mph, 0, 40};
    exact = type == "st";
    return {"TEMPERATURE F", &StationReport::temp_f, -10, 100};
}

} // namespace

std::string observation_picture(const std::string& map, const std::vector<StationReport>& reports,
                                std::time_t now) {
    const int w = 640, h = 480;
    Canvas c(w, h, kBackground);
    bool exact = true;
    Quantity q = quantity_for(map, exact);
    c.fill_rect(0, 0, w, 26, kTitle);
    std::string title =
        "OBSERVED " + std::string(q.title) + " - " + std::to_string(reports.size()) + " STATIONS";
    c.text(8, 6, title, 2, kWhite);
    if (!exact)
        c.text(8, 34, "NO PUBLIC IMAGE FOR " + upper_case(map) + ": OBSERVATIONS SHOWN", 2, kText);
    if (reports.empty()) c.text(8, 60, "NO OBSERVATIONS YET", 2, kText);
    double lat0 = 90, lat1 = -90, lon0 = 180, lon1 = -180;
    for (const StationReport& r : reports) {
        lat0 = std::min(lat0, r.lat);
        lat1 = std::max(lat1, r.lat);
        lon0 = std::min(lon0, r.lon);
        lon1 = std::max(lon1, r.lon);
    }
    double span = std::max({lat1 - lat0, lon1 - lon0, 0.2});
    double clat = (lat0 + lat1) / 2, clon = (lon0 + lon1) / 2;
    for (int x = 40; x < w; x += 80)
        c.fill_rect(x, 56, 1, h - 80, kGrid);
    for (const StationReport& r : reports) {
        int x = int(w / 2 + (r.lon - clon) / span * (w - 160));
        int y = int(56 + (h - 80) / 2 - (r.lat - clat) / span * (h - 140));
        std::optional<double> v = r.*q.member;
        uint8_t colour = kText;
        if (v)
            colour = uint8_t(kRamp +
                             int(std::clamp((*v - q.lo) / (q.hi - q.lo), 0.0, 0.999) * kRampSize));
        c.fill_rect(x - 4, y - 4, 9, 9, colour);
        char label[48];
        if (v)
            std::snprintf(label, sizeof label, "%s %.0f", r.id.c_str(), *v);
        else
            std::snprintf(label, sizeof label, "%s --", r.id.c_str());
        c.text(x + 8, y - 4, upper_case(label), 1, kText);
    }
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[40];
    std::strftime(stamp, sizeof stamp, "DRAWN %H:%MZ FROM NWS/METAR DATA", &tm);
    c.text(8, h - 16, stamp, 1, kText);
    return encode_gif(palette(), {c}, 0);
}

} // namespace feedserver::live
