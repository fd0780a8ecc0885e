/*
 * Reads the location dialog's fields into the home place (the Local_ values), copies that over the
 * active place and rebuilds the conditions request from it. Loading the panel recalls its saved
 * state before the fields are read, and closing it saves them only if they name a place.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "core/folders.h"
#include "core/panels.h"
#include "core/settings_store.h"
#include "location/location.h"
#include "platform/os/translate.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/popup.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

char Search_location[80]; // the free-text search, blanks and commas as "+"
char Metar_str[260];      // the conditions request URL

namespace {

std::string Trimmed_field(int control) {
    std::string s;
    GetCtrlVal(PanelSettings, control, s);
    return Trim_text(s);
}

// Longitude and latitude count as missing only when both are 0, so a place on the Greenwich
// meridian (0, 51.5) is still taken as entered.
void Read_coordinates() {
    GetCtrlVal(PanelSettings, SETTINGS_LON, Local_lon);
    GetCtrlVal(PanelSettings, SETTINGS_LAT, Local_lat);
    if (Local_lon != 0 || Local_lat != 0) {
        Lon = Local_lon;
        Lat = Local_lat;
        return;
    }
    // Nothing entered: the fields show the coordinates in use.
    Local_lon = Lon;
    Local_lat = Lat;
    SetCtrlVal(PanelSettings, SETTINGS_LON, static_cast<double>(Lon));
    SetCtrlVal(PanelSettings, SETTINGS_LAT, static_cast<double>(Lat));
}

} // namespace

void Settings_menu(int, int, void*, int) {
    Settings_menu_callback();
    DisplayPanel(PanelSettings);
}

int Settings_menu_callback() {
    // A panel already loaded is left alone, so recalling the saved state cannot overwrite edits in
    // progress.
    if (PanelSettings > 0) return 0;
    PanelSettings = LoadPanel(0, kPanelFile, PNL_SETTINGS);
    if (PanelSettings < 0) {
        int status = PanelSettings;
        // The handle goes back to 0 so that it does not keep the error code; the next call tries
        // to load again.
        PanelSettings = 0;
        return status;
    }
    int status = RecallPanelState(PanelSettings, Settings_file(), STATE_SETTINGS);
    Get_location_settings();
    return status;
}

void Get_location_settings() {
    // Trimming comes before the underscores, so " San Diego " gives "San_Diego" without one at
    // either end.
    std::string city = Trimmed_field(SETTINGS_CITY);
    for (char& c : city)
        if (c == ' ') c = '_';
    Copy_text(Local_city, city);
    Copy_text(Local_state, Trimmed_field(SETTINGS_STATE));
    Copy_text(Local_zip, Trimmed_field(SETTINGS_ZIP));
    Copy_text(Local_international, Trimmed_field(SETTINGS_INTERNATIONAL));
    GetCtrlVal(PanelSettings, SETTINGS_LOCK, Lock_lon_lat);
    SetCtrlAttribute(PanelSettings, SETTINGS_LON, CtrlAttr::Dimmed, Lock_lon_lat);
    SetCtrlAttribute(PanelSettings, SETTINGS_LAT, CtrlAttr::Dimmed, Lock_lon_lat);
    Read_coordinates();
    Copy_text(City, Local_city);
    Copy_text(State, Local_state);
    Copy_text(Zip, Local_zip);
    Copy_text(International, Local_international);
    // Comes after the copies because the request is built from the active place; if that names
    // nothing to ask for, Metar_str keeps its previous address.
    Get_metar_string();
}

int Close_settings(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Get_location_settings();
    // A state alone is not enough. The active place has already been overwritten here, and the
    // panel stays open for another try.
    if (!City[0] && !Zip[0] && !International[0]) {
        MessagePopup(
            Tr("Location settings", "Home Location"),
            Tr("Location settings", "Home location not defined. Please enter a location."));
        return -1;
    }
    // Saved before the panel is discarded, since the state is taken from its controls.
    SavePanelState(PanelSettings, Settings_file(), STATE_SETTINGS);
    PanelSettings = DiscardPanel(PanelSettings);
    return 0;
}

// Toggling the lock rereads the whole dialog, so other edited fields take effect too.
int Lock_callback(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) Get_location_settings();
    return 0;
}

int Lock_help(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    MessagePopup(Tr("Location settings", "Lock Long/Lat"),
                 Tr("Location settings",
                    "Locking the Longitude and Latitude allows you to enter your exact longitude "
                    "and latitude. Otherwise, the program will calculate it for you.\nEntering a "
                    "zip code provides a more accurate long. and lat. then entering a city and "
                    "state, since cities can contain several zip codes."));
    return 0;
}

void Reset_location_state() {
    Reset_place_record();
    Search_location[0] = Metar_str[0] = '\0';
}
