#include "tools/feedserver/live/live_feeds.h"

#include "feed/feed_sections.h"
#include "tools/feedserver/feed_text.h"
#include "tools/feedserver/live/convert.h"

#include <cctype>
#include <cstdio>
#include <sstream>

namespace feedserver::live {

namespace {

// A feed line holds one value: texts lose line ends and are cut to what the
// program's 200-byte line reader takes.
std::string one_line(const std::string& text, size_t max = 150) {
    return cut_text(feed_text(text), max);
}

void add_station(std::string& out, const Place& place, const StationBlock& b) {
    const StationReport& r = b.report;
    add(out, b.airport ? "Station:%s\n" : "StationID:%s\n", one_line(r.id, 19).c_str());
    long offset = zone_offset(place.tz_name, r.time).value_or(0);
    add(out, "TZOFFSET:%g\n", double(offset) / 3600.0);
    add(out, "City:%s\n", one_line(r.city).c_str());
    add(out, "Neighborhood:%s\n", one_line(r.neighborhood).c_str());
    add(out, "URL:%s\n", one_line(b.url, 190).c_str());
    add(out, "URLText:%s\n", one_line(b.url_text, 70).c_str());
    add(out, "Time:%lld\n", static_cast<long long>(r.time));
    add(out, "Lat:%.4f\n", r.lat);
    add(out, "Lon:%.4f\n", r.lon);
    add_value(out, "TempF:", r.temp_f, 2);
    add_value(out, "DewpointF:", r.dewpoint_f, 2);
    add_value(out, "Humidity:", r.humidity, 0);
    add(out, "WindDir:%s\n", r.wind_dir.c_str());
    add_value(out, "WindMPH:", r.wind_mph, 1);
    add_value(out, "WindGustMPH:", r.gust_mph, 1);
    add_value(out, "PressureIn:", r.pressure_in, 2);
    add_value(out, "PrecipRate:", r.rain_in, 2);
}

void add_almanac(std::string& out, const ClimateReport& a) {
    // The program takes "AverageHigh:" as the mark that an almanac came.
    if (a.normal_high) add(out, "AverageHigh:%d\n", *a.normal_high);
    if (a.normal_low) add(out, "AverageLow:%d\n", *a.normal_low);
    if (a.record_high) add(out, "RecordHigh:%d\n", *a.record_high);
    if (a.record_low) add(out, "RecordLow:%d\n", *a.record_low);
    if (a.record_low_year) add(out, "RecordLowYear:%d\n", *a.record_low_year);
    if (a.record_high_year) add(out, "RecordHighYear:%d\n", *a.record_high_year);
    if (a.month_precip)
        add(out, "MonthToDatePrecip:%.2f\n", *a.month_precip);
    else
        out += "MonthToDatePrecip:NA\n";
    if (a.year_precip)
        add(out, "YearToDatePrecip:%.2f\n", *a.year_precip);
    else
        out += "YearToDatePrecip:NA\n";
    // A key older programs pass over: where the almanac comes from.
    if (!a.source.empty()) add(out, "AlmanacSource:%s\n", one_line(a.source, 80).c_str());
}

} // namespace

std::string conditions_text(const ConditionsFeed& f) {
    const Place& p = f.place;
    std::string out;
    add(out, "City:%s\n", underscored(one_line(p.city, 70)).c_str());
    if (!p.state.empty()) add(out, "State:%s\n", one_line(p.state, 19).c_str());
    add(out, "Country:%s\n", one_line(p.country, 19).c_str());
    add(out, "Lon:%.4f\n", p.lon);
    add(out, "Lat:%.4f\n", p.lat);
    add(out, "TZName:%s\n", one_line(p.tz_name, 79).c_str());
    if (!p.wmo.empty()) add(out, "WMO:%s\n", p.wmo.c_str());
    if (!p.nexrad.empty()) add(out, "NEXRAD:%s\n", one_line(p.nexrad, 19).c_str());
    add(out, "RADREGION:%s\n", p.radregion.c_str());
    out += std::string(kMetar_marker) + "\n";
    if (!f.icon.empty()) add(out, "Icon:%s\n", f.icon.c_str());
    for (const StationBlock& b : f.stations)
        add_station(out, p, b);
    if (f.almanac) add_almanac(out, *f.almanac);
    if (f.with_forecast) {
        out += std::string(kForecast_marker) + "\n";
        for (const Day& d : f.days) {
            if (!d.high || !d.low) continue; // a day without both figures is left out
            add(out, "DayFull:%s\n", d.name.c_str());
            add(out, "High:%d\n", *d.high);
            add(out, "Low:%d\n", *d.low);
            add(out, "Icon:%s\n", d.icon.c_str());
        }
    }
    return out;
}

namespace {

struct EventCode {
    const char* event; // matched at the start of the event name
    const char* code;
    int level;
};

// First match wins, so the longer names come before their shorter relatives.
const EventCode kEvents[] = {
    {"Tornado Warning", "TOR", 4},
    {"Tornado Watch", "TOW", 3},
    {"Severe Thunderstorm Warning", "THU", 4},
    {"Severe Thunderstorm Watch", "SEW", 3},
    {"Severe Weather Statement", "SVR", 3},
    {"Extreme Wind Warning", "WWW", 4},
    {"Flash Flood Warning", "FLO", 4},
    {"Flood Warning", "FLO", 4},
    {"Coastal Flood Warning", "FLO", 4},
    {"Lakeshore Flood Warning", "FLO", 4},
    {"Flash Flood Watch", "WAT", 3},
    {"Flood Watch", "WAT", 3},
    {"Coastal Flood Watch", "WAT", 3},
    {"Lakeshore Flood Watch", "WAT", 3},
    {"Flash Flood Statement", "WAT", 3},
    {"Flood Statement", "WAT", 3},
    {"Flood Advisory", "WAT", 3},
    {"Coastal Flood Advisory", "WAT", 3},
    {"Hurricane", "HUR", 4},
    {"Tropical Storm", "HUR", 4},
    {"Storm Surge", "HUR", 4},
    {"Blizzard Warning", "SNO", 3},
    {"Winter Storm Warning", "SNO", 3},
    {"Ice Storm Warning", "SNO", 3},
    {"Lake Effect Snow Warning", "SNO", 3},
    {"Heavy Snow Warning", "SNO", 3},
    {"Winter Storm Watch", "WIN", 1},
    {"Winter Weather Advisory", "WIN", 1},
    {"Lake Effect Snow Advisory", "WIN", 1},
    {"Freezing Rain Advisory", "WIN", 1},
    {"Wind Chill", "WIN", 1},
    {"Extreme Cold", "WIN", 1},
    {"Cold Weather Advisory", "WIN", 1},
    {"Freeze", "WIN", 1},
    {"Hard Freeze", "WIN", 1},
    {"Frost Advisory", "WIN", 1},
    {"Excessive Heat", "HEA", 2},
    {"Extreme Heat", "HEA", 2},
    {"Heat Advisory", "HEA", 2},
    {"Dense Fog Advisory", "FOG", 2},
    {"Freezing Fog Advisory", "FOG", 2},
    {"Dense Smoke Advisory", "FOG", 2},
    {"High Wind", "WND", 2},
    {"Wind Advisory", "WND", 2},
    {"Lake Wind Advisory", "WND", 2},
    {"Dust Storm Warning", "WND", 2},
    {"Blowing Dust", "WND", 2},
    {"Red Flag Warning", "FIR", 2},
    {"Fire Weather Watch", "FIR", 2},
    {"Fire Warning", "FIR", 2},
    {"Special Weather Statement", "SPE", 1},
};

// "2024-01-12T14:05:00-06:00" -> "02:05 PM Fri Jan 12 2024 (UTC-6)", in the
// issuer's own time.
std::string when_text(const std::string& iso) {
    std::optional<std::time_t> t = parse_iso_time(iso);
    if (!t || iso.size() < 19) return one_line(iso, 40);
    long offset = 0;
    if (iso.size() >= 25 && (iso[19] == '+' || iso[19] == '-'))
        offset = (std::atol(iso.substr(20, 2).c_str()) * 3600 +
                  std::atol(iso.substr(23, 2).c_str()) * 60) *
                 (iso[19] == '-' ? -1 : 1);
    std::time_t local = *t + offset;
    std::tm tm{};
    gmtime_r(&local, &tm);
    char text[64];
    std::strftime(text, sizeof text, "%I:%M %p %a %b %d %Y", &tm);
    char zone[24];
    if (offset % 3600 == 0)
        std::snprintf(zone, sizeof zone, " (UTC%+ld)", offset / 3600);
    else
        std::snprintf(zone, sizeof zone, " (UTC%+.1f)", offset / 3600.0);
    return std::string(text) + zone;
}

// Paragraphs of an alert: one feed line per line of the text, long lines
// wrapped at a blank so that each stays well within the program's line reader.
void add_paragraphs(std::string& out, const std::string& text, size_t width = 100) {
    std::istringstream in(text);
    for (std::string raw; std::getline(in, raw);) {
        std::string line = feed_text(raw);
        while (line.size() > width) {
            size_t cut = line.rfind(' ', width);
            if (cut == std::string::npos || cut == 0) cut = cut_text(line, width).size();
            out += "  " + line.substr(0, cut) + "\n";
            line.erase(0, line.find_first_not_of(' ', cut));
        }
        if (line.find_first_not_of(' ') != std::string::npos) out += "  " + line + "\n";
    }
}

} // namespace

AdvisoryCode advisory_code(const std::string& event, const std::string& severity) {
    for (const EventCode& e : kEvents)
        if (event.rfind(e.event, 0) == 0) return {e.code, e.level};
    // Not in the table: the generic code nearest the alert's own severity.
    if (severity == "Extreme" || severity == "Severe") return {"SVR", 3};
    return {"SPE", 1};
}

std::string advisory_text(const Place& place, const std::vector<Alert>& alerts,
                          const AdvisorySource& source) {
    std::string out = "<pre>\n";
    add(out, "<!-- advisories for %s %s from %s -->\n", one_line(place.city, 60).c_str(),
        place.state.c_str(), one_line(source.name, 80).c_str());
    // The program shows the text after a "WarningType:" line; one with no
    // advisory code in it shows a notice without raising the level.
    if (alerts.empty() && !source.notice.empty())
        add(out, "WarningType:NOTE\n%s\n", one_line(source.notice).c_str());
    else if (alerts.empty())
        out += "No advisories in effect.\n";
    for (const Alert& a : alerts) {
        std::string code = a.code.empty() ? advisory_code(a.event, a.severity).code : a.code;
        add(out, "WarningType:%s\n", code.c_str());
        add(out, "WarningMsg:%s\n", upper_case(one_line(a.event, 80)).c_str());
        add(out, "WarningDesc:%s\n", one_line(a.headline.empty() ? a.event : a.headline).c_str());
        std::string when = when_text(a.effective);
        if (!a.ends.empty()) when += " until " + when_text(a.ends);
        add(out, "WarningDate:%s\n", when.c_str());
        add(out, "WarningSum:%s\n",
            one_line(a.nws_headline.empty() ? a.event : a.nws_headline).c_str());
        add_paragraphs(out, a.description);
        add_paragraphs(out, a.instruction);
        out += "<p></p>\n";
    }
    if (!alerts.empty() && !source.credit.empty())
        add(out, "%s\n", one_line(source.credit).c_str());
    out += "</pre>\n";
    return out;
}

} // namespace feedserver::live
