// Everything Calc_sun_moon computes for the live panel, without the panel.
#include "astro/astro.h"

#include <cstring>

Astro_record Astro; // what the last computations found

void Astro_reset() {
    Astro = Astro_record{};
}

Sun_moon_result Compute_sun_moon(const Astro_site& site, int month, int day, int year, time_t now) {
    Calc_sunrise_sunset(site, year, month, day);
    Calc_moonrise_moonset(site, year, month, day);
    Calculate_moon_phase(now);

    Sun_moon_result result{};
    std::memcpy(result.Sunrise, Sunrise, sizeof result.Sunrise);
    std::memcpy(result.Sunset, Sunset, sizeof result.Sunset);
    std::memcpy(result.Moonrise, Moonrise, sizeof result.Moonrise);
    std::memcpy(result.Moonset, Moonset, sizeof result.Moonset);
    result.Moon_age = Astro_moon_age(Moonphase);
    Astro_illumination_text(result.Illumination, Cphase);
    return result;
}

Sun_moon_result Compute_sun_moon(float lat, float lon, float tz_offset_hours_west, int month,
                                 int day, int year, bool clock_24h, time_t now) {
    Astro_site site;
    site.Lat = lat;
    site.Lon = lon;
    site.TZOffset = tz_offset_hours_west;
    site.Time_format = clock_24h ? 1 : 0;
    return Compute_sun_moon(site, month, day, year, now);
}
