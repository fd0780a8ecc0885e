// The values a drawn map is made from: one Open-Meteo request for the
// whole grid of an area (its points as comma-separated coordinates; the
// answer is a list with one object per point, in the same order), or the
// METAR data service's reports in the area's box.
#pragma once

#include "tools/feedserver/drawn/area_frames.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace feedserver::drawn {

// The request for `variables` (Open-Meteo's names, comma-separated) at
// every grid point: the forecast's /v1/forecast on `base` (temperatures
// in F, wind in mph) or the air-quality /v1/air-quality.
std::string grid_url(const std::string& base, bool air_quality, const GridPoints& grid,
                     const std::string& variables);

struct GridValues {
    // By point, then by variable in the request's order; empty when the
    // answer had no number there.
    std::vector<std::vector<std::optional<double>>> values;
    std::string time; // of the values, "2026-12-15T06:00" in UTC
};

// Nothing when the answer does not hold one current block per point.
std::optional<GridValues> read_grid(const nlohmann::json& answer, size_t points,
                                    const std::string& variables);

// The METAR data service's latest reports inside `box`.
std::string reports_url(const std::string& metar_base, const Box& box);

struct Report {
    std::string station;
    LonLat where;
    double value = 0;
};
// Visibility in statute miles of every report that gives one ("10+" reads
// as 10, "1 1/2" as 1.5).
std::vector<Report> read_visibility(const nlohmann::json& answer);
// The time of the newest report, "2026-12-15T06:00", or "".
std::string newest_report_time(const nlohmann::json& answer);

} // namespace feedserver::drawn
