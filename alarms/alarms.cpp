// Threshold alarms: the alarm panel's rows, the evaluation against the
// stations of the last feed, and the sounds of alarms and advisory levels.
#include "alarms/alarms.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "core/clock.h"
#include "core/folders.h"
#include "core/hooks.h"
#include "core/live_station.h"
#include "core/panels.h"
#include "core/settings_store.h"
#include "core/units.h"
#include "feed/stations.h"
#include "platform/os/sound.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/popup.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

int Alarm_parameter[kAlarmRows + 1];          // parameter of each row, 0 off
int Alarm_station[kAlarmRows + 1];            // 0 live station only, else every station
float Alarm_min_value[kAlarmRows + 1];        // lower limits, user's units
float Alarm_max_value[kAlarmRows + 1];        // upper limits, user's units
char Alarm_soundfile[kAlarmRows + 1][260];    // sound of each alarm row
int Alarm_on[kWarningRows + 1];               // advisory level sounds switched on
char Alarm_wsoundfile[kWarningRows + 1][260]; // sound of each advisory level
int Alarm_timer;                              // minutes between checks; 0 only once
int Alarm_flag;                               // 1 while a row is in alarm
char Alarm_message[200];                      // "No Alarms" or the names in alarm
int Last_alarm_flag;                          // Alarm_flag after the previous evaluation
float AlarmData[kAlarmParams][201];           // station values by parameter and station

