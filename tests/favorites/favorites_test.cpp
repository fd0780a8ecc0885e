// The favourites list: adding, removing, choosing, and keeping it across runs.
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/os/threads.h"
#include "platform/ui/panel_state.h"
#include "shell/reset_state.h"
#include "tests/common/demo_service.h"
#include "tests/favorites/favorites_fixture.h"

namespace {

TEST_F(FavoritesTest, AddingANinthDropsTheOldestAndSavesTheList) {
    Place("85048", "", "", "");
    for (int n = 1; n <= 9; ++n) {
        Live_station("KAZ00" + std::to_string(n), "Phoenix", "Ahwatukee " + std::to_string(n));
        Press(LIVE_ADD_FAVORITE);
    }
    ASSERT_EQ(Entries(), 9);
    EXPECT_EQ(Label(0), "Home");
    EXPECT_EQ(Label(1), "Ahwatukee 9"); // newest first
    EXPECT_EQ(Label(8), "Ahwatukee 2"); // the first one added is gone
    EXPECT_STREQ(Fav_title[8], "Ahwatukee 2");
    EXPECT_STREQ(Fav_url[1], "http://127.0.0.1:1/auto/korvale/85048?PWS=1&PWSSTATION=KAZ009");
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(Visible(Live_fav_display[i]), 1) << i;
        EXPECT_EQ(Text(Live_data_display[i]), "---") << i;
        EXPECT_EQ(Back_color(Live_data_display[i]), 0xA0A0A0) << i;
    }
    EXPECT_EQ(No_fav, 9);

    // Written at once: a fresh live panel recalls all eight.
    int live = LoadPanel(0, "menu.uir", PNL_LIVE);
    ASSERT_EQ(RecallPanelState(live, Settings_file(), STATE_LIVE), 0);
    int n = 0;
    GetNumListItems(live, LIVE_FAVORITES, n);
    EXPECT_EQ(n, 9);
    DiscardPanel(live);
}

TEST_F(FavoritesTest, TheTitleIsTheCityWithoutANeighborhoodAndTheAirportFormIsUsed) {
    Place("", "New York", "NY", "");
    Live_station("KNYC", "New York");
    Press(LIVE_ADD_FAVORITE);
    EXPECT_EQ(Label(1), "New York");
    EXPECT_STREQ(Fav_url[1],
                 "http://127.0.0.1:1/auto/korvale/NY/New_York.html?METAR=1&STATION=KNYC");
    Place("", "", "", "03772");
    Live_station("EGLL", "London");
    Press(LIVE_ADD_FAVORITE);
    EXPECT_STREQ(Fav_url[1], "http://127.0.0.1:1/auto/korvale/global/stations/03772.html?METAR=1");
    Live_station("ILONDON12", "London");
    Press(LIVE_ADD_FAVORITE);
    EXPECT_STREQ(Fav_url[1], "http://127.0.0.1:1/auto/korvale/global/stations/03772.html"
                             "?PWS=1&PWSSTATION=ILONDON12");
}

TEST_F(FavoritesTest, WithoutAPlaceToAskByNothingIsAdded) {
    Place("", "Springfield", "", ""); // a city with a country only
    Live_station("KSPI");
    Press(LIVE_ADD_FAVORITE);
    EXPECT_EQ(Entries(), 1);
    ASSERT_EQ(popups.messages.size(), 1u);
    EXPECT_EQ(popups.messages[0].title, "Add Station");

    Place("85048", "", "", ""); // and with no station shown yet
    Live_station_no = 0;
    Press(LIVE_ADD_FAVORITE);
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(popups.messages.size(), 2u);
}

TEST_F(FavoritesTest, RemovingShiftsTheRowsAndGreysTheRest) {
    Place("85048", "", "", "");
    for (const char* id : {"KAZ001", "KAZ002", "KAZ003"}) {
        Live_station(id, id);
        Press(LIVE_ADD_FAVORITE);
    }
    for (int i = 1; i <= 3; ++i) {
        SetCtrlVal(PanelLive, Live_data_display[i], "70\xC2\xB0 40% N@3");
        SetCtrlAttribute(PanelLive, Live_data_display[i], CtrlAttr::BackColor, 0xFFFFFF);
    }
    Choose(2); // KAZ002
    Press(LIVE_REMOVE_FAVORITE);
    ASSERT_EQ(Entries(), 3);
    EXPECT_EQ(Label(1), "KAZ003");
    EXPECT_EQ(Label(2), "KAZ001");
    EXPECT_STREQ(Fav_title[2], "KAZ001");
    EXPECT_EQ(Text(LIVE_FAV_TITLE_2), "KAZ001");
    EXPECT_EQ(Visible(LIVE_FAV_TITLE_3), 0);
    EXPECT_EQ(Visible(LIVE_FAV_DATA_3), 0);
    EXPECT_EQ(Text(LIVE_FAV_DATA_1), "70\xC2\xB0 40% N@3"); // rows above keep their data
    for (int i = 2; i <= 8; ++i) {
        EXPECT_EQ(Text(Live_data_display[i]), "---") << i;
        EXPECT_EQ(Back_color(Live_data_display[i]), 0xA0A0A0) << i;
    }
    int selected = -1;
    GetCtrlIndex(PanelLive, LIVE_FAVORITES, selected);
    EXPECT_EQ(selected, 0);
}

