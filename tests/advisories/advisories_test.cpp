// The advisory feed: the level, the summary, the advisory view's lines, the
// sound rule, the tray flash request and the notification, from small
// fixture files put where the download leaves warning.txt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "core/clock.h"
#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "location/location.h"
#include "platform/ui/tray.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/notify.h"
#include "shell/reset_state.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/tray_image.h"
#include "shell/views.h"
#include "tests/common/test_env.h"
#include "tools/feedserver/feeds.h"

namespace {

std::vector<std::string> g_notes; // notifications shown
void Record_note(const std::string&, const std::string& text) {
    g_notes.push_back(text);
}
int Ignore_tray(int, int, int) {
    return 0;
}

class AdvisoryTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        Register_all_callbacks();
        Reset_advisory_state();
        Reset_alarm_state();
        Reset_fetch_state();
        Reset_tray_image_state();
        Directory_data = data_folder() + "/data";
        std::filesystem::create_directories(Directory_data);
        PanelMenu = LoadPanel(0, kPanelFile, PNL_MENU);
        PanelStatus = LoadPanel(PanelMenu, kPanelFile, PNL_STATUS);
        PanelWarning = LoadPanel(PanelMenu, kPanelFile, PNL_WARNING);
        ASSERT_GT(PanelWarning, 0);
        InstallSysTrayIcon("", "", Ignore_tray, TrayIconHandle2);
        g_notes.clear();
        SetTrayMessageHook(Record_note);
    }
    void TearDown() override {
        SetTrayMessageHook(nullptr);
        Reset_advisory_state();
        Reset_tray_image_state();
        PeluTest::TearDown();
    }

    static std::string Fixture(const std::string& name) {
        const char* source = std::getenv("PELU_SOURCE_DIR");
        return std::string(source ? source : ".") + "/tests/fixtures/advisories/" + name;
    }
    // What the download leaves: warning.txt and the marker flag; a missing
    // fixture is a download that received nothing.
    void Download(const std::string& name) {
        const std::string target = std::string(Directory_data) + "/warning.txt";
        if (name.empty() || !std::filesystem::exists(Fixture(name))) {
            std::filesystem::remove(target);
        } else {
            const std::string text = Read_file(Fixture(name));
            Write_file(target, text);
            Process_warning_flag = text.find("WarningType:") != std::string::npos;
        }
        Update_warning_flag = 1;
        Update_warning_data();
    }
    static std::vector<std::string> Lines() {
        int count = 0;
        GetNumTextBoxLines(PanelWarning, WARNING_TEXT, count);
        std::vector<std::string> lines(count);
        for (int i = 0; i < count; ++i)
            GetTextBoxLine(PanelWarning, WARNING_TEXT, i, lines[i]);
        return lines;
    }
    static std::string Status_text() {
        std::string text;
        GetCtrlVal(PanelStatus, STATUS_WARNING_TEXT, text);
        return text;
    }
    static std::string Picture() {
        std::string file;
        GetImageFile(PanelStatus, STATUS_WARNING_PICTURE, file);
        return file.substr(file.rfind('/') + 1);
    }
};

struct Parse_case {
    const char* fixture;
    int level;
    std::string description;
    std::vector<std::string> lines;
};

TEST_F(AdvisoryTest, LevelSummaryAndTextOfEachFeed) {
    const std::string many =
        "Special Weather Statement,...,...,...,...,...,...,...,...,...,...,...,...,...";
    const Parse_case cases[] = {
        {"sew_then_tor.txt",
         4,
         "Severe Thunderstorm Watch,...",
         {"Warning Message:",
          "Warning Description: Severe Thunderstorm Watch for the Springfield area",
          "Warning Date: 04:10 PM Mon Jun 03 2024",
          "Warning Summary: Conditions are favourable for severe thunderstorms until 9 PM.",
          "Stay tuned for further statements.",
          "Warning Message:", "Warning Description: Tornado Warning for the Springfield area",
          "Warning Summary: A tornado was reported moving east at 30 mph."}},
        // TOR comes before TOW in the table.
        {"tow_and_tor.txt",
         4,
         "Tornado Warning",
         {"Warning Description: Tornado Watch and Warning"}},
        // Text before the first marker and empty descriptions are not shown.
        {"text_before_marker.txt", 2, "Dense Fog Advisory", {"Warning Date: 06:00 AM"}},
        // ",..." only while the summary keeps within 79 characters; an
        // unknown code changes nothing.
        {"many.txt", 4, many, {}},
        {"no_marker.txt", 0, "No Advisories", {"No Advisories"}},
        {"", 0, "No Advisories", {"No Advisories"}},
    };
    EXPECT_EQ(many.size(), 77u);
    for (const Parse_case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Download(c.fixture);
        EXPECT_EQ(Warning_flag, c.level);
        EXPECT_EQ(Warning_description, c.description);
        EXPECT_LE(std::string(Warning_description).size(), 79u);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Status_text(), c.description);
        EXPECT_EQ(Update_warning_flag, 0);
        const char* icons[] = {"alert_gray.ico", "alert_green.ico", "alert_yellow.ico",
                               "alert_amber.ico", "alert_red.ico"};
        EXPECT_EQ(Picture(), icons[c.level]);
    }
}

