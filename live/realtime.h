// What the live station's values change besides the live view: the red
// highlight of values that changed since the previous update (real-time
// mode) and the main window's title.
#pragma once

inline constexpr int kRealtimeValues = 9;

extern char Previous_values[kRealtimeValues][80]; // live texts at the previous update
extern int Previous_values_flag;                  // 1 once Previous_values hold texts
extern int Previous_station_no;                   // live station at the previous update

// Marks in red the live values that changed since the previous update of the
// same station (real-time mode only).
void Realtime_update();
// The main window's title from the live station, for example 72° 45% NNW@8.
void Update_title();
