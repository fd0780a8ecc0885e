// The live conditions view of one chosen station: the station list, every
// current value of the live station, and the same values in the balloon.
#pragma once

#include "core/live_station.h"

struct Almanac_texts;

extern int Live_stale_shown; // 1 while the live values are greyed as stale
extern int No_rows_z1;       // station count at the last re-resolution of the live station

// Makes the station chosen in the station list the live station.
void Get_station_id();
// Sets the temperature gauge's range from the temperature unit in force.
void Set_temperature_gauge_range();
// Rebuilds the station list: one item per record, value the record index.
void Update_station_list();
// Finds the live station again by its identifier after a feed changed the count.
void Update_live_station_no();
// Shows every current value of the live station, then what follows the live
// station (Hooks.Live_station_shown: sun and moon, the alarm check when due),
// the real-time highlight, the title and the CSV file.
void Update_live_display();
// Greys the live values whose observation is older than two refresh
// intervals, with their age in the tooltip; run after every display update
// and on every refresh tick, since values age while nothing new arrives.
void Live_mark_stale_values();
// Selects a row of the live panel's station list (0 is the first station).
void Live_select_station(int index);
// Shows the almanac in the live panel's almanac fields.
void Live_show_almanac(const Almanac_texts& texts);
// Shows or hides the busy indicator while the conditions feed downloads.
void Set_busy_indicator(int on);

int Station_id_callback(int panel, int control, int event, void* callbackData, int eventData1,
                        int eventData2);
int International_stations(int panel, int control, int event, void* callbackData, int eventData1,
                           int eventData2);
void Register_live_callbacks();