TEST_F(FavoritesTest, TheHomeEntryCannotBeRemovedAndChoosingItOnlyLeavesHome) {
    Place("85048", "", "", "");
    Live_station("KAZ001");
    Press(LIVE_ADD_FAVORITE);
    Location.Mode = Place_mode::Home;
    Get_metar_string();
    const std::string request = Metar_str;

    Choose(0);
    EXPECT_NE(Location.Mode, Place_mode::Home);
    EXPECT_STREQ(Zip, "85048");
    EXPECT_EQ(Metar_str, request);
    EXPECT_EQ(Location.Favorite, 0);

    Press(LIVE_REMOVE_FAVORITE);
    EXPECT_EQ(Entries(), 2);
    ASSERT_EQ(popups.messages.size(), 1u);
    EXPECT_EQ(popups.messages[0].title, "Remove Station");
    EXPECT_EQ(popups.messages[0].text, "Select station to remove first");
}

TEST_F(FavoritesTest, ChoosingACityFavouriteRestoresStateAndCityAndEmptiesZip) {
    Place("", "New York", "NY", "");
    Live_station("KNYC");
    Press(LIVE_ADD_FAVORITE);
    Place("85048", "Phoenix", "AZ", "");
    Location.Mode = Place_mode::Home;
    Choose(1);
    EXPECT_NE(Location.Mode, Place_mode::Home);
    EXPECT_STREQ(State, "NY");
    EXPECT_STREQ(City, "New_York");
    EXPECT_STREQ(Zip, "");
    EXPECT_EQ(Location.Favorite, 1);
    EXPECT_NE(std::strstr(Metar_str, "/auto/korvale/NY/New_York.html?"), nullptr) << Metar_str;
}

// Blanks, apostrophes and letters outside ASCII go into the address encoded
// and come back as they were, for every form of address.
TEST_F(FavoritesTest, APlaceComesBackExactlyFromItsEncodedAddress) {
    struct Round {
        const char *zip, *city, *state, *wmo, *station;
        const char* encoded; // a part the address must hold
    };
    const Round rounds[] = {
        {"", "Coeur d'Al\xE8ne", "ID", "", "KID A'1",
         "ID/Coeur_d%27Al%E8ne.html?PWS=1&PWSSTATION=KID%20A%271"},
        {"8504 8'\xE9", "", "", "", "KPHX", "/8504%208%27%E9?METAR=1&STATION=KPHX"},
        {"", "", "", "0 3'\xE9", "I L'\xE9",
         "stations/0%203%27%E9.html?PWS=1&PWSSTATION=I%20L%27%E9"},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.encoded);
        Place(r.zip, r.city, r.state, r.wmo);
        Get_metar_string(); // the active city takes "_" for its blanks
        const std::string request = Metar_str;
        const std::string city = City;
        Live_station(r.station);
        Press(LIVE_ADD_FAVORITE);
        EXPECT_NE(std::strstr(Fav_url[1], r.encoded), nullptr) << Fav_url[1];
        EXPECT_EQ(std::strchr(Fav_url[1], '\''), nullptr);
        EXPECT_EQ(std::strchr(Fav_url[1], ' '), nullptr);
        EXPECT_TRUE(Favorite_names_station(1, r.station));

        Place("99999", "Elsewhere", "ZZ", "");
        Choose(1);
        EXPECT_STREQ(Zip, r.zip);
        EXPECT_EQ(City, city);
        EXPECT_STREQ(State, r.state);
        if (r.wmo[0]) {
            EXPECT_STREQ(International, r.wmo);
        }
        EXPECT_EQ(Metar_str, request);
    }
}

