// The demo advisory feed. With --advisory-level auto every place runs through
// a schedule of its own that brings every level, 0 to 4, each day (in two-hour
// spells of local time), so that a user of the demo sees each indicator
// colour, sound and text; a fixed level serves that level all the time.
#include "tools/feedserver/feeds.h"

#include "tools/feedserver/hashing.h"
#include "tools/feedserver/weather.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

namespace feedserver {

namespace {

// One advisory: its code, headline and texts in the manner of the weather
// service's statements. "%s" in `where` stands for the place.
struct AdvisoryText {
    const char* code;
    const char* message;     // the headline, in capitals
    const char* description; // its name
    const char* what;
    const char* when;
    const char* impacts;
    const char* actions;
};

const AdvisoryText kAdvisories[] = {
    {"SPE", "SPECIAL WEATHER STATEMENT", "Special Weather Statement",
     "Gusty winds to 40 mph and blowing dust with a line of showers.", "Through 6 PM this evening.",
     "Reduced visibility on roads; loose objects may be blown around.",
     "Slow down and allow extra distance when driving through dust."},
    {"WIN", "WINTER WEATHER STATEMENT", "Winter Weather Statement",
     "Light snow with accumulations of one to two inches.", "From midnight tonight to 9 AM.",
     "Slippery roads, especially on bridges and overpasses.",
     "Plan on slick road conditions for the morning commute."},
    {"FOG", "DENSE FOG ADVISORY", "Dense Fog Advisory",
     "Visibility one quarter mile or less in dense fog.", "Until 10 AM this morning.",
     "Hazardous driving conditions due to low visibility.",
     "If driving, slow down, use your headlights and leave plenty of distance ahead of you."},
    {"HEA", "HEAT ADVISORY", "Heat Advisory", "Heat index values up to 108 expected.",
     "From noon to 8 PM this evening.", "Hot temperatures may cause heat illnesses.",
     "Drink plenty of fluids, stay in an air-conditioned room and out of the sun."},
    {"WND", "HIGH WIND ADVISORY", "High Wind Advisory",
     "West winds 25 to 35 mph with gusts up to 55 mph.", "Until 7 PM this evening.",
     "Gusty winds will blow around unsecured objects; tree limbs could be blown down.",
     "Use extra caution when driving, especially in a high profile vehicle."},
    {"SEW", "SEVERE THUNDERSTORM WATCH", "Severe Thunderstorm Watch",
     "Scattered severe thunderstorms with hail up to the size of quarters and gusts to 70 mph.",
     "Until 9 PM this evening.", "Damaging winds may down trees and power lines.",
     "Review your severe weather safety plan and be ready to move to shelter."},
    {"SNO", "HEAVY SNOW", "Heavy Snow", "Heavy snow; total accumulations of six to ten inches.",
     "From 6 PM this evening through noon tomorrow.",
     "Travel could be very difficult to impossible.",
     "If you must travel, keep an extra flashlight, food and water in your vehicle."},
    {"WAT", "FLOOD WATCH", "Flood Watch / Flood Statement",
     "Flooding caused by excessive rainfall is possible; two to four inches of rain.",
     "Through late tonight.", "Rivers, creeks and low-lying areas may flood.",
     "Monitor later forecasts and be alert for possible flood warnings."},
    {"TOW", "TORNADO WATCH", "Tornado Watch",
     "Conditions are favourable for tornadoes and severe thunderstorms.",
     "Until 8 PM this evening.", "Tornadoes, large hail and damaging winds are possible.",
     "Know where you will shelter and keep a way to receive warnings close at hand."},
    {"TOR", "TORNADO WARNING", "Tornado Warning",
     "A severe thunderstorm capable of producing a tornado was located 8 miles west of %s, "
     "moving east at 30 mph.",
     "Until 5:45 PM.", "Flying debris will be dangerous to those caught without shelter.",
     "TAKE COVER NOW! Move to a basement or an interior room on the lowest floor of a sturdy "
     "building."},
    {"FLO", "FLOOD WARNING", "Flood Warning",
     "The river is expected to rise above flood stage late this evening.", "Until further notice.",
     "Flooding of roads and homes near the river.",
     "Turn around, don't drown when encountering flooded roads."},
};

const AdvisoryText& advisory(const char* code) {
    for (const AdvisoryText& a : kAdvisories)
        if (std::string(a.code) == code) return a;
    return kAdvisories[0];
}

// What is in force at a level: the advisories fit the season of the place.
std::vector<const AdvisoryText*> advisories_at(int level, bool cold, bool hot) {
    switch (level) {
    case 1:
        return {&advisory(cold ? "WIN" : "SPE")};
    case 2:
        return {&advisory(hot ? "HEA" : cold ? "WND" : "FOG")};
    case 3:
        return {&advisory(cold ? "SNO" : "SEW")};
    case 4:
        return cold ? std::vector<const AdvisoryText*>{&advisory("WAT"), &advisory("FLO")}
                    : std::vector<const AdvisoryText*>{&advisory("TOW"), &advisory("TOR")};
    default:
        return {};
    }
}

void line(std::string& out, const std::string& text) {
    out += text;
    out += '\n';
}

std::string format(const char* pattern, const std::string& value) {
    char text[400];
    std::snprintf(text, sizeof text, pattern, value.c_str());
    return text;
}

void add_advisory(std::string& out, const AdvisoryText& a, const Place& place,
                  const std::string& when_issued, int offset, int temperature_f) {
    line(out, std::string("WarningType:") + a.code);
    line(out, std::string("WarningMsg:") + a.message);
    line(out, std::string("WarningDesc:") + a.description + " for " + place.city);
    char date[96];
    std::snprintf(date, sizeof date, "%s (UTC%+d)", when_issued.c_str(), offset);
    line(out, std::string("WarningDate:") + date);
    line(out, std::string("WarningSum:") + a.what);
    std::string when = a.when; // the headline is all capitals
    for (char& c : when)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    if (!when.empty() && when.back() == '.') when.pop_back();
    line(out, std::string("...") + a.message + " IN EFFECT " + when + "...");
    line(out, "* WHAT..." + format(a.what, place.city));
    line(out, "* WHERE..." + place.city + " and the surrounding area.");
    line(out, std::string("* WHEN...") + a.when);
    line(out, std::string("* IMPACTS...") + a.impacts);
    line(out, std::string("PRECAUTIONARY/PREPAREDNESS ACTIONS...") + a.actions);
    char temperature[80]; // the feeds are Latin-1: the degree sign is one byte
    std::snprintf(temperature, sizeof temperature,
                  "Temperatures near %d\xB0"
                  "F at the time of issue.",
                  temperature_f);
    line(out, temperature);
    line(out, "<p></p>");
}

// The levels of one day in twelve two-hour spells: mostly quiet, each
// warning level once or twice, in an order of the place's own.
int scheduled_level(const Place& place, uint64_t seed, std::time_t now) {
    const std::time_t local = now + std::time_t(utc_offset_hours(place, now)) * 3600;
    const int64_t day = int64_t(local / 86400), spell = int64_t(local % 86400) / 7200;
    std::array<int, 12> levels = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4};
    const uint64_t key =
        hash_combine(seed, hash_text(place.city + "/" + place.state + "/" + place.country));
    for (int i = 11; i > 0; --i) // a shuffle that stays the same all day
        std::swap(levels[i], levels[size_t(unit_of(key, day * 16 + i) * (i + 1))]);
    return levels[size_t(spell)];
}

} // namespace

int advisory_level_for(const Place& place, const ServiceSettings& settings, std::time_t now) {
    if (settings.advisory_level >= 0) return std::min(settings.advisory_level, 4);
    return scheduled_level(place, settings.seed, now);
}

std::string advisory_feed(const Place& place, int level, std::time_t now) {
    std::string out = "<pre>\n";
    line(out, "<!-- advisories for " + place.city + " " +
                  (place.state.empty() ? place.country : place.state) + " -->");
    const Almanac a = almanac(place, 1, now);
    const auto in_force = advisories_at(level, a.average_high<40, a.average_high> 85);
    if (in_force.empty()) line(out, "No advisories in effect.");
    const int offset = utc_offset_hours(place, now);
    const std::time_t local = now + std::time_t(offset) * 3600;
    std::tm tm{};
    gmtime_r(&local, &tm);
    char issued[64];
    std::strftime(issued, sizeof issued, "%I:%M %p %a %b %d %Y", &tm);
    for (const AdvisoryText* adv : in_force)
        add_advisory(out, *adv, place, issued, offset, a.average_high);
    line(out, "</pre>");
    return out;
}

} // namespace feedserver
