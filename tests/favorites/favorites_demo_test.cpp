// With the demo data service: two favourites added from the live view fill
// their rows from their own downloads, and come back after a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "favorites/favorites.h"
#include "feed/stations.h"
#include "fetch/fetch.h"
#include "live/live_display.h"
#include "location/location.h"
#include "platform/os/network.h"
#include "platform/os/threads.h"
#include "shell/refresh.h"
#include "shell/reset_state.h"
#include "tests/common/demo_service.h"
#include "tests/shell/shell_fixture.h"

namespace {

class FavoritesDemoTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Reset_favorites_state();
        ASSERT_GT(service_.start(), 0);
        SetNetworkOverride(1);
    }
    void TearDown() override {
        Reset_fetch_state();
        service_.stop();
        No_rows = 0;
        Live_station_no = 0;
        Station_id[0] = '\0';
        Reset_favorites_state();
        ShellTest::TearDown();
    }
    void Save_settings() {
        Save_home_location("85048");
        service_.Save_feed_host(settings_file());
    }
    static std::string Text(int control) {
        std::string s;
        GetCtrlVal(PanelLive, control, s);
        return s;
    }
    // Shows station `i` of the feed and adds it, as the user does.
    static std::string Add_station(int i) {
        SetCtrlVal(PanelLive, LIVE_STATION_LIST, i);
        CallCtrlCallback(PanelLive, LIVE_STATION_LIST, EVENT_COMMIT, 0, 0);
        CallCtrlCallback(PanelLive, LIVE_ADD_FAVORITE, EVENT_COMMIT, 0, 0);
        return MesoData[i].StationID;
    }
    // The row of favourite i as its own file gives it: "---" or its temperature first.
    static void Expect_row_from_file(int i) {
        const std::string feed =
            Read_file(std::string(Directory_data) + "/fav" + std::to_string(i) + ".txt");
        const size_t at = feed.find("\nTempF:");
        ASSERT_NE(at, std::string::npos) << feed;
        char temp[32];
        std::snprintf(temp, sizeof temp, "%0.0f\xC2\xB0 ",
                      std::strtod(feed.c_str() + at + 7, nullptr));
        const std::string row = Text(Live_data_display[i]);
        if (row != "---") {
            EXPECT_EQ(row.rfind(temp, 0), 0u) << row;
            EXPECT_EQ(row, Fav_data[i]);
        }
    }

    Demo_service service_;
};

TEST_F(FavoritesDemoTest, TwoFavouritesFillTheirRowsAndComeBackAfterARestart) {
    Save_settings();
    ASSERT_EQ(Start_program(), 0);
    ASSERT_TRUE(Wait_for([] { return No_rows > 1 && !Update_metar_flag; })) << "no feed parsed";
    int airport = 0, personal = 0;
    for (int i = 1; i <= No_rows; ++i)
        (std::strlen(MesoData[i].StationID) == 4 ? airport : personal) = i;
    ASSERT_GT(airport, 0);
    ASSERT_GT(personal, 0);
    const std::string airport_id = Add_station(airport);
    const std::string personal_id = Add_station(personal);
    ASSERT_TRUE(Wait_for([] {
        return Fav_bytes[1] > 0 && Fav_bytes[2] > 0 && !Update_fav_flag[1] && !Update_fav_flag[2] &&
               Text(LIVE_FAV_DATA_1) != "" && Text(LIVE_FAV_DATA_2) != "" &&
               std::strcmp(FavData[2].StationID, FavData[1].StationID) != 0;
    })) << "the favourites' feeds did not arrive";
    EXPECT_EQ(FavData[1].StationID, personal_id); // newest first
    EXPECT_EQ(FavData[2].StationID, airport_id);
    Expect_row_from_file(1);
    Expect_row_from_file(2);
    const std::string title1 = Text(LIVE_FAV_TITLE_1), title2 = Text(LIVE_FAV_TITLE_2);
    EXPECT_FALSE(title1.empty());

    // Exit and start again from the saved settings.
    CallMenuItem(GetPanelMenuBar(PanelMenu), MENU_ITEM_EXIT);
    Reset_fetch_state();
    Shutdown_program();
    Reset_startup_state();
    Reset_views_state();
    Reset_favorites_state();
    No_rows = 0;
    Live_station_no = 0;
    ASSERT_EQ(Start_program(), 0);
    int entries = 0;
    GetNumListItems(PanelLive, LIVE_FAVORITES, entries);
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(Text(LIVE_FAV_TITLE_1), title1);
    EXPECT_EQ(Text(LIVE_FAV_TITLE_2), title2);
    EXPECT_EQ(Fav_data[1][0], '\0');

    // Choosing the airport favourite shows its station in the live view.
    SetCtrlIndex(PanelLive, LIVE_FAVORITES, 2);
    CallCtrlCallback(PanelLive, LIVE_FAVORITES, EVENT_COMMIT, 0, 0);
    ASSERT_TRUE(Wait_for([&] {
        return Location.Favorite == 0 && Live_station_no > 0 &&
               MesoData[Live_station_no].StationID == airport_id;
    })) << "the favourite's station was not shown";
    EXPECT_EQ(Text(LIVE_STATION_ID), airport_id);
}

