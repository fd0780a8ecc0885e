// Honest state: when the data last arrived, since when updates fail, stale
// live values, the loopback data service, and a file that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "branding/branding.h"
#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "fetch/fetch.h"
#include "fetch/update_status.h"
#include "live/live_display.h"
#include "platform/os/network.h"
#include "shell/refresh.h"
#include "shell/reset_state.h"
#include "tests/common/loopback_http.h"
#include "tests/shell/shell_fixture.h"

namespace {

time_t g_now;
time_t Test_clock() {
    return g_now;
}
time_t At(int hour, int minute) {
    struct tm t = {};
    t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 14;
    t.tm_hour = hour, t.tm_min = minute, t.tm_isdst = -1;
    return mktime(&t);
}

class HonestStateTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Register_all_callbacks();
        SetClock(Test_clock);
        Reset_update_status();
    }
    void TearDown() override {
        SetClock(nullptr);
        Reset_update_status();
        Reset_live_state();
        Reset_feed_state();
        Reset_write_failure_report();
        ShellTest::TearDown();
    }
    static Fetch_outcome Failed(int status, bool unreachable, const char* why) {
        Fetch_outcome o;
        o.http_status = status;
        o.unreachable = unreachable;
        std::snprintf(o.error, sizeof o.error, "%s", why);
        return o;
    }
};

TEST_F(HonestStateTest, TheStatusStripSaysWhenTheDataArrivedOrSinceWhenUpdatesFail) {
    PanelStatus = LoadPanel(0, "menu.uir", PNL_STATUS);
    Fetch_outcome ok;
    ok.ok = true;
    const Fetch_outcome refused = Failed(0, true, "the data service cannot be reached");
    const Fetch_outcome error500 = Failed(500, false, "the data service answered with error 500");
    struct Step {
        int h, m;
        const Fetch_outcome* download; // nullptr: a tick without network
        const char* shown;
    } steps[] = {
        {10, 38, &refused, "Offline since 10:38 AM"}, // nothing has arrived yet
        {10, 40, &ok, "Updated 10:40 AM"},
        {10, 42, &refused, "Offline since 10:42 AM, showing data from 10:40 AM"},
        {10, 45, nullptr,
         "Offline since 10:42 AM, showing data from 10:40 AM"}, // still since 10:42
        {10, 50, &ok, "Updated 10:50 AM"},
        {10, 53, &error500,
         "Updates failing since 10:53 AM (the data service answered with error 500), showing data "
         "from 10:50 AM"},
        {10, 56, nullptr, "Offline since 10:53 AM, showing data from 10:50 AM"},
    };
    for (const Step& s : steps) {
        g_now = At(s.h, s.m);
        if (s.download)
            Update_status_download(*s.download);
        else
            Update_status_offline();
        std::string shown;
        GetCtrlVal(PanelStatus, STATUS_MESSAGE, shown);
        EXPECT_EQ(shown, s.shown) << s.h << ":" << s.m;
    }
}

// Data kept over a suspend is not shown as current: once older than the
// refresh interval the strip says how old it is.
TEST_F(HonestStateTest, DataOlderThanTheIntervalShowsItsAge) {
    PanelStatus = LoadPanel(0, "menu.uir", PNL_STATUS);
    Update_timer = 10;
    Fetch_outcome ok;
    ok.ok = true;
    g_now = At(10, 40);
    Update_status_download(ok);
    const std::pair<time_t, const char*> steps[] = {
        {At(10, 51), "Updated 10:40 AM"}, // within the interval and a minute
        {At(10, 52), "Updated 10:40 AM, 12 minutes ago"},
        {At(14, 0), "Updated 10:40 AM, 3 hours ago"},
        {At(10, 40) + 3 * 86400, "Updated 10:40 AM, 3 days ago"},
    };
    for (const auto& [when, shown] : steps) {
        g_now = when;
        Update_status_age();
        std::string text;
        GetCtrlVal(PanelStatus, STATUS_MESSAGE, text);
        EXPECT_EQ(text, shown);
    }
}

