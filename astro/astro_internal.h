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

// The altitude function of the search: sin(lat) sin(dec) + cos(lat) cos(dec) cos(H) - z.
float Astro_altitude(float sin_lat, float cos_lat, float dec, float hour_angle, float z);

// After a search: "None" for each event whose flag (M8 for rise, W8 for set) is 0.
void Astro_none_if_missing(char* rise_text, char* set_text);
