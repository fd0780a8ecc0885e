// The CSV current-data file: one comma-separated line with the live station's
// values in data.csv, for other programs, rewritten whole on the minutes that
// are multiples of the chosen interval.
#pragma once

#include <string>

struct StationRecord;

extern int Csv_file_timer;            // minutes between writes; 0 switches the file off
extern char Create_csv_pathname[260]; // the chosen folder + "/data.csv"

// The menu command: loads the settings panel when needed and shows it.
void Csv_menu(int menuBar, int menuItem, void* callbackData, int panel);
// Loads the settings panel with its saved state unless it is loaded already.
void Csv_menu_callback();
// Reads the interval and the folder (an empty folder means Directory_csv).
void Get_csv_settings();
int Close_csv(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
// Reads and saves the settings, then discards the panel.
void Close_csv_callback();
int Browse_createcsv(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);
// Opens data.csv with the desktop's handler for text files.
int Open_file(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
// Opens the page that describes the file's columns.
int Csv_help(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
// Writes the live station's line when the current minute is due.
void Create_csv_file();
// The 41-column line of one station record (no line end).
std::string Csv_line(const StationRecord& r);
void Register_csv_callbacks();
