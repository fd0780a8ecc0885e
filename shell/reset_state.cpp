#include "shell/reset_state.h"

#include "astro/astro.h"
#include "core/hooks.h"
#include "core/options.h"
#include "feed/hourly.h"
#include "hourly/hourly.h"
#include "platform/os/sound.h"
#include "platform/os/system.h"

void Reset_program_state() {
    Reset_fetch_state(); // first: no worker may write while the rest is reset
    Reset_data_service_state();
    Reset_startup_state();
    Reset_views_state();
    Reset_refresh_state();
    Reset_desktop_state();
    Reset_tray_image_state();
    Reset_location_state();
    Reset_feed_state();
    Reset_hourly_state();
    Reset_hourly_view_state();
    Reset_update_status();
    Reset_live_state();
    Reset_realtime_state();
    Reset_units_state();
    Reset_csv_state();
    Reset_favorites_state();
    Reset_maps_state();
    Reset_advisory_state();
    Reset_alarm_state();
    Reset_branding_state();
    Reset_about_state();
    Astro_reset();
    Reset_sound_state();
    Reset_write_failure_report();
    Default_program_options();
    Clear_shell_hooks();
}
