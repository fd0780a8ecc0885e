// Start-up, the event loop and the end of the program.
#pragma once

#include <string>

extern int Quit;                  // the event loop runs while 0
extern int First_time_err;        // status of recalling the location settings at start
extern int MenuItemIndex;         // index of the tray menu item inserted last
extern int Start_in_tray;         // 1: started with --hidden, the main window stays hidden
extern std::string Branding_icon; // the tray icon's image file

// The whole program: the command line, start-up, event loop, shutdown.
// Returns the exit status (-1 when the panel file cannot be loaded; 0 after
// --help or --version; 2 for a command line it does not understand).
int Pelu_main(int argc, char** argv);

// The program's folder with its support files, for an executable in
// `programFolder`: that folder itself when it holds the panel file (the build
// tree), else share/pelu beside it (../share/pelu, the installed layout); when
// neither holds it, `programFolder`, and loading the panels reports the error.
std::string Find_support_folder(const std::string& programFolder);

// The user's data folders and the program's support folder, found and set
// for the panels; then the catalogue of the language the program options
// chose (the desktop's by default). A start loads the language before it
// shows any text.
void Find_folders();
void Load_chosen_language();

// Start-up steps up to the event loop; returns 0, or -1 when the panel file
// cannot be loaded. Tests run it without entering the loop.
int Start_program();
// The rest of the start, which the first window does not wait for: the other
// views, their saved states, the alarms, the tray icon, then the downloads.
// Start_program has it run once the window is drawn; it runs once, so a view
// switch that comes sooner runs it first, and tests call it to have it now.
void Finish_start();
// Builds the panel of view `menu` (15 the station table, 20 the alarms) the
// first time it is shown: until then the table is not drawn and the alarms
// read their settings from the settings store. The other views are built by
// the rest of the start.
void Build_view(int menu);
// Runs the event loop until Quit is set.
void Run_event_loop();
// Removes the tray icon and the toolbar and ends the user interface.
int Shutdown_program();

void Quit_program(int menuBar, int menuItem, void* callbackData, int panel);
void Quit_program_callback();
int Close_menu_callback(int panel, int event, void* callbackData, int eventData1, int eventData2);
void Hide_panels(int show);

// Start-up helpers, exposed for tests.
// Loads the unit, CSV and program dialogs only to read their saved settings
// into the globals, then discards them again.
void Read_dialog_settings();
