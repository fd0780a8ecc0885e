// Real weather, end to end: the public sources played back on loopback, the
// data service in live mode in front of them, and the program started off
// screen with a zip code at home.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/panels.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "neighborhood/neighborhood.h"
#include "shell/views.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/feedserver/replay_server.h"

namespace {

class LiveSourceTest : public EndToEndFixture {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::string real = replay::realdata_dir();
        if (real.empty()) GTEST_SKIP() << "no recorded responses on this machine";
        upstream_ = std::make_unique<replay::Server>(
            replay::recorded_routes(real, replay::fixture_dir() + "/alerts-severe.json"));
        const std::string base = upstream_->base();
        // Every public source is the replay.
        std::vector<std::string> options = {"--source", "live"};
        for (const char* option :
             {"--nws-base", "--metar-base", "--open-meteo-base", "--open-meteo-air-base", "--geocoding-base", "--radar-base",
              "--image-base", "--open-meteo-archive-base", "--meteoalarm-base",
              "--eccc-alerts-base"})
            options.insert(options.end(), {option, base});
        Start_service(options);
    }
    std::unique_ptr<replay::Server> upstream_;
};

TEST_F(LiveSourceTest, TheRecordedPlaceFillsTheLiveViewTableForecastAndAlmanac) {
    Save_home_location("35401");
    service_.Save_feed_host(settings_file());
    ASSERT_EQ(Start_program(), 0);
    Wait_for([] { return No_rows > 0 && !Update_metar_flag; }, 30s);
    ASSERT_EQ(No_rows, 2);

    // The table: the nearest station first (built when first shown).
    MenuCallback(0, 15, nullptr, 0);
    std::string first;
    GetTableCellVal(PanelNet, NET_TABLE, 1, 1, first);
    EXPECT_EQ(first, "KTCL");

    // The live view of KTCL: 21.1 °C observed.
    SetCtrlVal(PanelLive, LIVE_STATION_LIST, 1);
    CallCtrlCallback(PanelLive, LIVE_STATION_LIST, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(Text(PanelLive, LIVE_STATION_ID), "KTCL");
    EXPECT_EQ(Text(PanelLive, LIVE_TEMPERATURE), "70.0 \xC2\xB0"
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
