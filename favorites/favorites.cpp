// The favourites list of the live panel: adding the live station, removing a
// favourite, choosing one as the active location, and the rows that follow
// the list.
#include "favorites/favorites.h"

#include <cstring>
#include <string>

#include "core/hooks.h"
#include "core/live_station.h"
#include "core/options.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "location/location.h"
#include "platform/os/translate.h"
#include "platform/os/url_encoding.h"
#include "platform/ui/popup.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

char Fav_title[9][260];   // titles of favourites 1 to 8; slot 1 also builds a new one
char Fav_url[9][260];     // feed URLs of favourites 1 to 8; slot 1 also builds a new one
char Fav_data[9][260];    // the data line last shown for each favourite
StationRecord FavData[9]; // values read from each favourite's feed; record 0 unused
int No_fav;               // entries of the favourites list, home included

const int Live_fav_display[9] = {0, // title displays of rows 1 to 8 (0 unused)
                                 LIVE_FAV_TITLE_1,
                                 LIVE_FAV_TITLE_2,
                                 LIVE_FAV_TITLE_3,
                                 LIVE_FAV_TITLE_4,
                                 LIVE_FAV_TITLE_5,
                                 LIVE_FAV_TITLE_6,
                                 LIVE_FAV_TITLE_7,
                                 LIVE_FAV_TITLE_8};
const int Live_data_display[9] = {0, // data displays of rows 1 to 8 (0 unused)
                                  LIVE_FAV_DATA_1,
                                  LIVE_FAV_DATA_2,
                                  LIVE_FAV_DATA_3,
                                  LIVE_FAV_DATA_4,
                                  LIVE_FAV_DATA_5,
                                  LIVE_FAV_DATA_6,
                                  LIVE_FAV_DATA_7,
                                  LIVE_FAV_DATA_8};

namespace {

constexpr const char* kFavPath = "/auto/korvale/";

// Rows first..8 show "---" on grey until their next feed has been read.
void Favorites_grey_rows(int first) {
    for (int i = first; i <= kMaxFavorites; ++i)
        Fav_show_empty_row(i);
}

// The part of a favourite's address after "/auto/korvale/", whatever feed
// host it was saved under (the user may have changed hosts since).
bool Favorites_path_of(const std::string& url, std::string& path) {
    const size_t scheme = url.find("://");
    const size_t at = url.find(kFavPath, scheme == std::string::npos ? 0 : scheme + 3);
    if (at == std::string::npos) return false;
    path = url.substr(at + std::strlen(kFavPath));
    return true;
}

std::string Favorites_without_html(std::string text) {
    if (text.size() >= 5 && text.compare(text.size() - 5, 5, ".html") == 0)
        text.resize(text.size() - 5);
    return text;
}

// Reads the place of a favourite's address (its query already cut off) back
// into the active location; values are decoded, so the place comes back
// exactly as it was added.
void Favorites_read_place(const std::string& url) {
    std::string path;
    if (!Favorites_path_of(url, path)) return;
    const std::string global = "global/stations/";
    if (url.find("global/stations") != std::string::npos) {
        if (path.compare(0, global.size(), global) != 0) return;
        const std::string station = Favorites_without_html(path.substr(global.size()));
        if (station.empty()) return;
        Copy_text(International, Url_decode(station));
        SetCtrlVal(PanelSettings, SETTINGS_INTERNATIONAL, International);
    } else if (url.find(".html") != std::string::npos) {
        const size_t slash = path.find('/');
        if (slash == std::string::npos) return;
        Copy_text(State, Url_decode(path.substr(0, slash)));
        Copy_text(City, Url_decode(Favorites_without_html(path.substr(slash + 1))));
    } else {
        Copy_text(Zip, Url_decode(path));
    }
}

// The list's context menu offers the two commands of the buttons under it.
void Favorites_context_menu() {
    switch (RunPopupMenu({Tr("Favorites", "Add Favorite"), Tr("Favorites", "Remove Favorite")})) {
    case 0:
        Add_favorites(PanelLive, LIVE_ADD_FAVORITE, EVENT_COMMIT, nullptr, 0, 0);
        break;
    case 1:
        Remove_favorites(PanelLive, LIVE_REMOVE_FAVORITE, EVENT_COMMIT, nullptr, 0, 0);
        break;
    default:
        break;
    }
}

} // namespace

std::string Favorite_url(const Place& p, const StationRecord& s, const std::string& host) {
    const std::string path = Place_path(p);
    if (path.empty()) return "";
    const bool airport = std::strlen(s.StationID) == 4;
    const std::string id = Url_encode(s.StationID);
    // Abroad the place is a WMO station: an airport there is that station, so
    // its feed names none.
    std::string query = airport ? "?METAR=1&STATION=" + id : "?PWS=1&PWSSTATION=" + id;
    if (airport && !p.Zip[0] && !(p.City[0] && p.State[0])) query = "?METAR=1";
    return host + kFavPath + path + query;
}

