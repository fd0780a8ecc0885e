#include "shell/conditions.h"

#include <string>

#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "branding/branding.h"
#include "core/folders.h"
#include "core/panels.h"
#include "favorites/favorites.h"
#include "feed/feed.h"
#include "fetch/fetch.h"
#include "live/live_display.h"
#include "location/location.h"
#include "location/results_list.h"
#include "maps/maps.h"
#include "neighborhood/neighborhood.h"
#include "platform/os/translate.h"
#include "platform/ui/popup.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "shell/refresh.h"

namespace {

Feed_input Conditions_input(const Conditions_request& asked) {
    Feed_input input;
    input.searching = asked.searching;
    input.lat = Lat;
    input.lon = Lon;
    input.lock_coordinates = Lock_lon_lat != 0;
    input.keep_held_coordinates = Location.Mode == Place_mode::Home;
    input.live_station_no = Live_station_no;
    return input;
}

template <size_t N> bool Conditions_text(const std::optional<std::string>& field, char (&text)[N]) {
    if (field) Copy_text(text, *field);
    return field.has_value();
}

void Conditions_coordinate(const std::optional<float>& field, float& held, int control) {
    if (!field) return;
    held = *field;
    SetCtrlVal(PanelSettings, control, static_cast<double>(held));
}

// The location section as the settings dialog and the radar view show it.
void Conditions_location(const Feed_location& l) {
    if (Conditions_text(l.City, City)) SetCtrlVal(PanelSettings, SETTINGS_CITY, City);
    if (Conditions_text(l.State, State)) SetCtrlVal(PanelSettings, SETTINGS_STATE, State);
    Conditions_text(l.Ctry, Ctry);
    Conditions_coordinate(l.Lon, Lon, SETTINGS_LON);
    Conditions_coordinate(l.Lat, Lat, SETTINGS_LAT);
    Conditions_text(l.TZName, TZName);
    Conditions_text(l.International, International);
    const bool nexrad = Conditions_text(l.Nexrad, Nexrad);
    if (Conditions_text(l.Radregion, Radregion) || nexrad) Show_radar_location();
}

int Conditions_search_error(const std::string& title, const std::string& text) {
    MessagePopup(title, text);
    Go_home_function();
    return -1;
}

int Conditions_server_error() {
    SetCtrlVal(PanelStatus, STATUS_MESSAGE,
               Tr("Status strip", "Server Error. Please try again later."));
    Go_home_function();
    return -1;
}

// The location of a search has been found: the next downloads fetch its data.
int Conditions_location_found() {
    Warning_flag = 0;
    Alarm_flag = 0;
    // The searched place is known now: from here on the requests ask for it
    // by its own address, not by the search text, and read its conditions.
    End_location_search();
    Location_established();
    Get_metar_string();
    // The place's own feed comes next, even where its address is the one
    // that has just answered with the location alone.
    Fetch_allow_repeat();
    Update_all();
    Alarm_update();
    return 0;
}

// The favourite the request was for: its station becomes the live station.
void Conditions_select_favorite(int k) {
    if (k < 1 || k > kMaxFavorites) return;
    for (int i = 1; i <= No_rows; i++) {
        if (!Favorite_names_station(k, MesoData[i].StationID)) continue;
        Live_select_station(i - 1);
        if (Location.Favorite == k) Location.Favorite = 0; // shown
        Get_station_id();
        return;
    }
}

void Conditions_show_almanac(bool present) {
    Almanac_texts texts;
    Feed_almanac_texts(present, texts);
    Live_show_almanac(texts);
}

int Conditions_show(const Feed_result& result, const Conditions_request& asked) {
    Conditions_show_almanac(result.almanac);
    if (result.answer == Feed_answer::Conditions) {
        // A search's answer tells the place; the answer to another request
        // leaves a place entered since to its own request.
        if (asked.searching) Location_established();
        Update_icons(Feed_forecast_days());
        Update_meso_table();
        Update_station_list();
        // The chosen favourite's station shows with this feed, not the next.
        Conditions_select_favorite(asked.favorite);
        Update_live_display();
        Update_right_pane_place();
        return 1;
    }
    End_location_search();
    Conditions_select_favorite(asked.favorite);
    return 0;
}

} // namespace

Conditions_request Conditions_request_now() {
    Conditions_request request;
    request.url = Conditions_request_url();
    request.searching = Location_being_established();
    request.new_location =
        Location.Mode == Place_mode::Search || Place_is_asked_by_search(Location.Active);
    request.favorite = Location.Favorite;
    return request;
}

int Process_metar_file(const char* path, const Conditions_request& asked) {
    const Feed_result result = Feed_parse_file(path, Conditions_input(asked));
    Conditions_location(result.location);
    switch (result.answer) {
    case Feed_answer::Missing:
        return 0;
    case Feed_answer::City_not_found:
        return Conditions_search_error(Tr("Search", "City Error"),
                                       Tr("Search", "Location not found. Select another city..."));
    case Feed_answer::Region_too_wide:
        return Conditions_search_error(
            Tr("Search", "Region Error"),
            Tr("Search", "Location not specific enough for search. Select a specific city..."));
    case Feed_answer::Server_error:
        return Conditions_server_error();
    case Feed_answer::Candidate_list:
        Generate_list_data();
        return 0;
    case Feed_answer::Location_found:
        return Conditions_location_found();
    default:
        return Conditions_show(result, asked);
    }
}

int Process_metar_data(const Conditions_request& asked) {
    const std::string path = Directory_data + "/metar.txt";
    return Process_metar_file(path.c_str(), asked);
}
