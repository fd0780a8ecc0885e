// Sunrise, sunset and sun position; the clock texts and the hourly crossing
// search shared with the Moon.
#include "astro/astro.h"
#include "astro/astro_internal.h"
#include "platform/os/screen_forms.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/os/translate.h"
#include "platform/ui/text.h"

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (any month and day).
long Astro_days_from_civil(long y, long m, long d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void Astro_civil_from_days(long z, int* year, int* month, int* day) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    *year = static_cast<int>(yoe + era * 400 + (m <= 2));
    *month = static_cast<int>(m);
    *day = static_cast<int>(d);
}

} // namespace

void Astro_normalise_date(int year, int month, int day, int* out_year, int* out_month,
                          int* out_day) {
    // Month first (13 is January of the next year), then the day as an offset
    // from the first of that month (0 is the last day of the previous month).
    const long m0 = static_cast<long>(month) - 1;
    const long years = (m0 >= 0 ? m0 : m0 - 11) / 12; // floor(m0 / 12)
    const long days = Astro_days_from_civil(year + years, m0 - 12 * years + 1, 1) + (day - 1L);
    Astro_civil_from_days(days, out_year, out_month, out_day);
}

void Get_julian_time(const Astro_site& site, float* day, float* scratch1, float* scratch2,
                     float* sidereal, int year, int month, int day_of_month) {
    // 1. East of Greenwich (more than 12 h "west"), local midnight falls on the
    //    previous UT date.
    if (site.TZOffset > 12.0) day_of_month -= 1;

    // 2. Normalise the date.
    int Y, M, D;
    Astro_normalise_date(year, month, day_of_month, &Y, &M, &D);

    // 3. The Julian day number of the date.
    const int g = Y >= 1583 ? 1 : 0;
    const int A = -static_cast<int>(7 * static_cast<int>(Y + (M + 9) / 12.0) / 4);
    int B = 0;
    if (g == 1) {
        const int q = std::abs(M - 9);
        const int s = q != 0 ? (M - 9) / q : 0;
        const int Y2 = static_cast<int>(Y + s * (q / 7));
        B = -static_cast<int>(3 * (Y2 / 100 + 1) / 4);
    }
    const long J = 367L * Y + A + static_cast<long>(275 * M / 9) + D + g * B + 1721027 + 2 * g;

    // 4. Days from 2000 January 1.5 to 0 h UT of the date, and centuries.
    const float d0 = static_cast<float>(J - 2451545.0 - 0.5);
    const float T = static_cast<float>(d0 / 36525.0);

    // 5. Local sidereal time as a fraction of a day.
    float S = static_cast<float>(24110.5 + 8640184.813 * T);
    S = static_cast<float>(S + 86636.6 * (site.TZOffset / 24) + 86400.0 * site.Lon / 360.0);
    S = static_cast<float>(S / 86400.0);
    S = S - std::trunc(S);

    // 6. Outputs.
    if (sidereal) *sidereal = static_cast<float>(M_PI * 360 * S / 180);
    if (day) *day = d0 + site.TZOffset / 24;
    if (scratch1) *scratch1 = T;
    if (scratch2) *scratch2 = S;
}

void Get_sun_position(float day, float centuries, float* ra, float* dec) {
    float L = static_cast<float>(0.779072 + 0.00273790931 * day);
    float G = static_cast<float>(0.993126 + 0.0027377785 * day);
    L = static_cast<float>((L - std::trunc(L)) * 2 * M_PI);
    G = static_cast<float>((G - std::trunc(G)) * 2 * M_PI);

    const float V =
        static_cast<float>(0.39785 * Astro_sin(L) - 0.01000 * Astro_sin(L - G) +
                           0.00333 * Astro_sin(L + G) - 0.00021 * centuries * Astro_sin(L));
    const float U = static_cast<float>(1 - 0.03349 * Astro_cos(G) - 0.00014 * Astro_cos(2 * L) +
                                       0.00008 * Astro_cos(L));
    const float W =
        static_cast<float>(-0.00010 - 0.04129 * Astro_sin(2 * L) + 0.03211 * Astro_sin(G) +
                           0.00104 * Astro_sin(2 * L - G) - 0.00035 * Astro_sin(2 * L + G) -
                           0.00008 * centuries * Astro_sin(G));

    float s = static_cast<float>(W / Astro_sqrt(U - V * V));
    *ra = static_cast<float>(L + Astro_atan(s / Astro_sqrt(1 - s * s)));
    s = static_cast<float>(V / Astro_sqrt(U));
    *dec = static_cast<float>(Astro_atan(s / Astro_sqrt(1 - s * s)));
}

const char* Get_am_pm(int hour) {
    return hour >= 12 ? "PM" : "AM";
}

int Get_ampm_hour(int hour) {
    if (hour == 0) hour = 24;
    hour -= 12;
    if (hour < 0) hour += 12;
    if (hour == 0) hour = 12;
    return hour;
}

void Astro_clock_text(char* out, int hour, int minute, int time_format) {
    if (time_format != 0)
        std::snprintf(out, 20, "%i:%02i", hour, minute);
    else
        std::snprintf(out, 20, "%s", Screen_time(hour, minute).c_str());
}

