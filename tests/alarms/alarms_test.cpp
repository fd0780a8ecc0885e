// Threshold alarms over a few station records set by hand: the limits, the
// names in the message, the sounds, the tray flash request, the repeat rule
// of the live update, and each station's own wind chill or heat index.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "alarms/alarms.h"
#include "core/clock.h"
#include "core/folders.h"
#include "core/panels.h"
#include "core/settings_store.h"
#include "core/units.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "live/csv.h"
#include "live/live_display.h"
#include "platform/os/sound.h"
#include "platform/os/system.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/tray.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/notify.h"
#include "shell/reset_state.h"
#include "shell/startup.h"
#include "shell/tray_image.h"
#include "shell/views.h"
#include "tests/common/test_env.h"

namespace {

std::vector<std::string> g_opened, g_played, g_notes;
bool Record_open(const std::string& target) {
    g_opened.push_back(target);
    return true;
}
// Every sound ends at once, so each call may start one.
bool Record_play(const std::string& path, void (*finished)()) {
    g_played.push_back(path);
    finished();
    return true;
}
void Record_note(const std::string&, const std::string& text) {
    g_notes.push_back(text);
}
int Ignore_tray(int, int, int) {
    return 0;
}

const int kParamRing[] = {0, ALARM_PARAM_1, ALARM_PARAM_2, ALARM_PARAM_3};
const int kStationRing[] = {0, ALARM_STATION_1, ALARM_STATION_2, ALARM_STATION_3};
const int kMin[] = {0, ALARM_MIN_1, ALARM_MIN_2, ALARM_MIN_3};
const int kMax[] = {0, ALARM_MAX_1, ALARM_MAX_2, ALARM_MAX_3};
const int kSound[] = {0, ALARM_SOUND_1, ALARM_SOUND_2, ALARM_SOUND_3};
const int kLed[] = {0, ALARM_LED_1, ALARM_LED_2, ALARM_LED_3};

struct Row {
    int param = 0, every = 0;
    double min = 0, max = 100;
    std::string sound = "/s/chirp.wav";
};

class AlarmTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        Register_all_callbacks();
        Reset_alarm_state();
        Reset_live_state();
        Reset_units_state();
        Reset_sound_state();
        Reset_tray_image_state();
        PanelMenu = LoadPanel(0, kPanelFile, PNL_MENU);
        PanelStatus = LoadPanel(PanelMenu, kPanelFile, PNL_STATUS);
        PanelAlarm = LoadPanel(PanelMenu, kPanelFile, PNL_ALARM);
        ASSERT_GT(PanelAlarm, 0);
        Initialize_alarm_panel();
        InstallSysTrayIcon("", "", Ignore_tray, TrayIconHandle2);
        SetDocumentOpener(Record_open);
        SetSoundPlayer(Record_play);
        SetTrayMessageHook(Record_note);
        g_opened.clear(), g_played.clear(), g_notes.clear();
        // Three stations; the first is the live one.
        No_rows = 3;
        Live_station_no = 1;
        const float temps[] = {0, 60, 59.9f, kMissingValue};
        for (int s = 1; s <= 3; ++s) {
            StationRecord& r = MesoData[s];
            r = StationRecord{};
            std::snprintf(r.StationID, sizeof r.StationID, "S%d", s);
            r.TempF = r.TempDisp = temps[s];
            r.Humidity = r.HumidityDisp = 50;
            r.WindMPH = r.WindDisp = 5;
        }
    }
    void TearDown() override {
        SetDocumentOpener(nullptr);
        SetSoundPlayer(nullptr);
        SetTrayMessageHook(nullptr);
        Reset_sound_state();
        Reset_alarm_state();
        Reset_live_state();
        Reset_units_state();
        Reset_tray_image_state();
        No_rows = 0;
        PeluTest::TearDown();
    }
    // Sets rows 1 to 3 as the user does (the rest off) and commits a change.
    static void Set_rows(const std::vector<Row>& rows) {
        for (int i = 1; i <= 3; ++i) {
            const Row r = i <= static_cast<int>(rows.size()) ? rows[i - 1] : Row{};
            SetCtrlVal(PanelAlarm, kParamRing[i], r.param);
            SetCtrlVal(PanelAlarm, kStationRing[i], r.every);
            SetCtrlVal(PanelAlarm, kMin[i], r.min);
            SetCtrlVal(PanelAlarm, kMax[i], r.max);
            SetCtrlVal(PanelAlarm, kSound[i], r.sound);
        }
        CallCtrlCallback(PanelAlarm, ALARM_PARAM_1, EVENT_COMMIT, 0, 0);
    }
    static int Led(int row) {
        int on = 0;
        GetCtrlVal(PanelAlarm, kLed[row], on);
        return on;
    }
};

