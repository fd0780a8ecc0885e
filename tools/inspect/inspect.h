// Shared by the subcommands of pelu-inspect.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Exit status of a subcommand given bad arguments.
constexpr int Inspect_exit_usage = 2;

// Prints "pelu-inspect: MESSAGE" on one line to standard error and returns
// Inspect_exit_usage.
int Inspect_usage_error(const std::string& message);

// Prints `usage` and returns true when an argument is "--help".
bool Inspect_help_asked(int argc, char** argv, const char* usage);
// A whole argument as a finite number.
bool Inspect_parse_double(const char* text, double& value);
// A whole argument as a whole number from `low` to `high`.
bool Inspect_parse_int(const char* text, int low, int high, int& value);

// A text as a JSON string literal, quotes included (UTF-8; a text that is not
// valid UTF-8 is read as Latin-1, as the program reads older texts).
std::string Inspect_json_string(const char* text);
// A float as a JSON number ("null" when not finite); nine significant digits
// bring it back exactly.
std::string Inspect_json_float(float v);

// ---- Shared set-up (inspect_setup.cpp) ----------------------------------------

// One unit option ("--temp"): its accepted words in unit order, the toggles of
// its row in the units dialog, and the unit chosen (0, the US unit, by default).
struct Inspect_unit_option {
    const char* name;
    std::vector<const char*> words;
    std::vector<int> toggles;
    int chosen = 0;
};
// The unit options named (all of --temp, --wind, --baro, --rain, --dist,
// --rainfall when none are named).
std::vector<Inspect_unit_option>
Inspect_unit_options(std::initializer_list<const char*> names = {});
// Index of `word` in `words`, or -1.
int Inspect_choice(const char* word, const std::vector<const char*>& words);
// Takes VALUE of OPTION when OPTION is one of `units` (returns false when it
// is not); `error` says what is wrong with a bad value ("COMMAND: bad ...").
bool Inspect_unit_value(std::vector<Inspect_unit_option>& units, const char* command,
                        const char* option, const char* value, std::string& error);
// The user interface off screen, every callback registered, the program's
// panel file found, and pop-ups answered silently.
void Inspect_start_ui();
void Inspect_stop_ui();
// Prints "pelu-inspect: COMMAND: cannot load WHAT from <panel file>" to
// standard error and returns 1, the status of a subcommand whose panels fail.
int Inspect_panel_error(const char* command, const char* what);
// Sets the units dialog as a user would, then reads it as closing it does.
bool Inspect_set_units(const std::vector<Inspect_unit_option>& units, int date_format = 0,
                       int time_format = 0);
// A fresh empty folder in the system's temporary folder ("" when none can be
// made); the caller removes it.
std::string Inspect_temp_folder();
// A fresh temporary data folder (Directory_data) holding a copy of `file`
// under `name`, as a download would have left it; a missing file stays
// missing, and no file (nullptr) leaves the folder empty. False when no
// folder can be made.
bool Inspect_data_folder(const char* file = nullptr, const char* name = nullptr);
void Inspect_remove_data_folder();
