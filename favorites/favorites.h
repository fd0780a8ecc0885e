// Up to eight favourite stations with their own feeds.
#pragma once

void Update_fav_list();
// Empties the favourites' value texts on the live panel.
void Clear_favorite_texts();

extern char Fav_url[9][260]; // feed URLs of favourites 1 to 8
extern int Fav_callback_flag; // favourite whose station the next conditions feed selects; 0: none
