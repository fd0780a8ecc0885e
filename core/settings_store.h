// The settings store: every panel's saved state lives in one file,
// Directory_data/setup.bin, each panel under its own index.
#pragma once

#include <cstddef>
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

// A view or dialog whose settings the program needs before (or without) its
// panel being built: its panel handle (0 while not built), the index of its
// saved state and its panel number in the panel file.
struct Saved_view {
    const int& panel;
    int state;
    int number;
};

// One setting of such a view: from its panel while that is built, else as the
// panel would show it once built and recalled (its saved state, else the
// panel file's initial value). 0 when read, else a negative status and the
// value untouched.
int Read_setting(const Saved_view& view, int control, int& value);
int Read_setting(const Saved_view& view, int control, double& value);
int Read_setting(const Saved_view& view, int control, float& value);
int Read_setting(const Saved_view& view, int control, std::string& value);
int Read_setting(const Saved_view& view, int control, char* text, size_t size);
template <size_t N> int Read_setting(const Saved_view& view, int control, char (&text)[N]) {
    return Read_setting(view, control, text, N);
}
