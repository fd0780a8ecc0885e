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
#include "platform/os/translate.h"
#include "platform/os/url_encoding.h"
#include "platform/ui/text.h"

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

// What falls, by the hour's condition word (or its temperature), in the
// program's language.
std::string Hourly_precip_kind(const HourRecord& r) {
    const std::string icon = r.Icon;
    //: What falls, at the start of the tray's outlook ("Snow from 3 PM")
    const char* kind = TR_NOOP("Tray", "Rain");
    if (icon.find("snow") != std::string::npos || icon.find("flurries") != std::string::npos)
        kind = TR_NOOP("Tray", "Snow");
    else if (icon.find("sleat") != std::string::npos)
        kind = TR_NOOP("Tray", "Sleet");
    else if (icon.find("tstorms") != std::string::npos || icon == "thunderstorms")
        kind = TR_NOOP("Tray", "Thunderstorms");
    else if (!Hourly_precipitating_icon(r.Icon) && r.TempF > kMissingValue && r.TempF <= 32)
        kind = TR_NOOP("Tray", "Snow");
    return Tr_text("Tray", kind);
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
        const int hours = end - first;
        //: The tray's outlook of the next hours
        const std::string one = Tr("Tray", "No precipitation expected in the next hour");
        //: The tray's outlook of the next hours; %n is a number of hours, 2 to 12
        const std::string many =
            Tr_n("Tray", "No precipitation expected in the next %n hours", nullptr, hours);
        Copy_text(text, size, hours == 1 ? one : many);
        return;
    }
    int dry = wet;
    while (dry < No_hours && Hourly_wet(HourlyData[dry]))
        dry++;
    const std::string kind = Hourly_precip_kind(HourlyData[wet]);
    char clock[16];
    std::string outlook;
    if (wet > first) {
        Hourly_clock_text(Hourly_local_hour(HourlyData[wet]), clock, sizeof clock);
        //: %1 is what falls ("Rain"), %2 the hour it starts ("3 PM")
        outlook = Fill_in(Tr("Tray", "%1 from %2"), {kind, clock});
    } else if (dry < No_hours) {
        Hourly_clock_text(Hourly_local_hour(HourlyData[dry]), clock, sizeof clock);
        //: %1 is what falls ("Rain"), %2 the hour it stops ("3 PM")
        outlook = Fill_in(Tr("Tray", "%1 until %2"), {kind, clock});
    } else if (dry - first == 1) {
        //: %1 is what falls ("Rain")
        outlook = Fill_in(Tr("Tray", "%1 for the next hour"), {kind});
    } else {
        const int hours = dry - first;
        //: %1 is what falls ("Rain"), %n a number of hours, 2 to 48
        outlook = Fill_in(Tr_n("Tray", "%1 for the next %n hours", nullptr, hours), {kind});
    }
    Copy_text(text, size, outlook + Hourly_peak_chance(wet, dry));
}
