#include "tools/feedserver/map_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace feedserver {

namespace {

std::string upper(std::string s) {
    for (char& ch : s)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

std::string lookup(const std::map<std::string, std::string>& names, const std::string& code) {
    auto it = names.find(code);
    return it == names.end() ? upper(code) : it->second;
}

struct Stop {
    double f;
    int r, g, b;
};

// The stops of the neighborhood table's colour scale.
constexpr Stop kScale[] = {{0, 255, 255, 255}, {10, 255, 0, 128}, {20, 128, 0, 128},
                           {30, 0, 0, 255},    {40, 0, 128, 255}, {50, 0, 128, 0},
                           {60, 0, 255, 0},    {70, 255, 255, 0}, {80, 255, 128, 0},
                           {90, 255, 0, 0},    {100, 128, 0, 0}};

} // namespace

std::string map_type_title(const std::string& code) {
    static const std::map<std::string, std::string> names = {
        {"st", "TEMPERATURE"}, {"wc", "WINDCHILL"},   {"hi", "HEAT INDEX"},
        {"rh", "HUMIDITY"},    {"dp", "DEW POINT"},   {"uv", "UV"},
        {"ws", "WIND"},        {"jt", "JET STREAM"},  {"rd", "RADAR"},
        {"vs", "VISIBILITY"},  {"vi", "VISIBLE SAT"}, {"ir", "INFRARED SAT"},
        {"sf", "FRONTS"},      {"snow", "SNOW"},      {"ozone", "AIR QUALITY"},
        {"flu", "FLU"}};
    return lookup(names, code);
}

std::string area_title(const std::string& code) {
    // Countries of the maps view, then the regions of the United States.
    static const std::map<std::string, std::string> names = {
        {"us", "UNITED STATES"},   {"ca", "CANADA"},
        {"mx", "MEXICO"},          {"uk", "UNITED KINGDOM"},
        {"ie", "IRELAND"},         {"fr", "FRANCE"},
        {"de", "GERMANY"},         {"es", "SPAIN"},
        {"it", "ITALY"},           {"jp", "JAPAN"},
        {"au", "AUSTRALIA"},       {"ak", "ALASKA"},
        {"hi", "HAWAII"},          {"ne", "NORTHEAST"},
        {"ma", "MID-ATLANTIC"},    {"se", "SOUTHEAST"},
        {"mw", "MIDWEST"},         {"cp", "CENTRAL PLAINS"},
        {"sp", "SOUTHERN PLAINS"}, {"nr", "NORTHERN ROCKIES"},
        {"sw", "SOUTHWEST"},       {"nw", "NORTHWEST"},
        {"pc", "PACIFIC COAST"}};
    return lookup(names, code);
}

std::string map_title(const std::string& area, const std::string& type) {
    return map_type_title(type) + " - " + area_title(area);
}

Rgb temperature_colour(double f) {
    f = std::clamp(f, kScale[0].f, kScale[std::size(kScale) - 1].f);
    size_t i = 1;
    while (i < std::size(kScale) - 1 && kScale[i].f < f)
        ++i;
    const Stop &lo = kScale[i - 1], &hi = kScale[i];
    double t = (f - lo.f) / (hi.f - lo.f);
    auto mix = [t](int a, int b) { return uint8_t(std::lround(a + (b - a) * t)); };
    return {mix(lo.r, hi.r), mix(lo.g, hi.g), mix(lo.b, hi.b)};
}

void draw_legend(Canvas& c, uint8_t first, int count, const std::string& low,
                 const std::string& high, uint8_t ink, uint8_t paper) {
    const int cell = std::max(1, 160 / count), x0 = 16, y0 = c.height - 34;
    const int width = count * cell;
    c.fill_rect(x0 - 4, y0 - 4, width + 8, 30, paper);
    for (int i = 0; i < count; ++i)
        c.fill_rect(x0 + i * cell, y0, cell, 10, uint8_t(first + i));
    c.text(x0, y0 + 14, low, 2, ink);
    c.text(x0 + width - int(high.size()) * 8, y0 + 14, high, 2, ink);
}

void draw_radar_site(Canvas& c, uint8_t ink) {
    const int cx = c.width / 2, cy = c.height / 2;
    for (int radius : {60, 120, 180}) {
        const int steps = radius * 6;
        for (int s = 0; s < steps; s += 3) {
            double a = 2 * M_PI * s / steps;
            c.set(cx + int(std::lround(radius * std::cos(a))),
                  cy + int(std::lround(radius * std::sin(a))), ink);
        }
    }
    c.fill_rect(cx - 6, cy - 1, 13, 3, ink);
    c.fill_rect(cx - 1, cy - 6, 3, 13, ink);
}

} // namespace feedserver
