// pelu-inspect list FILE [--choose P]
//
// Reads FILE as the downloaded answer to a search that holds a list of
// candidate places, with the program's own code on the list panel loaded off
// screen, and prints one JSON object: "items" (the list's lines) and "values"
// (their values). With --choose P the candidate at position P is then chosen
// as the user does, and the object also holds the active location that
// choice made ("City", "State", "Zip", "International", "Country") and
// "request": whether the choice started a conditions request. A missing or
// empty FILE gives an empty list; a position outside the list chooses
// nothing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/options.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "location/location.h"
#include "location/results_list.h"
#include "maps/maps.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "shell/reset_state.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tools/inspect/inspect.h"

namespace {

const char* const Inspect_list_usage = "usage: pelu-inspect list FILE [--choose P]";

struct Inspect_list_options {
    const char* file = nullptr;
    int choose = -1; // -1: no choice
};

std::string Inspect_list_args(int argc, char** argv, Inspect_list_options& o) {
    int files = 0;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--choose") == 0) {
            if (i + 1 >= argc) return "list: --choose needs a value";
            if (!Inspect_parse_int(argv[++i], 0, 1000000, o.choose))
                return std::string("list: bad --choose '") + argv[i] +
                       "' (expected a position from 0)";
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            return std::string("list: unknown option '") + argv[i] + "'; " + Inspect_list_usage;
        } else {
            o.file = argv[i];
            ++files;
        }
    }
    if (files != 1)
        return "list: expected one FILE, got " + std::to_string(files) + "; " + Inspect_list_usage;
    return "";
}

std::string Inspect_list_entries() {
    int count = 0;
    GetNumListItems(PanelList, LIST_CANDIDATES, count);
    std::string items, values;
    for (int i = 0; i < count; i++) {
        std::string label;
        int value = 0;
        GetLabelFromIndex(PanelList, LIST_CANDIDATES, i, label);
        GetValueFromIndex(PanelList, LIST_CANDIDATES, i, value);
        items += (i ? ", " : "") + Inspect_json_string(label.c_str());
        values += (i ? ", " : "") + std::to_string(value);
    }
    return "\"items\": [" + items + "], \"values\": [" + values + "]";
}

// Chooses position p and confirms, as the user does; true when a conditions
// request was started.
bool Inspect_list_choose(int p) {
    int count = 0;
    GetNumListItems(PanelList, LIST_CANDIDATES, count);
    if (p >= count) return false;
    SetCtrlIndex(PanelList, LIST_CANDIDATES, p);
    CallCtrlCallback(PanelList, LIST_OK, EVENT_COMMIT, 0, 0);
    const bool request = Update_metar_flag != 0;
    Reset_fetch_state(); // the tool downloads nothing: see the feed host below
    return request;
}

std::string Inspect_list_field(const char* name, const char* value) {
    return ", " + Inspect_json_string(name) + ": " + Inspect_json_string(value);
}

} // namespace

int Inspect_list_command(int argc, char** argv) {
    if (Inspect_help_asked(argc, argv, Inspect_list_usage)) return 0;
    Inspect_list_options o;
    const std::string error = Inspect_list_args(argc, argv, o);
    if (!error.empty()) return Inspect_usage_error(error);

    Inspect_start_ui();
    if (!Inspect_data_folder(o.file, "metar.txt")) {
        std::fprintf(stderr, "pelu-inspect: list: cannot make a temporary folder\n");
        return 1;
    }
    // A choice requests the chosen place's conditions; nothing listens on
    // this address, so the request ends at once without leaving the machine.
    Copy_text(Feed_host, "http://127.0.0.1:1");
    Generate_list_data();
    if (PanelList <= 0) {
        return Inspect_panel_error("list", "the list panel");
    }
    std::string out = "{" + Inspect_list_entries();
    if (o.choose >= 0) {
        const bool request = Inspect_list_choose(o.choose);
        out += Inspect_list_field("City", City) + Inspect_list_field("State", State) +
               Inspect_list_field("Zip", Zip) + Inspect_list_field("International", International) +
               Inspect_list_field("Country", Country) +
               ", \"request\": " + (request ? "true" : "false");
    }
    out += "}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    Inspect_remove_data_folder();
    Inspect_stop_ui();
    return 0;
}
