// pelu-inspect icon TEMPF [--temp F|C] [--disp VALUE] -o OUT.ico
//
// Writes the tray icon the program draws for a live station with that
// temperature in °F (shown in the unit of --temp, or as VALUE), with the
// program's own drawing on its icon panel loaded off screen, and prints the
// text and colours it drew as one JSON object.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/folders.h"
#include "core/panels.h"
#include "core/units.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "platform/os/system.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/startup.h"
#include "shell/tray_image.h"
#include "tools/inspect/inspect.h"

namespace {

const char* const Inspect_icon_usage =
    "usage: pelu-inspect icon TEMPF [--temp F|C] [--disp VALUE] -o OUT.ico";

struct Inspect_icon_options {
    bool have_temp = false, have_disp = false, celsius = false;
    double temp_f = 0, disp = 0;
    const char* out = nullptr;
};

std::string Inspect_icon_args(int argc, char** argv, Inspect_icon_options& o) {
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        const bool valued = arg == "--temp" || arg == "--disp" || arg == "-o";
        if (valued && i + 1 >= argc) return "icon: " + arg + " needs a value";
        if (arg == "--temp") {
            const std::string unit = argv[++i];
            if (unit != "F" && unit != "C") return "icon: bad --temp '" + unit + "' (expected F|C)";
            o.celsius = unit == "C";
        } else if (arg == "--disp") {
            o.have_disp = Inspect_parse_double(argv[++i], o.disp);
            if (!o.have_disp) return std::string("icon: bad --disp '") + argv[i] + "'";
        } else if (arg == "-o") {
            o.out = argv[++i];
        } else if (!o.have_temp && Inspect_parse_double(argv[i], o.temp_f)) {
            // A negative temperature is a plain argument, not an option.
            o.have_temp = true;
        } else {
            return "icon: unexpected '" + arg + "'; " + Inspect_icon_usage;
        }
    }
    if (!o.have_temp) return std::string("icon: expected TEMPF; ") + Inspect_icon_usage;
    if (!o.out) return std::string("icon: expected -o OUT.ico; ") + Inspect_icon_usage;
    return "";
}

std::string Inspect_icon_hex(int color) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", color & 0xFFFFFF);
    return text;
}

} // namespace

int Inspect_icon_command(int argc, char** argv) {
    if (Inspect_help_asked(argc, argv, Inspect_icon_usage)) return 0;
    Inspect_icon_options o;
    const std::string error = Inspect_icon_args(argc, argv, o);
    if (!error.empty()) return Inspect_usage_error(error);

    Inspect_start_ui();
    PanelIconselect = LoadPanel(0, kPanelFile, PNL_ICONSELECT);
    PanelIcon = LoadPanel(PanelIconselect, kPanelFile, PNL_ICON);
    if (PanelIcon <= 0) return Inspect_panel_error("icon", "the icon panel");
    Conversions[Param_list[PARAM_TEMPERATURE].Unit_group] = o.celsius ? 1 : 0;
    StationRecord& r = MesoData[1];
    r.TempF = static_cast<float>(o.temp_f);
    r.TempDisp =
        o.have_disp ? static_cast<float>(o.disp) : Units_convert(PARAM_TEMPERATURE, r.TempF);
    No_rows = Live_station_no = 1;

    IconFile* file = IconFile_New();
    Icon_New(file, 0);
    Paste_callback();
    const std::string bytes = Icon_file_bytes(*file);
    IconFile_Dispose(file);
    if (WriteFileAtomically(o.out, bytes) < 0) {
        std::fprintf(stderr, "pelu-inspect: icon: cannot write '%s'\n", o.out);
        return 1;
    }
    std::string text;
    GetCtrlVal(PanelIcon, ICON_TEMPERATURE, text);
    const Temp_band band = Get_temp_band(r.TempF);
    std::printf("{\"file\": %s, \"bytes\": %zu, \"text\": %s, \"background\": \"%s\", "
                "\"text_color\": \"%s\"}\n",
                Inspect_json_string(o.out).c_str(), bytes.size(),
                Inspect_json_string(text.c_str()).c_str(),
                Inspect_icon_hex(band.background).c_str(), Inspect_icon_hex(band.text).c_str());
    Inspect_stop_ui();
    return 0;
}