namespace {

int Alarm_checked_once;     // 1 once Alarm_update_when_due ran in this run
int Last_alarm_minute = -1; // Minute of its last check

// The controls of each row, by row number (element 0 unused).
constexpr int Alarm_parameter_display[kAlarmRows + 1] = {0,
                                                         ALARM_PARAM_1,
                                                         ALARM_PARAM_2,
                                                         ALARM_PARAM_3,
                                                         ALARM_PARAM_4,
                                                         ALARM_PARAM_5,
                                                         ALARM_PARAM_6,
                                                         ALARM_PARAM_7,
                                                         ALARM_PARAM_8};
constexpr int Alarm_station_display[kAlarmRows + 1] = {0,
                                                       ALARM_STATION_1,
                                                       ALARM_STATION_2,
                                                       ALARM_STATION_3,
                                                       ALARM_STATION_4,
                                                       ALARM_STATION_5,
                                                       ALARM_STATION_6,
                                                       ALARM_STATION_7,
                                                       ALARM_STATION_8};
constexpr int Alarm_min_display[kAlarmRows + 1] = {0,           ALARM_MIN_1, ALARM_MIN_2,
                                                   ALARM_MIN_3, ALARM_MIN_4, ALARM_MIN_5,
                                                   ALARM_MIN_6, ALARM_MIN_7, ALARM_MIN_8};
constexpr int Alarm_max_display[kAlarmRows + 1] = {0,           ALARM_MAX_1, ALARM_MAX_2,
                                                   ALARM_MAX_3, ALARM_MAX_4, ALARM_MAX_5,
                                                   ALARM_MAX_6, ALARM_MAX_7, ALARM_MAX_8};
constexpr int Alarm_soundfile_display[kAlarmRows + 1] = {0,
                                                         ALARM_SOUND_1,
                                                         ALARM_SOUND_2,
                                                         ALARM_SOUND_3,
                                                         ALARM_SOUND_4,
                                                         ALARM_SOUND_5,
                                                         ALARM_SOUND_6,
                                                         ALARM_SOUND_7,
                                                         ALARM_SOUND_8};
constexpr int Alarm_browse_display[kAlarmRows + 1] = {0,
                                                      ALARM_BROWSE_1,
                                                      ALARM_BROWSE_2,
                                                      ALARM_BROWSE_3,
                                                      ALARM_BROWSE_4,
                                                      ALARM_BROWSE_5,
                                                      ALARM_BROWSE_6,
                                                      ALARM_BROWSE_7,
                                                      ALARM_BROWSE_8};
constexpr int Alarm_alarm_display[kAlarmRows + 1] = {0,           ALARM_LED_1, ALARM_LED_2,
                                                     ALARM_LED_3, ALARM_LED_4, ALARM_LED_5,
                                                     ALARM_LED_6, ALARM_LED_7, ALARM_LED_8};
constexpr int Alarm_on_display[kWarningRows + 1] = {0, ALARM_W_ON_1, ALARM_W_ON_2, ALARM_W_ON_3,
                                                    ALARM_W_ON_4};
constexpr int Alarm_wsoundfile_display[kWarningRows + 1] = {0, ALARM_W_SOUND_1, ALARM_W_SOUND_2,
                                                            ALARM_W_SOUND_3, ALARM_W_SOUND_4};
constexpr int Alarm_wbrowse_display[kWarningRows + 1] = {0, ALARM_W_BROWSE_1, ALARM_W_BROWSE_2,
                                                         ALARM_W_BROWSE_3, ALARM_W_BROWSE_4};
constexpr int Alarm_test_display[kWarningRows + 1] = {0, ALARM_W_TEST_1, ALARM_W_TEST_2,
                                                      ALARM_W_TEST_3, ALARM_W_TEST_4};

// Wind chill and heat index: whether each applies to a station at the last
// snapshot (a station has one or the other, never both).
bool Alarm_applies[2][201];

// Which rows were in alarm at the last evaluation: their lamps, when the
// alarm view is built after it.
bool Alarm_row_lit[kAlarmRows + 1];

// One alarm setting: from the alarm view once it is built, else as the view
// saved it (the view is built the first time it is shown).
template <typename T> void Alarm_read(int control, T& value) {
    Read_setting(Saved_view{PanelAlarm, STATE_ALARM, PNL_ALARM}, control, value);
}

void Alarm_show_lamps() {
    for (int row = 1; row <= kAlarmRows; ++row)
        SetCtrlVal(PanelAlarm, Alarm_alarm_display[row], Alarm_row_lit[row] ? 1 : 0);
}

// The name of a quantity an alarm row offers, in the reader's language.
std::string Alarm_quantity(int param) {
    return Tr_text("Alarms", Param_list[param].Full_name);
}

// Below this wind chill (°F) a station has a wind chill, else a heat index,
// as the live display decides.
constexpr float kWindChillLimit = 65.0f;

std::string Alarm_default_sound() {
    return std::string(Directory_name) + "/sounds/chirp.wav";
}

std::string Alarm_sounds_folder() {
    return std::string(Directory_name) + "/sounds";
}

// The row whose control raised an event, or 0.
template <size_t N> int Alarm_row_of(const int (&controls)[N], int control) {
    for (size_t i = 1; i < N; ++i)
        if (controls[i] == control) return static_cast<int>(i);
    return 0;
}

bool Alarm_is_wave(const char* path) {
    std::string lower = path;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(".wav") != std::string::npos;
}

// Reads a sound box; an empty one gets the default sound, written back.
void Alarm_read_sound(int control, char (&sound)[260]) {
    Alarm_read(control, sound);
    if (sound[0]) return;
    Copy_text(sound, Alarm_default_sound());
    SetCtrlVal(PanelAlarm, control, sound);
}

float Alarm_field(const StationRecord& r, int param) {
    switch (param) {
    case PARAM_WIND_SPEED:
        return r.WindDisp;
    case PARAM_WIND_GUST:
        return r.WindGustDisp;
    case PARAM_HUMIDITY:
        return r.HumidityDisp;
    case PARAM_TEMPERATURE:
        return r.TempDisp;
    case PARAM_BAROMETER:
        return r.PressureDisp;
    case PARAM_RAIN_RATE:
        return r.PrecipRateDisp;
    case PARAM_DEWPOINT:
        return r.DewpointDisp;
    default:
        return 0;
    }
}

// Each station's own wind chill or heat index, from its own values with the
// live display's formulas and rule; a value that cannot be computed is the
// missing mark (and raises the alarm, as any missing value does).
void Alarm_snapshot_derived(int s, const StationRecord& r) {
    float chill = kMissingValue, heat = kMissingValue;
    bool has_chill = true, has_heat = true; // unknown without a temperature
    if (r.TempF > kMissingValue) {
        const bool wind_known = r.WindMPH >= 0;
        const float chill_f = wind_known ? Calc_windchill(s, r.TempF, r.WindMPH) : r.TempF;
        has_chill = chill_f < kWindChillLimit;
        has_heat = !has_chill;
        if (has_chill && wind_known) chill = Units_convert(PARAM_TEMPERATURE, chill_f);
        if (has_heat && r.Humidity > kMissingValue)
            heat = Units_convert(PARAM_TEMPERATURE, HeatStressCalc(s, r.TempF, r.HumidityDisp));
    }
    AlarmData[PARAM_WIND_CHILL][s] = chill;
    AlarmData[PARAM_HEAT_INDEX][s] = heat;
    Alarm_applies[0][s] = has_chill;
    Alarm_applies[1][s] = has_heat;
}

void Alarm_snapshot() {
    for (int s = 1; s <= No_rows && s <= kMaxStations; ++s) {
        const StationRecord& r = MesoData[s];
        for (int p = PARAM_WIND_SPEED; p <= PARAM_DEWPOINT; ++p)
            AlarmData[p][s] = Alarm_field(r, p);
        Alarm_snapshot_derived(s, r);
    }
}

bool Alarm_tested(int param, int s) {
    if (param == PARAM_WIND_CHILL) return Alarm_applies[0][s];
    if (param == PARAM_HEAT_INDEX) return Alarm_applies[1][s];
    return true;
}

// Both limits belong to the allowed range; a value that is not a number, or
// the missing mark below any lower limit, is in alarm.
bool Alarm_out_of_range(int row, float v) {
    return std::isnan(v) || Alarm_min_value[row] > v || v > Alarm_max_value[row];
}

// A row in alarm lights its lamp, is named once and plays its sound once per
// evaluation, however many stations are in alarm.
void Alarm_check_row(int row, std::string& names) {
    Alarm_row_lit[row] = false;
    const int param = Alarm_parameter[row];
    if (param < PARAM_WIND_SPEED || param > PARAM_HEAT_INDEX) return;
    bool in_alarm = false;
    for (int s = 1; s <= No_rows && s <= kMaxStations && !in_alarm; ++s) {
        if (Alarm_station[row] == 0 && s != Live_station_no) continue;
        if (Alarm_tested(param, s) && Alarm_out_of_range(row, AlarmData[param][s])) in_alarm = true;
    }
    if (!in_alarm) return;
    Alarm_row_lit[row] = true;
    names += (names.empty() ? "" : ", ") + Alarm_quantity(param);
    Alarm_flag = 1;
    if (Alarm_soundfile[row][0]) Alarm_play_file(Alarm_soundfile[row]);
}

void Alarm_show_result() {
    SetCtrlVal(PanelStatus, STATUS_ALARM_TEXT, Alarm_message);
    if (PanelBalloon) SetCtrlVal(PanelBalloon, BALLOON_ALARM, Alarm_message);
    DisplayImageFile(PanelStatus, STATUS_ALARM_PICTURE,
                     std::string(Directory_name) + "/icons/" +
                         (Alarm_flag ? "alert_red.ico" : "alert_gray.ico"));
    //: The alarm indicator's name for screen readers
    SetCtrlAttribute(PanelStatus, STATUS_ALARM_PICTURE, CtrlAttr::AccessibleName,
                     Alarm_flag ? Tr("Status strip", "Alarm on") : Tr("Status strip", "No alarm"));
}

// A file chosen in the sounds folder for one row's sound box.
bool Alarm_browse(int control, char (&sound)[260]) {
    std::string path;
    //: The title of the dialog that chooses an alarm's sound
    if (FileSelectPopup(Tr("Alarms", "wav file"), Alarm_sounds_folder(), "*.wav", path) != 1)
        return false;
    Copy_text(sound, path);
    SetCtrlVal(PanelAlarm, control, sound);
    return true;
}

} // namespace

