// The section markers of the data service's texts: a line that is only the
// marker opens its section. The writers (the data service, demo and live)
// and the readers (feed/parser.cpp, feed/hourly.cpp) share these.
//
//   City:... (the location lines, up to "RADREGION:")
//   METAR:          the current condition, then the station blocks and the almanac
//   FORECAST:       the five days ("DayFull:", "High:", "Low:", "Icon:")
//
// The hourly answer is a text of its own that opens with "HOURLY:"
// (feed/hourly_format.h).
#pragma once

inline constexpr char kMetar_marker[] = "METAR:";
inline constexpr char kForecast_marker[] = "FORECAST:";
inline constexpr char kHourly_marker[] = "HOURLY:";
