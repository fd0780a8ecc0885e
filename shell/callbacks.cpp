#include "shell/callbacks.h"

#include "about/about.h"
#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "astro/sun_moon_display.h"
#include "branding/branding.h"
#include "favorites/favorites.h"
#include "hourly/hourly.h"
#include "live/csv.h"
#include "live/live_display.h"
#include "live/units.h"
#include "location/location.h"
#include "location/results_list.h"
#include "maps/maps.h"
#include "neighborhood/neighborhood.h"
#include "platform/ui/ui.h"
#include "shell/desktop.h"
#include "shell/refresh.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/tray_balloon.h"
#include "shell/views.h"
#include "shell/wiring.h"

void Register_all_callbacks() {
    // Main window and views.
    RegisterPanelCallback("Close_menu_callback", Close_menu_callback);
    RegisterMenuCallback("MenuCallback", MenuCallback);
    RegisterMenuCallback("Quit_program", Quit_program);
    RegisterMenuCallback("Program_menu", Program_menu);
    RegisterMenuCallback("Settings_menu", Settings_menu);
    RegisterMenuCallback("Refresh_menu", Refresh_menu);
    RegisterCtrlCallback("Three_second_timer", Three_second_timer);

    // Program options and the balloon.
    RegisterCtrlCallback("Close_program", Close_program);
    RegisterCtrlCallback("Lauch_startup", Lauch_startup);
    RegisterCtrlCallback("Restore_defaults", Restore_defaults);
    RegisterCtrlCallback("Balloon_dim", Balloon_dim);
    RegisterCtrlCallback("Close_action_changed", Close_action_changed);
    RegisterPanelCallback("Balloon_callback", Balloon_callback);

    // Location settings.
    RegisterCtrlCallback("Close_settings", Close_settings);
    RegisterCtrlCallback("Lock_callback", Lock_callback);
    RegisterCtrlCallback("Lock_help", Lock_help);
    RegisterCtrlCallback("Location_callback", Location_callback);
    RegisterCtrlCallback("Find_location", Find_location);
    RegisterCtrlCallback("Get_weather", Get_weather);
    RegisterCtrlCallback("Go_home", Go_home);
    RegisterCtrlCallback("Zone_callback", Zone_callback);

    // Search results list.
    RegisterCtrlCallback("Close_list", Close_list);
    RegisterCtrlCallback("Cancel_list", Cancel_list);

    // Units.
    Register_units_callbacks();

    // Live view and the CSV file.
    Register_live_callbacks();
    Register_csv_callbacks();

    // Neighborhood table.
    Register_neighborhood_callbacks();

    // Branding (buy button, header panes) and the About panel.
    Register_branding_callbacks();
    Register_about_callbacks();
    // Favourite stations.
    Register_favorites_callbacks();

    // Maps, radar and severe views, and the web links.
    Register_maps_callbacks();

    // Advisories and alarms.
    Register_advisory_callbacks();
    Register_alarm_callbacks();

    // The hourly forecast view.
    Register_hourly_callbacks();
    Connect_subsystems();
}
