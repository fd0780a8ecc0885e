// The location settings dialog, the conditions request of the active place
// (core/place.h), the free-text search and going home.
#pragma once

#include <string>
#include <string_view>

#include "core/place.h"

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
// Percent-encodes every byte of a request URL's value that is not unreserved,
// so that no value can add a query parameter or change the path; `keep`
// names bytes that stay as they are ("+" stands for a blank in a search).
std::string Url_encode(const char* text, const char* keep = "");
// The text of a percent-encoded value again ("%27" back to "'").
std::string Url_decode(std::string_view text);
// Makes the home location the active one again, with its request string.
void Go_home_function();
