// The home location the user enters, the active location used for requests,
// and the location settings dialog.
#pragma once

#include <string>

// Home location, as entered.
extern char Local_city[80]; // blanks replaced by "_"
extern char Local_state[20];
extern char Local_zip[20];
extern char Local_international[20]; // WMO station number
extern float Local_lon, Local_lat;   // degrees; 0 stands for no value

// Active location.
extern char City[80];
extern char State[20];
extern char Zip[20];
extern char International[20];
extern float Lon, Lat;     // degrees
extern char Ctry[20];      // country
extern char TZName[80];    // time-zone name
extern char Nexrad[20];    // radar station identifier
extern char Radregion[20]; // radar region

extern int Lock_lon_lat;         // 1: the user fixed the coordinates
extern int Home_flag;            // 1 while the active location is the home location
extern int Find_location_flag;   // 1 while a location is being established
extern int Search_location_flag; // 1 while requests use the free-text search
extern int New_location_flag;    // 1 while a request for a new location is pending
extern char Search_location[80]; // the free-text search
extern char Metar_str[260];      // the conditions request URL

void Settings_menu(int menuBar, int menuItem, void* callbackData, int panel);
// Loads the settings panel if needed; returns the status of recalling its state.
int Settings_menu_callback();
int Close_settings(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
int Lock_callback(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int Lock_help(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
void Get_location_settings();
void Get_metar_string();
void Location_update_callback();
// Starts a free-text search for Search_location.
void Update_location_callback();
int Location_callback(int panel, int control, int event, void* callbackData, int eventData1,
                      int eventData2);
int Get_weather(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int Find_location(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int Go_home(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
// The URL the conditions download fetches now: the free-text search while a
// search runs, else Metar_str. Taken once, when the job is scheduled.
std::string Conditions_request_url();
// Makes the home location the active one again, with its request string.
void Go_home_function();
