// pelu-inspect hourly FILE [--temp F|C] [--wind mph|kts|kmh|ms] [--rainfall in|mm]
//                      [--time-format 12|24] [--picture OUT.bmp [--now EPOCH]
//                      [--city C] [--state S]]
//
// Reads FILE as the downloaded hourly section with the program's own reader
// and prints one JSON object: "Hourly_source" (its credit), "No_hours" and
// "HourlyData", one object per hour with every field of its record (a value
// the section does not give is -999 in both members of its pair). A missing
// FILE, or one that is no hourly section, gives no hours. With --picture the
// hourly view is drawn off screen as at EPOCH (default now) for the place
// named, and saved as a BMP file.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/folders.h"
#include "feed/hourly.h"
#include "hourly/hourly.h"
#include "location/location.h"
#include "platform/os/system.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "shell/startup.h"
#include "tools/inspect/inspect.h"

namespace {

const char* const Inspect_hourly_usage =
    "usage: pelu-inspect hourly FILE [--temp F|C] [--wind mph|kts|kmh|ms] [--rainfall in|mm] "
    "[--time-format 12|24] [--picture OUT.bmp [--now EPOCH] [--city C] [--state S]]";

struct Inspect_hourly_options {
    const char* file = nullptr;
    std::vector<Inspect_unit_option> units =
        Inspect_unit_options({"--temp", "--wind", "--rainfall"});
    int time_format = 0;
    const char* picture = nullptr;
    const char* city = "";
    const char* state = "";
    int now = 0; // 0: the clock's
};

time_t Inspect_hourly_now;
time_t Inspect_hourly_clock() {
    return Inspect_hourly_now;
}

// A value option of this command; false when `arg` is none of them.
bool Inspect_hourly_value(Inspect_hourly_options& o, const char* arg, const char* value,
                          std::string& error) {
    if (std::strcmp(arg, "--picture") == 0)
        o.picture = value;
    else if (std::strcmp(arg, "--city") == 0)
        o.city = value;
    else if (std::strcmp(arg, "--state") == 0)
        o.state = value;
    else if (std::strcmp(arg, "--now") == 0) {
        if (!Inspect_parse_int(value, 1, 2147483647, o.now)) error = "hourly: bad --now";
    } else if (std::strcmp(arg, "--time-format") == 0) {
        if (std::strcmp(value, "12") != 0 && std::strcmp(value, "24") != 0)
            error = "hourly: --time-format is 12 or 24";
        o.time_format = std::strcmp(value, "24") == 0 ? 1 : 0;
    } else {
        return Inspect_unit_value(o.units, "hourly", arg, value, error);
    }
    return true;
}

std::string Inspect_hourly_args(int argc, char** argv, Inspect_hourly_options& o) {
    std::vector<const char*> files;
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (arg[0] != '-' || arg[1] == '\0') {
            files.push_back(arg);
            continue;
        }
        if (i + 1 >= argc) return std::string("hourly: ") + arg + " needs a value";
        std::string error;
        if (!Inspect_hourly_value(o, arg, argv[++i], error))
            return std::string("hourly: unknown option '") + arg + "'; " + Inspect_hourly_usage;
        if (!error.empty()) return error;
    }
    if (files.size() != 1)
        return "hourly: expected one FILE, got " + std::to_string(files.size()) + "; " +
               Inspect_hourly_usage;
    o.file = files[0];
    return "";
}

// The view as the program draws it, into a BMP file.
int Inspect_hourly_picture(const Inspect_hourly_options& o) {
    if (o.now) {
        Inspect_hourly_now = o.now;
        SetClock(Inspect_hourly_clock);
    }
    // The condition pictures are the program's own, from its folder.
    if (Directory_name.empty()) Directory_name = Find_support_folder(GetProjectDir());
    Copy_text(City, o.city);
    Copy_text(State, o.state);
    Show_hourly_view();
    int bitmap = 0;
    if (PanelHourly <= 0 || GetPanelDisplayBitmap(PanelHourly, bitmap) != 0 ||
        SaveBitmapToFile(o.picture, bitmap) != 0) {
        std::fprintf(stderr, "pelu-inspect: hourly: cannot draw the view into %s\n", o.picture);
        return 1;
    }
    DiscardBitmap(bitmap);
    return 0;
}

std::string Inspect_hour(const HourRecord& r) {
    std::string out = "{\"Time\": " + std::to_string(static_cast<long long>(r.Time)) +
                      ", \"Offset\": " + std::to_string(r.Offset) +
                      ", \"Daylight\": " + std::to_string(r.Daylight);
    const std::pair<const char*, float> values[] = {{"TempF", r.TempF},
                                                    {"TempDisp", r.TempDisp},
                                                    {"FeelsF", r.FeelsF},
                                                    {"FeelsDisp", r.FeelsDisp},
                                                    {"DewpointF", r.DewpointF},
                                                    {"DewpointDisp", r.DewpointDisp},
                                                    {"Humidity", r.Humidity},
                                                    {"PrecipChance", r.PrecipChance},
                                                    {"PrecipIn", r.PrecipIn},
                                                    {"PrecipDisp", r.PrecipDisp},
                                                    {"WindMPH", r.WindMPH},
                                                    {"WindDisp", r.WindDisp},
                                                    {"WindGustMPH", r.WindGustMPH},
                                                    {"WindGustDisp", r.WindGustDisp},
                                                    {"WindDeg", r.WindDeg}};
    for (const auto& [name, v] : values)
        out += std::string(", \"") + name + "\": " + Inspect_json_float(v);
    return out + ", \"Icon\": " + Inspect_json_string(r.Icon) + "}";
}

} // namespace

int Inspect_hourly_command(int argc, char** argv) {
    if (Inspect_help_asked(argc, argv, Inspect_hourly_usage)) return 0;
    Inspect_hourly_options o;
    const std::string error = Inspect_hourly_args(argc, argv, o);
    if (!error.empty()) return Inspect_usage_error(error);

    Inspect_start_ui();
    if (!Inspect_set_units(o.units, 0, o.time_format))
        return Inspect_panel_error("hourly", "the units dialog");
    Feed_parse_hourly_file(o.file);
    if (o.picture && Inspect_hourly_picture(o) != 0) return 1;
    std::string out = "{\"Hourly_source\": " + Inspect_json_string(Hourly_source) +
                      ", \"No_hours\": " + std::to_string(No_hours) + ", \"HourlyData\": [";
    for (int i = 0; i < No_hours; i++)
        out += (i ? ",\n  " : "\n  ") + Inspect_hour(HourlyData[i]);
    out += No_hours ? "\n]}\n" : "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    Inspect_stop_ui();
    return 0;
}
