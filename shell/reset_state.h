// The one place that puts the program's shared state back as it was before
// a start: tests, the fuzz targets, the benchmarks and pelu-inspect run many
// starts in one process. Each reset is defined beside the state it resets;
// none of them is part of a subsystem's public header.
#pragma once

// Every reset below, the sun and moon times, the sound and write-failure
// flags of the platform, the program options to their defaults, and no shell
// hooks.
void Reset_program_state();

// Ends the data service a test started, and starts one again when needed.
void Reset_data_service_state();
// Start-up: discards every panel, ends the start's hold on the downloads,
// forgets the folders and start-up globals.
void Reset_startup_state();
void Reset_views_state();
void Reset_refresh_state();
// The tray's last seen presence.
void Reset_desktop_state();
// The tray icon's active document, the flash phase and the written icon.
void Reset_tray_image_state();

void Reset_location_state();
// The condition, forecast, almanac and station records.
void Reset_feed_state();
// Waits for every worker, forgets the pools and restores the flags, the
// counters and Timeout (with no completion left to run).
void Reset_fetch_state();
void Reset_update_status();
// The live station and the alarm pacing.
void Reset_live_state();
// The real-time highlight's previous values.
void Reset_realtime_state();
// US units and 12-hour, month-first texts.
void Reset_units_state();
// The CSV file off, its path forgotten.
void Reset_csv_state();
void Reset_favorites_state();
void Reset_maps_state();
void Reset_advisory_state();
// No alarms and default settings.
void Reset_alarm_state();
// The brand defaults; the words shown forgotten.
void Reset_branding_state();
void Reset_about_state();
