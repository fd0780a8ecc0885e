// Map, radar and severe-weather image views: the selectors beside the shared
// web view of the map pane, the picture addresses built from them, and the
// page and overall loading meters.
#pragma once

#include <string>

#include "core/place.h"
#include "core/progress.h"

// Selector state, written only by Get_map and Get_radar from the controls.
extern char Maptype[12]; // map type code of the map-type list ("st", "jt", "snow", ...)
// The country and region rings write the active place's Country and Region
// (core/place.h).
extern int
    Country_ix; // index in the country ring once the maps view is built; 0 is the United States
extern int Animate_maps;     // 1: the maps view animates
extern int Radar;            // 0 station radar, 1 regional radar, 2 national radar
extern int Animate_radar;    // 1: the radar view animates
extern int Alaska_list_flag; // 1 while the map-type list holds the Alaska list

// The web view of the map pane (its control on PanelWebmap; 0 until set up).
extern int WebmapHandle;

void Get_map();
void Get_radar();
// After the maps panel's saved state is back: the map-type list that fits
// the saved country and region, keeping the saved map type.
void Restore_map_type_list();
void Update_map(int refresh);
void Update_nexrad(int refresh);
void Severe_map_update();
// Navigates the map pane's web view to `url`, or reloads what it shows.
void Update_web_image(int refresh, const std::string& url);
// Hides the web view of the map pane until its picture has loaded.
void Hide_webmap_view();
// Shows Nexrad and Radregion in the radar panel's station and region fields.
void Show_radar_location();

// The picture addresses for the selectors in force.
std::string Map_url();
std::string Radar_url();
// The severe picture of a severe-map ring value; empty outside 0 to 4.
std::string Severe_url(int map);

// Progress handler of the map pane's web view.
void ProgressChange(int panel, int control, int progress, int progressMax);

int Country_callback(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);
int Region_callback(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);
int Map_callback(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int Radar_callback(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
int Severe_callback(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);
int Radar_faq(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);

// Registers the callbacks of the maps, radar and severe views and of the links.
void Register_maps_callbacks();
