// Up to eight favourite stations with their own feeds.
#pragma once

#include <string>

void Update_fav_list();
// Empties the favourites' value texts on the live panel.
void Clear_favorite_texts();
// The feed address of favourite i (1 to 8); empty for any other i.
std::string Favorite_request_url(int i);
// Reads favourite i's downloaded feed (fav<i>.txt).
void Process_fav_data(int i);

extern char Fav_url[9][260];  // feed URLs of favourites 1 to 8
extern int Fav_callback_flag; // favourite whose station the next conditions feed selects; 0: none
