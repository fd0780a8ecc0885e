// The settings store: every panel's saved state lives in one file,
// Directory_data/setup.bin, each panel under its own index.
#pragma once

#include <string>

// Indexes of the saved panel states.
enum SettingsIndex : int {
    STATE_SETTINGS = 1,
    STATE_CONVERSION = 2,
    STATE_MENU = 3,
    STATE_RADAR = 5,
    STATE_LIVE = 6,
    STATE_ALERT = 8,
    STATE_WARNING = 9,
    STATE_ALARM = 11,
    STATE_PROGRAM = 13,
    STATE_CSV = 14,
    STATE_BALLOON = 16,
    STATE_ICON = 17,
    STATE_MAPS = 18,
};

// The settings file, built anew for each access: Directory_data/setup.bin.
std::string Settings_file();