struct Alarm_case {
    const char* what;
    std::vector<Row> rows;
    const char* message;
    std::vector<int> leds; // rows 1 to 3
};

TEST_F(AlarmTest, EvaluationTable) {
    const int T = PARAM_TEMPERATURE;
    const Alarm_case cases[] = {
        {"a value equal to a limit is no alarm", {{T, 0, 60, 80}}, "No Alarms", {0, 0, 0}},
        {"0.1 below the lower limit is", {{T, 0, 60.1, 80}}, "Alarms: Temperature", {1, 0, 0}},
        {"above the upper limit is", {{T, 0, 0, 59.9}}, "Alarms: Temperature", {1, 0, 0}},
        {"a missing value raises", {{T, 1, -50, 200}}, "Alarms: Temperature", {1, 0, 0}},
        {"two rows on one quantity name it twice",
         {{T, 1, 70, 80}, {T, 1, 65, 90}},
         "Alarms: Temperature, Temperature",
         {1, 1, 0}},
        {"three stations name it once", {{T, 1, 1000, 2000}}, "Alarms: Temperature", {1, 0, 0}},
        {"only the live station counts", {{T, 0, 59.95, 200}}, "No Alarms", {0, 0, 0}},
        {"every station counts", {{T, 1, 59.95, 200}}, "Alarms: Temperature", {1, 0, 0}},
        {"an Off row stays dark",
         {{0, 1, 1000, 2000}, {PARAM_HUMIDITY, 1, 0, 40}},
         "Alarms: Humidity",
         {0, 1, 0}},
    };
    for (const Alarm_case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_rows(c.rows);
        EXPECT_STREQ(Alarm_message, c.message);
        EXPECT_EQ(Alarm_flag, std::strcmp(c.message, "No Alarms") != 0);
        EXPECT_EQ((std::vector<int>{Led(1), Led(2), Led(3)}), c.leds);
        std::string status, picture;
        GetCtrlVal(PanelStatus, STATUS_ALARM_TEXT, status);
        GetImageFile(PanelStatus, STATUS_ALARM_PICTURE, picture);
        EXPECT_EQ(status, c.message);
        EXPECT_NE(picture.find(Alarm_flag ? "alert_red.ico" : "alert_gray.ico"), std::string::npos);
    }
}

// A row in alarm plays its sound once per evaluation, however many
// stations are in alarm; a file that is not a ".wav" is opened instead.
TEST_F(AlarmTest, SoundsOfTheRowsInAlarm) {
    Set_rows({{PARAM_TEMPERATURE, 1, 1000, 2000, "/s/Alarm.WAV"},
              {PARAM_HUMIDITY, 1, 1000, 2000, "/s/alarm.mp3"},
              {PARAM_WIND_SPEED, 1, 0, 100, "/s/quiet.wav"}});
    EXPECT_EQ(g_played, std::vector<std::string>{"/s/Alarm.WAV"});
    EXPECT_EQ(g_opened, std::vector<std::string>{"/s/alarm.mp3"});
    Alarm_update();
    EXPECT_EQ(g_opened.size(), 2u) << "opened again on every evaluation in alarm";
}

TEST_F(AlarmTest, EveryChangeAsksTheTrayToFlashAndOnlyAStartNotifies) {
    Set_rows({{PARAM_TEMPERATURE, 1, 1000, 2000}});
    EXPECT_EQ(Tray_flag, 1);
    Tray_flag = 0;
    Alarm_update();
    EXPECT_EQ(Tray_flag, 0) << "still in alarm: no change";
    Set_rows({});
    EXPECT_EQ(Tray_flag, 1) << "clearing is a change too";
    EXPECT_EQ(g_notes, std::vector<std::string>{"Alarms: Temperature"});
}

TEST_F(AlarmTest, EmptySoundBoxesGetTheDefaultSound) {
    Set_rows({{PARAM_TEMPERATURE, 1, 0, 100, ""}});
    const std::string chirp = std::string(Directory_name) + "/sounds/chirp.wav";
    EXPECT_EQ(Alarm_soundfile[1], chirp);
    EXPECT_EQ(Alarm_wsoundfile[4], chirp);
    std::string box;
    GetCtrlVal(PanelAlarm, ALARM_SOUND_1, box);
    EXPECT_EQ(box, chirp);
}

