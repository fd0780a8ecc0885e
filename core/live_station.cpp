#include "core/live_station.h"

int Live_station_no; // index in MesoData of the live station
char Station_id[20]; // StationID of the live station
