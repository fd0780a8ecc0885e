// The web links: buttons and menu items that open a page of the data
// service, the maker or a station in the user's browser.
#pragma once

#include <string>

// The address each link opens now (empty: nothing to open).
std::string Maps_link_url();
std::string Radar_link_url();
std::string Severe_link_url(); // by the severe-map ring
std::string Station_history_url();
std::string Forecast_page_url();
std::string Star_chart_url();

int Korvale_link(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
void Korvale_menu(int menuBar, int menuItem, void* callbackData, int panel);
void Skyledger_menu(int menuBar, int menuItem, void* callbackData, int panel);
int Skyledger_link(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
int Skyledger_warning_link(int panel, int control, int event, void* callbackData, int eventData1,
                           int eventData2);
int Skyledger_maps_link(int panel, int control, int event, void* callbackData, int eventData1,
                        int eventData2);
int Skyledger_radar_link(int panel, int control, int event, void* callbackData, int eventData1,
                         int eventData2);
int Skyledger_station_link(int panel, int control, int event, void* callbackData, int eventData1,
                           int eventData2);
int Skyledger_forecast_link(int panel, int control, int event, void* callbackData, int eventData1,
                            int eventData2);
int Skyledger_star_link(int panel, int control, int event, void* callbackData, int eventData1,
                        int eventData2);
int Sponsor_callback(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);
int Faq_callback(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);

// Opens a web address in the user's browser; an empty one opens nothing.
void Open_web_link(const std::string& url);
// Opens the maker's home page.
void Open_korvale_link();
void Register_link_callbacks();
