// The advisory feed: the completion of its download, its parse and its
// displays. The download itself is the fetch subsystem's (Download_warning).
#include "advisories/advisories.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "alarms/alarms.h"
#include "core/clock.h"
#include "core/folders.h"
#include "core/hooks.h"
#include "core/options.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "location/location.h"
#include "platform/os/translate.h"
#include "platform/os/url_encoding.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

// The names are the program's own, in the user's language where they are shown.
const Warning_entry Warning_data[kWarningKinds] = {
    //: The name of a kind of weather advisory, in the status strip and the notification
    {"SPE", TR_NOOP("Advisories", "Special Weather Statement"), 1},
    {"WIN", TR_NOOP("Advisories", "Winter Weather Statement"), 1},
    {"TOR", TR_NOOP("Advisories", "Tornado Warning"), 4},
    {"TOW", TR_NOOP("Advisories", "Tornado Watch"), 3},
    {"SEW", TR_NOOP("Advisories", "Severe Thunderstorm Watch"), 3},
    {"FLO", TR_NOOP("Advisories", "Flood Warning"), 4},
    {"SVR", TR_NOOP("Advisories", "Severe Weather Statement"), 3},
    {"REP", TR_NOOP("Advisories", "Local Storm Report"), 1},
    {"THU", TR_NOOP("Advisories", "Severe Thunderstorm Warning"), 4},
    {"HUR", TR_NOOP("Advisories", "Local Hurricane Statement"), 4},
    {"WRN", TR_NOOP("Advisories", "Severe Thunderstorm Warning"), 4},
    {"FOG", TR_NOOP("Advisories", "Dense Fog Advisory"), 2},
    {"WND", TR_NOOP("Advisories", "High Wind Advisory"), 2},
    {"WAT", TR_NOOP("Advisories", "Flood Watch / Flood Statement"), 3},
    {"HEA", TR_NOOP("Advisories", "Heat Advisory"), 2},
    {"FIR", TR_NOOP("Advisories", "Fire Weather Advisory"), 2},
    {"HAI", TR_NOOP("Advisories", "Small Hail"), 2},
    {"BIG", TR_NOOP("Advisories", "Big Hail"), 2},
    {"LIG", TR_NOOP("Advisories", "Lightning"), 4},
    {"KIL", TR_NOOP("Advisories", "Deaths or Injuries"), 4},
    {"SNO", TR_NOOP("Advisories", "Heavy Snow"), 3},
    {"TTT", TR_NOOP("Advisories", "Tornado"), 4},
    {"FFF", TR_NOOP("Advisories", "Flooding"), 4},
    {"WWW", TR_NOOP("Advisories", "Wind Damage"), 4},
    {"REC", TR_NOOP("Advisories", "Record Report"), 1},
};

int Warning_flag;             // current advisory level, 0 to 4
char Warning_description[80]; // one-line summary, at most 79 characters
int Last_warning_flag;        // level at the previous indicator update
int Warning_played_flag;      // 1 once the advisory sound has been considered
int Warning_sound_level = -1; // level last passed to Play_warning

