// pelu-inspect advisories FILE [--timer N] [--minute M] [--played 0|1]
//
// Takes FILE as the answer of the advisory download (a missing or empty file
// is a download that received nothing), runs the program's own completion
// and parse on panels loaded off screen, and prints one JSON object: the
// level, the summary, the advisory view's lines and the level passed to
// Play_warning (null when no sound was considered).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "core/clock.h"
#include "core/folders.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "platform/os/system.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/startup.h"
#include "tools/inspect/inspect.h"

namespace {

const char* const Inspect_advisories_usage =
    "usage: pelu-inspect advisories FILE [--timer N] [--minute M] [--played 0|1]";

struct Inspect_advisories_options {
    const char* file = nullptr;
    int timer = 0, minute = 0, played = 0;
};

std::string Inspect_advisories_args(int argc, char** argv, Inspect_advisories_options& o) {
    struct Option {
        const char* name;
        int low, high;
        int* value;
    } options[] = {{"--timer", 0, 1440, &o.timer},
                   {"--minute", 0, 59, &o.minute},
                   {"--played", 0, 1, &o.played}};
    for (int i = 1; i < argc; i++) {
        const Option* found = nullptr;
        for (const Option& option : options)
            if (std::strcmp(argv[i], option.name) == 0) found = &option;
        if (!found) {
            if (argv[i][0] == '-' && argv[i][1])
                return std::string("advisories: unknown option '") + argv[i] + "'; " +
                       Inspect_advisories_usage;
            if (o.file)
                return std::string("advisories: expected one FILE; ") + Inspect_advisories_usage;
            o.file = argv[i];
            continue;
        }
        if (i + 1 >= argc) return std::string("advisories: ") + found->name + " needs a value";
        if (!Inspect_parse_int(argv[++i], found->low, found->high, *found->value))
            return std::string("advisories: bad ") + found->name + " '" + argv[i] + "' (expected " +
                   std::to_string(found->low) + " to " + std::to_string(found->high) + ")";
    }
    if (!o.file) return std::string("advisories: expected a FILE; ") + Inspect_advisories_usage;
    return "";
}

std::string Inspect_advisories_read(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    if (in) data << in.rdbuf();
    return data.str();
}

std::string Inspect_advisories_json() {
    std::string out = "{\"Warning_flag\": " + std::to_string(Warning_flag) +
                      ", \"Warning_description\": " + Inspect_json_string(Warning_description) +
                      ", \"text\": [";
    int count = 0;
    GetNumTextBoxLines(PanelWarning, WARNING_TEXT, count);
    for (int i = 0; i < count; i++) {
        std::string line;
        GetTextBoxLine(PanelWarning, WARNING_TEXT, i, line);
        out += (i ? ", " : "") + Inspect_json_string(line.c_str());
    }
    out += "], \"sound_level\": ";
    out += Warning_sound_level < 0 ? "null" : std::to_string(Warning_sound_level);
    return out + "}";
}

bool Inspect_advisories_panels() {
    PanelMenu = LoadPanel(0, kPanelFile, PNL_MENU);
    PanelStatus = LoadPanel(PanelMenu, kPanelFile, PNL_STATUS);
    PanelWarning = LoadPanel(PanelMenu, kPanelFile, PNL_WARNING);
    PanelAlarm = LoadPanel(PanelMenu, kPanelFile, PNL_ALARM);
    return PanelMenu > 0 && PanelStatus > 0 && PanelWarning > 0 && PanelAlarm > 0;
}

} // namespace

int Inspect_advisories_command(int argc, char** argv) {
    if (Inspect_help_asked(argc, argv, Inspect_advisories_usage)) return 0;
    Inspect_advisories_options o;
    const std::string error = Inspect_advisories_args(argc, argv, o);
    if (!error.empty()) return Inspect_usage_error(error);

    Inspect_start_ui();
    Directory_name = GetProjectDir();
    if (!Inspect_advisories_panels()) return Inspect_panel_error("advisories", "the panels");
    // A data folder of its own, so that nothing of the user's is touched.
    if (!Inspect_data_folder()) {
        std::fprintf(stderr, "pelu-inspect: advisories: cannot make a temporary folder\n");
        return 1;
    }

    Alarm_timer = o.timer;
    Minute = o.minute;
    Warning_played_flag = o.played;
    Warning_sound_level = -1;
    Store_warning_answer(Inspect_advisories_read(o.file));
    Update_warning_flag = 1;
    Update_warning_data();
    const std::string out = Inspect_advisories_json();
    std::printf("%s\n", out.c_str());
    Inspect_remove_data_folder();
    Inspect_stop_ui();
    return 0;
}
