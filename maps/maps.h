// Map, radar and severe-weather image views.
#pragma once

extern char Country[4]; // country code chosen in the maps view (also set by a search choice)

void Update_map(int force);
void Update_nexrad(int force);
void Severe_map_update();
void Get_map(int force);
void Get_radar();
// Hides the web view of the map pane until its picture has loaded.
void Hide_webmap_view();
// Shows Nexrad and Radregion in the radar panel's station and region fields.
void Show_radar_location();
