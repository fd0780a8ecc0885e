// The live conditions view of one chosen station.
#pragma once

struct Almanac_texts;

extern int Live_station_no; // index in MesoData of the live station

void Get_station_id();
// Sets the temperature gauge's range from the temperature unit in force.
void Set_temperature_gauge_range();
void Update_station_list();
void Update_live_display();
// Selects a row of the live panel's station list (0 is the first station).
void Live_select_station(int index);
// Shows the almanac in the live panel's almanac fields.
void Live_show_almanac(const Almanac_texts& texts);
// Shows or hides the busy indicator while the conditions feed downloads.
void Set_busy_indicator(int on);
