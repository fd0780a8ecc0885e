#include "live/live_display.h"

// Filled when the live view is built.
void Get_station_id() {}
void Set_temperature_gauge_range() {}
