// The hourly forecast: the next 48 hours of the home location, downloaded
// once per refresh like every other feed, shown in the "Hourly" view (built
// the first time it is shown) and summed up in one line of the tray icon's
// tooltip.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>

extern int PanelHourly;     // the hourly view, 0 until it is first shown
extern int Hourly_selected; // the hour the view reads out (index into HourlyData), -1 for none

// The address of the hourly section of the home location, "" without one.
std::string Hourly_request_url();
// Reads the arrived hourly.txt and redraws the view when it is built.
int Process_hourly_data();

// Shows the view, building it the first time.
void Show_hourly_view();
// Hides it when it is built.
void Hide_hourly_view();
// Draws the view again (new hours, new units, the present hour moved on).
void Update_hourly_view();

// One line about the precipitation of the next hours at `now` for the tray
// icon's tooltip ("Rain from 15:00, 60 %"; "No precipitation expected in the
// next 12 hours"); empty without hours to tell about.
void Hourly_outlook_text(time_t now, char* text, size_t size);
// The clock text of an hour's start in the user's time format, else the
// locale's ("15:00", "3 PM").
void Hourly_clock_text(int hour, char* text, size_t size);

// The callbacks the view's panel names.
int Hourly_chart_callback(int panel, int control, int event, void* callbackData, int eventData1,
                          int eventData2);
void Register_hourly_callbacks();
void Reset_hourly_view_state();
