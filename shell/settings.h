// Saving and recalling the panels' states, the program options panel and
// the start-with-the-desktop entry.
#pragma once

#include <string>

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
// The language chosen in the program options, "" for the desktop's. The
// catalogues are loaded at the start, before any panel: a change applies at
// the next start.
std::string Chosen_language();
int Close_program(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int Lauch_startup(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int Restore_defaults(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);
