// The almanac from the National Weather Service's daily climate report (the
// fixed-width "CLIMATE REPORT" text product): record high and low with their
// years, the normal high and low, precipitation this month and this year.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace feedserver::live {

struct ClimateReport {
    std::optional<int> record_high, record_high_year, record_low, record_low_year;
    std::optional<int> normal_high, normal_low;
    std::optional<double> month_precip, year_precip; // inches; a trace is 0
    std::string source; // where it comes from ("NWS climate report, DLH")
};

// Reads the first station's report of the product; nothing when the text
// holds no temperature table. Missing values ("MM") stay empty; estimated
// ("57(E)") and record ("101R") values are read as numbers.
std::optional<ClimateReport> read_climate_report(std::string_view text);

} // namespace feedserver::live
