// Which station the live view shows. The live view chooses it; the alarms,
// the favourites, the maps' links and the sun and moon read it.
#pragma once

extern int Live_station_no; // index in MesoData of the live station (1 to No_rows when valid)
extern char Station_id[20]; // StationID of the live station; follows it across re-sorts
