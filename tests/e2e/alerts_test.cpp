// Advisories and alarms from the demo data service to the screen: level 3 on
// a winter night in New York, an alarm on every station below 60 °F, and the
// window hidden in the tray.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "core/folders.h"
#include "core/panels.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "platform/os/sound.h"
#include "platform/ui/tray.h"
#include "shell/refresh.h"
#include "shell/reset_state.h"
#include "shell/tray_image.h"
#include "shell/views.h"
#include "tests/e2e/e2e_fixture.h"

namespace {

std::vector<std::string> g_played, g_notes;
bool Record_play(const std::string& path, void (*finished)()) {
    g_played.push_back(path);
    finished();
    return true;
}
void Record_note(const std::string&, const std::string& text) {
    g_notes.push_back(text);
}

class AlertsEndToEndTest : public EndToEndFixture {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // 3 AM in New York in January: cold everywhere.
        Start_service({"--advisory-level", "3", "--time", "1704268800"});
        SetSoundPlayer(Record_play);
        SetTrayMessageHook(Record_note);
        g_played.clear(), g_notes.clear();
        Reset_states();
    }
    // Whatever an earlier test of this program left behind.
    static void Reset_states() {
        Reset_sound_state();
        Reset_fetch_state();
        Reset_refresh_state();
        Reset_advisory_state();
        Reset_alarm_state();
        Reset_tray_image_state();
        Reset_live_state();
        No_rows = 0;
    }
    void TearDown() override {
        Stop_service();
        SetSoundPlayer(nullptr);
        SetTrayMessageHook(nullptr);
        Reset_states();
        EndToEndFixture::TearDown();
    }
    // A user in 10001 who starts in the tray, hears level 3 with a sound of
    // their own and set "Temperature below 60" on every station.
    void Save_settings() {
        Save_home_location("10001");
        service_.Save_feed_host(settings_file(), true);
        int alarm = PanelAlarm = LoadPanel(0, "menu.uir", PNL_ALARM);
        Initialize_alarm_panel();            // the quantities of the ring
        SetCtrlVal(alarm, ALARM_PARAM_1, 5); // Temperature
        SetCtrlVal(alarm, ALARM_STATION_1, 1);
        SetCtrlVal(alarm, ALARM_MIN_1, 60.0);
        SetCtrlVal(alarm, ALARM_MAX_1, 200.0);
        SetCtrlVal(alarm, ALARM_W_ON_3, 1);
        SetCtrlVal(alarm, ALARM_W_SOUND_3, "/sounds/Amber.wav");
        SavePanelState(alarm, settings_file(), STATE_ALARM);
        PanelAlarm = DiscardPanel(alarm);
    }
    static std::string Tray_image() {
        std::string image;
        GetTrayIconAttr(TrayIconHandle2, TrayAttr::Image, image);
        return image.substr(image.rfind('/') + 1);
    }
};

TEST_F(AlertsEndToEndTest, AdvisoryAndAlarmReachEveryDisplay) {
    Save_settings();
    ASSERT_EQ(Start_program(), 0);
    int visible = 1;
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
    ASSERT_EQ(visible, 0) << "started in the tray";
    Three_second_timer(0, 0, EVENT_TIMER_TICK, nullptr, 0, 0); // first connected tick
    ASSERT_TRUE(
        Wait_for([] { return Warning_flag == 3 && No_rows > 0 && !Update_metar_flag; }, 20s));

    EXPECT_STRNE(Warning_description, "No Advisories");
    EXPECT_EQ(Text(PanelStatus, STATUS_WARNING_TEXT), Warning_description);
    std::string picture;
    GetImageFile(PanelStatus, STATUS_WARNING_PICTURE, picture);
    EXPECT_NE(picture.find("alert_amber.ico"), std::string::npos);
    // The advisory view, built the first time it is shown, shows the text that
    // came before it.
    EXPECT_EQ(PanelWarning, 0);
    CallMenuItem(MenuHandle, 18);
    int lines = 0;
    GetNumTextBoxLines(PanelWarning, WARNING_TEXT, lines);
    EXPECT_GE(lines, 8);
    // The advisory's sound, and the alarm's default sound.
    EXPECT_EQ(std::count(g_played.begin(), g_played.end(), "/sounds/Amber.wav"), 1);
    EXPECT_EQ(std::count(g_played.begin(), g_played.end(),
                         std::string(Directory_name) + "/sounds/chirp.wav"),
              1);

    EXPECT_STREQ(Alarm_message, "Alarms: Temperature");
    EXPECT_EQ(Text(PanelStatus, STATUS_ALARM_TEXT), "Alarms: Temperature");
    // The alarm view, built only now, shows the row in alarm.
    MenuCallback(0, 20, nullptr, 0);
    int led = 0;
    GetCtrlVal(PanelAlarm, ALARM_LED_1, led);
    EXPECT_EQ(led, 1);
    MenuCallback(0, 14, nullptr, 0);

    // Hidden in the tray: the icon alternates; an alarm shows red.
    EXPECT_EQ(Tray_flag, 1);
    Alarm_flag = 0; // the advisory alone
    std::vector<std::string> images;
    for (int i = 0; i < 4; ++i) {
        Update_tray();
        images.push_back(Tray_image());
    }
    EXPECT_NE(images[0], images[1]);
    EXPECT_EQ(images[0], images[2]);
    EXPECT_EQ(images[1], images[3]);
    EXPECT_TRUE(images[0] == "alert_amber.ico" || images[1] == "alert_amber.ico");
    EXPECT_TRUE(images[0] == "temp.ico" || images[1] == "temp.ico");
    // One note for the advisory, one for the alarm.
    EXPECT_EQ(g_notes.size(), 2u);
}

} // namespace
