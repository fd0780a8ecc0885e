// data.csv holds exactly one line, the latest readings: it is replaced
// through a temporary file, so a program reading it never sees half a line.
#include "live/csv.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/clock.h"
#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "core/settings_store.h"
#include "core/units.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/popup.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

int Csv_file_timer;            // minutes between writes; 0: off
char Create_csv_pathname[260]; // the chosen folder + "/data.csv"

namespace {

const char* const kCsvFileName = "data.csv";
// The file format's version, the line's first column.
constexpr double kCsvVersion = 1.01;

// Folder + "/data.csv"; false when that does not fit the path buffer (a
// shortened path would name another file).
bool Csv_set_path(const char* folder) {
    const int n = std::snprintf(Create_csv_pathname, sizeof Create_csv_pathname, "%s/%s", folder,
                                kCsvFileName);
    if (n >= 0 && n < static_cast<int>(sizeof Create_csv_pathname)) return true;
    Create_csv_pathname[0] = '\0';
    return false;
}

// Columns 2 to 7 from the record's own observation time, so that they always
// belong to the station whose values follow, in the file's fixed form
// whatever the screen shows. A record without a time gives -999 in all six.
void Csv_observation(const StationRecord& r, char (&date)[20], char (&time)[20]) {
    struct tm t;
    if (r.Observed != 0 && localtime_r(&r.Observed, &t) &&
        std::strftime(date, sizeof date, "%Y,%m,%d", &t) &&
        std::strftime(time, sizeof time, "%H,%M,%S", &t))
        return;
    std::snprintf(date, sizeof date, "-999,-999,-999");
    std::snprintf(time, sizeof time, "-999,-999,-999");
}

bool Csv_due() {
    return Csv_file_timer > 0 && Minute % Csv_file_timer == 0;
}

} // namespace

void Csv_menu(int, int, void*, int) {
    Csv_menu_callback();
    DisplayPanel(PanelCsv);
}

void Csv_menu_callback() {
    if (PanelCsv > 0) return;
    PanelCsv = LoadPanel(0, kPanelFile, PNL_CSV);
    if (PanelCsv <= 0) {
        PanelCsv = 0;
        return;
    }
    RecallPanelState(PanelCsv, Settings_file(), STATE_CSV);
    Get_csv_settings();
}

void Get_csv_settings() {
    // The start reads the dialog's settings without opening it.
    const Saved_view dialog{PanelCsv, STATE_CSV, PNL_CSV};
    Read_setting(dialog, CSV_INTERVAL, Csv_file_timer);
    char folder[260] = "";
    Read_setting(dialog, CSV_FOLDER, folder);
    if (folder[0] == '\0') {
        SetCtrlVal(PanelCsv, CSV_FOLDER, Directory_csv);
        Copy_text(folder, Directory_csv);
    }
    Csv_set_path(folder);
}

int Close_csv(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) Close_csv_callback();
    return 0;
}

void Close_csv_callback() {
    Get_csv_settings();
    SavePanelState(PanelCsv, Settings_file(), STATE_CSV);
    PanelCsv = DiscardPanel(PanelCsv);
}

int Browse_createcsv(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    std::string folder;
    if (DirSelectPopup(Tr("CSV data log", "Save text file to (file path directory)"), Directory_csv,
                       folder) <= 0)
        return 0;
    if (Csv_set_path(folder.c_str())) SetCtrlVal(PanelCsv, CSV_FOLDER, folder);
    return 0;
}

int Open_file(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT && Create_csv_pathname[0]) OpenDocument(Create_csv_pathname);
    return 0;
}

int Csv_help(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) OpenDocument(std::string(Maker_site) + "/Corvana+csv+File+Format");
    return 0;
}

std::string Csv_line(const StationRecord& r) {
    const int wind = Units_decimals(PARAM_WIND_SPEED), temp = Units_decimals(PARAM_TEMPERATURE);
    const int hum = Units_decimals(PARAM_HUMIDITY), baro = Units_decimals(PARAM_BAROMETER);
    const int rain = Units_decimals(PARAM_RAIN_RATE);
    const double none = kMissingValue;
    char date[20], time[20];
    Csv_observation(r, date, time);
    auto d = [](float v) { return static_cast<double>(v); };
    char line[1024];
    std::snprintf(line, sizeof line,
                  "%0.2f,%s,%s,"
                  "%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,"
                  "%i,"
                  "%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,"
                  "%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f,%0.*f",
                  kCsvVersion, date, time,                           // 1 to 7
                  wind, d(r.WindDisp), wind, d(r.WindGustDisp),      // 8, 9
                  0, 45.0 * d(r.WindDirOctant), 0, none,             // 10, 11
                  hum, d(r.HumidityDisp), 0, none,                   // 12, 13
                  temp, d(r.TempDisp), baro, d(r.PressureDisp),      // 14, 15
                  0, none, 0, none, rain, d(r.PrecipRateDisp),       // 16 to 18
                  Ciconno,                                           // 19
                  0, none, 0, none, 0, none, 0, none, 0, none,       // 20 to 24
                  0, none, 0, none, 0, none, 0, none,                // 25 to 28
                  temp, d(r.WindChillDisp), 0, none,                 // 29, 30
                  temp, d(r.HeatIndexDisp), temp, d(r.DewpointDisp), // 31, 32
                  0, none, 0, none, 0, none, 0, none, 0, none,       // 33 to 37
                  0, none, 0, none, 0, none, 0, none);               // 38 to 41
    return line;
}

void Create_csv_file() {
    if (!Csv_due() || Create_csv_pathname[0] == '\0') return;
    if (Live_station_no < 1 || Live_station_no > No_rows) return;
    WriteFileAtomically(Create_csv_pathname, Csv_line(MesoData[Live_station_no]));
}

void Register_csv_callbacks() {
    RegisterMenuCallback("Csv_menu", Csv_menu);
    RegisterCtrlCallback("Close_csv", Close_csv);
    RegisterCtrlCallback("Browse_createcsv", Browse_createcsv);
    RegisterCtrlCallback("Open_file", Open_file);
    RegisterCtrlCallback("Csv_help", Csv_help);
}

void Reset_csv_state() {
    Csv_file_timer = 0;
    Create_csv_pathname[0] = '\0';
}