int Add_favorites(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    if (Live_station_no < 1 || Live_station_no > kMaxStations ||
        !MesoData[Live_station_no].StationID[0]) {
        MessagePopup(Tr("Favorites", "Add Station"),
                     Tr("Favorites", "There is no station shown yet to add as a favourite."));
        return 0;
    }
    const StationRecord& s = MesoData[Live_station_no];
    const std::string url = Favorite_url(Location.Active, s, Feed_host);
    // Without a place to ask by, the work slot would carry an old address.
    if (url.empty()) {
        MessagePopup(Tr("Favorites", "Add Station"),
                     Tr("Favorites", "This location has no zip code, city and state, or "
                                     "international station to request the station's feed by."));
        return 0;
    }
    Copy_text(Fav_title[1], s.Neighborhood[0] ? s.Neighborhood : s.City);
    Copy_text(Fav_url[1], url);
    InsertListItem(PanelLive, LIVE_FAVORITES, 1, Fav_title[1], std::string(Fav_url[1]));
    Favorites_grey_rows(1);
    Update_fav_list();
    Update_fav();
    Hooks.Save_live_panel();
    return 0;
}

int Remove_favorites(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    int index = 0;
    GetCtrlIndex(PanelLive, LIVE_FAVORITES, index);
    if (index <= 0) {
        MessagePopup(Tr("Favorites", "Remove Station"),
                     Tr("Favorites", "Select station to remove first"));
        return 0;
    }
    DeleteListItem(PanelLive, LIVE_FAVORITES, index, 1);
    Favorites_grey_rows(index);
    Update_fav_list();
    Update_fav();
    SetCtrlIndex(PanelLive, LIVE_FAVORITES, 0);
    return 0;
}

int Fav_callback(int, int, int event, void*, int, int) {
    if (event == EVENT_RIGHT_CLICK) Favorites_context_menu();
    if (event != EVENT_COMMIT) return 0;
    Location.Mode = Place_mode::Favorite;
    int index = 0;
    GetCtrlIndex(PanelLive, LIVE_FAVORITES, index);
    if (index <= 0) return 0;
    std::string url;
    GetValueFromIndex(PanelLive, LIVE_FAVORITES, index, url);
    url = url.substr(0, url.find('?'));
    City[0] = State[0] = Zip[0] = '\0';
    Favorites_read_place(url);
    Get_metar_string();
    // The favourite goes with the request for its place: the answer to it
    // shows the favourite's station.
    Location.Favorite = index;
    Hooks.Update_all();
    return 0;
}

void Update_fav_list() {
    int n = 0;
    GetNumListItems(PanelLive, LIVE_FAVORITES, n);
    if (n > kMaxFavorites + 1) DeleteListItem(PanelLive, LIVE_FAVORITES, kMaxFavorites + 1, -1);
    for (int i = 1; i <= kMaxFavorites; ++i) {
        const bool shown = i <= n - 1;
        SetCtrlAttribute(PanelLive, Live_fav_display[i], CtrlAttr::Visible, shown);
        SetCtrlAttribute(PanelLive, Live_data_display[i], CtrlAttr::Visible, shown);
        if (!shown) continue;
        std::string label, value;
        GetLabelFromIndex(PanelLive, LIVE_FAVORITES, i, label);
        GetValueFromIndex(PanelLive, LIVE_FAVORITES, i, value);
        Copy_text(Fav_title[i], label);
        Copy_text(Fav_url[i], value);
        SetCtrlVal(PanelLive, Live_fav_display[i], Fav_title[i]);
    }
}

void Read_favorite_count() {
    GetNumListItems(PanelLive, LIVE_FAVORITES, No_fav);
}

void Update_fav() {
    Read_favorite_count();
    for (int i = 1; i < No_fav && i <= kMaxFavorites; ++i)
        Download_favorites(i);
}

void Clear_favorite_texts() {
    for (int i = 1; i <= kMaxFavorites; ++i)
        SetCtrlVal(PanelLive, Live_data_display[i], "");
}

std::string Favorite_request_url(int i) {
    return i >= 1 && i <= kMaxFavorites ? Fav_url[i] : std::string();
}

bool Favorite_names_station(int k, const char* id) {
    if (k < 1 || k > kMaxFavorites || !id[0]) return false;
    return Url_decode(Fav_url[k]).find(id) != std::string::npos;
}

void Register_favorites_callbacks() {
    RegisterCtrlCallback("Add_favorites", Add_favorites);
    RegisterCtrlCallback("Remove_favorites", Remove_favorites);
    RegisterCtrlCallback("Fav_callback", Fav_callback);
}

void Reset_favorites_state() {
    std::memset(Fav_title, 0, sizeof Fav_title);
    std::memset(Fav_url, 0, sizeof Fav_url);
    std::memset(Fav_data, 0, sizeof Fav_data);
    std::memset(FavData, 0, sizeof FavData);
    No_fav = 0;
}
