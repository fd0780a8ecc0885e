// The About panel and the daily check for a newer release.
#pragma once

#include <string>

extern double Version;      // the running program's version number, the build's
extern float Latest;        // newest version number named by the version file
extern char Latest_url[80]; // the download page of that version

// The address of the version file, from the brand preferences.
std::string Upgrade_request_url();
// Reads the downloaded version file (upgrade.txt) and tells the user when
// it names a newer version than this one.
void Process_upgrade();
// The same reading of any file (pelu-inspect names the file).
void Process_upgrade_file(const char* path);
// Whether Latest is newer than the running Version.
bool Newer_version_known();

// Sets Version to the build's version number (at start).
void Read_version();
// Loads the About panel (top level) with this build's version filled in;
// returns the handle or a negative status.
int Load_about_panel();
void About_menu(int menuBar, int menuItem, void* callbackData, int panel);
void About_menu_callback();
int Upgrade_panel(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int Close_about(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int Close_about_panel(int panel, int event, void* callbackData, int eventData1, int eventData2);
int Upgrade_callback(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);
// Shows "Version X is available" on the status strip and the About panel
// while a newer version is known, and enables the upgrade button.
void Show_upgrade_notice();

void Register_about_callbacks();
