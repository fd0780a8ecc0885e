// Environment and Climate Change Canada's alerts: CAP 1.2 documents that each
// forecast office publishes on the Datamart, one folder per day and hour
// (/alerts/cap/YYYYMMDD/OFFICE/HH/), in English and French.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace feedserver::live {

// The offices that warn for a province or territory (its English name, as
// the geocoder gives it); all of them for a name not known.
std::vector<std::string> eccc_offices(std::string_view province);

// The hour folders of `office` over the day before `now`, newest first.
std::vector<std::string> eccc_hour_paths(const std::string& office, std::time_t now);

// The CAP documents a folder listing links to ("T_WOCN11_C_CWHX_...cap").
std::vector<std::string> eccc_listed_files(std::string_view listing);

inline constexpr const char* kEcccCredit = "Data Source: Environment and Climate Change Canada";

} // namespace feedserver::live
