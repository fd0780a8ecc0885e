// The three-second refresh cycle, driven with a test clock against a
// loopback server that counts the conditions requests.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "branding/branding.h"
#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "live/live_display.h"
#include "live/realtime.h"
#include "platform/os/network.h"
#include "shell/desktop.h"
#include "shell/refresh.h"
#include "shell/reset_state.h"
#include "tests/common/loopback_http.h"
#include "tests/shell/shell_fixture.h"

namespace {

time_t g_now;
time_t Test_clock() {
    return g_now;
}

// Answers the conditions request of zip 10001 and counts it; the advisory
// and hourly requests of the same place are answered, not counted. A search
// finds Springfield, IL.
class CountingService : public LoopbackHttp {
  public:
    explicit CountingService(bool good_feed) {
        server_.Get("/cgi-bin/findweather/getForecast", [this](const httplib::Request& req,
                                                               httplib::Response& res) {
            Count(req);
            res.set_content("City:Springfield\nState:IL\nRADREGION:XX\nMETAR:\n", "text/plain");
        });
        server_.Get(R"(/auto/korvale/(\d+))",
                    [this, good_feed](const httplib::Request& req, httplib::Response& res) {
                        if (req.has_param("Warning"))
                            return res.set_content("No advisories in effect.\n", "text/plain");
                        if (req.has_param("Hourly"))
                            return res.set_content("HOURLY:\n", "text/plain");
                        ++requests;
                        res.set_content(good_feed ? "City:Testville\nRADREGION:XX\nMETAR:\n"
                                                  : "nothing useful\n",
                                        "text/plain");
                    });
        Start();
    }
    ~CountingService() { Stop(); }
    std::atomic<int> requests{0};
};

class RefreshTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Register_all_callbacks();
        Directory_data = data_folder() + "/data";
        MakeDir(Directory_data);
        Reset_fetch_state();
        Reset_refresh_state();
        SetClock(Test_clock);
        SetNetworkOverride(1);
    }
    void TearDown() override {
        Wait_for_jobs();
        Reset_fetch_state();
        Reset_refresh_state();
        ShellTest::TearDown();
    }
    void Use(const CountingService& service) {
        std::snprintf(Feed_host, sizeof Feed_host, "%s", service.url().c_str());
        std::snprintf(Zip, sizeof Zip, "10001");
        Get_metar_string();
    }
    // One tick at hh:mm:ss (local time), then every job it started is finished.
    void Tick_at(int hour, int minute, int second) {
        struct tm t = {};
        t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 14;
        t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second, t.tm_isdst = -1;
        g_now = mktime(&t);
        Three_second_timer(0, 0, EVENT_TIMER_TICK, nullptr, 0, 0);
        Wait_for_jobs();
    }
    static void Wait_for_jobs() {
        Wait_for([] { return !Update_metar_flag && !PoolMetar && !PoolWarning; }, 10s);
    }
};

TEST_F(RefreshTest, WithTenMinutesTheFeedsComeOnTheTenthMinutes) {
    CountingService service(true);
    Use(service);
    Update_timer = 10;
    struct Step {
        int h, m, s, requests;
    } steps[] = {
        {12, 7, 0, 1}, // first connected tick: refresh everything
        // The first periodic update of the run finds the feed 3 seconds old:
        // it is not asked for again.
        {12, 7, 3, 1},
        {12, 7, 6, 1},
        {12, 8, 0, 1},
        {12, 9, 57, 1},
        {12, 10, 0, 2}, // a multiple of ten
        {12, 10, 3, 2}, // same minute: once only
        {12, 15, 0, 2},
        {12, 20, 0, 3},
    };
    for (const auto& s : steps) {
        Tick_at(s.h, s.m, s.s);
        EXPECT_EQ(service.requests, s.requests) << s.h << ":" << s.m << ":" << s.s;
    }
    EXPECT_EQ(Metar_err, 0);
    EXPECT_EQ(Last_minute, 20);
}

TEST_F(RefreshTest, WithFifteenMinutesOnlyQuarterHoursUpdate) {
    CountingService service(true);
    Use(service);
    Update_timer = 15;
    Tick_at(9, 58, 0);
    Tick_at(9, 58, 3);
    int after_start = service.requests;
    for (int m : {10, 20, 25})
        Tick_at(10, m, 0);
    EXPECT_EQ(service.requests, after_start);
    for (int m : {15, 30, 45})
        Tick_at(10, m, 0);
    EXPECT_EQ(service.requests, after_start + 3);
}

TEST_F(RefreshTest, ALostConnectionIsRefreshedWhenItComesBack) {
    CountingService service(true);
    Use(service);
    Tick_at(12, 1, 0);
    Tick_at(12, 1, 3);
    int before = service.requests;
    SetNetworkOverride(0);
    Tick_at(12, 2, 0);
    EXPECT_EQ(Online_flag, 0);
    EXPECT_EQ(service.requests, before);
    SetNetworkOverride(1);
    Tick_at(12, 2, 3); // not a multiple of ten, but the connection is back
    EXPECT_EQ(Online_flag, 1);
    EXPECT_EQ(service.requests, before + 1);
}

