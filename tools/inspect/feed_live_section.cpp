// The "live" and "csv" sections of pelu-inspect feed: the live panel's texts
// for one station and the line data.csv gets for it, produced by the
// program's own display code on panels loaded off screen.
//
//   --station ID       the station to show (default: the one the program
//                      picks after a parse, the first record)
//   --minute M         the minute of the hour of the refresh (default 0)
//   --csv-interval N   the CSV file's interval in minutes (default: the CSV
//                      panel's own default)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/clock.h"
#include "core/folders.h"
#include "core/panels.h"
#include "feed/stations.h"
#include "live/csv.h"
#include "live/live_display.h"
#include "platform/os/system.h"
#include "platform/ui/ui.h"
#include "shell/startup.h"
#include "tools/inspect/inspect.h"

namespace {

std::string Inspect_live_station;
int Inspect_live_minute = 0;
int Inspect_live_interval = -1;  // -1: the panel's default
std::string Inspect_live_folder; // temporary folder data.csv is written to

std::string Inspect_live_bad(const char* option, const char* value, const char* expected) {
    return std::string("feed: bad ") + option + " '" + value + "' (expected " + expected + ")";
}

std::string Inspect_live_text(int control) {
    std::string text;
    GetCtrlVal(PanelLive, control, text);
    return text;
}

void Inspect_live_field(std::string& out, const char* name, int control, bool first = false) {
    out += (first ? "" : ", ") + Inspect_json_string(name) + ": " +
           Inspect_json_string(Inspect_live_text(control).c_str());
}

std::string Inspect_live_almanac() {
    std::string out = "{";
    Inspect_live_field(out, "RecordHigh", LIVE_RECORD_HIGH, true);
    Inspect_live_field(out, "RecordLow", LIVE_RECORD_LOW);
    Inspect_live_field(out, "AverageHigh", LIVE_AVERAGE_HIGH);
    Inspect_live_field(out, "AverageLow", LIVE_AVERAGE_LOW);
    Inspect_live_field(out, "RecordHighYear", LIVE_RECORD_HIGH_YEAR);
    Inspect_live_field(out, "RecordLowYear", LIVE_RECORD_LOW_YEAR);
    Inspect_live_field(out, "MonthToDatePrecip", LIVE_MONTH_PRECIP);
    Inspect_live_field(out, "YearToDatePrecip", LIVE_YEAR_PRECIP);
    return out + "}";
}

std::string Inspect_live_station_list() {
    std::string out = "[";
    int count = 0;
    GetNumListItems(PanelLive, LIVE_STATION_LIST, count);
    for (int i = 0; i < count; i++) {
        std::string label;
        GetLabelFromIndex(PanelLive, LIVE_STATION_LIST, i, label);
        out += (i ? ", " : "") + Inspect_json_string(label.c_str());
    }
    return out + "]";
}

std::string Inspect_live_object() {
    std::string out = "{";
    Inspect_live_field(out, "location", LIVE_LOCATION, true);
    const std::pair<const char*, int> fields[] = {{"temperature", LIVE_TEMPERATURE},
                                                  {"humidity", LIVE_HUMIDITY},
                                                  {"dewpoint", LIVE_DEWPOINT},
                                                  {"pressure", LIVE_PRESSURE},
                                                  {"rain_rate", LIVE_RAIN_RATE},
                                                  {"wind", LIVE_WIND},
                                                  {"gust", LIVE_GUST},
                                                  {"chill_heat_label", LIVE_CHILL_HEAT_LABEL},
                                                  {"chill_heat", LIVE_CHILL_HEAT},
                                                  {"updated", LIVE_UPDATED},
                                                  {"wind_dir", LIVE_WIND_DIR}};
    for (const auto& [name, control] : fields)
        Inspect_live_field(out, name, control);
    out += ", \"almanac\": " + Inspect_live_almanac();
    out += ", \"station_list\": " + Inspect_live_station_list();
    return out + "}";
}

// Chooses the station as the user does, in the station list; false when
// the feed has no such station.
bool Inspect_live_choose_station() {
    for (int i = 1; i <= No_rows; i++) {
        if (Inspect_live_station != MesoData[i].StationID) continue;
        SetCtrlVal(PanelLive, LIVE_STATION_LIST, i);
        CallCtrlCallback(PanelLive, LIVE_STATION_LIST, EVENT_COMMIT, 0, 0);
        return true;
    }
    return false;
}

std::string Inspect_live_csv_line() {
    std::string line;
    FILE* f = std::fopen(Create_csv_pathname, "rb");
    if (!f) return "null";
    char buffer[2048];
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    buffer[n] = '\0';
    return Inspect_json_string(buffer);
}

} // namespace

bool Inspect_feed_live_takes_value(const char* option) {
    for (const char* o : {"--station", "--minute", "--csv-interval"})
        if (std::strcmp(option, o) == 0) return true;
    return false;
}

// Reads one of the live options; false when `option` is not one of them.
bool Inspect_feed_live_option(const char* option, const char* value, std::string& error) {
    if (std::strcmp(option, "--station") == 0) {
        Inspect_live_station = value;
        error = *value ? "" : Inspect_live_bad(option, value, "a station identifier");
    } else if (std::strcmp(option, "--minute") == 0) {
        const bool ok = Inspect_parse_int(value, 0, 59, Inspect_live_minute);
        error = ok ? "" : Inspect_live_bad(option, value, "a minute from 0 to 59");
    } else if (std::strcmp(option, "--csv-interval") == 0) {
        const bool ok = Inspect_parse_int(value, 0, 60, Inspect_live_interval);
        error = ok ? "" : Inspect_live_bad(option, value, "minutes from 0 to 60");
    } else {
        return false;
    }
    return true;
}

// Before the parse: the live and CSV panels off screen, the clock's date with
// the chosen minute, and data.csv in a temporary folder.
bool Inspect_feed_live_prepare() {
    PanelLive = LoadPanel(0, kPanelFile, PNL_LIVE);
    PanelCsv = LoadPanel(0, kPanelFile, PNL_CSV);
    if (PanelLive <= 0 || PanelCsv <= 0) return false;
    Read_date_and_time();
    Minute = Inspect_live_minute;
    Inspect_live_folder = Inspect_temp_folder();
    if (Inspect_live_folder.empty()) return false;
    SetCtrlVal(PanelCsv, CSV_FOLDER, Inspect_live_folder);
    if (Inspect_live_interval >= 0) SetCtrlVal(PanelCsv, CSV_INTERVAL, Inspect_live_interval);
    Get_csv_settings();
    Set_temperature_gauge_range();
    return true;
}

// After the parse: ", "live": {...}, "csv": "..."" (null for a station the
// feed does not hold, or a minute the interval does not write at).
std::string Inspect_feed_live_sections() {
    std::string out;
    std::remove(Create_csv_pathname);
    if (Inspect_live_station.empty()) {
        Update_live_display(); // the next refresh, with the station the parse left live
    } else if (!Inspect_live_choose_station()) {
        std::fprintf(stderr, "pelu-inspect: feed: no station '%s' in the feed\n",
                     Inspect_live_station.c_str());
        out = ", \"live\": null, \"csv\": null";
    }
    if (out.empty())
        out = ", \"live\": " + Inspect_live_object() + ", \"csv\": " + Inspect_live_csv_line();
    std::error_code ignored;
    std::filesystem::remove_all(Inspect_live_folder, ignored);
    return out;
}
