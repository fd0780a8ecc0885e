#include "live/live_display.h"

int Live_station_no; // index in MesoData of the live station

// Filled when the live view is built.
void Get_station_id() {}
void Set_temperature_gauge_range() {}
void Update_station_list() {}
void Update_live_display() {}
void Live_select_station(int) {}
void Live_show_almanac(const Almanac_texts&) {}
void Set_busy_indicator(int) {}