void Initialize_alarm_panel() {
    for (int row = 1; row <= kAlarmRows; ++row) {
        const int ring = Alarm_parameter_display[row];
        int value = 0;
        GetCtrlVal(PanelAlarm, ring, value);
        ClearListCtrl(PanelAlarm, ring);
        // "Off" is the panel file's item of the ring, translated in its context;
        // the quantities follow.
        InsertListItem(PanelAlarm, ring, -1, Tr("ALARM", "Off"), 0);
        for (int p = PARAM_WIND_SPEED; p <= PARAM_HEAT_INDEX; ++p)
            InsertListItem(PanelAlarm, ring, -1, Alarm_quantity(p), p);
        SetCtrlVal(PanelAlarm, ring, value);
    }
    Alarm_show_lamps();
    // The status strip's alarm indicator shows its state from the start.
    if (!Alarm_message[0]) Copy_text(Alarm_message, Tr("Alarms", "No Alarms"));
    Alarm_show_result();
}

void Get_alarm_settings() {
    for (int row = 1; row <= kAlarmRows; ++row) {
        Alarm_read(Alarm_parameter_display[row], Alarm_parameter[row]);
        Alarm_read(Alarm_station_display[row], Alarm_station[row]);
        Alarm_read_sound(Alarm_soundfile_display[row], Alarm_soundfile[row]);
        Alarm_read(Alarm_min_display[row], Alarm_min_value[row]);
        Alarm_read(Alarm_max_display[row], Alarm_max_value[row]);
    }
    for (int j = 1; j <= kWarningRows; ++j) {
        Alarm_read(Alarm_on_display[j], Alarm_on[j]);
        Alarm_read_sound(Alarm_wsoundfile_display[j], Alarm_wsoundfile[j]);
    }
    Alarm_read(ALARM_TIMER, Alarm_timer);
}

