// The live conditions view of one chosen station.
#pragma once

void Get_station_id();
// Sets the temperature gauge's range from the temperature unit in force.
void Set_temperature_gauge_range();
