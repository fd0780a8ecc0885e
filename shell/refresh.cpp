// The three-second refresh cycle: which feeds to request, when to run the
// periodic tasks.
#include "shell/refresh.h"

#include <cstdio>
#include <cstring>

#include "astro/sun_moon_display.h"
#include "branding/branding.h"
#include "core/clock.h"
#include "core/options.h"
#include "core/panels.h"
#include "favorites/favorites.h"
#include "fetch/fetch.h"
#include "fetch/update_status.h"
#include "hourly/hourly.h"
#include "live/live_display.h"
#include "location/location.h"
#include "maps/maps.h"
#include "platform/os/system.h"
#include "platform/os/threads.h"
#include "platform/ui/ui.h"
#include "platform/ui/webview.h"
#include "shell/desktop.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/tray_image.h"
#include "shell/views.h"
#include "shell/wiring.h"

int Online_flag;  // 1 after the first connected tick
int Updated_flag; // 1 after the first periodic update
int Last_minute;  // minute of the previous connected tick
int Last_day;     // day of the previous connected tick

namespace {

bool Due(int minute, int every) {
    return every > 0 && minute % every == 0;
}

// Steps 6 to 11 of a connected tick: the periodic update and the retries.
void Connected_tick() {
    if (!Updated_flag ||
        (Minute != Last_minute && (Update_timer == 0 || Due(Minute, Update_timer)))) {
        Updated_flag = 1;
        Update_all();
        if (Due(Minute, 5)) Update_5minute_tasks();
        if (Due(Minute, 10)) {
            Update_banner();
            Update_logo();
            Calc_sun_moon(Month, Day, Yyyy);
        }
    }
    const bool new_place = Conditions_new_location_pending() || Location.Mode == Place_mode::Search;
    if (!Update_metar_flag && (Metar_err || Update_timer == 0 || new_place)) Update_metar();
    if (!Update_warning_flag && (Warning_bytes == 0 || new_place)) Update_warning();
    Read_favorite_count();
    for (int i = 1; i < No_fav && i <= 8; ++i)
        if (!Update_fav_flag[i] && (Fav_bytes[i] == 0 || Update_timer == 0)) Download_favorites(i);
    if (Day != Last_day) Get_latest_version();
    Last_day = Day;
    Last_minute = Minute;
}

} // namespace

int Three_second_timer(int, int, int event, void*, int, int) {
    if (event != EVENT_TIMER_TICK) return 0;
    // The results list is built from the conditions file: nothing may
    // replace that file while the user chooses.
    if (PanelList > 0) return 0;
    Read_date_and_time();
    if (!Connected_to_the_internet()) {
        Online_flag = 0;
        Update_status_offline();
    } else {
        if (!Sponsor_update_flag) Get_sponsor_code();
        if (!Online_flag) {
            Online_flag = 1;
            Refresh_all();
            return 0;
        }
        Connected_tick();
    }
    Live_mark_stale_values(); // values age while nothing new arrives
    Update_tray();
    Follow_the_tray();
    Update_status_age();
    return 0;
}

void Update_all() {
    if (Connected_to_the_internet()) {
        if (!Update_metar_flag) Update_metar();
        if (!Update_warning_flag) Update_warning();
        if (!Update_hourly_flag) Update_hourly();
        Read_favorite_count();
        for (int i = 1; i < No_fav && i <= 8; ++i)
            if (!Update_fav_flag[i]) Download_favorites(i);
    }
    Calc_sun_moon(Month, Day, Yyyy);
}

void Refresh_all() {
    Refresh_icon_flag = 1;
    Update_banner();
    Update_logo();
    Menu_last = -1;
    Menu_callback();
    Update_all();
    Update_brandicon();
}

// The user asks for fresh data: even an address fetched a moment ago is asked
// for again.
void Refresh_menu(int, int, void*, int) {
    Fetch_allow_repeat();
    WebAllowRepeat();
    Refresh_all();
}

void Update_5minute_tasks() {
    if (Menu == 16)
        Update_map(1);
    else if (Menu == 17)
        Update_nexrad(1);
    else if (Menu == 21)
        Update_hourly_view(); // the present moment moves on
}

void Reset_refresh_state() {
    Online_flag = Updated_flag = Last_minute = Last_day = 0;
}
