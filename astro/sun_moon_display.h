// The sun and moon times of the live station, on the live panel.
#pragma once

// Computes today's sun and moon times at the live station and shows them.
void Calc_sun_moon(int month, int day, int year);
// The location settings' coordinate fields: re-read the location, recompute
// the sun and moon, and re-read the conditions file on disk.
int Zone_callback(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
