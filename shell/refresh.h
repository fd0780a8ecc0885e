// The refresh cycle: the three-second timer, refreshing on demand, and the
// real-time highlight of changed live values.
#pragma once

inline constexpr int kRealtimeValues = 9;

extern int No_fav;       // entries of the live panel's favourites list (home included)
extern int Online_flag;  // 1 after the first connected tick; 0 again while offline
extern int Updated_flag; // 1 after the first periodic update of the run
extern int Last_minute;  // Minute of the previous connected tick
extern int Last_day;     // Day of the previous connected tick
extern char Previous_values[kRealtimeValues][80]; // live texts at the previous update
extern int Previous_values_flag;                  // 1 once Previous_values hold texts
extern int Previous_station_no;                   // live station at the previous update

int Three_second_timer(int panel, int control, int event, void* callbackData, int eventData1,
                       int eventData2);
int Connected_to_the_internet();
// Redraws the header panes and the current view, then requests the feeds.
void Refresh_all();
// Requests every data feed that is not already in flight, then recomputes the
// sun and moon times.
void Update_all();
void Refresh_menu(int menuBar, int menuItem, void* callbackData, int panel);
void Update_5minute_tasks();
// Marks in red the live values that changed since the previous update of the
// same station (real-time mode only).
void Realtime_update();

void Reset_refresh_state();
