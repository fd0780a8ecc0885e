// Moonrise and moonset: the hour-by-hour horizon-crossing search with the
// Moon's position interpolated over the day.
#include "astro/astro.h"
#include "astro/astro_internal.h"

#include <cmath>

namespace {

// x - trunc(x), times 2 pi: a fundamental argument in radians.
float Astro_turns_to_radians(float x) {
    // Truncation keeps the sign, so 2.25 turns give pi/2 and -0.25 turns give -pi/2. Sine and
    // cosine accept either, but a right ascension built on a negative angle is negative too.
    return static_cast<float>((x - std::trunc(x)) * 2 * M_PI);
}

} // namespace

// The three series are combined at the end: V and W, scaled by U, become sines of angles, and
// atan(s / sqrt(1 - s * s)) is their arcsine. The right ascension is H plus a correction and is
// not reduced to one turn, so callers must handle the wrap.
void Astro_moon_position(float t, float* ra, float* dec, float* distance) {
    // 1. Fundamental arguments.
    const float H = Astro_turns_to_radians(static_cast<float>(0.606434 + 0.03660110129 * t));
    const float M = Astro_turns_to_radians(static_cast<float>(0.374897 + 0.03629164709 * t));
    const float F = Astro_turns_to_radians(static_cast<float>(0.259091 + 0.0367481952 * t));
    const float D = Astro_turns_to_radians(static_cast<float>(0.827362 + 0.03386319198 * t));
    const float N = Astro_turns_to_radians(static_cast<float>(0.347343 - 0.00014709391 * t));
    const float G = Astro_turns_to_radians(static_cast<float>(0.993126 + 0.0027377785 * t));

    // 2. to 4. The series.
    const float V = static_cast<float>(
        0.39558 * Astro_sin(F + N) + 0.082 * Astro_sin(F) + 0.03257 * Astro_sin(M - F - N) +
        0.01092 * Astro_sin(M + F + N) + 0.00666 * Astro_sin(M - F) -
        0.00644 * Astro_sin(M + F - 2 * D + N) - 0.00331 * Astro_sin(F - 2 * D + N) -
        0.00304 * Astro_sin(F - 2 * D) - 0.0024 * Astro_sin(M - F - 2 * D - N) +
        0.00226 * Astro_sin(M + F) - 0.00108 * Astro_sin(M + F - 2 * D) -
        0.00079 * Astro_sin(F - N) + 0.00078 * Astro_sin(F + 2 * D + N));
    // U stays near 1; its square root scales the mean distance below and normalises both sines.
    const float U = static_cast<float>(
        1 - 0.10828 * Astro_cos(M) - 0.0188 * Astro_cos(M - 2 * D) - 0.01479 * Astro_cos(2 * D) +
        0.00181 * Astro_cos(2 * M - 2 * D) - 0.00147 * Astro_cos(2 * M) -
        0.00105 * Astro_cos(2 * D - G) - 0.00075 * Astro_cos(M - 2 * D + G));
    const float W = static_cast<float>(
        0.10478 * Astro_sin(M) - 0.04105 * Astro_sin(2 * F + 2 * N) -
        0.0213 * Astro_sin(M - 2 * D) - 0.01779 * Astro_sin(2 * F + N) + 0.01774 * Astro_sin(N) +
        0.00987 * Astro_sin(2 * D) - 0.00338 * Astro_sin(M - 2 * F - 2 * N) -
        0.00309 * Astro_sin(G) - 0.0019 * Astro_sin(2 * F) - 0.00144 * Astro_sin(M + N) -
        0.00144 * Astro_sin(M - 2 * F - N) - 0.00113 * Astro_sin(M + 2 * F + 2 * N) -
        0.00094 * Astro_sin(M - 2 * D + G) - 0.00092 * Astro_sin(2 * M - 2 * D));

    // 5. Right ascension, declination, distance.
    float s = static_cast<float>(W / Astro_sqrt(U - V * V));
    *ra = static_cast<float>(H + Astro_atan(s / Astro_sqrt(1 - s * s)));
    s = static_cast<float>(V / Astro_sqrt(U));
    *dec = static_cast<float>(Astro_atan(s / Astro_sqrt(1 - s * s)));
    *distance = static_cast<float>(60.40974 * Astro_sqrt(U));
}

// The parabola passes through f0 at p = 0, f1 at p = 0.5 and f2 at p = 1. With 0, 1, 4 and p =
// 0.25, a = 1 and b = 2, giving 0.25.
float Astro_interpolate(float f0, float f1, float f2, float p) {
    const float a = f1 - f0;
    const float b = f2 - f1 - a;
    return f0 + p * (2 * a + b * (2 * p - 1));
}

// M8 and W8 are shared with the Sun's search, so this call overwrites the flags
// Calc_sunrise_sunset left.
void Calc_moonrise_moonset(const Astro_site& site, int year, int month, int day) {
    float d, scratch1, scratch2, theta;
    Get_julian_time(site, &d, &scratch1, &scratch2, &theta, year, month, day);

    // The Moon at the start, middle and end of the local day, its right
    // ascension kept increasing across the wrap at 2 pi.
    float ra0, dec0, r0, ra1, dec1, r1, ra2, dec2, r2;
    Astro_moon_position(d, &ra0, &dec0, &r0);
    Astro_moon_position(static_cast<float>(d + 0.5), &ra1, &dec1, &r1);
    Astro_moon_position(static_cast<float>(d + 1.0), &ra2, &dec2, &r2);
    // ra1 must be settled before ra2 is compared with it: 6.2, 0.1, 0.3 become 6.2, 6.38, 6.58.
    // Without this the interpolation would sweep backwards through almost a full turn.
    if (!(ra1 > ra0)) ra1 = static_cast<float>(ra1 + 2 * M_PI);
    if (!(ra2 > ra1)) ra2 = static_cast<float>(ra2 + 2 * M_PI);
    float ra[25], dec[25];
    ra[0] = ra0;
    dec[0] = dec0;
    for (int k = 1; k <= 24; k++) {
        const float p = static_cast<float>(k / 24.0);
        ra[k] = Astro_interpolate(ra0, ra1, ra2, p);
        dec[k] = Astro_interpolate(dec0, dec1, dec2, p);
        if (ra[k - 1] > ra[k]) ra[k] = static_cast<float>(ra[k] + 2 * M_PI);
    }

    // Horizon with refraction, less the Moon's parallax and semidiameter at its
    // mid-day distance.
    const float z = static_cast<float>(Astro_cos((90.567 - 41.685 / r1) * M_PI / 180));
    // The search subtracts z from the sine of the altitude, so a sign change marks the crossing.
    // At r1 = 60.4 the zenith angle is 90.567 - 0.690 = 89.877 degrees and z is about 0.00215.
    Astro_search_day(site, theta, z, ra, dec, Moonrise, Moonset);
}