void Astro_event_text(char* out, float t, int time_format) {
    int hour = static_cast<int>(t);
    int minute = static_cast<int>(60 * (t - hour));
    // An event in the last half minute of the day rounds to 24:00; it still
    // belongs to this day, so it shows as 23:59, not as a midnight at its start.
    if (hour >= 24) {
        hour = 23;
        minute = 59;
    }
    Astro_clock_text(out, hour, minute, time_format);
}

namespace {

// One hour of the search: the altitude function at the start (va), middle (vm)
// and end (vb) of hour k. When a parabola through them crosses zero inside the
// hour, stores the event time in hours after local midnight, with the half
// minute that rounds it to the nearest minute, and returns true.
bool Astro_hour_crossing(int k, float va, float vm, float vb, float* t) {
    const float a = 2 * vb - 4 * vm + 2 * va;
    const float b = 4 * vm - 3 * va - vb;
    const float disc = b * b - 4 * a * va;
    if (!(disc > 0)) return false;
    float e;
    if (a == 0) {
        // A straight line through the three samples (never met in practice).
        e = -va / b;
    } else {
        const float r = static_cast<float>(Astro_sqrt(disc));
        e = (-b + r) / (2 * a);
        if (e > 1 || e < 0) e = (-b - r) / (2 * a);
    }
    *t = static_cast<float>(k + e + 1.0 / 120);
    return true;
}

// The altitude function: sin(lat) sin(dec) + cos(lat) cos(dec) cos(H) - z.
float Astro_altitude(float sin_lat, float cos_lat, float dec, float hour_angle, float z) {
    return static_cast<float>(sin_lat * Astro_sin(dec) +
                              cos_lat * Astro_cos(dec) * Astro_cos(hour_angle) - z);
}

} // namespace

void Astro_search_day(const Astro_site& site, float theta, float z, const float ra[25],
                      const float dec[25], char* rise_text, char* set_text) {
    M8 = 0;
    W8 = 0;
    const float sin_lat = static_cast<float>(Astro_sin(site.Lat * M_PI / 180));
    const float cos_lat = static_cast<float>(Astro_cos(site.Lat * M_PI / 180));
    float Va = 0;
    for (int k = 0; k < 24; k++) {
        const float theta_a = static_cast<float>(theta + 1.0027379 * (15 * k * M_PI / 180));
        const float theta_b = static_cast<float>(theta_a + 0.26251616834300473);
        const float Ha = theta_a - ra[k];
        const float Hb = theta_b - ra[k + 1];
        const float Hm = (Ha + Hb) / 2;
        const float Decm = (dec[k] + dec[k + 1]) / 2;
        if (k == 0) Va = Astro_altitude(sin_lat, cos_lat, dec[k], Ha, z);
        const float Vb = Astro_altitude(sin_lat, cos_lat, dec[k + 1], Hb, z);
        float t;
        if (Va * Vb < 0 &&
            Astro_hour_crossing(k, Va, Astro_altitude(sin_lat, cos_lat, Decm, Hm, z), Vb, &t)) {
            // A later crossing of the same kind replaces an earlier one.
            if (Va < 0 && Vb > 0) {
                Astro_event_text(rise_text, t, site.Time_format);
                M8 = 1;
            } else if (Va > 0 && Vb < 0) {
                Astro_event_text(set_text, t, site.Time_format);
                W8 = 1;
            }
        }
        Va = Vb;
    }
    // A body that does not rise or set in this day shows "None" (for the Sun:
    // polar day or night), rather than a stale time.
    //: A sunrise, sunset, moonrise or moonset that does not happen on this day
    const std::string none = Tr("Live view", "None");
    if (M8 == 0) Copy_text(rise_text, 20, none);
    if (W8 == 0) Copy_text(set_text, 20, none);
}

void Calc_sunrise_sunset(const Astro_site& site, int year, int month, int day) {
    float d, scratch1, scratch2, theta;
    Get_julian_time(site, &d, &scratch1, &scratch2, &theta, year, month, day);

    // The Sun at the start and end of the local day, in a straight line between.
    const float centuries = static_cast<float>(d / 36525.0 + 1.0);
    float ra0, dec0, ra1, dec1;
    Get_sun_position(d, centuries, &ra0, &dec0);
    Get_sun_position(static_cast<float>(d + 1.0), centuries, &ra1, &dec1);
    if (ra0 > ra1) ra1 = static_cast<float>(ra1 + 2 * M_PI);
    float ra[25], dec[25];
    ra[0] = ra0;
    dec[0] = dec0;
    for (int k = 1; k <= 24; k++) {
        const float p = static_cast<float>(k / 24.0);
        ra[k] = ra0 + p * (ra1 - ra0);
        dec[k] = dec0 + p * (dec1 - dec0);
    }

    // Horizon of the Sun's upper limb, refraction included (90.833 degrees).
    const float z = static_cast<float>(Astro_cos(1.5853349f));
    Astro_search_day(site, theta, z, ra, dec, Sunrise, Sunset);
}
