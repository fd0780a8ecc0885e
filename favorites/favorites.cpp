#include "favorites/favorites.h"

// Filled when the favourites are built.
void Update_fav_list() {}
void Clear_favorite_texts() {}
