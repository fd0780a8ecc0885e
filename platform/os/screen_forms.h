// Numbers, times and dates as the screen shows them: in the forms of the
// user's locale (the desktop's LC_ALL, LC_NUMERIC, LC_TIME, LANG as Qt reads
// them, or the language chosen in the program options), so a German desktop
// reads "12,5" and "14:05". A desktop that names no locale (C, POSIX) gets
// the program's own US English forms. Files (the CSV file, settings, feeds,
// the trace) keep their fixed C forms and never use these.
#pragma once

#include <string>

// `value` as printf's "%.*f" writes it, with the locale's decimal separator
// and minus sign ("1013,2", "-3,5"); no group separators.
std::string Screen_number(double value, int decimals);

// hour (0 to 23) and minute in the locale's short time form ("14:05" in
// de_DE, "2:05 PM" in en_US).
std::string Screen_time(int hour, int minute);

// A whole hour as a clock's mark: the short time form, without the minutes
// where the locale counts twelve hours ("15:00", "3 PM").
std::string Screen_hour(int hour);

// The date (month 1 to 12) in the locale's short date form ("04.01.27" in
// de_DE, "1/4/27" in en_US).
std::string Screen_date(int year, int month, int day);