// A file that cannot be opened at parse time keeps what was shown.
TEST_F(AdvisoryTest, AMissingFileKeepsThePreviousAdvisories) {
    Download("sew_then_tor.txt");
    const auto lines = Lines();
    std::filesystem::remove(std::string(Directory_data) + "/warning.txt");
    Process_warning_flag = 1;
    Update_warning_data();
    EXPECT_EQ(Warning_flag, 4);
    EXPECT_STREQ(Warning_description, "Severe Thunderstorm Watch,...");
    EXPECT_EQ(Lines(), lines);
}

TEST_F(AdvisoryTest, TheSoundIsConsideredOncePerRunOrOnTheRepeatMinutes) {
    struct Step {
        int timer, minute, heard; // heard: the level passed to Play_warning, or -1
    } steps[] = {
        {0, 7, 4},   // first parse of the run
        {0, 10, -1}, // interval 0: never again
        {5, 12, -1}, // not a multiple of 5
        {5, 15, 4},  // due
    };
    for (const Step& s : steps) {
        Alarm_timer = s.timer;
        Minute = s.minute;
        Warning_sound_level = -1;
        Download("sew_then_tor.txt");
        EXPECT_EQ(Warning_sound_level, s.heard) << s.minute;
    }
    // No advisory data: no sound at all.
    Warning_sound_level = -1;
    Download("no_marker.txt");
    EXPECT_EQ(Warning_sound_level, -1);
}

TEST_F(AdvisoryTest, TheTrayFlashesAndOneNoteShowsOncePerRise) {
    // The window is hidden (the main panel was never shown).
    Download("text_before_marker.txt"); // level 2
    EXPECT_EQ(Tray_flag, 1);
    Tray_flag = 0; // the user opened the window from the tray
    Download("text_before_marker.txt");
    EXPECT_EQ(Tray_flag, 0) << "same level: no new request to flash";
    Download("sew_then_tor.txt"); // rises to 4
    EXPECT_EQ(Tray_flag, 1);
    Download("no_marker.txt"); // clears
    EXPECT_EQ(Tray_flag, 0);
    EXPECT_EQ(g_notes,
              (std::vector<std::string>{"Dense Fog Advisory", "Severe Thunderstorm Watch,..."}));

    // Visible window: no flash; notifications off: no note.
    SetPanelAttribute(PanelMenu, PanelAttr::Visible, 1);
    Notify_desktop = 0;
    Download("tow_and_tor.txt");
    EXPECT_EQ(Tray_flag, 0);
    EXPECT_EQ(g_notes.size(), 2u);
}

TEST_F(AdvisoryTest, TheIndicatorShowsTheAdvisoryView) {
    Register_all_callbacks();
    CallCtrlCallback(PanelStatus, STATUS_WARNING_PICTURE, EVENT_LEFT_CLICK, 0, 0);
    EXPECT_EQ(Menu, 18);
    int value = 0;
    GetCtrlVal(PanelStatus, STATUS_WARNING_PICTURE, value);
    EXPECT_EQ(value, 1);
}

// Every level of the demo data service reads back as that level.
TEST_F(AdvisoryTest, TheDemoFeedsOfEachLevel) {
    for (const char* zip : {"85048", "99501"})
        for (int level = 0; level <= 4; ++level) {
            const auto place = *feedserver::place_by_zip(zip);
            Write_file(std::string(Directory_data) + "/warning.txt",
                       feedserver::advisory_feed(place, level, 1718478000));
            Process_warning_flag = level > 0;
            Update_warning_data();
            EXPECT_EQ(Warning_flag, level) << zip;
            EXPECT_GE(Lines().size(), level ? 8u : 1u);
        }
}

TEST_F(AdvisoryTest, TheRequestFollowsTheHomeLocationAndTheReadersLanguage) {
    const char* saved = std::getenv("LC_ALL");
    const std::string was = saved ? saved : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    struct Case {
        const char *zip, *city, *state, *international, *path;
    } cases[] = {
        {"85048", "Phoenix", "AZ", "", "/auto/korvale/85048?Warning=1"},
        {"", "New York", "NY", "", "/auto/korvale/NY/New_York.html?Warning=1"},
        {"", "", "", "03772", "/auto/korvale/global/stations/03772.html?Warning=1"},
        {"", "Paris", "", "", nullptr}, // nothing to ask for
        {"1&x=2", "", "", "", "/auto/korvale/1%26x%3D2?Warning=1"},
    };
    for (const Case& c : cases) {
        std::snprintf(Zip, sizeof Zip, "%s", c.zip);
        std::snprintf(City, sizeof City, "%s", c.city);
        std::snprintf(State, sizeof State, "%s", c.state);
        std::snprintf(International, sizeof International, "%s", c.international);
        EXPECT_EQ(Advisory_request_url(), c.path ? std::string(Feed_host) + c.path : "");
    }
    std::snprintf(Zip, sizeof Zip, "%s", "85048");
    for (const auto& [locale, suffix] :
         {std::pair{"pl_PL.UTF-8", "&Lang=pl"}, std::pair{"fr_CA", "&Lang=fr"},
          std::pair{"en_GB.UTF-8", ""}, std::pair{"POSIX", ""}}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Advisory_request_url(),
                  std::string(Feed_host) + "/auto/korvale/85048?Warning=1" + suffix);
    }
    saved ? setenv("LC_ALL", was.c_str(), 1) : unsetenv("LC_ALL");
}

} // namespace
