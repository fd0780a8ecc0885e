// The hourly section: the next hours of a place's forecast as the data
// service sends them (hourly.txt in the data folder). Its writers (the data
// service) and its reader (feed/hourly.h) share this one definition.
//
//   HOURLY:
//   Source:National Weather Service
//   Hour:1708714800 Offset:-21600 Day:1 TempF:67 FeelsF:67 DewpointF:44.0 Humidity:43 ...
//
// "HOURLY:" opens the section; "Source:" names where the forecast comes
// from (the rest of the line, shown as its credit). Then one line per hour,
// oldest first, each with every key of kHourly_keys in that order, one blank
// between them. Values are in the feeds' US units; "N/A" marks a value the
// source does not give. A line that lacks a key, has them in another order,
// or holds a value that is not one (a time going backwards, a word for a
// number) is no hour: the reader skips it and keeps the others.
#pragma once

#include <cstddef>

#include "feed/feed_sections.h" // kHourly_marker

inline constexpr char kHourly_source_key[] = "Source:";
inline constexpr char kHourly_missing[] = "N/A";

// The keys of one hour's line, in the order they stand in it.
enum Hourly_key : int {
    Hourly_hour,          // start of the hour, UTC seconds
    Hourly_offset,        // the place's offset from UTC at that hour, seconds east
    Hourly_day,           // 1 in daylight, 0 at night
    Hourly_temp,          // temperature, °F
    Hourly_feels,         // feels-like temperature (wind chill, heat index), °F
    Hourly_dewpoint,      // dew point, °F
    Hourly_humidity,      // relative humidity, percent
    Hourly_precip_chance, // chance of precipitation, percent
    Hourly_precip,        // precipitation in the hour, inches
    Hourly_wind,          // wind speed, mph
    Hourly_gust,          // wind gusts, mph
    Hourly_wind_deg,      // wind direction, degrees from north it blows from
    Hourly_icon,          // the condition word (the conditions feed's icon words)
    Hourly_key_count
};
inline constexpr const char* kHourly_keys[Hourly_key_count] = {
    "Hour:",         "Offset:",   "Day:",     "TempF:",   "FeelsF:",  "DewpointF:", "Humidity:",
    "PrecipChance:", "PrecipIn:", "WindMPH:", "GustMPH:", "WindDeg:", "Icon:"};

// The hours a section carries: two days.
inline constexpr int kHourly_hours = 48;
