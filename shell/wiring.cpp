#include "shell/wiring.h"

#include <string>

#include "about/about.h"
#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "astro/sun_moon_display.h"
#include "branding/branding.h"
#include "core/clock.h"
#include "core/hooks.h"
#include "favorites/favorites.h"
#include "feed/feed.h"
#include "fetch/fetch.h"
#include "hourly/hourly.h"
#include "live/live_display.h"
#include "live/realtime.h"
#include "location/location.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/popup.h"
#include "platform/ui/ui.h"
#include "shell/conditions.h"
#include "shell/notify.h"
#include "shell/refresh.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/views.h"

namespace {

// The old files stay and are shown until saving works again: the user hears
// of it once per run.
void Tell_write_failure(const std::string& folder) {
    MessagePopup(Tr("Messages", "File Error"),
                 //: %1 is a folder
                 Fill_in(Tr("Messages", "Pelu could not save its files in %1. The disk may be "
                                        "full or the folder read-only. The last saved files are "
                                        "kept and shown until saving works again."),
                         {folder}));
}

void Switch_view(int view) {
    Menu = view;
    Menu_callback();
}

// What the conditions download in flight was asked for (one runs at a time),
// and the address whose answer was read last.
Conditions_request g_conditions_asked;
std::string g_conditions_answered;

Fetch_job_client Conditions_client() {
    Fetch_job_client c;
    c.address = [](int) { return Conditions_request_url(); };
    c.started = [] { g_conditions_asked = Conditions_request_now(); };
    c.completion = [](int) {
        Conditions_request asked = g_conditions_asked;
        // A favourite chosen while this download ran: the answer is its
        // place's when its place asks the same address, else its own feed
        // comes next.
        const Conditions_request now = Conditions_request_now();
        if (now.url == asked.url) asked.favorite = now.favorite;
        const int status = Process_metar_data(asked);
        g_conditions_answered = asked.url;
        if (Location.Favorite && Location.Favorite != asked.favorite) Update_metar();
        return status;
    };
    c.show_busy = Set_busy_indicator;
    return c;
}

Fetch_job_client Advisories_client() {
    Fetch_job_client c;
    c.address = [](int) { return Advisory_request_url(); };
    c.completion = [](int) {
        Update_warning_data(); // clears Update_warning_flag once the result is shown
        return 1;
    };
    return c;
}

Fetch_job_client Version_client() {
    Fetch_job_client c;
    c.address = [](int) { return Upgrade_request_url(); };
    c.wanted = [] { return Connected_to_the_internet() != 0; };
    c.completion = [](int) {
        Process_upgrade();
        return 1;
    };
    return c;
}

Fetch_job_client Brand_client() {
    Fetch_job_client c;
    c.address = [](int) { return Brand_request_url(); };
    c.wanted = [] { return Sponsor_code[0] != '\0'; };
    c.completion = [](int) {
        Process_branding_data();
        // The brand's title names the program; once the weather has come
        // the title shows the weather again rather than waiting for the
        // next update (minutes away) to bring it back.
        Update_title();
        return 1;
    };
    return c;
}

Fetch_job_client Favorite_client() {
    Fetch_job_client c;
    c.address = Favorite_request_url;
    c.completion = [](int i) {
        Process_fav_data(i);
        return 1;
    };
    c.refetch_when_moved = true;
    return c;
}

Fetch_job_client Hourly_client() {
    Fetch_job_client c;
    c.address = [](int) { return Hourly_request_url(); };
    c.completion = [](int) { return Process_hourly_data(); };
    return c;
}

// What follows the station the live view shows.
void Live_station_shown() {
    Calc_sun_moon(Month, Day, Yyyy);
    Alarm_update_when_due();
}

} // namespace

bool Conditions_new_location_pending() {
    const Conditions_request now = Conditions_request_now();
    return now.new_location && now.url != g_conditions_answered;
}

int Zone_callback(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Location.Mode = Place_mode::Home;
    Get_location_settings();
    int month = 0, day = 0, year = 0;
    GetSystemDate(month, day, year);
    Calc_sun_moon(month, day, year);
    Process_metar_data();
    return 0;
}

void Connect_subsystems() {
    Hooks.Update_all = Update_all;
    Hooks.Save_live_panel = Save_live_panel;
    Hooks.Switch_view = Switch_view;
    Hooks.Resize_panel = Resize_panel;
    Hooks.Notify_alert = Notify_alert;
    Hooks.Quit_program_callback = Quit_program_callback;
    Hooks.Live_station_shown = Live_station_shown;
    g_conditions_asked = {};
    g_conditions_answered.clear();
    SetWriteFailureHandler(Tell_write_failure);
    Fetch_register(Fetch_conditions, Conditions_client());
    Fetch_register(Fetch_advisories, Advisories_client());
    Fetch_register(Fetch_version, Version_client());
    Fetch_register(Fetch_brand, Brand_client());
    Fetch_register(Fetch_favorite, Favorite_client());
    Fetch_register(Fetch_hourly, Hourly_client());
}
