// The hourly download's address and arrival, and the tray's one-line outlook.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/folders.h"
#include "core/options.h"
#include "core/units.h"
#include "feed/hourly.h"
#include "feed/stations.h"
#include "hourly/hourly.h"
#include "location/location.h"
#include "platform/os/screen_forms.h"
#include "platform/os/url_encoding.h"

namespace {

// The outlook looks this far ahead, and an hour counts as wet from this
// chance on: below it most such hours stay dry.
constexpr int kOutlookHours = 12;
constexpr float kWetChance = 40;

bool Hourly_precipitating_icon(const char* icon) {
    for (const char* word :
         {"rain", "chancerain", "snow", "chancesnow", "flurries", "chanceflurries", "sleat",
          "chancesleat", "tstorms", "chancetstorms", "thunderstorms"})
        if (std::strcmp(icon, word) == 0) return true;
    return false;
}

bool Hourly_wet(const HourRecord& r) {
    if (r.PrecipChance <= kMissingValue) return Hourly_precipitating_icon(r.Icon);
    return r.PrecipChance >= kWetChance;
}

// What falls, by the hour's condition word (or its temperature).
const char* Hourly_precip_kind(const HourRecord& r) {
    const std::string icon = r.Icon;
    if (icon.find("snow") != std::string::npos || icon.find("flurries") != std::string::npos)
        return "Snow";
    if (icon.find("sleat") != std::string::npos) return "Sleet";
    if (icon.find("tstorms") != std::string::npos || icon == "thunderstorms")
        return "Thunderstorms";
    if (!Hourly_precipitating_icon(r.Icon) && r.TempF > kMissingValue && r.TempF <= 32)
        return "Snow";
    return "Rain";
}

// The hour that holds `now`, the first hour when all lie ahead, or -1 when
// every hour has passed.
int Hourly_present(time_t now) {
    for (int i = 0; i < No_hours; i++)
        if (now < HourlyData[i].Time + 3600) return i;
    return -1;
}

int Hourly_local_hour(const HourRecord& r) {
    struct tm local;
    Hourly_local_time(r, local);
    return local.tm_hour;
}

// ", 60 %" for the spell's highest chance; nothing when no hour gives one.
std::string Hourly_peak_chance(int from, int to) {
    float peak = kMissingValue;
    for (int i = from; i < to; i++)
        if (HourlyData[i].PrecipChance > peak) peak = HourlyData[i].PrecipChance;
    if (peak <= kMissingValue) return "";
    char text[16];
    std::snprintf(text, sizeof text, ", %.0f %%", peak);
    return text;
}

// "hour", "12 hours".
std::string Hourly_span(int hours) {
    return hours == 1 ? "hour" : std::to_string(hours) + " hours";
}

} // namespace

std::string Hourly_request_url() {
    std::string path;
    if (Zip[0]) {
        path = "/auto/korvale/" + Url_encode(Zip);
    } else if (City[0] && State[0]) {
        std::string city = City;
        for (char& c : city)
            if (c == ' ') c = '_';
        path = "/auto/korvale/" + Url_encode(State) + "/" + Url_encode(city.c_str()) + ".html";
    } else if (International[0]) {
        path = "/auto/korvale/global/stations/" + Url_encode(International) + ".html";
    } else {
        return {};
    }
    return std::string(Feed_host) + path + "?Hourly=" + std::to_string(kHourly_hours);
}

int Process_hourly_data() {
    const std::string path = Directory_data + "/hourly.txt";
    const int hours = Feed_parse_hourly_file(path.c_str());
    Update_hourly_view();
    return hours > 0 ? 1 : 0;
}

void Hourly_clock_text(int hour, char* text, size_t size) {
    if (Time_format)
        std::snprintf(text, size, "%02d:00", hour);
    else
        std::snprintf(text, size, "%s", Screen_hour(hour).c_str());
}

void Hourly_outlook_text(time_t now, char* text, size_t size) {
    if (size == 0) return;
    text[0] = '\0';
    const int first = Hourly_present(now);
    if (first < 0) return;
    const int end = std::min(No_hours, first + kOutlookHours);
    int wet = first;
    while (wet < end && !Hourly_wet(HourlyData[wet]))
        wet++;
    if (wet == end) {
        std::snprintf(text, size, "No precipitation expected in the next %s",
                      Hourly_span(end - first).c_str());
        return;
    }
    int dry = wet;
    while (dry < No_hours && Hourly_wet(HourlyData[dry]))
        dry++;
    const char* kind = Hourly_precip_kind(HourlyData[wet]);
    const std::string chance = Hourly_peak_chance(wet, dry);
    char clock[16];
    if (wet > first) {
        Hourly_clock_text(Hourly_local_hour(HourlyData[wet]), clock, sizeof clock);
        std::snprintf(text, size, "%s from %s%s", kind, clock, chance.c_str());
    } else if (dry < No_hours) {
        Hourly_clock_text(Hourly_local_hour(HourlyData[dry]), clock, sizeof clock);
        std::snprintf(text, size, "%s until %s%s", kind, clock, chance.c_str());
    } else {
        std::snprintf(text, size, "%s for the next %s%s", kind, Hourly_span(dry - first).c_str(),
                      chance.c_str());
    }
}
