// The refresh cycle: the three-second timer and refreshing on demand.
#pragma once

extern int Online_flag;  // 1 after the first connected tick; 0 again while offline
extern int Updated_flag; // 1 after the first periodic update of the run
extern int Last_minute;  // Minute of the previous connected tick
extern int Last_day;     // Day of the previous connected tick

int Three_second_timer(int panel, int control, int event, void* callbackData, int eventData1,
                       int eventData2);
// Redraws the header panes and the current view, then requests the feeds.
void Refresh_all();
// Requests every data feed that is not already in flight, then recomputes the
// sun and moon times.
void Update_all();
void Refresh_menu(int menuBar, int menuItem, void* callbackData, int panel);
void Update_5minute_tasks();
