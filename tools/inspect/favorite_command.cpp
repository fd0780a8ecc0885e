// pelu-inspect favorite FILE --url URL [--temp F|C] [--wind mph|kts|kmh|ms]
//                        [--rain inh|mmh]
//
// Reads FILE as the downloaded feed of favourite 1 whose address is URL, with
// the program's own reader, on the live panel loaded off screen, and prints
// one JSON object: "FavData" (the values read), "display" (the row's text,
// "---" for an empty row) and "bg" (the row's background, "#RRGGBB"). A
// missing or empty FILE is read as a failed download.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/panels.h"
#include "favorites/favorites.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "shell/startup.h"
#include "tools/inspect/inspect.h"

namespace {

// Printed on a help request and appended to the messages for an unknown option, a wrong number of
// files and a missing --url.
const char* const Inspect_favorite_usage =
    "usage: pelu-inspect favorite FILE --url URL [--temp F|C] [--wind mph|kts|kmh|ms] "
    "[--rain inh|mmh]";

// The pointers refer to argv's own strings and are not copies. url stays null until --url is seen,
// which is how the parser detects that it was left out.
struct Inspect_favorite_options {
    const char* file = nullptr;
    const char* url = nullptr;
    std::vector<Inspect_unit_option> units = Inspect_unit_options({"--temp", "--wind", "--rain"});
};

// Returns an empty string when the arguments are usable, otherwise the message to show. For
// "fav.txt --url X --temp C", the file is taken at i = 1, then each option takes the argument
// after it, so X and C are not counted as files.
std::string Inspect_favorite_args(int argc, char** argv, Inspect_favorite_options& o) {
    std::vector<const char*> files;
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        // A lone "-" counts as a file name, and so does an empty argument: its first character is
        // the terminator, so arg[1] is not read.
        if (arg[0] != '-' || arg[1] == '\0') {
            files.push_back(arg);
            continue;
        }
        if (i + 1 >= argc) return std::string("favorite: ") + arg + " needs a value";
        const char* value = argv[++i];
        std::string error;
        // Two answers come back from Inspect_unit_value: false means the option is not one of
        // these units, while a filled error means the option is known but its value is not
        // accepted.
        if (std::strcmp(arg, "--url") == 0)
            o.url = value;
        else if (!Inspect_unit_value(o.units, "favorite", arg, value, error))
            return std::string("favorite: unknown option '") + arg + "'; " + Inspect_favorite_usage;
        if (!error.empty()) return error;
    }
    // Counted after the loop, so options may stand before or after FILE.
    if (files.size() != 1)
        return "favorite: expected one FILE, got " + std::to_string(files.size()) + "; " +
               Inspect_favorite_usage;
    if (!o.url) return std::string("favorite: --url is needed; ") + Inspect_favorite_usage;
    o.file = files[0];
    return "";
}

// Starts with a comma, so it can only follow a member already written; the record opens with
// StationID for that reason.
void Inspect_favorite_number(std::string& out, const char* name, float value) {
    out += ", " + Inspect_json_string(name) + ": " + Inspect_json_float(value);
}

std::string Inspect_favorite_record(const StationRecord& r) {
    std::string out = "{\"StationID\": " + Inspect_json_string(r.StationID);
    // The numbers are split into two tables because WindDir is text and is printed between them.
    const std::pair<const char*, float> before[] = {
        {"TempDisp", r.TempDisp},         {"TempF", r.TempF},
        {"DewpointDisp", r.DewpointDisp}, {"DewpointF", r.DewpointF},
        {"HumidityDisp", r.HumidityDisp}, {"Humidity", r.Humidity}};
    for (const auto& [name, v] : before)
        Inspect_favorite_number(out, name, v);
    out += ", \"WindDir\": " + Inspect_json_string(r.WindDir);
    const std::pair<const char*, float> after[] = {{"WindDisp", r.WindDisp},
                                                   {"WindMPH", r.WindMPH},
                                                   {"WindGustDisp", r.WindGustDisp},
                                                   {"WindGustMPH", r.WindGustMPH},
                                                   {"PressureDisp", r.PressureDisp},
                                                   {"PressureIn", r.PressureIn},
                                                   {"PrecipRateDisp", r.PrecipRateDisp},
                                                   {"PrecipRate", r.PrecipRate}};
    for (const auto& [name, v] : after)
        Inspect_favorite_number(out, name, v);
    return out + "}";
}

// Slot 1 is used throughout: the row read here, FavData[1], Fav_url[1] and Process_fav_data(1)
// must stay in step, or the display would belong to another favourite.
void Inspect_favorite_print() {
    std::string display;
    int bg = 0;
    GetCtrlVal(PanelLive, Live_data_display[1], display);
    GetCtrlAttribute(PanelLive, Live_data_display[1], CtrlAttr::BackColor, bg);
    char color[16];
    // The mask keeps the low 24 bits, so the colour has exactly six digits: 255 gives "#0000FF",
    // and bits above red cannot lengthen it.
    std::snprintf(color, sizeof color, "#%06X", bg & 0xFFFFFF);
    const std::string out = "{\"FavData\": " + Inspect_favorite_record(FavData[1]) +
                            ", \"display\": " + Inspect_json_string(display.c_str()) +
                            ", \"bg\": " + Inspect_json_string(color) + "}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

} // namespace

// Arguments are checked before the interface starts, so a usage error needs no panel. After that
// the order matters: panel and units, then the feed file and URL, then the reader, then printing.
int Inspect_favorite_command(int argc, char** argv) {
    if (Inspect_help_asked(argc, argv, Inspect_favorite_usage)) return 0;
    Inspect_favorite_options o;
    const std::string error = Inspect_favorite_args(argc, argv, o);
    if (!error.empty()) return Inspect_usage_error(error);

    Inspect_start_ui();
    PanelLive = LoadPanel(0, kPanelFile, PNL_LIVE);
    // The units are set before the feed is processed, since the display values depend on them. If
    // the live panel did not load, they are not tried.
    if (PanelLive <= 0 || !Inspect_set_units(o.units)) {
        return Inspect_panel_error("favorite", "the panels");
    }
    if (!Inspect_data_folder(o.file, "fav1.txt")) {
        std::fprintf(stderr, "pelu-inspect: favorite: cannot make a temporary folder\n");
        return 1;
    }
    Copy_text(Fav_url[1], o.url);
    Process_fav_data(1);
    // Printing reads the row back from the panel, so it has to come before the interface is
    // stopped.
    Inspect_favorite_print();
    Inspect_remove_data_folder();
    Inspect_stop_ui();
    return 0;
}