// Favourites of other places ask by city and state (a blank in the name) and
// by international station; each row fills from its own feed, and choosing
// one brings its place and station back.
TEST_F(FavoritesDemoTest, FavouritesOfACityAndAnInternationalPlaceFillAndLeadBack) {
    Save_settings();
    ASSERT_EQ(Start_program(), 0);
    ASSERT_TRUE(Wait_for([] { return No_rows > 1 && !Update_metar_flag; })) << "no feed parsed";
    struct Where {
        const char *city, *state, *wmo;
    };
    std::string ids[2];
    const Where places[] = {{"New York", "NY", ""}, {"", "", "03772"}};
    for (int k = 0; k < 2; ++k) {
        Zip[0] = '\0';
        std::snprintf(City, sizeof City, "%s", places[k].city);
        std::snprintf(State, sizeof State, "%s", places[k].state);
        std::snprintf(International, sizeof International, "%s", places[k].wmo);
        Get_metar_string();
        No_rows = 0;
        Update_metar();
        ASSERT_TRUE(Wait_for([] { return No_rows > 1 && !Update_metar_flag; })) << k;
        int personal = 0;
        for (int i = No_rows; i >= 1 && !personal; --i)
            if (std::strlen(MesoData[i].StationID) != 4) personal = i;
        ids[k] = Add_station(personal);
    }
    ASSERT_TRUE(Wait_for([] {
        return Fav_bytes[1] > 0 && Fav_bytes[2] > 0 && !Update_fav_flag[1] && !Update_fav_flag[2] &&
               FavData[1].StationID[0] && FavData[2].StationID[0];
    })) << "the favourites' feeds did not arrive";
    EXPECT_EQ(FavData[1].StationID, ids[1]);
    EXPECT_EQ(FavData[2].StationID, ids[0]);
    EXPECT_NE(std::strstr(Fav_url[2], "/NY/New_York.html?PWS=1&PWSSTATION="), nullptr)
        << Fav_url[2];
    Expect_row_from_file(1);
    Expect_row_from_file(2);

    SetCtrlIndex(PanelLive, LIVE_FAVORITES, 2);
    CallCtrlCallback(PanelLive, LIVE_FAVORITES, EVENT_COMMIT, 0, 0);
    EXPECT_STREQ(City, "New_York");
    EXPECT_STREQ(State, "NY");
    const std::string wanted = ids[0];
    ASSERT_TRUE(Wait_for([&] {
        return Location.Favorite == 0 && Live_station_no > 0 &&
               MesoData[Live_station_no].StationID == wanted;
    })) << "the favourite's station was not shown";
}

// The home feed is slow: a favourite chosen while it downloads is what the
// live view shows once both have arrived, not the home feed that was asked
// for before it.
TEST_F(FavoritesDemoTest, AFavouriteChosenWhileTheHomeFeedDownloadsIsShown) {
    service_.stop();
    ASSERT_GT(service_.start(
                  {"--scenario", "slow", "--only", "/auto/korvale/85048", "--delay-ms", "1500"}),
              0);
    Save_settings();
    ASSERT_EQ(Start_program(), 0);
    ASSERT_TRUE(Wait_for([] { return No_rows > 1 && !Update_metar_flag; })) << "no feed parsed";
    // A favourite in New York, added from that place's feed.
    std::snprintf(City, sizeof City, "New York");
    std::snprintf(State, sizeof State, "NY");
    Zip[0] = '\0';
    Get_metar_string();
    No_rows = 0;
    Update_metar();
    ASSERT_TRUE(Wait_for([] { return No_rows > 1 && !Update_metar_flag; }));
    int personal = 0;
    for (int i = No_rows; i >= 1 && !personal; --i)
        if (std::strlen(MesoData[i].StationID) != 4) personal = i;
    ASSERT_GT(personal, 0);
    const std::string wanted = Add_station(personal);

    // Home again: its slow feed is in flight when the favourite is chosen.
    // Regular updates are minutes apart: after the first, none fetches the
    // favourite's feed.
    Update_timer = 15;
    ASSERT_TRUE(Wait_for([] { return Updated_flag == 1; }));
    Go_home_function();
    Fetch_allow_repeat();
    Update_metar();
    ASSERT_NE(PoolMetar, 0);
    SetCtrlIndex(PanelLive, LIVE_FAVORITES, 1);
    CallCtrlCallback(PanelLive, LIVE_FAVORITES, EVENT_COMMIT, 0, 0);
    ASSERT_NE(PoolMetar, 0) << "the home feed was not in flight any more";
    ASSERT_TRUE(Wait_for(
        [&] {
            return Location.Favorite == 0 && Live_station_no > 0 &&
                   MesoData[Live_station_no].StationID == wanted;
        },
        std::chrono::seconds(10)))
        << "the favourite's station was not shown";
    EXPECT_STREQ(State, "NY");
}

} // namespace
