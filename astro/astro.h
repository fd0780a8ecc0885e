// Sun and moon: sunrise and sunset, moonrise and moonset, and the moon phase,
// computed locally for the live station.
//
// This header and its sources include no Qt and no platform header: everything
// the live panel shows is computed by Compute_sun_moon from plain values, and
// Calc_sun_moon (written with the live panel) only copies the result into the
// panel's controls.
//
// The arithmetic is kept exactly as the published methods are used here:
// single-precision float variables (with double constants and the C library's
// double sin, cos and atan, as C evaluates them), truncation toward zero, the
// constants as printed. The displayed minutes depend on it.
//
// The live station's position and time zone (Lat, Lon, TZOffset of its record)
// and the Time_format setting belong to other subsystems; these functions take
// them as an Astro_site argument, so that they run without the live record.
//
// Two choices, the same for Sun and Moon:
// - A body that does not rise (or set) in the local day shows "None" for that
//   event. For the Sun, keeping the previous text instead would leave a time
//   from another day or another station on screen (the live view follows the
//   station shown): wrong without looking wrong.
// - An event in the last half minute of the day (an event time of 24 h or more
//   after rounding to the minute) is shown as 23:59 (11:59 PM): it still happens
//   on this day, so it must not look like midnight at the start of the day.
#pragma once

#include <ctime>

// Where and how the times are computed: the live station's record and the clock
// setting of the units dialog.
struct Astro_site {
    float Lat = 0.0f;      // latitude, degrees, north positive
    float Lon = 0.0f;      // longitude, degrees, east positive (western longitudes < 0)
    float TZOffset = 0.0f; // hours west of UTC in [0, 24): UTC-5 is 5, UTC+2 is 22
    int Time_format = 0;   // non-zero: 24-hour clock texts; zero: 12-hour with AM/PM
};

// ---- Outputs (the one record of this subsystem) -----------------------------

// What the last computations found; the steps below fill it in turn.
struct Astro_record {
    char Sunrise[20];  // clock text of today's sunrise, or "None"
    char Sunset[20];   // clock text of today's sunset, or "None"
    char Moonrise[20]; // clock text of today's moonrise, or "None"
    char Moonset[20];  // clock text of today's moonset, or "None"
    int M8;            // 1 when the last search found a rise (Sun or Moon), else 0
    int W8;            // 1 when the last search found a set (Sun or Moon), else 0
    double Cphase;     // Moon's illuminated fraction, 0 (new) to 1 (full)
    double Moonphase;  // Moon's age, days since new moon, 0 to 29.53058868
};
extern Astro_record Astro;

// The names the computations read and write the record by.
inline char (&Sunrise)[20] = Astro.Sunrise;
inline char (&Sunset)[20] = Astro.Sunset;
inline char (&Moonrise)[20] = Astro.Moonrise;
inline char (&Moonset)[20] = Astro.Moonset;
inline int& M8 = Astro.M8;
inline int& W8 = Astro.W8;
inline double& Cphase = Astro.Cphase;
inline double& Moonphase = Astro.Moonphase;

// Clears the record (empty texts, zero flags and phase).
void Astro_reset();

// ---- Sunrise, sunset and sun position ------------------------------------

// Days from 2000 January 1.5 to the site's local midnight of the date (in UT),
// and the local sidereal time at that instant (radians). The scratch outputs
// (centuries from 2000.0 and the sidereal fraction of a day) may be null.
void Get_julian_time(const Astro_site& site, float* day, float* scratch1, float* scratch2,
                     float* sidereal, int year, int month, int day_of_month);

// The Sun's right ascension and declination (radians), Van Flandern and
// Pulkkinen (1979); centuries is the time in Julian centuries from 1900.0.
void Get_sun_position(float day, float centuries, float* ra, float* dec);

// Fills Sunrise, Sunset, M8 and W8 for the site's local calendar day.
void Calc_sunrise_sunset(const Astro_site& site, int year, int month, int day);

// "PM" for an hour of 12 or more, "AM" otherwise.
const char* Get_am_pm(int hour);

// The 12-hour clock hour: 0 gives 12, 1 to 11 stay, 12 gives 12, 13 to 23 give 1 to 11.
int Get_ampm_hour(int hour);

// The clock text of an hour and minute: "%i:%02i" when time_format is non-zero,
// else the locale's short time ("1:07 PM" in en_US). Writes at most 20 bytes.
void Astro_clock_text(char* out, int hour, int minute, int time_format);

// The clock text of an event t hours after local midnight (t already holds the
// half minute of rounding): hour and minute truncated; an hour of 24 or more
// (the last half minute of the day) is shown as 23:59.
void Astro_event_text(char* out, float t, int time_format);

// ---- Moonrise and moonset -------------------------------------------------

// The Moon's right ascension, declination (radians) and distance (Earth radii)
// for a day number t (days from 2000 January 1.5), Van Flandern and Pulkkinen.
void Astro_moon_position(float t, float* ra, float* dec, float* distance);

// The three-point interpolation f0 + p (2a + b (2p - 1)), a = f1 - f0, b = f2 - f1 - a.
float Astro_interpolate(float f0, float f1, float f2, float p);

// Fills Moonrise, Moonset, M8 and W8 for the site's local calendar day.
void Calc_moonrise_moonset(const Astro_site& site, int year, int month, int day);

// ---- Moon phase -------------------------------------------------------------

// Julian day number of the date of a broken-down time (tm_year, tm_mon, tm_mday).
long jdate(const struct tm* t);

// Julian date of the moment of a broken-down time (UT).
double jtime(const struct tm* t);

// Eccentric anomaly (radians) for a mean anomaly in degrees.
double kepler(double mean_anomaly_degrees, double eccentricity);

// The Moon's phase angle as a fraction of a full circle at a Julian date; fills the
// illuminated fraction, the age in days, the Moon's distance (km) and angular
// diameter (degrees), the Sun's distance (km) and angular diameter (degrees).
double phase(double julian_date, double* illuminated, double* age, double* moon_distance,
             double* moon_diameter, double* sun_distance, double* sun_diameter);

// Cphase and Moonphase for the moment now (UT); the overload without an
// argument takes the present time (the phase shown is always today's).
void Calculate_moon_phase(time_t now);
void Calculate_moon_phase();

// The moon-age control's value: ceil(age) as an integer, 0 to 30.
int Astro_moon_age(double age);

// The illumination text "%0.0f%%" of 100 x illuminated fraction ("73%").
void Astro_illumination_text(char* out, double illuminated);

// ---- Everything Calc_sun_moon shows -----------------------------------------

// The six values of the live panel's sun and moon controls, as shown.
struct Sun_moon_result {
    char Sunrise[20];      // sunrise text
    char Sunset[20];       // sunset text
    char Moonrise[20];     // moonrise text
    char Moonset[20];      // moonset text
    int Moon_age;          // moon-age control value, ceil(Moonphase), 0 to 30
    char Illumination[20]; // illumination text, "%0.0f%%" of 100 x Cphase
};

// Runs Calc_sunrise_sunset, Calc_moonrise_moonset (for the site's local date
// month/day/year) and Calculate_moon_phase (for the moment now), in the order
// Calc_sun_moon does, leaving the globals as it does, and returns the six values
// Calc_sun_moon writes into the live panel.
Sun_moon_result Compute_sun_moon(float lat, float lon, float tz_offset_hours_west, int month,
                                 int day, int year, bool clock_24h, time_t now);
Sun_moon_result Compute_sun_moon(const Astro_site& site, int month, int day, int year, time_t now);
