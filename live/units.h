// The units dialog, which sets the user's unit per unit group
// (core/units.h).
#pragma once

#include "core/units.h"

// The units dialog.
void Conversion_menu(int menuBar, int menuItem, void* callbackData, int panel);
void Conversion_menu_callback();
void Get_conversion_settings();
int Close_conversion(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);
void Close_conversion_settings();
// Each unit row behaves as a radio group.
int Temp_convert(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int Barometer_convert(int panel, int control, int event, void* callbackData, int eventData1,
                      int eventData2);
int Altitude_convert(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);
int Dist_convert(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int Rain_convert(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int Wind_convert(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
void Register_units_callbacks();