TEST_F(HonestStateTest, LiveValuesOlderThanTwoIntervalsTurnGreyWithTheirAge) {
    PanelLive = LoadPanel(0, "menu.uir", PNL_LIVE);
    Update_timer = 10;
    BrandData.font_textcolor = 0x000000;
    No_rows = 1;
    Live_station_no = 1;
    MesoData[1].AgeHours = 0.1f; // observed 6 minutes before the feed was read
    Feed_read_time = g_now = At(10, 0);
    auto colour = [] {
        int c = -1;
        GetCtrlAttribute(PanelLive, LIVE_TEMPERATURE, CtrlAttr::TextColor, c);
        return c;
    };
    auto tooltip = [] {
        std::string t;
        GetCtrlAttribute(PanelLive, LIVE_TEMPERATURE, CtrlAttr::Tooltip, t);
        return t;
    };
    SetCtrlAttribute(PanelLive, LIVE_TEMPERATURE, CtrlAttr::TextColor, 0xFF0000); // real-time red
    Live_mark_stale_values();
    EXPECT_EQ(colour(), 0xFF0000) << "a fresh value keeps the colour it has";
    g_now = At(10, 15); // 21 minutes old: past two intervals of 10 minutes
    Live_mark_stale_values();
    EXPECT_EQ(colour(), 0x808080);
    EXPECT_EQ(tooltip(), "Observed 21 minutes ago");
    g_now = At(13, 0);
    Live_mark_stale_values();
    EXPECT_EQ(tooltip(), "Observed 3 hours ago");
    Feed_read_time = g_now; // a new feed with a fresh observation
    Live_mark_stale_values();
    EXPECT_EQ(colour(), 0x000000);
    EXPECT_EQ(tooltip(), "");
}

TEST_F(HonestStateTest, ADataServiceOnThisMachineIsReachableWithoutOtherNetwork) {
    struct Case {
        const char* url;
        bool loopback;
    } cases[] = {
        {"http://127.0.0.1:8765", true},
        {"http://127.4.5.6/feeds", true},
        {"http://localhost:8765/x", true},
        {"https://LOCALHOST", true},
        {"http://user@[::1]:8765/", true},
        {"http://[::ffff:127.0.0.1]/", true},
        {"http://weather.localhost/", true},
        {"http://feeds.example.invalid:8765", false},
        {"http://10.0.0.1/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost.example.com/", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Host_is_loopback(c.url), c.loopback) << c.url;

    SetNetworkOverride(kNetworkLoopbackOnly);
    std::snprintf(Feed_host, sizeof Feed_host, "http://127.0.0.1:8765");
    EXPECT_EQ(Connected_to_the_internet(), 1);
    std::snprintf(Feed_host, sizeof Feed_host, "http://feeds.example.invalid");
    EXPECT_EQ(Connected_to_the_internet(), 0);
    SetNetworkOverride(0);
    std::snprintf(Feed_host, sizeof Feed_host, "http://127.0.0.1:8765");
    EXPECT_EQ(Connected_to_the_internet(), 0) << "a test that forces no network gets none";
}

// Played by a folder where the file must go: the write fails as on a full
// disk or a read-only folder.
TEST_F(HonestStateTest, AFileThatCannotBeWrittenKeepsTheOldOneAndIsReportedOnce) {
    struct FeedService : LoopbackHttp {
        FeedService() {
            server_.Get("/feed", [](const httplib::Request&, httplib::Response& res) {
                res.set_content("City:Testville\n", "text/plain");
            });
            Start();
        }
    } server;
    Make_data_folders();
    const std::string metar = std::string(Directory_data) + "/metar.txt";
    Write_file(metar, "old feed\n");
    std::filesystem::create_directory(metar + ".part");
    Fetch_outcome out = Download_metar(server.url("/feed"));
    server.Stop();
    EXPECT_FALSE(out.ok);
    EXPECT_STREQ(out.error, "the downloaded file cannot be saved");
    EXPECT_EQ(Read_file(metar), "old feed\n");

    const std::string csv = std::string(Directory_csv) + "/data.csv";
    Write_file(csv, "old line");
    std::filesystem::create_directory(csv + ".new");
    EXPECT_LT(WriteFileAtomically(csv, "new line"), 0);
    EXPECT_EQ(Read_file(csv), "old line");
    Wait_for([&] { return !popups.messages.empty(); }, 5s);
    ASSERT_EQ(popups.messages.size(), 1u);
    EXPECT_EQ(popups.messages[0].title, "File Error");
    EXPECT_NE(popups.messages[0].text.find("The disk may be full or the folder read-only"),
              std::string::npos);
}

} // namespace