namespace {

constexpr const char* kLedFiles[5] = {"alert_gray", "alert_green", "alert_yellow", "alert_amber",
                                      "alert_red"};

bool Holds(std::string_view line, const char* key) {
    return line.find(key) != std::string_view::npos;
}

// The advisory view's text, kept for the view: it is built the first time it
// is shown, perhaps long after the advisories arrived.
std::string g_text_start;              // the text the box was reset to
std::vector<std::string> g_text_lines; // the lines added after it

void Reset_text(const char* text) {
    g_text_start = text;
    g_text_lines.clear();
    ResetTextBox(PanelWarning, WARNING_TEXT, text);
}

void Show_text_line(const std::string& line) {
    g_text_lines.push_back(line);
    InsertTextBoxLine(PanelWarning, WARNING_TEXT, -1, line);
}

// The status strip and, while it is loaded, the balloon.
void Show_description() {
    SetCtrlVal(PanelStatus, STATUS_WARNING_TEXT, Warning_description);
    if (PanelBalloon) SetCtrlVal(PanelBalloon, BALLOON_WARNING, Warning_description);
}

// The first advisory gives its name; each further one adds ",..." while the
// summary keeps within its 79 characters.
void Add_to_description(const Warning_entry& entry) {
    const size_t used = std::strlen(Warning_description);
    if (used == 0)
        Copy_text(Warning_description, Tr_text("Advisories", entry.name));
    else if (used + 4 < sizeof Warning_description)
        std::strcat(Warning_description, ",...");
}

void Read_warning_type(std::string_view line) {
    for (const Warning_entry& entry : Warning_data) {
        if (!Holds(line, entry.code)) continue;
        if (entry.level > Warning_flag) Warning_flag = entry.level;
        Add_to_description(entry);
        return;
    }
}

// One line after the first "WarningType:" line, as the advisory view shows it.
void Show_advisory_line(const std::string& line) {
    //: A caption in the advisory view; the source's own text follows it
    if (Holds(line, "WarningMsg:"))
        return Show_text_line(Tr("Advisories", "Warning Message:") + "\n");
    if (Holds(line, "<p></p>")) return;
    static const std::pair<const char*, const char*> keyed[] = {
        //: A caption in the advisory view; the source's own text follows it
        {"WarningDesc:", TR_NOOP("Advisories", "Warning Description:")},
        {"WarningDate:", TR_NOOP("Advisories", "Warning Date:")},
        {"WarningSum:", TR_NOOP("Advisories", "Warning Summary:")},
    };
    for (const auto& [key, caption] : keyed) {
        if (!Holds(line, key)) continue;
        const std::string rest = line.substr(std::min(line.size(), std::strlen(key)));
        if (rest.size() > 2) Show_text_line(Tr_text("Advisories", caption) + " " + rest);
        return;
    }
    if (Holds(line, "</pre>") || Holds(line, "<pre>") || Holds(line, "<!--")) return;
    Show_text_line(Trim_text(line));
}

void Parse_warning_file(FILE* file) {
    Warning_description[0] = '\0';
    Warning_flag = 0;
    Reset_text("");
    bool seen = false;
    char buffer[260];
    while (std::fgets(buffer, sizeof buffer, file)) {
        const std::string line = buffer;
        const bool type_line = Holds(line, "WarningType:");
        if (type_line) {
            Read_warning_type(line);
            seen = true;
        }
        if (!seen || line.size() <= 2 || type_line) continue;
        Show_advisory_line(line);
    }
}

// The sound is considered at the first parse of the run, then only on the
// minutes of the repeat interval.
void Consider_warning_sound() {
    const bool due = Alarm_timer != 0 && Minute % Alarm_timer == 0;
    if (!due && Warning_played_flag) return;
    Warning_played_flag = 1;
    Warning_sound_level = Warning_flag;
    Play_warning(Warning_flag);
}

// The reader's language ("pl"), for the warning services that write in
// several; empty for English, the data service's default.
std::string Advisory_language() {
    const std::string language = Reader_language();
    return language == "en" ? "" : language;
}

} // namespace

std::string Advisory_url(const Place& p, const std::string& host, const std::string& language) {
    const std::string path = Place_path(p);
    if (path.empty()) return {};
    return host + "/auto/korvale/" + path + "?Warning=1" +
           (language.empty() ? "" : "&Lang=" + language);
}

std::string Advisory_request_url() {
    return Advisory_url(Location.Active, Feed_host, Advisory_language());
}

void Update_warning_data() {
    if (Process_warning_flag) {
        Process_warning_data();
    } else {
        //: The advisories' summary in the status strip when there are none
        Copy_text(Warning_description, Tr("Advisories", "No Advisories"));
        Reset_text(Warning_description);
        Show_description();
        Warning_flag = 0;
        Update_warning_led();
    }
    Update_warning_flag = 0;
}

void Process_warning_data() {
    const std::string path = std::string(Directory_data) + "/warning.txt";
    if (FILE* file = std::fopen(path.c_str(), "r")) {
        Parse_warning_file(file);
        std::fclose(file);
    }
    Show_description();
    Consider_warning_sound();
    Update_warning_led();
}

void Show_advisory_text() {
    ResetTextBox(PanelWarning, WARNING_TEXT, g_text_start);
    for (const std::string& line : g_text_lines)
        InsertTextBoxLine(PanelWarning, WARNING_TEXT, -1, line);
}

void Update_warning_led() {
    const int level = Warning_flag < 0 ? 0 : Warning_flag > 4 ? 4 : Warning_flag;
    DisplayImageFile(PanelStatus, STATUS_WARNING_PICTURE,
                     std::string(Directory_name) + "/icons/" + kLedFiles[level] + ".ico");
    //: The advisory indicator's name for screen readers; %1 is the level, 1 to 4
    SetCtrlAttribute(PanelStatus, STATUS_WARNING_PICTURE, CtrlAttr::AccessibleName,
                     level
                         ? Fill_in(Tr("Status strip", "Advisory level %1"), {std::to_string(level)})
                         : Tr("Status strip", "No advisories"));
    if (Warning_flag == Last_warning_flag) return;
    int visible = 0;
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
    Tray_flag = Warning_flag != 0 && !visible ? 1 : 0;
    if (Warning_flag > Last_warning_flag) Hooks.Notify_alert(Warning_description);
    Last_warning_flag = Warning_flag;
}

int Warning_panel(int panel, int control, int event, void*, int, int) {
    if (event != EVENT_LEFT_CLICK) return 0;
    int value = 0;
    GetCtrlVal(panel, control, value);
    SetCtrlVal(panel, control, value == 0 ? 1 : 0);
    Hooks.Switch_view(18);
    return 0;
}

void Register_advisory_callbacks() {
    RegisterCtrlCallback("Warning_panel", Warning_panel);
}

void Reset_advisory_state() {
    Warning_flag = Last_warning_flag = Warning_played_flag = 0;
    Warning_description[0] = '\0';
    Warning_sound_level = -1;
    g_text_start.clear();
    g_text_lines.clear();
}
