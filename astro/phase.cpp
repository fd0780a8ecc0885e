// Moon phase: the low-precision method referred to 1980 January 0.0.
#include "astro/astro.h"

#include <cmath>
#include <cstdio>

namespace {

// Constants of the phase method (degrees, kilometres, days).
constexpr double Astro_epoch = 2444238.5;               // Julian date of 1980 January 0.0
constexpr double Astro_sun_elong_epoch = 278.833540;    // Sun's ecliptic longitude at epoch
constexpr double Astro_sun_elong_perigee = 282.596403;  // Sun's longitude at perigee
constexpr double Astro_earth_ecc = 0.016718;            // eccentricity of the Earth's orbit
constexpr double Astro_sun_smax = 149598500;            // semi-major axis of the Earth's orbit
constexpr double Astro_sun_angsize = 0.533128;          // Sun's angular diameter at that distance
constexpr double Astro_moon_mlong = 64.975464;          // Moon's mean longitude at epoch
constexpr double Astro_moon_mlong_perigee = 349.383063; // mean longitude of the perigee
constexpr double Astro_moon_ecc = 0.0549;               // eccentricity of the Moon's orbit
constexpr double Astro_moon_angsize = 0.5181;           // Moon's angular diameter at mean distance
constexpr double Astro_moon_smax = 384401;              // semi-major axis of the Moon's orbit
constexpr double Astro_synodic_month = 29.53058868;     // days from new moon to new moon

double Astro_fix(double a) {
    return a - 360.0 * std::floor(a / 360.0);
}
double Astro_rad(double d) {
    return d * (M_PI / 180.0);
}
double Astro_deg(double r) {
    return r * (180.0 / M_PI);
}

} // namespace

long jdate(const struct tm* t) {
    long y = t->tm_year + 1900L;
    long m = t->tm_mon + 1L;
    if (m > 2) {
        m = m - 3;
    } else {
        m = m + 9;
        y--;
    }
    const long c = y / 100;
    y -= 100 * c;
    return t->tm_mday + (c * 146097) / 4 + (y * 1461) / 4 + (m * 153 + 2) / 5 + 1721119;
}

double jtime(const struct tm* t) {
    return (jdate(t) - 0.5) + (t->tm_sec + 60 * (t->tm_min + 60 * t->tm_hour)) / 86400.0;
}

double kepler(double mean_anomaly_degrees, double eccentricity) {
    const double m = Astro_rad(mean_anomaly_degrees);
    double e = m;
    double delta;
    // Newton's method: a few steps for the Earth's orbit.
    do {
        delta = e - eccentricity * std::sin(e) - m;
        e = e - delta / (1 - eccentricity * std::cos(e));
    } while (std::fabs(delta) > 1e-6);
    return e;
}

double phase(double julian_date, double* illuminated, double* age, double* moon_distance,
             double* moon_diameter, double* sun_distance, double* sun_diameter) {
    // 1. and 2. Days since the epoch; the Sun's mean anomaly.
    const double Day = julian_date - Astro_epoch;
    const double N = Astro_fix((360 / 365.2422) * Day);
    const double M = Astro_fix(N + Astro_sun_elong_epoch - Astro_sun_elong_perigee);

    // 3. Kepler's equation; the true anomaly in degrees.
    double Ec = kepler(M, Astro_earth_ecc);
    Ec = std::sqrt((1 + Astro_earth_ecc) / (1 - Astro_earth_ecc)) * std::tan(Ec / 2);
    Ec = 2 * Astro_deg(std::atan(Ec));

    // 4. The Sun's longitude, distance and angular diameter.
    const double Lambdasun = Astro_fix(Ec + Astro_sun_elong_perigee);
    const double F =
        (1 + Astro_earth_ecc * std::cos(Astro_rad(Ec))) / (1 - Astro_earth_ecc * Astro_earth_ecc);
    const double SunDist = Astro_sun_smax / F;
    const double SunAng = F * Astro_sun_angsize;

    // 5. The Moon's mean longitude and mean anomaly. (The node, its correction
    //    and the Moon's ecliptic latitude feed no value shown, and are left out.)
    const double ml = Astro_fix(13.1763966 * Day + Astro_moon_mlong);
    const double MM = Astro_fix(ml - 0.1114041 * Day - Astro_moon_mlong_perigee);

    // 6. Evection, annual equation, third correction.
    const double Ev = 1.2739 * std::sin(Astro_rad(2 * (ml - Lambdasun) - MM));
    const double Ae = 0.1858 * std::sin(Astro_rad(M));
    const double A3 = 0.37 * std::sin(Astro_rad(M));

    // 7. Corrected anomaly, equation of the centre, fourth correction.
    const double MmP = MM + Ev - Ae - A3;
    const double mEc = 6.2886 * std::sin(Astro_rad(MmP));
    const double A4 = 0.214 * std::sin(Astro_rad(2 * MmP));

    // 8. Corrected longitude, variation, true longitude.
    const double lP = ml + Ev + mEc - Ae + A4;
    const double V = 0.6583 * std::sin(Astro_rad(2 * (lP - Lambdasun)));
    const double lPP = lP + V;

    // 9. Age angle and illuminated fraction.
    const double MoonAge = lPP - Lambdasun;
    const double MoonPhase = (1 - std::cos(Astro_rad(MoonAge))) / 2;

    // 10. The Moon's distance and angular diameter.
    const double MoonDist = (Astro_moon_smax * (1 - Astro_moon_ecc * Astro_moon_ecc)) /
                            (1 + Astro_moon_ecc * std::cos(Astro_rad(MmP + mEc)));
    const double MoonDFrac = MoonDist / Astro_moon_smax;
    const double MoonAng = Astro_moon_angsize / MoonDFrac;

    // 11. Outputs.
    if (illuminated) *illuminated = MoonPhase;
    if (age) *age = Astro_synodic_month * Astro_fix(MoonAge) / 360.0;
    if (moon_distance) *moon_distance = MoonDist;
    if (moon_diameter) *moon_diameter = MoonAng;
    if (sun_distance) *sun_distance = SunDist;
    if (sun_diameter) *sun_diameter = SunAng;
    return Astro_fix(MoonAge) / 360.0;
}

void Calculate_moon_phase(time_t now) {
    struct tm ut {};
    if (gmtime_r(&now, &ut) == nullptr) return; // a moment the calendar cannot hold
    double moon_distance, moon_diameter, sun_distance, sun_diameter;
    phase(jtime(&ut), &Cphase, &Moonphase, &moon_distance, &moon_diameter, &sun_distance,
          &sun_diameter);
}

void Calculate_moon_phase() {
    Calculate_moon_phase(time(nullptr));
}

int Astro_moon_age(double age) {
    const double c = std::ceil(age);
    if (!(c > 0)) return 0;
    if (c > 30) return 30;
    return static_cast<int>(c);
}

void Astro_illumination_text(char* out, double illuminated) {
    std::snprintf(out, 20, "%0.0f%%", 100 * illuminated);
}
