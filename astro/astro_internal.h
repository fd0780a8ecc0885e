// Helpers shared by the sources of the sun and moon subsystem; not for other
// subsystems.
#pragma once

#include <cmath>

// The C library's double functions, as C evaluates sin(x) of a float: the
// argument is widened to double and so is the result. (In C++, std::sin of a
// float would pick the single-precision overload and move some minutes.)
inline double Astro_sin(double x) {
    return std::sin(x);
}
inline double Astro_cos(double x) {
    return std::cos(x);
}
inline double Astro_atan(double x) {
    return std::atan(x);
}
inline double Astro_sqrt(double x) {
    return std::sqrt(x);
}

// Normalises a calendar date (month 13 is January of the next year, day 0 the
// last day of the previous month, and so on); proleptic Gregorian calendar.
void Astro_normalise_date(int year, int month, int day, int* out_year, int* out_month,
                          int* out_day);

// The hour-by-hour horizon-crossing search of one local day, shared by Sun and
// Moon: ra and dec hold the body's position at the whole hours 0 to 24 of the
// day, theta is the local sidereal angle at midnight and z the horizon term.
// Clears M8 and W8, writes the clock text of the last rise and the last set
// found, sets the flag of each, and writes "None" for an event not found.
struct Astro_site;
void Astro_search_day(const Astro_site& site, float theta, float z, const float ra[25],
                      const float dec[25], char* rise_text, char* set_text);