// A feed that arrives but does not parse is asked for again by the ticks,
// once its address has rested 30 seconds.
TEST_F(RefreshTest, AFeedThatDoesNotParseIsAskedForAgainAfterThirtySeconds) {
    CountingService service(false);
    Use(service);
    Tick_at(12, 1, 0);
    Tick_at(12, 1, 3);
    EXPECT_EQ(service.requests, 1);
    EXPECT_EQ(Metar_err, 1);
    for (int s : {6, 9, 27})
        Tick_at(12, 1, s);
    EXPECT_EQ(service.requests, 1);
    Tick_at(12, 1, 30);
    EXPECT_EQ(service.requests, 2);
    Tick_at(12, 1, 33);
    EXPECT_EQ(service.requests, 2);
}

// Every start used to fetch the same feed three times in its first seconds.
TEST_F(RefreshTest, AStartAsksForTheFeedOnceUnlessTheUserRefreshes) {
    CountingService service(true);
    Use(service);
    Update_timer = 10;
    for (int s = 0; s <= 6; s += 3)
        Tick_at(12, 7, s);
    EXPECT_EQ(service.requests, 1);
    Refresh_menu(0, 0, nullptr, 0); // the user asks: fresh data now
    Wait_for_jobs();
    EXPECT_EQ(service.requests, 2);
}

// After a suspend, or when the network returns, the feeds come at once
// rather than at the next multiple of the interval, even one asked for a
// moment before the machine slept.
TEST_F(RefreshTest, AWakeUpFetchesAtOnce) {
    CountingService service(true);
    Use(service);
    Update_timer = 10;
    Tick_at(12, 1, 0);
    Tick_at(12, 1, 3);
    ASSERT_EQ(service.requests, 1);
    for (const char* why : {"resume", "network"}) {
        const int before = service.requests;
        Wake_up_fetch(why);
        Wait_for_jobs();
        EXPECT_EQ(service.requests, before + 1) << why;
    }
}

// Each answer is read for the request it answers: the home feed asked before
// a search was typed shows the home's conditions and leaves the search
// running, and the search asked next is read as a search's.
TEST_F(RefreshTest, ASearchTypedWhileTheHomeFeedDownloadsIsAskedForAfterIt) {
    CountingService service(true);
    Use(service);
    Location.Mode = Place_mode::Home;
    Update_metar();
    std::snprintf(Search_location, sizeof Search_location, "Springfield");
    Update_location_callback(); // the home feed is in flight: no second job
    Wait_for_jobs();
    EXPECT_EQ(service.requests, 1);
    EXPECT_EQ(Metar_err, 0); // read as the home's conditions, not as a found place
    EXPECT_EQ(Location.Mode, Place_mode::Search);

    Tick_at(12, 0, 0);
    EXPECT_EQ(service.hits("/cgi-bin/findweather/getForecast"), 1);
    EXPECT_EQ(Location.Mode, Place_mode::New_location);
    EXPECT_STREQ(State, "IL");
}

TEST_F(RefreshTest, NothingHappensWhileTheResultsListIsOpen) {
    CountingService service(true);
    Use(service);
    PanelList = LoadPanel(0, "menu.uir", PNL_LIST);
    Tick_at(12, 0, 0);
    EXPECT_EQ(service.requests, 0);
    EXPECT_EQ(Online_flag, 0);
    PanelList = DiscardPanel(PanelList);
    Tick_at(12, 0, 3);
    EXPECT_EQ(service.requests, 1);
}

TEST_F(RefreshTest, InRealTimeModeAChangedValueOfTheSameStationTurnsRed) {
    PanelLive = LoadPanel(0, "menu.uir", PNL_LIVE);
    Update_timer = 0;
    auto color = [] {
        int c = -1;
        GetCtrlAttribute(PanelLive, LIVE_TEMPERATURE, CtrlAttr::TextColor, c);
        return c;
    };
    Live_station_no = 1;
    SetCtrlVal(PanelLive, LIVE_TEMPERATURE,
               "70.1 \xC2\xB0"
               "F");
    Realtime_update();
    EXPECT_EQ(color(), BrandData.font_textcolor); // first update: nothing to compare
    SetCtrlVal(PanelLive, LIVE_TEMPERATURE,
               "70.3 \xC2\xB0"
               "F");
    Realtime_update();
    EXPECT_EQ(color(), 0xFF0000);
    Realtime_update(); // unchanged since
    EXPECT_EQ(color(), BrandData.font_textcolor);
    Live_station_no = 2; // another station: a change is not marked
    SetCtrlVal(PanelLive, LIVE_TEMPERATURE,
               "50.0 \xC2\xB0"
               "F");
    Realtime_update();
    EXPECT_EQ(color(), BrandData.font_textcolor);
    Live_station_no = 0;
}

} // namespace
