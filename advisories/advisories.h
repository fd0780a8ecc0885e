// The advisory feed for the home location: its download address, its parse
// into one level from 0 (none) to 4 (most severe), the one-line summary, the
// advisory view's text and the status strip's indicator.
#pragma once

#include <string>

#include "core/place.h"

// One kind of advisory: the code sought on a "WarningType:" line, the name
// the summary uses (in English here; the summary shows it in the program's
// language) and its level.
struct Warning_entry {
    const char* code;
    const char* name;
    int level;
};
inline constexpr int kWarningKinds = 25;
extern const Warning_entry Warning_data[kWarningKinds]; // searched in this order

extern int Warning_flag;             // current advisory level, 0 (none) to 4
extern char Warning_description[80]; // "No Advisories", or the first advisory's name and ",..."
extern int Last_warning_flag;        // the level at the previous indicator update
extern int Warning_played_flag;      // 1 once the advisory sound has been considered
extern int Warning_sound_level;      // level last passed to Play_warning; -1 before any

// The advisory feed's address for the home location: by zip code, else by
// city and state, else by international station; "" when the location has
// none of them (nothing is requested then). A reader whose locale is not
// English adds its language ("&Lang=pl").
std::string Advisory_request_url();
// The same for place `p` at the data service `host`, in `language` (empty
// for English).
std::string Advisory_url(const Place& p, const std::string& host, const std::string& language);
// Shows the result of an advisory download; clears Update_warning_flag.
void Update_warning_data();
// Parses warning.txt in the data folder and updates every display.
void Process_warning_data();
// Fills the advisory view with the text of the last advisories (the view is
// built the first time it is shown).
void Show_advisory_text();
// Shows the indicator of Warning_flag; at a change of level asks the tray
// icon to flash (window hidden) and sends one notification when it rose.
void Update_warning_led();
// The status strip's advisory indicator: a click shows the advisory view.
int Warning_panel(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
void Register_advisory_callbacks();
