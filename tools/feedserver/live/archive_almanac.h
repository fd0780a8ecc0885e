// The almanac of any place from Open-Meteo's historical weather (the ERA5
// reanalysis, daily from 1940): the normal high and low of today's calendar
// day over 1991-2020, its record high and low since 1940 with their years,
// and the rain of this month and this year so far.
#pragma once

#include "tools/feedserver/live/climate_report.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <optional>
#include <string>

namespace feedserver::live {

struct CalendarDay {
    int year = 0, month = 0, day = 0;
};
// The date at the place: `utc_offset` seconds east of UTC.
CalendarDay local_day(std::time_t now, long utc_offset);

// The path and query of the archive request for a place ("45.78", "-108.5")
// on the day `today`: every day from 1940 to yesterday, in °F and inches.
std::string archive_request(const std::string& lat, const std::string& lon,
                            const CalendarDay& today);

inline constexpr const char* kArchiveAlmanacSource = "ERA5 reanalysis";

// Nothing when the answer holds no daily values at all. Days the archive has
// no value for are left out of every figure.
std::optional<ClimateReport> almanac_from_archive(const nlohmann::json& answer,
                                                  const CalendarDay& today);

} // namespace feedserver::live