TEST_F(FavoritesTest, AFavouriteSavedUnderAnotherFeedHostIsStillRecognised) {
    Place("", "Portland", "OR", "");
    Live_station("KPDX");
    Press(LIVE_ADD_FAVORITE);
    std::snprintf(Feed_host, sizeof Feed_host, "http://weather.example:8080");
    Place("", "", "", "");
    Choose(1);
    EXPECT_STREQ(State, "OR");
    EXPECT_STREQ(City, "Portland");
    EXPECT_EQ(std::string(Metar_str).rfind(
                  "http://weather.example:8080/auto/korvale/OR/Portland.html?", 0),
              0u)
        << Metar_str;
}

// Two favourites added at once: the first one's download is still running
// when it moves to row 2, and row 1 then shows the new favourite, not the
// station that download brought.
TEST_F(FavoritesTest, ARowShowsItsOwnFavouriteWhenTheListMovedDuringItsDownload) {
    Demo_service service;
    ASSERT_GT(service.start(), 0);
    std::snprintf(Feed_host, sizeof Feed_host, "http://127.0.0.1:%d", service.port());
    Place("85048", "", "", "");
    Live_station("KPHX", "Phoenix");
    Press(LIVE_ADD_FAVORITE);
    Live_station("KAZPHOEN001", "Phoenix", "Ahwatukee");
    Press(LIVE_ADD_FAVORITE);
    Wait_for([] { return !PoolFav[1] && !PoolFav[2]; }, 10s);
    ASSERT_EQ(PoolFav[1] + PoolFav[2], 0) << "the downloads did not end";
    EXPECT_STREQ(FavData[1].StationID, "KAZPHOEN001");
    EXPECT_STREQ(FavData[2].StationID, "KPHX");
    EXPECT_EQ(Update_fav_flag[1] + Update_fav_flag[2], 0);
}

// Answers context menus from a script as well.
class MenuPopups : public ScriptedPopups {
  public:
    std::vector<std::vector<std::string>> menus; // the menus shown
    std::deque<int> menu_answers;                // empty: dismissed
    int Menu(const std::vector<std::string>& items) override {
        menus.push_back(items);
        if (menu_answers.empty()) return -1;
        const int answer = menu_answers.front();
        menu_answers.pop_front();
        return answer;
    }
};

TEST_F(FavoritesTest, TheListsContextMenuAddsAndRemoves) {
    MenuPopups menu;
    SetPopupResponder(&menu);
    menu.menu_answers = {0, 1, -1};
    Place("85048", "", "", "");
    Live_station("KAZ001", "KAZ001");
    CallCtrlCallback(PanelLive, LIVE_FAVORITES, EVENT_RIGHT_CLICK, 0, 0); // add
    ASSERT_EQ(Entries(), 2);
    SetCtrlIndex(PanelLive, LIVE_FAVORITES, 1);
    CallCtrlCallback(PanelLive, LIVE_FAVORITES, EVENT_RIGHT_CLICK, 1, 0); // remove
    EXPECT_EQ(Entries(), 1);
    CallCtrlCallback(PanelLive, LIVE_FAVORITES, EVENT_RIGHT_CLICK, 0, 0); // dismissed
    EXPECT_EQ(Entries(), 1);
    ASSERT_EQ(menu.menus.size(), 3u);
    EXPECT_EQ(menu.menus[0], (std::vector<std::string>{"Add Favorite", "Remove Favorite"}));
    SetPopupResponder(&popups);
}

TEST_F(FavoritesTest, TheListComesBackAtStartWithEmptyRows) {
    Place("85048", "", "", "");
    for (const char* id : {"KAZ001", "KAZ002"}) {
        Live_station(id, id);
        Press(LIVE_ADD_FAVORITE);
    }
    PanelLive = DiscardPanel(PanelLive);
    Reset_favorites_state();
    PanelLive = LoadPanel(0, "menu.uir", PNL_LIVE);
    Recall_live_panel();
    ASSERT_EQ(Entries(), 3);
    EXPECT_STREQ(Fav_title[1], "KAZ002");
    EXPECT_STREQ(Fav_url[2], "http://127.0.0.1:1/auto/korvale/85048?PWS=1&PWSSTATION=KAZ001");
    EXPECT_EQ(Visible(LIVE_FAV_TITLE_2), 1);
    EXPECT_EQ(Visible(LIVE_FAV_TITLE_3), 0);
    EXPECT_EQ(Text(LIVE_FAV_TITLE_1), "KAZ002");
    EXPECT_EQ(Text(LIVE_FAV_DATA_1), "");
}

} // namespace
