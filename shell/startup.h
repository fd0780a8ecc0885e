// Start-up, the event loop and the end of the program; the folders, the
// permanent panels and the tray icon that everything else relies on.
#pragma once

#include <string>

// Folders (each at most 259 characters).
extern char Data_dir[260];       // the user's data folder: $XDG_DATA_HOME/pelu
extern char Directory_data[260]; // Data_dir/data: settings and downloaded feeds
extern char Directory_csv[260];  // Data_dir/csv: default folder of the CSV file
extern char Directory_name[260]; // the program's folder, with the support files

extern char Sponsor_code[80];   // brand code, the last line of data/sponsor.dat
extern char Branding_icon[260]; // the tray icon's image file

// Panel handles: 0 while the panel is not loaded.
extern int PanelMenu, PanelStatus, PanelWebmap, PanelRadar, PanelLive, PanelNet, PanelAlert,
    PanelWarning, PanelAlarm, PanelMaps, PanelIconselect, PanelIcon, PanelBanner, PanelLogo,
    PanelRlogo, PanelBrandicon, PanelAbout, PanelSettings, PanelConversion, PanelCsv, PanelProgram,
    PanelBalloon, PanelList;

extern int Quit;           // the event loop runs while 0
extern int First_time_err; // status of recalling the location settings at start
extern double Version;     // the program's version, from the About panel
extern int Month, Day, Yyyy, Hour, Minute, Second; // today's date and time
extern int TrayIconHandle2;                        // the tray icon
extern int MenuItemIndex;                          // index of the tray menu item inserted last
extern int VisibleState; // the main window's visibility, read on tray events

// The panel file's name; LoadPanel finds it in Directory_name.
inline constexpr const char* kPanelFile = "menu.uir";

extern int Start_in_tray; // 1: started with --hidden, the main window stays hidden

// The whole program: the command line, start-up, event loop, shutdown.
// Returns the exit status (-1 when the panel file cannot be loaded; 0 after
// --help or --version; 2 for a command line it does not understand).
int Pelu_main(int argc, char** argv);

// The program's folder with its support files, for an executable in
// `programFolder`: that folder itself when it holds the panel file (the build
// tree), else share/pelu beside it (../share/pelu, the installed layout); when
// neither holds it, `programFolder`, and loading the panels reports the error.
std::string Find_support_folder(const std::string& programFolder);

// Start-up steps up to the event loop; returns 0, or -1 when the panel file
// cannot be loaded. Tests run it without entering the loop.
int Start_program();
// Runs the event loop until Quit is set.
void Run_event_loop();
// Removes the tray icon and the toolbar and ends the user interface.
int Shutdown_program();

void Quit_program(int menuBar, int menuItem, void* callbackData, int panel);
void Quit_program_callback();
int Close_menu_callback(int panel, int event, void* callbackData, int eventData1, int eventData2);
void Hide_panels(int show);

// Start-up helpers, exposed for tests.
void Make_data_folders();
void Read_sponsor_code();
void Read_date_and_time();
// Loads the unit, CSV and program dialogs only to read their saved settings
// into the globals, then discards them again.
void Read_dialog_settings();
// Forgets every panel handle and start-up global (tests).
void Reset_startup_state();
