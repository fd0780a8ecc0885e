#include "tools/feedserver/hourly_text.h"

#include "feed/hourly_format.h"
#include "tools/feedserver/feed_text.h"

#include <cmath>

namespace feedserver {

namespace {

// " KEY:value" of one key, "N/A" for a value the source does not give.
void add_field(std::string& out, Hourly_key key, const std::optional<double>& v, int decimals) {
    out += ' ';
    out += kHourly_keys[key];
    if (v && std::isfinite(*v))
        add(out, "%.*f", decimals, *v);
    else
        out += kHourly_missing;
}

// A word of the feeds: letters only, as the icon table's words are.
std::string icon_word(const std::string& icon) {
    std::string word;
    for (char c : icon)
        if ((c >= 'a' && c <= 'z') && word.size() < 19) word += c;
    return word.empty() ? "unknown" : word;
}

void add_hour(std::string& out, const ForecastHour& h) {
    add(out, "%s%lld %s%ld %s%d", kHourly_keys[Hourly_hour], static_cast<long long>(h.time),
        kHourly_keys[Hourly_offset], h.offset, kHourly_keys[Hourly_day], h.day ? 1 : 0);
    add_field(out, Hourly_temp, h.temp_f, 1);
    add_field(out, Hourly_feels, h.feels_f, 1);
    add_field(out, Hourly_dewpoint, h.dewpoint_f, 1);
    add_field(out, Hourly_humidity, h.humidity, 0);
    add_field(out, Hourly_precip_chance, h.precip_chance, 0);
    add_field(out, Hourly_precip, h.precip_in, 2);
    add_field(out, Hourly_wind, h.wind_mph, 1);
    add_field(out, Hourly_gust, h.gust_mph, 1);
    add_field(out, Hourly_wind_deg, h.wind_deg, 0);
    out += ' ';
    out += kHourly_keys[Hourly_icon];
    out += icon_word(h.icon);
    out += '\n';
}

} // namespace

std::string hourly_text(const std::string& source, const std::vector<ForecastHour>& hours,
                        std::time_t now, size_t max) {
    std::string out = std::string(kHourly_marker) + "\n";
    std::string credit;
    for (char c : source)
        if (c >= 0x20 && credit.size() < 70) credit += c;
    out += std::string(kHourly_source_key) + credit + "\n";
    size_t written = 0;
    std::time_t last = 0;
    for (const ForecastHour& h : hours) {
        if (h.time + 3600 <= now || h.time <= last || written >= max) continue;
        add_hour(out, h);
        last = h.time;
        written++;
    }
    return out;
}

std::optional<double> feels_like_f(std::optional<double> temp_f, std::optional<double> wind_mph,
                                   std::optional<double> humidity) {
    if (!temp_f) return std::nullopt;
    const double t = *temp_f;
    if (t <= 50 && wind_mph && *wind_mph > 3) {
        const double v = std::pow(*wind_mph, 0.16);
        return std::min(t, 35.74 + 0.6215 * t - 35.75 * v + 0.4275 * t * v);
    }
    if (t >= 80 && humidity) {
        const double r = *humidity;
        const double hi = -42.379 + 2.04901523 * t + 10.14333127 * r - 0.22475541 * t * r -
                          0.00683783 * t * t - 0.05481717 * r * r + 0.00122874 * t * t * r +
                          0.00085282 * t * r * r - 0.00000199 * t * t * r * r;
        return std::max(t, hi);
    }
    return t;
}

} // namespace feedserver