void Alarm_update() {
    Alarm_snapshot();
    Alarm_flag = 0;
    std::string names;
    for (int row = 1; row <= kAlarmRows; ++row)
        Alarm_check_row(row, names);
    Alarm_show_lamps();
    //: %1 names the quantities in alarm ("Temperature, Humidity")
    Copy_text(Alarm_message, Alarm_flag ? Fill_in(Tr("Alarms", "Alarms: %1"), {names})
                                        : Tr("Alarms", "No Alarms"));
    Alarm_show_result();
    if (Alarm_flag == Last_alarm_flag) return;
    Tray_flag = 1;
    if (Alarm_flag) Hooks.Notify_alert(Alarm_message);
    Last_alarm_flag = Alarm_flag;
}

// A bare name ("bell.wav") is one of the program's sounds.
void Alarm_play_file(const char* path) {
    if (!path[0]) return;
    const std::string file = path[0] == '/' ? path : Alarm_sounds_folder() + "/" + path;
    if (Alarm_is_wave(path))
        CVI_PlaySound(file);
    else
        OpenDocument(file);
}

void Alarm_update_when_due() {
    const bool due = Alarm_timer != 0 && Minute != Last_alarm_minute && Minute % Alarm_timer == 0;
    if (!due && Alarm_checked_once) return;
    Alarm_checked_once = 1;
    Last_alarm_minute = Minute;
    Alarm_update();
}

void Play_warning(int level) {
    if (level < 1 || level > kWarningRows) return;
    if (!Alarm_on[level] || !Alarm_wsoundfile[level][0]) return;
    Alarm_play_file(Alarm_wsoundfile[level]);
}

int Alarm_callback(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Get_alarm_settings();
    Alarm_update();
    return 0;
}

int Alarm_timer_callback(int panel, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    GetCtrlVal(panel, control, Alarm_timer);
    return 0;
}

int Browse_sound(int, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    const int row = Alarm_row_of(Alarm_browse_display, control);
    if (row) Alarm_browse(Alarm_soundfile_display[row], Alarm_soundfile[row]);
    return 0;
}

int Wbrowse_alarm(int, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    const int j = Alarm_row_of(Alarm_wbrowse_display, control);
    if (j) Alarm_browse(Alarm_wsoundfile_display[j], Alarm_wsoundfile[j]);
    return 0;
}

// The path keeps its case: file names on Linux are case-sensitive.
int Test_alarm(int, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    const int j = Alarm_row_of(Alarm_test_display, control);
    if (!j) return 0;
    GetCtrlVal(PanelAlarm, Alarm_wsoundfile_display[j], Alarm_wsoundfile[j]);
    Alarm_play_file(Alarm_wsoundfile[j]);
    return 0;
}

int Alarm_panel(int panel, int control, int event, void*, int, int) {
    if (event != EVENT_LEFT_CLICK) return 0;
    int value = 0;
    GetCtrlVal(panel, control, value);
    SetCtrlVal(panel, control, value == 0 ? 1 : 0);
    Hooks.Switch_view(20);
    return 0;
}

void Register_alarm_callbacks() {
    RegisterCtrlCallback("Alarm_callback", Alarm_callback);
    RegisterCtrlCallback("Alarm_timer_callback", Alarm_timer_callback);
    RegisterCtrlCallback("Browse_sound", Browse_sound);
    RegisterCtrlCallback("Wbrowse_alarm", Wbrowse_alarm);
    RegisterCtrlCallback("Test_alarm", Test_alarm);
    RegisterCtrlCallback("Alarm_panel", Alarm_panel);
}

void Reset_alarm_state() {
    for (int row = 0; row <= kAlarmRows; ++row) {
        Alarm_parameter[row] = Alarm_station[row] = 0;
        Alarm_min_value[row] = Alarm_max_value[row] = 0;
        Alarm_soundfile[row][0] = '\0';
    }
    for (bool& lit : Alarm_row_lit)
        lit = false;
    for (int j = 0; j <= kWarningRows; ++j) {
        Alarm_on[j] = 0;
        Alarm_wsoundfile[j][0] = '\0';
    }
    Alarm_timer = Alarm_flag = Last_alarm_flag = 0;
    Alarm_checked_once = 0;
    Last_alarm_minute = -1;
    Alarm_message[0] = '\0';
    for (auto& row : AlarmData)
        for (float& v : row)
            v = 0;
}
