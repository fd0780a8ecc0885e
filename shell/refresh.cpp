#include "shell/refresh.h"

#include "astro/sun_moon_display.h"
#include "branding/branding.h"
#include "fetch/fetch.h"
#include "platform/threads.h"
#include "platform/ui.h"
#include "shell/startup.h"
#include "shell/views.h"

void Refresh_all() {
    Refresh_icon_flag = 1;
    Update_banner();
    Update_logo();
    Menu_last = -1;
    Menu_callback();
    Update_all();
    Update_brandicon();
}

void Update_all() {
    if (InternetGetConnectedState()) {
        if (!Update_metar_flag) Update_metar();
        if (!Update_warning_flag) Update_warning();
        int favorites = 0;
        GetNumListItems(PanelLive, LIVE_FAVORITES, favorites);
        for (int i = 1; i < favorites; ++i)
            if (!Update_fav_flag[i]) Download_favorites(i);
    }
    Calc_sun_moon(Month, Day, Yyyy);
}
