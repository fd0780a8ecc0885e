// The program options: what the user sets in the program options dialog.
// The shell reads them from the dialog (and from the saved settings at
// start); everything else only reads them.
#pragma once

extern int Update_timer;   // minutes between regular updates; 0 is real-time mode
extern int Start_hidden;   // 1: start with the main window hidden
extern int Run_startup;    // 1: start with the desktop session
extern int Balloon_sw;     // 1: show the temperature balloon
extern int Balloon_top;    // 1: keep the balloon above other windows
extern int Notify_desktop; // 1: notify on the desktop when the advisory level rises or alarms start
extern int Close_action; // closing the main window: 0 automatic (the tray, else minimise or end), 1
                         // minimise, 2 end

// Addresses of the data service ("http://host:port", no trailing "/").
extern char Feed_host[201];   // text feeds, search, favourites, version and brand files
extern char Map_host[201];    // map images
extern char Radar_host[201];  // station radar images
extern char Icon_host[201];   // icons and regional radar images
extern char Maker_site[201];  // the maker's home page (and its help pages)
extern char Map_service[201]; // the map service that shows a station's place

// The address every service setting ships with: the program's own data
// service on this machine.
inline constexpr const char* kDefault_service_address = "http://127.0.0.1:8765";

// Puts every option back to its default.
void Default_program_options();
