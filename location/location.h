// The location settings dialog, the conditions request of the active place
// (core/place.h), the free-text search and going home.
#pragma once

#include <string>

#include "core/place.h"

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
// The part of a feed address that names place `p` (after "/auto/korvale/"):
// its zip code, else "state/city.html", else "global/stations/<WMO>.html";
// empty when it has none of them. Values are percent-encoded, blanks in the
// city written as "_".
std::string Place_path(const Place& p);
// The conditions feed of place `p` at the data service `host` for the brand
// code `client`: by zip code, else city and state, else WMO station, else a
// search for the city in its country; empty when the place names none of them.
std::string Conditions_url(const Place& p, const std::string& host, const std::string& client);
// The data service's search for the free text `search` (blanks already "+").
std::string Search_url(const char* search, const std::string& host);
// Whether the conditions of `p` are asked for by a search of its city in its
// country: the answer is a new location, not conditions.
bool Place_is_asked_by_search(const Place& p);
// Makes the home location the active one again, with its request string.
void Go_home_function();
// A search's place is known (found, chosen or given up): the requests no
// longer ask by its text, and its place is entered until an answer tells it.
void End_location_search();
// Whether the active place is being established (a search or an entered
// place): a request asked for it now is answered as a search.
bool Location_being_established();
// An answer has told where the entered place is: the answers to its requests
// are read as conditions again.
void Location_established();
