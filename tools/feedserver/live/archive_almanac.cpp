#include "tools/feedserver/live/archive_almanac.h"

#include "tools/feedserver/live/convert.h"

#include <cmath>
#include <cstdio>

namespace feedserver::live {

namespace {

constexpr int kFirstYear = 1940;
constexpr int kNormalsFrom = 1991, kNormalsTo = 2020;

std::string date_text(const CalendarDay& d) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// "2024-02-29" read into its parts; false for anything else.
bool read_date(const nlohmann::json& j, CalendarDay& d) {
    if (!j.is_string()) return false;
    const std::string& s = j.get_ref<const std::string&>();
    return s.size() == 10 && std::sscanf(s.c_str(), "%4d-%2d-%2d", &d.year, &d.month, &d.day) == 3;
}

const nlohmann::json& series(const nlohmann::json& daily, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = daily.find(key);
    return it != daily.end() && it->is_array() ? *it : empty;
}

// The value of day i in the feed's unit, or nothing when the archive has none.
std::optional<double> value_at(const nlohmann::json& values, size_t i, const std::string& unit,
                               std::optional<double> (*convert)(double, std::string_view)) {
    if (i >= values.size() || !values[i].is_number()) return std::nullopt;
    double v = values[i].get<double>();
    return std::isfinite(v) ? convert(v, unit) : std::nullopt;
}

std::string unit_of(const nlohmann::json& answer, const char* key) {
    auto units = answer.find("daily_units");
    if (units == answer.end() || !units->is_object()) return "";
    auto it = units->find(key);
    return it != units->end() && it->is_string() ? it->get<std::string>() : "";
}

std::optional<int> whole(double v) {
    return int(std::lround(v));
}

} // namespace

CalendarDay local_day(std::time_t now, long utc_offset) {
    std::time_t local = now + utc_offset;
    std::tm tm{};
    gmtime_r(&local, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::string archive_request(const std::string& lat, const std::string& lon,
                            const CalendarDay& today) {
    std::tm tm{};
    tm.tm_year = today.year - 1900;
    tm.tm_mon = today.month - 1;
    tm.tm_mday = today.day - 1; // timegm takes day 0 as the month's eve
    std::time_t yesterday = timegm(&tm);
    CalendarDay end = local_day(yesterday, 0);
    return "/v1/archive?latitude=" + lat + "&longitude=" + lon +
           "&start_date=" + std::to_string(kFirstYear) + "-01-01&end_date=" + date_text(end) +
           "&daily=temperature_2m_max,temperature_2m_min,precipitation_sum"
           "&temperature_unit=fahrenheit&precipitation_unit=inch&timezone=auto";
}

std::optional<ClimateReport> almanac_from_archive(const nlohmann::json& answer,
                                                  const CalendarDay& today) {
    if (!answer.is_object()) return std::nullopt;
    auto daily = answer.find("daily");
    if (daily == answer.end() || !daily->is_object()) return std::nullopt;
    const nlohmann::json& dates = series(*daily, "time");
    const nlohmann::json& highs = series(*daily, "temperature_2m_max");
    const nlohmann::json& lows = series(*daily, "temperature_2m_min");
    const nlohmann::json& rain = series(*daily, "precipitation_sum");
    const std::string high_unit = unit_of(answer, "temperature_2m_max");
    const std::string low_unit = unit_of(answer, "temperature_2m_min");
    const std::string rain_unit = unit_of(answer, "precipitation_sum");

    double high_sum = 0, low_sum = 0;
    int high_n = 0, low_n = 0;
    std::optional<double> record_high, record_low, month_rain, year_rain;
    int record_high_year = 0, record_low_year = 0;
    for (size_t i = 0; i < dates.size(); ++i) {
        CalendarDay d;
        if (!read_date(dates[i], d) || d.year < kFirstYear || d.year > today.year) continue;
        if (d.year == today.year) {
            // Rain so far this year and this month (the archive ends yesterday).
            std::optional<double> r = value_at(rain, i, rain_unit, to_inches);
            if (!r || d.month > today.month || (d.month == today.month && d.day >= today.day))
                continue;
            year_rain = year_rain.value_or(0) + *r;
            if (d.month == today.month) month_rain = month_rain.value_or(0) + *r;
            continue;
        }
        // Today's calendar day in earlier years; on 29 February only leap years have it.
        if (d.month != today.month || d.day != today.day) continue;
        std::optional<double> hi = value_at(highs, i, high_unit, to_fahrenheit);
        std::optional<double> lo = value_at(lows, i, low_unit, to_fahrenheit);
        bool normal_year = d.year >= kNormalsFrom && d.year <= kNormalsTo;
        if (hi && normal_year) {
            high_sum += *hi;
            ++high_n;
        }
        if (lo && normal_year) {
            low_sum += *lo;
            ++low_n;
        }
        // On a tie the latest year holds the record.
        if (hi && (!record_high || *hi >= *record_high)) {
            record_high = hi;
            record_high_year = d.year;
        }
        if (lo && (!record_low || *lo <= *record_low)) {
            record_low = lo;
            record_low_year = d.year;
        }
    }
    if (!record_high && !record_low && !year_rain) return std::nullopt;
    ClimateReport r;
    if (high_n) r.normal_high = whole(high_sum / high_n);
    if (low_n) r.normal_low = whole(low_sum / low_n);
    if (record_high) {
        r.record_high = whole(*record_high);
        r.record_high_year = record_high_year;
    }
    if (record_low) {
        r.record_low = whole(*record_low);
        r.record_low_year = record_low_year;
    }
    r.month_precip = month_rain;
    r.year_precip = year_rain;
    // On the first of the month (or of the year) nothing has fallen yet.
    if (!r.month_precip && year_rain && today.day == 1) r.month_precip = 0;
    r.source = kArchiveAlmanacSource;
    return r;
}

} // namespace feedserver::live
