// pelu-inspect feed FILE [options]
//
// Parses a conditions feed file with the program's own parser, in the units
// and settings the options give, and prints what it made of the file as one
// JSON object: the parser's result, the location, the current condition, the
// almanac, the five forecast slots and the station records 1 to No_rows.
// The units dialog is loaded off screen and set as a user would set it.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/units.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "location/location.h"
#include "platform/os/network.h"
#include "platform/os/system.h"
#include "platform/ui/popup.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/conditions.h"
#include "shell/reset_state.h"
#include "shell/startup.h"
#include "tools/inspect/inspect.h"

// The "live" and "csv" sections (feed_live_section.cpp).
bool Inspect_feed_live_takes_value(const char* option);
// The return value says whether the option belongs to the live section; error says whether its
// value was bad. A true return with a filled error is therefore possible.
bool Inspect_feed_live_option(const char* option, const char* value, std::string& error);
// Must run after the clock is set, because it reads the date and time, and before the parse, which
// needs its panels.
bool Inspect_feed_live_prepare();
// The text starts with ", ", so it has to follow a finished member of an open object. The call
// also deletes the temporary CSV folder, so it is made once, after the parse.
std::string Inspect_feed_live_sections();

// The "table" section (feed_table_section.cpp).
bool Inspect_feed_table_prepare();
// Also starts with ", " and reads the rows from the table panel, so it is called after the parse
// has filled them.
std::string Inspect_feed_table_section();

