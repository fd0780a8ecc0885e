// Conditions request URLs, the free-text search, and going home.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/brand.h"
#include "core/hooks.h"
#include "core/options.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "location/location.h"
#include "platform/os/translate.h"
#include "platform/os/url_encoding.h"
#include "platform/ui/popup.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace {

// The free-text search of the data service; the query follows.
constexpr const char* kSearch_path = "/cgi-bin/findweather/getForecast?brand=korvale&query=";

// A search's places come back named in the reader's language ("München").
std::string Language_query() {
    const std::string language = Reader_language();
    return language == "en" ? "" : "&Lang=" + language;
}

// The city as the requests name it: blanks written as "_".
std::string Request_city(const Place& p) {
    std::string city = p.City;
    for (char& c : city)
        if (c == ' ') c = '_';
    return city;
}

void Set_settings_field(int control, const char* value) {
    SetCtrlVal(PanelSettings, control, value);
}

} // namespace

std::string Place_path(const Place& p) {
    if (p.Zip[0]) return Url_encode(p.Zip);
    if (p.City[0] && p.State[0])
        return Url_encode(p.State) + "/" + Url_encode(Request_city(p)) + ".html";
    if (p.International[0]) return "global/stations/" + Url_encode(p.International) + ".html";
    return {};
}

std::string Conditions_url(const Place& p, const std::string& host, const std::string& client) {
    // The almanac too: the data service has one for places abroad.
    const std::string path = Place_path(p);
    if (!path.empty())
        return host + "/auto/korvale/" + path +
               "?METAR=1&PWS=1&almanac=1&5DayFct=1&client=" + Url_encode(client);
    if (!p.City[0] || !p.Country[0]) return {};
    return host + kSearch_path + Url_encode(Request_city(p)) + "," + Url_encode(p.Country) +
           Language_query();
}

std::string Search_url(const char* search, const std::string& host) {
    return host + kSearch_path + Url_encode(search, "+") + Language_query();
}

bool Place_is_asked_by_search(const Place& p) {
    return Place_path(p).empty() && p.City[0] && p.Country[0];
}

void Get_metar_string() {
    // The active place keeps the form its requests name it by.
    for (char* c = City; *c; ++c)
        if (*c == ' ') *c = '_';
    const std::string url = Conditions_url(Location.Active, Feed_host, Sponsor_code);
    if (url.empty()) return; // nothing to ask for: the request stays as it was
    Copy_text(Metar_str, url);
}

std::string Conditions_request_url() {
    if (Location.Mode != Place_mode::Search) return Metar_str;
    return Search_url(Search_location, Feed_host).substr(0, sizeof Metar_str - 1);
}

void Update_location_callback() {
    Location.Mode = Place_mode::Search;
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
    Get_metar_string();
    Update_metar();
}

int Get_weather(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    PromptPopup(Tr("Search", "Find Weather"),
                //: The examples are what a user types; the search service reads English
                //: names, so keep "Phoenix, AZ", "85048", "KPHX" and "United Kingdom"
                Tr("Search", "Find the Weather for any\nCity, State or ZIP Code, or\nAirport Code "
                             "or Country\nExamples:\nPhoenix, AZ\n85048\nKPHX\nUnited Kingdom"),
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
    Location.Mode = Place_mode::Entered;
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
    // Going home ends a free-text search: later requests use the home place.
    Location.Mode = Place_mode::Home;
    Copy_text(City, Local_city);
    Copy_text(State, Local_state);
    Copy_text(Zip, Local_zip);
    Copy_text(International, Local_international);
    Lat = Local_lat;
    Lon = Local_lon;
    Get_metar_string();
}

void End_location_search() {
    if (Location.Mode == Place_mode::Search) Location.Mode = Place_mode::Entered;
}

bool Location_being_established() {
    return Location.Mode == Place_mode::Search || Location.Mode == Place_mode::Entered;
}

void Location_established() {
    if (Location.Mode == Place_mode::Entered) Location.Mode = Place_mode::New_location;
}
