// Draws one map as a 640 x 480 PNG with libgd: the filled field in the
// type's colour bands, the base map's coastlines and borders over it, wind
// arrows or the reporting stations, the user's place, a title with the
// values' time, the legend and the credit.
#pragma once

#include "tools/feedserver/drawn/area_frames.h"
#include "tools/feedserver/drawn/map_sources.h"

#include <optional>
#include <string>
#include <vector>

namespace feedserver::drawn {

// Where the legend's colour bar starts, and the credit strip's height at
// the bottom.
inline constexpr int kLegendLeft = 18, kLegendTop = kMapHeight - 58, kCreditHeight = 18;

struct Station {
    Pixel at;
    double value = 0;
};

struct MapPicture {
    std::string title;  // "TEMPERATURE - GERMANY"
    std::string time;   // "2026-12-15T06:00" (UTC)
    std::string credit; // "Weather data by Open-Meteo.com"
    // Either values at the frame's grid points (already in the legend's
    // unit), with directions when the map has arrows ...
    std::vector<std::optional<double>> grid, directions;
    // ... or values at reporting stations.
    std::vector<Station> stations;
    std::optional<Pixel> place; // the user's place, when known
};

std::string draw_map_png(const AreaFrame& frame, const MapSource& source,
                         const MapPicture& picture);

} // namespace feedserver::drawn