namespace {

const char* const Inspect_feed_usage =
    "usage: pelu-inspect feed FILE [--temp F|C] [--wind mph|kts|kmh|ms] [--baro in|mm|mb|hpa] "
    "[--rain inh|mmh] [--dist miles|km] [--date-format mdy|dmy] [--time-format 12|24] "
    "[--lat L --lon L] [--lock] [--find] [--now EPOCH] [--station ID] [--minute M] "
    "[--csv-interval N]";

// The have_ flags tell a value that was given from the default, since 0 is a valid latitude,
// longitude and time.
struct Inspect_feed_options {
    const char* file = nullptr;
    std::vector<Inspect_unit_option> units;
    int date_format = 0, time_format = 0;
    bool have_lat = false, have_lon = false, lock = false, find = false, have_now = false;
    double lat = 0, lon = 0;
    time_t now = 0;
};

// Accepts a whole decimal number and nothing after it: "1700000000" passes, while "17x" stops at
// the x and fails, as does an empty text. value is left alone on failure.
bool Inspect_feed_epoch(const char* text, time_t& value) {
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (!*text || errno != 0 || end == text || *end != '\0') return false;
    value = static_cast<time_t>(v);
    return true;
}

std::string Inspect_feed_bad(const char* option, const char* value, const char* expected) {
    return std::string("feed: bad ") + option + " '" + value + "' (expected " + expected + ")";
}

// Reads one option that takes a value; an empty answer means it was fine.
std::string Inspect_feed_valued(Inspect_feed_options& o, const char* option, const char* value) {
    // The live and unit readers are asked first. Each returns true when it has claimed the option,
    // and its error, empty or not, is then the final answer.
    if (std::string error; Inspect_feed_live_option(option, value, error)) return error;
    if (std::string error; Inspect_unit_value(o.units, "feed", option, value, error)) return error;
    if (std::strcmp(option, "--date-format") == 0) {
        o.date_format = Inspect_choice(value, {"mdy", "dmy"});
        return o.date_format < 0 ? Inspect_feed_bad(option, value, "mdy|dmy") : "";
    }
    if (std::strcmp(option, "--time-format") == 0) {
        o.time_format = Inspect_choice(value, {"12", "24"});
        return o.time_format < 0 ? Inspect_feed_bad(option, value, "12|24") : "";
    }
    if (std::strcmp(option, "--lat") == 0) {
        // The flag is set only when the text parses and lies in range, both ends included. o.lat
        // may already hold a rejected number, but the error returned here stops the command before
        // it is used.
        o.have_lat = Inspect_parse_double(value, o.lat) && o.lat >= -90 && o.lat <= 90;
        return o.have_lat ? "" : Inspect_feed_bad(option, value, "degrees from -90 to 90");
    }
    if (std::strcmp(option, "--lon") == 0) {
        o.have_lon = Inspect_parse_double(value, o.lon) && o.lon >= -180 && o.lon <= 180;
        return o.have_lon ? "" : Inspect_feed_bad(option, value, "degrees from -180 to 180");
    }
    // Whatever reaches this point is read as --now. That holds because Inspect_feed_takes_value
    // admits only known names, so an option added to its list needs its own branch above.
    o.have_now = Inspect_feed_epoch(value, o.now);
    return o.have_now ? "" : Inspect_feed_bad(option, value, "whole seconds since 1970");
}

// Decides whether the next argument is consumed. The names here must match those handled by
// Inspect_feed_valued; --lock and --find take no value and are matched before this is called.
bool Inspect_feed_takes_value(const char* option) {
    static const char* const options[] = {"--temp", "--wind",        "--baro",        "--rain",
                                          "--dist", "--date-format", "--time-format", "--lat",
                                          "--lon",  "--now"};
    for (const char* o : options)
        if (std::strcmp(option, o) == 0) return true;
    return Inspect_feed_live_takes_value(option);
}

// A negative number is an option's value, never an option.
bool Inspect_feed_is_option(const char* arg) {
    // "--lat" is an option, but "-71.5", "-.5" and a lone "-" are not. Where no value is expected,
    // such an argument is counted as a file.
    return arg[0] == '-' && arg[1] != '\0' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

std::string Inspect_feed_parse_args(int argc, char** argv, Inspect_feed_options& o) {
    // The unit list is filled here, not by the struct's defaults, so it must come before the loop
    // that stores values in it.
    o.units = Inspect_unit_options();
    std::vector<const char*> files;
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (!Inspect_feed_is_option(arg)) {
            files.push_back(arg);
        } else if (std::strcmp(arg, "--lock") == 0) {
            o.lock = true;
        } else if (std::strcmp(arg, "--find") == 0) {
            o.find = true;
        } else if (Inspect_feed_takes_value(arg)) {
            if (i + 1 >= argc) return std::string("feed: ") + arg + " needs a value";
            // The value is taken without looking at its first character, which is what lets "--lon
            // -71.5" work.
            std::string error = Inspect_feed_valued(o, arg, argv[++i]);
            if (!error.empty()) return error;
        } else {
            return std::string("feed: unknown option '") + arg + "'; " + Inspect_feed_usage;
        }
    }
    if (files.size() != 1)
        return "feed: expected one FILE, got " + std::to_string(files.size()) + "; " +
               Inspect_feed_usage;
    o.file = files[0];
    return "";
}

// Kept at file scope because the clock function takes no argument and has nowhere else to find the
// chosen time.
time_t Inspect_feed_now;
time_t Inspect_feed_clock() {
    return Inspect_feed_now;
}

void Inspect_feed_setup(const Inspect_feed_options& o) {
    // The reset comes first so that it cannot undo the lock, mode and coordinates set below.
    Reset_feed_state();
    Lock_lon_lat = o.lock;
    // One coordinate is enough to select Home. The one not given keeps the value the reset left.
    Location.Mode = o.have_lat || o.have_lon ? Place_mode::Home : Place_mode::New_location;
    if (o.have_lat) Lat = static_cast<float>(o.lat);
    if (o.have_lon) Lon = static_cast<float>(o.lon);
    if (o.have_now) {
        // Stored before the clock is installed, so the first reading already gives the chosen
        // time. Without --now the clock is left as it was.
        Inspect_feed_now = o.now;
        SetClock(Inspect_feed_clock);
    }
}

// ---- Printing -----------------------------------------------------------------

struct Inspect_feed_json {
    // The JSON text built so far. The output is written in one piece at the end, and the live and
    // table sections are appended to it directly.
    std::string out;
    // True when nothing has been written yet inside the current bracket, so the next key or
    // element gets no comma. One flag serves nested brackets without a stack, because close sets
    // it false: the enclosing bracket then holds at least the item just closed.
    bool first = true;
    void key(const char* name) {
        out += first ? "" : ", ";
        first = false;
        out += Inspect_json_string(name) + ": ";
    }
    void text(const char* name, const char* value) {
        key(name);
        out += Inspect_json_string(value);
    }
    void number(const char* name, float value) {
        key(name);
        out += Inspect_json_float(value);
    }
    void integer(const char* name, int value) {
        key(name);
        out += std::to_string(value);
    }
    // A null name is for the outermost object and for array elements, which have no key. With a
    // name, key must run before the bracket is added, as it settles the comma in the enclosing
    // object.
    void open(const char* name, char bracket) {
        if (name) key(name);
        out += bracket;
        first = true;
    }
    void close(char bracket) {
        out += bracket;
        first = false;
    }
    // Called before each array element to write the separating comma. For two stations the text
    // grows as "[", "{...}", ", ", "{...}": the first call finds first true and adds nothing, the
    // second finds it false after the close.
    void element() {
        out += first ? "" : ", ";
        first = true;
    }
};

// Writes one record as an unnamed object, so the caller must have called element first to get the
// comma between records.
void Inspect_feed_station(Inspect_feed_json& j, const StationRecord& r) {
    j.open(nullptr, '{');
    j.text("StationID", r.StationID);
    j.text("DateText", r.DateText);
    j.text("TimeText", r.TimeText);
    j.text("City", r.City);
    j.text("Neighborhood", r.Neighborhood);
    j.text("URL", r.URL);
    j.text("URLText", r.URLText);
    // Two tables again, as the text member WindDir is printed between the numbers.
    const std::pair<const char*, float> floats1[] = {{"Lon", r.Lon},
                                                     {"Lat", r.Lat},
                                                     {"DistanceDisp", r.DistanceDisp},
                                                     {"DistanceMiles", r.DistanceMiles},
                                                     {"TempDisp", r.TempDisp},
                                                     {"TempF", r.TempF},
                                                     {"DewpointDisp", r.DewpointDisp},
                                                     {"DewpointF", r.DewpointF},
                                                     {"HumidityDisp", r.HumidityDisp},
                                                     {"Humidity", r.Humidity}};
    for (const auto& [name, v] : floats1)
        j.number(name, v);
    j.text("WindDir", r.WindDir);
    const std::pair<const char*, float> floats2[] = {{"WindDirOctant", r.WindDirOctant},
                                                     {"WindDisp", r.WindDisp},
                                                     {"WindMPH", r.WindMPH},
                                                     {"WindGustDisp", r.WindGustDisp},
                                                     {"WindGustMPH", r.WindGustMPH},
                                                     {"PressureDisp", r.PressureDisp},
                                                     {"PressureIn", r.PressureIn},
                                                     {"PrecipRateDisp", r.PrecipRateDisp},
                                                     {"PrecipRate", r.PrecipRate},
                                                     {"WindChillDisp", r.WindChillDisp},
                                                     {"HeatIndexDisp", r.HeatIndexDisp},
                                                     {"TZOffset", r.TZOffset},
                                                     {"AgeHours", r.AgeHours}};
    for (const auto& [name, v] : floats2)
        j.number(name, v);
    j.close('}');
}

// Builds the whole object from the program's globals as the parse left them, so it must run after
// Process_metar_file. The result is printed as a value and does not affect the exit status.
void Inspect_feed_print(int result) {
    Inspect_feed_json j;
    j.open(nullptr, '{');
    j.integer("result", result);
    j.open("location", '{');
    j.text("City", City);
    j.text("State", State);
    j.text("Ctry", Ctry);
    j.number("Lat", Lat);
    j.number("Lon", Lon);
    j.text("TZName", TZName);
    j.text("International", International);
    j.text("Nexrad", Nexrad);
    j.text("Radregion", Radregion);
    j.close('}');
    j.open("current", '{');
    j.text("Cicon", Cicon);
    j.text("Cconds", Cconds);
    j.integer("Ciconno", Ciconno);
    j.close('}');
    const ClimateRecord& a = ClimateData;
    j.open("almanac", '{');
    j.number("RecordHigh", a.RecordHigh);
    j.number("RecordLow", a.RecordLow);
    j.number("AverageHigh", a.AverageHigh);
    j.number("AverageLow", a.AverageLow);
    j.integer("RecordHighYear", a.RecordHighYear);
    j.integer("RecordLowYear", a.RecordLowYear);
    j.text("MonthToDatePrecip", a.MonthToDatePrecip);
    j.text("YearToDatePrecip", a.YearToDatePrecip);
    j.close('}');
    j.open("forecast", '[');
    // Forecast slots are numbered from 1, so index 0 is not printed.
    for (int d = 1; d <= 5; d++) {
        j.element();
        j.open(nullptr, '{');
        j.text("Fday", Fday[d]);
        j.text("Fhi", Fhi[d]);
        j.text("Flo", Flo[d]);
        j.text("Ficon", Ficon[d]);
        j.text("Fconds", Fconds[d]);
        j.close('}');
    }
    j.close(']');
    j.integer("No_rows", No_rows);
    j.open("stations", '[');
    // Records also run from 1, up to and including No_rows. With no rows the loop is skipped and
    // the array is printed as "[]".
    for (int i = 1; i <= No_rows; i++) {
        j.element();
        Inspect_feed_station(j, MesoData[i]);
    }
    j.close(']');
    // Both sections bring their own leading comma, so they go in raw between the closed station
    // array and the final brace. The live section may commit a station choice or refresh the
    // display, so the parsed values above are copied out before it runs.
    j.out += Inspect_feed_live_sections();
    j.out += Inspect_feed_table_section();
    j.close('}');
    std::fwrite(j.out.data(), 1, j.out.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

// Runs in a fixed order: arguments, file check, interface, units, feed state, panels, parse,
// print. The panels have to exist before the parse so that it can fill them.
int Inspect_feed_command(int argc, char** argv) {
    if (Inspect_help_asked(argc, argv, Inspect_feed_usage)) return 0;
    Inspect_feed_options o;
    const std::string error = Inspect_feed_parse_args(argc, argv, o);
    if (!error.empty()) return Inspect_usage_error(error);
    // Checked before the interface starts, so an unreadable file is reported as a usage error. One
    // byte is read because opening alone does not prove that reading works. An empty file passes,
    // since reaching the end is not a read error.
    FILE* probe = std::fopen(o.file, "rb");
    // A folder opens but cannot be read.
    const bool readable = probe && (std::fgetc(probe), !std::ferror(probe));
    if (probe) std::fclose(probe);
    if (!readable) return Inspect_usage_error(std::string("feed: cannot read '") + o.file + "'");

    Inspect_start_ui();
    if (!Inspect_set_units(o.units, o.date_format, o.time_format))
        return Inspect_panel_error("feed", "the units dialog");
    SetNetworkOverride(0); // the tool reads one file: a found search location downloads nothing
    // Must precede the live preparation, which reads the date and time and would otherwise miss
    // the clock set by --now. That step then replaces the minute with the one from --minute.
    Inspect_feed_setup(o);
    if (!Inspect_feed_table_prepare()) return Inspect_panel_error("feed", "the table panel");
    if (!Inspect_feed_live_prepare()) return Inspect_panel_error("feed", "the live panels");
    // Taken after the setup so that it reflects the state just prepared; only the searching flag
    // is then changed, to follow --find.
    Conditions_request asked = Conditions_request_now();
    asked.searching = o.find;
    const int result = Process_metar_file(o.file, asked);
    // Reads controls and table cells from the loaded panels, so the interface is stopped only
    // afterwards.
    Inspect_feed_print(result);
    Inspect_stop_ui();
    return 0;
}
