// Conditions request URLs, the free-text search, and going home.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "branding/branding.h"
#include "core/hooks.h"
#include "core/options.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "location/location.h"
#include "maps/maps.h"
#include "platform/os/url_encoding.h"
#include "platform/ui/popup.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace {

void Set_settings_field(int control, const char* value) {
    SetCtrlVal(PanelSettings, control, value);
}

} // namespace

void Get_metar_string() {
    for (char* c = City; *c; ++c)
        if (*c == ' ') *c = '_';
    const std::string client = Url_encode(Sponsor_code);
    std::string path;
    if (Zip[0]) {
        path = "/auto/korvale/" + Url_encode(Zip) +
               "?METAR=1&PWS=1&almanac=1&5DayFct=1&client=" + client;
    } else if (City[0] && State[0]) {
        path = "/auto/korvale/" + Url_encode(State) + "/" + Url_encode(City) +
               ".html?METAR=1&PWS=1&almanac=1&5DayFct=1&client=" + client;
    } else if (International[0]) {
        // The almanac too: the data service has one for places abroad.
        path = "/auto/korvale/global/stations/" + Url_encode(International) +
               ".html?METAR=1&PWS=1&almanac=1&5DayFct=1&client=" + client;
    } else if (City[0] && Country[0]) {
        path = "/cgi-bin/findweather/getForecast?brand=korvale&query=" + Url_encode(City) + "," +
               Url_encode(Country);
        New_location_flag = 1;
    } else {
        return; // nothing to ask for: the request stays as it was
    }
    Copy_text(Metar_str, Feed_host + path);
}

std::string Conditions_request_url() {
    if (!Search_location_flag) return Metar_str;
    std::string url =
        std::string(Feed_host) +
        "/cgi-bin/findweather/getForecast?brand=korvale&query=" + Url_encode(Search_location, "+");
    return url.substr(0, sizeof Metar_str - 1);
}

void Update_location_callback() {
    Home_flag = 0;
    Copy_text(Search_location, Trim_text(Search_location));
    // A search that starts with a number is taken for a zip code.
    if (std::atoi(Search_location) != 0)
        Copy_text(Zip, std::string(Search_location).substr(0, sizeof Zip - 1));
    else
        Zip[0] = '\0';
    Set_settings_field(SETTINGS_ZIP, Zip);
    for (char* c = Search_location; *c; ++c)
        if (*c == ' ' || *c == ',') *c = '+';
    State[0] = City[0] = '\0';
    Set_settings_field(SETTINGS_STATE, State);
    Set_settings_field(SETTINGS_CITY, City);
    Find_location_flag = 1;
    Search_location_flag = 1;
    Get_metar_string();
    Update_metar();
}

int Get_weather(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    PromptPopup("Find Weather",
                "Find the Weather for any\nCity, State or ZIP Code, or\nAirport Code or Country\n"
                "Examples:\nPhoenix, AZ\n85048\nKPHX\nUnited Kingdom",
                Search_location, sizeof Search_location - 1);
    Update_location_callback();
    return 0;
}

int Find_location(int panel, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    GetCtrlVal(panel, control, Search_location);
    Update_location_callback();
    return 0;
}

int Location_callback(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Home_flag = 0;
    Find_location_flag = 1;
    Location_update_callback();
    return 0;
}

void Location_update_callback() {
    Get_location_settings();
    Hooks.Update_all();
}

int Go_home(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Go_home_function();
    Hooks.Update_all();
    return 0;
}

void Go_home_function() {
    SetCtrlIndex(PanelLive, LIVE_FAVORITES, 0); // the home entry
    Home_flag = 1;
    // Going home ends a free-text search: later requests use the home place.
    Search_location_flag = 0;
    Copy_text(City, Local_city);
    Copy_text(State, Local_state);
    Copy_text(Zip, Local_zip);
    Copy_text(International, Local_international);
    Lat = Local_lat;
    Lon = Local_lon;
    Get_metar_string();
}
