// Real weather, end to end: the public sources played back on loopback, the
// data service in live mode in front of them, and the program started off
// screen with a zip code at home.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "feed/feed.h"
#include "feed/stations.h"
#include "fetch/fetch.h"
#include "live/live_display.h"
#include "neighborhood/neighborhood.h"
#include "platform/threads.h"
#include "tests/feedserver/replay_server.h"
#include "tests/shell/shell_fixture.h"
#include "tools/feedserver/server.h"

namespace {

class LiveSourceTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::string real = replay::realdata_dir();
        if (real.empty()) GTEST_SKIP() << "no recorded responses on this machine";
        upstream_ = std::make_unique<replay::Server>(
            replay::recorded_routes(real, replay::fixture_dir() + "/alerts-severe.json"));
        feedserver::Options options;
        std::string error;
        const std::string base = upstream_->base();
        ASSERT_TRUE(feedserver::parse_options(
            {"--port", "0", "--quiet", "--source", "live", "--nws-base", base, "--metar-base", base,
             "--open-meteo-base", base, "--geocoding-base", base, "--radar-base", base},
            options, error))
            << error;
        service_ = std::make_unique<feedserver::FeedServer>(options);
        port_ = service_->bind();
        ASSERT_GT(port_, 0);
        serving_ = std::thread([this] { service_->run(); });
        SetNetworkOverride(1);
    }
    void TearDown() override {
        if (service_) {
            for (int i = 0; i < 200 && PoolMetar; ++i)
                WaitForSystemEvents(20);
            service_->stop();
            serving_.join();
        }
        Reset_fetch_state();
        No_rows = 0;
        Live_station_no = 0;
        ShellTest::TearDown();
    }
    static std::string Text(int panel, int control) {
        std::string s;
        GetCtrlVal(panel, control, s);
        return s;
    }

    std::unique_ptr<replay::Server> upstream_;
    std::unique_ptr<feedserver::FeedServer> service_;
    std::thread serving_;
    int port_ = 0;
};

TEST_F(LiveSourceTest, TheRecordedPlaceFillsTheLiveViewTableForecastAndAlmanac) {
    Save_home_location("35401");
    int program = LoadPanel(0, "menu.uir", PNL_PROGRAM);
    SetCtrlVal(program, PROGRAM_FEED_HOST, "http://127.0.0.1:" + std::to_string(port_));
    SavePanelState(program, settings_file(), STATE_PROGRAM);
    DiscardPanel(program);
    ASSERT_EQ(Start_program(), 0);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(No_rows > 0 && !Update_metar_flag) && std::chrono::steady_clock::now() < until)
        WaitForSystemEvents(50);
    ASSERT_EQ(No_rows, 2);

    // The table: the nearest station first.
    std::string first;
    GetTableCellVal(PanelNet, NET_TABLE, 1, 1, first);
    EXPECT_EQ(first, "KTCL");

    // The live view of KTCL: 21.1 °C observed.
    SetCtrlVal(PanelLive, LIVE_STATION_LIST, 1);
    CallCtrlCallback(PanelLive, LIVE_STATION_LIST, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(Text(PanelLive, LIVE_STATION_ID), "KTCL");
    EXPECT_EQ(Text(PanelLive, LIVE_TEMPERATURE), "70.0 \xB0"
                                                 "F");
    EXPECT_EQ(Text(PanelLive, LIVE_LOCATION).rfind("Tuscaloosa", 0), 0u)
        << Text(PanelLive, LIVE_LOCATION);

    // The recorded forecast and climate report.
    EXPECT_STREQ(Fday[1], "Friday");
    EXPECT_STREQ(Fhi[1], "69");
    EXPECT_STREQ(Flo[1], "44");
    EXPECT_STREQ(Fday[5], "Tuesday");
    EXPECT_EQ(Text(PanelLive, LIVE_RECORD_HIGH).rfind("101", 0), 0u);
    EXPECT_EQ(Text(PanelLive, LIVE_RECORD_HIGH_YEAR), "1987");
    EXPECT_EQ(Text(PanelLive, LIVE_YEAR_PRECIP), "22.56");
}

} // namespace
