#include "maps/maps.h"

char Country[4];

// Filled when the map, radar and severe-weather views are built.
void Update_map(int) {}
void Update_nexrad(int) {}
void Severe_map_update() {}
void Get_map(int) {}
void Get_radar() {}
void Hide_webmap_view() {}
void Show_radar_location() {}
