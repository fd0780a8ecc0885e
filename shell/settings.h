// The settings store: every panel's saved state in setup.bin by index, the
// program options panel and the start-with-the-desktop entry.
#pragma once

#include <string>

// Indexes of the saved panel states.
enum SettingsIndex : int {
    STATE_SETTINGS = 1,
    STATE_CONVERSION = 2,
    STATE_MENU = 3,
    STATE_RADAR = 5,
    STATE_LIVE = 6,
    STATE_ALERT = 8,
    STATE_WARNING = 9,
    STATE_ALARM = 11,
    STATE_PROGRAM = 13,
    STATE_CSV = 14,
    STATE_BALLOON = 16,
    STATE_ICON = 17,
    STATE_MAPS = 18,
};

extern int Update_timer; // minutes between regular updates; 0 is real-time mode
extern int Start_hidden; // 1: start with the main window hidden
extern int Run_startup;  // 1: start with the desktop session
extern int Balloon_sw;   // 1: show the temperature balloon
extern int Balloon_top;  // 1: keep the balloon above other windows

// Addresses of the data service ("http://host:port", no trailing "/").
extern char Feed_host[201];   // text feeds, search, favourites, version and brand files
extern char Map_host[201];    // map images
extern char Radar_host[201];  // station radar images
extern char Icon_host[201];   // icons and regional radar images
extern char Maker_site[201];  // the maker's home page (and its help pages)
extern char Map_service[201]; // the map service that shows a station's place

// The settings file, built anew for each access: Directory_data/setup.bin.
std::string Settings_file();

void Recall_menu_panel();
void Recall_radar_panel();
void Recall_live_panel();
void Recall_alert_panel();
void Recall_warning_panel();
void Recall_alarm_panel();
void Recall_maps_panel();
void Recall_program_panel();
void Recall_icon_panel();

void Save_menu_panel();
void Save_maps_panel();
void Save_radar_panel();
void Save_live_panel();
void Save_alert_panel();
void Save_warning_panel();
void Save_alarm_panel();
void Save_program_panel();
void Save_active_panels();

void Program_menu(int menuBar, int menuItem, void* callbackData, int panel);
void Get_program();
int Close_program(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int Lauch_startup(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int Restore_defaults(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);

void Reset_settings_state();
