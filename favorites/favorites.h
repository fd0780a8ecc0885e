// Up to eight favourite stations with their own feeds.
#pragma once

void Update_fav_list();
// Empties the favourites' value texts on the live panel.
void Clear_favorite_texts();
