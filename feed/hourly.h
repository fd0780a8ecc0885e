// The hourly forecast: the next 48 hours of the home location, read from the
// hourly section (feed/hourly_format.h) that the hourly download brings
// (hourly.txt in the data folder). Each value is kept as delivered and in the
// user's unit, like the station records; a value the section does not give
// is kMissingValue in both.
#pragma once

#include <ctime>

#include "feed/hourly_format.h"

struct HourRecord {
    time_t Time;        // start of the hour, UTC seconds
    int Offset;         // the place's offset from UTC at that hour, seconds east
    int Daylight;       // 1 in daylight, 0 at night
    float TempF;        // °F
    float TempDisp;     // user's temperature unit
    float FeelsF;       // feels-like temperature, °F
    float FeelsDisp;    // user's temperature unit
    float DewpointF;    // °F
    float DewpointDisp; // user's temperature unit
    float Humidity;     // percent
    float PrecipChance; // percent
    float PrecipIn;     // precipitation in the hour, inches
    float PrecipDisp;   // user's rainfall unit
    float WindMPH;      // mph
    float WindDisp;     // user's wind unit
    float WindGustMPH;  // mph
    float WindGustDisp; // user's wind unit
    float WindDeg;      // degrees from north the wind blows from
    char Icon[20];      // condition word ("partlycloudy")
};

extern HourRecord HourlyData[kHourly_hours]; // records 0 to No_hours - 1, oldest first
extern int No_hours;                         // hours the last hourly section held
extern char Hourly_source[80];               // where the forecast comes from, its credit

// Reads an hourly section into HourlyData, converting to the user's units.
// Returns the number of hours read; 0 (and no hours) for a missing file or
// one that is no hourly section (an error page): the previous hours are
// then kept, since a failed download must not empty the view.
int Feed_parse_hourly_file(const char* path);

// The hour's local date and time at the place (its own offset, so an hour
// after a change of daylight saving time reads right).
void Hourly_local_time(const HourRecord& r, struct tm& local);

// The display text of a condition word ("Partly Cloudy"), "unknown" for a
// word the condition table does not know.
const char* Feed_condition_text(const char* icon);

// Forgets every hour (tests, a new location).
void Reset_hourly_state();
