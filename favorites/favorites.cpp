#include "favorites/favorites.h"

char Fav_url[9][260];  // feed URLs of favourites 1 to 8
int Fav_callback_flag; // favourite whose station the next conditions feed selects; 0: none

// Filled when the favourites are built.
void Update_fav_list() {}
void Clear_favorite_texts() {}
void Process_fav_data(int) {}

std::string Favorite_request_url(int i) {
    return i >= 1 && i <= 8 ? Fav_url[i] : std::string();
}
