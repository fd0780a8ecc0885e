// pelu-inspect astro LAT LON TZOFFSET YYYY-MM-DD [--24h] [--at EPOCH]
//
// Prints, as one JSON object, what the live view shows for a live station at
// that place on that local date: the four sun and moon texts, the moon-age
// control's value and the illumination text for the moment EPOCH (default now).
// TZOFFSET is a station record's TZOffset: hours west of UTC in [0, 24).
#include "astro/astro.h"
#include "tools/inspect/inspect.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Computes the sun and moon texts for one place and date and prints them as one JSON object,
// without starting the UI. The command first sorts its arguments into options and positionals,
// then checks the four positionals in order and stops with a usage error at the first bad one.
// Only fully checked numbers reach Compute_sun_moon, whose result is printed directly. The helpers
// return false for bad text, and the command words the error message.
const char* const Inspect_astro_usage =
    "usage: pelu-inspect astro LAT LON TZOFFSET YYYY-MM-DD [--24h] [--at EPOCH]";

// A whole argument as an integer number of seconds.
bool Inspect_parse_epoch(const char* text, time_t* value) {
    if (*text == '\0') return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    // The whole text must be consumed: "12x" stops at the x and is refused, while a negative
    // number, a time before 1970, is accepted.
    if (errno != 0 || end == text || *end != '\0') return false;
    *value = static_cast<time_t>(v);
    // A number can fit in time_t and still have a year too large for struct tm. gmtime_r returns
    // null then, so such a time is refused here.
    struct tm check {};
    return gmtime_r(value, &check) != nullptr;
}

bool Inspect_leap_year(int y) {
    // 2024 is a leap year, 1900 is not because it divides by 100, and 2000 is because it divides
    // by 400.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Exactly YYYY-MM-DD, a real calendar date from year 1 to 9999.
bool Inspect_parse_date(const char* text, int* year, int* month, int* day) {
    // The length test comes first, so the fixed positions read below are all inside the text.
    if (std::strlen(text) != 10 || text[4] != '-' || text[7] != '-') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    // Each part is copied out before atoi, which then sees exactly the two or four digits already
    // checked.
    const int y = std::atoi(std::string(text, 4).c_str());
    const int m = std::atoi(std::string(text + 5, 2).c_str());
    const int d = std::atoi(std::string(text + 8, 2).c_str());
    static const int month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be known to be 1 to 12 before it is used as an index into month_days.
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    // For February this gives 28 + 1 = 29 in 2024 and 28 in 2023, so 2023-02-29 is refused.
    const int last = month_days[m - 1] + (m == 2 && Inspect_leap_year(y) ? 1 : 0);
    if (d > last) return false;
    *year = y;
    *month = m;
    *day = d;
    return true;
}

// A negative number ("-71.06") is an argument, not an option.
bool Inspect_is_option(const char* arg) {
    if (arg[0] != '-' || arg[1] == '\0') return false;
    return !((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
}

} // namespace

int Inspect_astro_command(int argc, char** argv) {
    std::vector<const char*> positional;
    bool clock_24h = false;
    bool have_at = false;
    time_t at = 0;
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (!Inspect_is_option(arg)) {
            positional.push_back(arg);
        } else if (std::strcmp(arg, "--24h") == 0) {
            clock_24h = true;
        } else if (std::strcmp(arg, "--at") == 0 || std::strncmp(arg, "--at=", 5) == 0) {
            const char* value = nullptr;
            // In "--at=5" the character at index 4 is '=' and the value starts at index 5; in
            // plain "--at" it is the terminating null, so the value is the next argument. "--at="
            // gives an empty value, which Inspect_parse_epoch refuses.
            if (arg[4] == '=') {
                value = arg + 5;
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                return Inspect_usage_error("astro: --at needs a time in seconds since 1970");
            }
            if (!Inspect_parse_epoch(value, &at))
                return Inspect_usage_error(std::string("astro: bad --at time '") + value +
                                           "' (expected whole seconds since 1970, UTC)");
            have_at = true;
        } else {
            return Inspect_usage_error(std::string("astro: unknown option '") + arg + "'; " +
                                       Inspect_astro_usage);
        }
    }
    // Exactly four are needed before positional[0] to positional[3] can be read below.
    if (positional.size() != 4)
        return Inspect_usage_error(std::string("astro: expected 4 arguments, got ") +
                                   std::to_string(positional.size()) + "; " + Inspect_astro_usage);

    double lat, lon, tz;
    if (!Inspect_parse_double(positional[0], lat) || lat < -90 || lat > 90)
        return Inspect_usage_error(std::string("astro: bad latitude '") + positional[0] +
                                   "' (expected degrees from -90 to 90, north positive)");
    if (!Inspect_parse_double(positional[1], lon) || lon < -180 || lon > 180)
        return Inspect_usage_error(std::string("astro: bad longitude '") + positional[1] +
                                   "' (expected degrees from -180 to 180, east positive)");
    // The range is half open because offsets run westward round the whole day: a place one hour
    // east of UTC is given as 23, and 24 would be 0 again.
    if (!Inspect_parse_double(positional[2], tz) || tz < 0 || tz >= 24)
        return Inspect_usage_error(std::string("astro: bad TZOFFSET '") + positional[2] +
                                   "' (expected hours west of UTC, 0 up to but not 24)");
    int year, month, day;
    if (!Inspect_parse_date(positional[3], &year, &month, &day))
        return Inspect_usage_error(std::string("astro: bad date '") + positional[3] +
                                   "' (expected YYYY-MM-DD)");
    // A separate flag is needed because 0 is itself a valid time for --at.
    if (!have_at) at = time(nullptr);

    // The date goes in as month, day, year, unlike the order in which it was parsed.
    const Sun_moon_result r =
        Compute_sun_moon(static_cast<float>(lat), static_cast<float>(lon), static_cast<float>(tz),
                         month, day, year, clock_24h, at);
    std::printf("{\"Sunrise\": %s, \"Sunset\": %s, \"Moonrise\": %s, \"Moonset\": %s, "
                "\"moon_age\": %d, \"illumination\": %s}\n",
                Inspect_json_string(r.Sunrise).c_str(), Inspect_json_string(r.Sunset).c_str(),
                Inspect_json_string(r.Moonrise).c_str(), Inspect_json_string(r.Moonset).c_str(),
                r.Moon_age, Inspect_json_string(r.Illumination).c_str());
    return 0;
}
