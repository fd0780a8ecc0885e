// Up to eight favourite stations, each on its own feed. The live panel's
// favourites list holds them: entry 0 is the home entry, entries 1 to 8 the
// favourites, newest first, each with its title as label and its feed URL as
// value. Every favourite has a row on the live panel: its title and a short
// line of its values, tinted by temperature.
#pragma once

#include <string>

#include "core/place.h"
#include "feed/stations.h"

inline constexpr int kMaxFavorites = 8;
inline constexpr int kFavEmptyColor = 0xA0A0A0; // an empty row's grey (160, 160, 160)

extern char Fav_title[9][260];   // titles of favourites 1 to 8; slot 1 also builds a new one
extern char Fav_url[9][260];     // feed URLs of favourites 1 to 8; slot 1 also builds a new one
extern char Fav_data[9][260];    // the data line last shown for each favourite
extern StationRecord FavData[9]; // values read from each favourite's feed; record 0 unused
extern const int Live_fav_display[9];  // live panel title display of rows 1 to 8
extern const int Live_data_display[9]; // live panel data display of rows 1 to 8
extern int No_fav; // entries of the live panel's favourites list (home included)

// Commands of the live panel: add the live station as favourite 1, remove the
// favourite chosen in the list.
int Add_favorites(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int Remove_favorites(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);
// The favourites list's callback: the chosen favourite's place becomes the
// active location, and the next conditions feed shows its station. A right
// click offers adding and removing in a context menu.
int Fav_callback(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);

// Brings Fav_title, Fav_url and the rows in line with the list (at most 8).
void Update_fav_list();
// Counts the list into No_fav.
void Read_favorite_count();
// Counts the list into No_fav and requests every favourite's feed.
void Update_fav();
// Reads favourite i's downloaded feed (fav<i>.txt) into FavData[i] and shows it.
void Process_fav_data(int i);
// Formats FavData[i] into Fav_data[i] and shows it, tinted by temperature.
void Update_fav_display(int i);
// Shows "---" on grey in row i's data display (no data yet).
void Fav_show_empty_row(int i);
// Empties the favourites' data texts on the live panel.
void Clear_favorite_texts();

// The feed address of station `s` at place `p` on the data service `host`,
// or empty when the place has no zip code, city with state, or international
// station. Every value is percent-encoded, so no name can change the request.
std::string Favorite_url(const Place& p, const StationRecord& s, const std::string& host);
// The feed address of favourite i (1 to 8); empty for any other i.
std::string Favorite_request_url(int i);
// Whether favourite k's address names the station `id` (never for an empty id).
bool Favorite_names_station(int k, const char* id);

void Register_favorites_callbacks();