// The tested path keeps its case; ".wav" is known in any case.
TEST_F(AlarmTest, TestAndBrowseKeepThePathAsWritten) {
    SetCtrlVal(PanelAlarm, ALARM_W_SOUND_2, "/home/u/Sounds/Alarm.WAV");
    CallCtrlCallback(PanelAlarm, ALARM_W_TEST_2, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(g_played, std::vector<std::string>{"/home/u/Sounds/Alarm.WAV"});
    EXPECT_STREQ(Alarm_wsoundfile[2], "/home/u/Sounds/Alarm.WAV");
    SetCtrlVal(PanelAlarm, ALARM_W_SOUND_3, "/home/u/Storm.ogg");
    CallCtrlCallback(PanelAlarm, ALARM_W_TEST_3, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(g_opened, std::vector<std::string>{"/home/u/Storm.ogg"});
    // A bare name is one of the program's sounds.
    SetCtrlVal(PanelAlarm, ALARM_W_SOUND_1, "bell.wav");
    CallCtrlCallback(PanelAlarm, ALARM_W_TEST_1, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(g_played.back(), std::string(Directory_name) + "/sounds/bell.wav");

    popups.selection_answers = {"/home/u/Sounds/Bell.wav", "/home/u/Horn.wav"};
    CallCtrlCallback(PanelAlarm, ALARM_BROWSE_3, EVENT_COMMIT, 0, 0);
    CallCtrlCallback(PanelAlarm, ALARM_W_BROWSE_4, EVENT_COMMIT, 0, 0);
    EXPECT_STREQ(Alarm_soundfile[3], "/home/u/Sounds/Bell.wav");
    EXPECT_STREQ(Alarm_wsoundfile[4], "/home/u/Horn.wav");
    std::string box;
    GetCtrlVal(PanelAlarm, ALARM_SOUND_3, box);
    EXPECT_EQ(box, "/home/u/Sounds/Bell.wav");
}

TEST_F(AlarmTest, AdvisorySoundsPlayOnlyWhenSwitchedOn) {
    SetCtrlVal(PanelAlarm, ALARM_W_SOUND_3, "/s/amber.wav");
    SetCtrlVal(PanelAlarm, ALARM_W_ON_3, 0);
    Get_alarm_settings();
    Play_warning(3);
    EXPECT_TRUE(g_played.empty());
    SetCtrlVal(PanelAlarm, ALARM_W_ON_3, 1);
    Get_alarm_settings();
    Play_warning(3);
    Play_warning(0);
    EXPECT_EQ(g_played, std::vector<std::string>{"/s/amber.wav"});
}

// The live update checks the alarms at its first refresh, then on the
// minutes of the repeat interval, once per minute.
TEST_F(AlarmTest, RepeatRuleOfTheLiveUpdate) {
    PanelLive = LoadPanel(PanelMenu, kPanelFile, PNL_LIVE);
    Set_rows({{PARAM_TEMPERATURE, 1, 1000, 2000, "/s/doc.txt"}});
    struct Step {
        int timer, minute;
        bool checked;
    } steps[] = {{0, 1, true},  {0, 2, false},  {5, 7, false},
                 {5, 10, true}, {5, 10, false}, {5, 15, true}};
    for (const Step& s : steps) {
        g_opened.clear();
        SetCtrlVal(PanelAlarm, ALARM_TIMER, s.timer);
        CallCtrlCallback(PanelAlarm, ALARM_TIMER, EVENT_COMMIT, 0, 0);
        Minute = s.minute;
        Update_live_display();
        EXPECT_EQ(g_opened.size(), s.checked ? 1u : 0u) << s.timer << " " << s.minute;
    }
}

// Each station has its own wind chill (below 65 °F) or heat index, in the
// user's unit; the one that does not apply to a station is not tested, and
// nothing left in a record's slot by the live display is read.
TEST_F(AlarmTest, WindChillAndHeatIndexOfEachStation) {
    MesoData[1].TempF = MesoData[1].TempDisp = 30;
    MesoData[1].WindMPH = MesoData[1].WindDisp = 10;
    MesoData[1].HeatIndexDisp = 500; // a stale slot
    MesoData[2].TempF = MesoData[2].TempDisp = 90;
    MesoData[2].Humidity = MesoData[2].HumidityDisp = 60;
    MesoData[2].WindChillDisp = -500; // a stale slot
    MesoData[3].TempF = MesoData[3].TempDisp = 70;
    MesoData[3].Humidity = MesoData[3].HumidityDisp = kMissingValue;
    const float chill = Calc_windchill(1, 30, 10);
    const float heat = HeatStressCalc(2, 90, 60);

    Set_rows({{PARAM_WIND_CHILL, 1, -100, 100}});
    EXPECT_FLOAT_EQ(AlarmData[PARAM_WIND_CHILL][1], chill);
    EXPECT_STREQ(Alarm_message, "No Alarms") << "station 2 has no wind chill";
    Set_rows({{PARAM_HEAT_INDEX, 0, 0, 200}});
    EXPECT_STREQ(Alarm_message, "No Alarms") << "the live station has no heat index";
    Set_rows({{PARAM_HEAT_INDEX, 1, 0, heat - 1}});
    EXPECT_FLOAT_EQ(AlarmData[PARAM_HEAT_INDEX][2], heat);
    EXPECT_STREQ(Alarm_message, "Alarms: Heat Index");
    // Station 3's heat index cannot be computed: missing, so in alarm.
    Set_rows({{PARAM_HEAT_INDEX, 1, 0, 200}});
    EXPECT_STREQ(Alarm_message, "Alarms: Heat Index");

    // Celsius: the limits are in the user's unit.
    Conversions[Param_list[PARAM_TEMPERATURE].Unit_group] = 1;
    const float chill_c = Units_convert(PARAM_TEMPERATURE, chill);
    Set_rows({{PARAM_WIND_CHILL, 0, chill_c + 0.5, 100}});
    EXPECT_FLOAT_EQ(AlarmData[PARAM_WIND_CHILL][1], chill_c);
    EXPECT_STREQ(Alarm_message, "Alarms: Wind Chill");
}

TEST_F(AlarmTest, TheParameterRingsHoldOffAndNineQuantities) {
    SetCtrlVal(PanelAlarm, ALARM_PARAM_4, PARAM_DEWPOINT);
    Initialize_alarm_panel();
    int count = 0, value = 0;
    GetNumListItems(PanelAlarm, ALARM_PARAM_4, count);
    GetCtrlVal(PanelAlarm, ALARM_PARAM_4, value);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(value, PARAM_DEWPOINT);
    std::string first, last;
    GetLabelFromIndex(PanelAlarm, ALARM_PARAM_4, 0, first);
    GetLabelFromIndex(PanelAlarm, ALARM_PARAM_4, 9, last);
    EXPECT_EQ(first, "Off");
    EXPECT_EQ(last, "Heat Index");
}

TEST_F(AlarmTest, TheIndicatorShowsTheAlarmView) {
    CallCtrlCallback(PanelStatus, STATUS_ALARM_PICTURE, EVENT_LEFT_CLICK, 0, 0);
    EXPECT_EQ(Menu, 20);
}

} // namespace

// The alarm view is built only when first shown: until then the alarms run
// on the settings it saved, and once built it shows them and the lamps.
TEST_F(AlarmTest, AlarmsFireFromTheSavedSettingsBeforeTheViewIsBuilt) {
    Make_data_folders();
    Set_rows({{PARAM_TEMPERATURE, 1, 1000, 2000, "/s/Alarm.WAV"}});
    ASSERT_EQ(SavePanelState(PanelAlarm, Settings_file(), STATE_ALARM), 0);
    PanelAlarm = DiscardPanel(PanelAlarm);
    Reset_alarm_state();
    g_played.clear();

    Get_alarm_settings();
    Alarm_update();
    EXPECT_STREQ(Alarm_message, "Alarms: Temperature");
    EXPECT_EQ(g_played, std::vector<std::string>{"/s/Alarm.WAV"});
    EXPECT_EQ(Alarm_min_value[1], 1000);

    PanelAlarm = LoadPanel(PanelMenu, kPanelFile, PNL_ALARM);
    ASSERT_EQ(RecallPanelState(PanelAlarm, Settings_file(), STATE_ALARM), 0);
    Initialize_alarm_panel();
    EXPECT_EQ((std::vector<int>{Led(1), Led(2), Led(3)}), (std::vector<int>{1, 0, 0}));
    int param = 0;
    GetCtrlVal(PanelAlarm, ALARM_PARAM_1, param);
    EXPECT_EQ(param, PARAM_TEMPERATURE);
}
