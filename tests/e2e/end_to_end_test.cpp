// From request to screen: the demo data service on a free port, the program
// started off screen in a temporary home whose settings hold a zip code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/folders.h"
#include "core/panels.h"
#include "core/units.h"
#include "feed/stations.h"
#include "fetch/fetch.h"
#include "live/live_display.h"
#include "location/location.h"
#include "neighborhood/neighborhood.h"
#include "shell/views.h"
#include "tests/e2e/e2e_fixture.h"

namespace {

class EndToEndTest : public EndToEndFixture {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Start_service();
    }
    // Settings of a user who entered a zip code and whose program options
    // point at the service on its test port.
    void Save_settings() {
        Save_home_location("85048");
        service_.Save_feed_host(settings_file());
    }
};

// The value of `key` in the block of `station` in a conditions feed.
std::string Feed_value(const std::string& feed, const std::string& station,
                       const std::string& key) {
    size_t block = feed.find(":" + station + "\n");
    size_t at = feed.find("\n" + key + ":", block);
    if (block == std::string::npos || at == std::string::npos) return "";
    at += key.size() + 2;
    return feed.substr(at, feed.find('\n', at) - at);
}

TEST_F(EndToEndTest, AZipCodeBecomesTheLiveViewTheTableAndTheCsvLine) {
    Save_settings();
    ASSERT_EQ(Start_program(), 0);
    ASSERT_TRUE(Wait_for([] { return No_rows > 0 && !Update_metar_flag; }, 20s))
        << "no feed parsed";
    EXPECT_EQ(Metar_err, 0);
    const std::string feed = Read_file(std::string(Directory_data) + "/metar.txt");

    // The user picks the airport (METAR) station in the station list.
    int metar = 0;
    for (int i = 1; i <= No_rows && !metar; ++i)
        if (std::strlen(MesoData[i].StationID) == 4) metar = i;
    ASSERT_GT(metar, 0);
    SetCtrlVal(PanelLive, LIVE_STATION_LIST, metar);
    CallCtrlCallback(PanelLive, LIVE_STATION_LIST, EVENT_COMMIT, 0, 0);
    const std::string id = MesoData[metar].StationID;
    const std::string temp_f = Feed_value(feed, id, "TempF");
    ASSERT_FALSE(temp_f.empty()) << id;
    char expected[40];
    std::snprintf(expected, sizeof expected,
                  "%0.1f \xC2\xB0"
                  "F",
                  std::strtod(temp_f.c_str(), nullptr));
    if (temp_f != "N/A") {
        EXPECT_EQ(Text(PanelLive, LIVE_TEMPERATURE), expected);
    }
    EXPECT_EQ(Text(PanelLive, LIVE_STATION_ID), id);

    // The table's first row is the nearest station, and row r is MesoData[r];
    // the table is built when the view is first shown.
    MenuCallback(0, 15, nullptr, 0);
    std::string first;
    GetTableCellVal(PanelNet, NET_TABLE, 1, 1, first);
    EXPECT_EQ(first, MesoData[1].StationID);
    for (int i = 2; i <= No_rows; ++i)
        EXPECT_LE(MesoData[1].DistanceMiles, MesoData[i].DistanceMiles);

    // data.csv holds one line of 41 fields (and no line end).
    const std::string csv = Read_file(std::string(Directory_csv) + "/data.csv");
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(std::count(csv.begin(), csv.end(), ','), 40) << csv;
    EXPECT_EQ(csv.find('\n'), std::string::npos) << csv;
}

} // namespace

namespace {

TEST_F(EndToEndTest, AnAmbiguousSearchOffersItsPlacesAndAChoiceIsShown) {
    Save_settings();
    ASSERT_EQ(Start_program(), 0);
    ASSERT_TRUE(Wait_for([] { return No_rows > 0 && !Update_metar_flag; }, 20s));

    popups.prompt_answers = {"Springfield"};
    CallCtrlCallback(PanelLive, LIVE_FIND, EVENT_COMMIT, 0, 0);
    ASSERT_TRUE(Wait_for([] { return PanelList > 0 && !Update_metar_flag; }, 20s)) << "no list";
    int count = 0;
    GetNumListItems(PanelList, LIST_CANDIDATES, count);
    EXPECT_GE(count, 3);
    std::string second;
    GetLabelFromIndex(PanelList, LIST_CANDIDATES, 1, second);

    SetCtrlIndex(PanelList, LIST_CANDIDATES, 1);
    CallCtrlCallback(PanelList, LIST_OK, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(PanelList, 0);
    // Two downloads follow: the place's location, then (at the next tick of
    // the refresh timer) its feed.
    ASSERT_TRUE(
        Wait_for([] { return Text(PanelLive, LIVE_LOCATION).rfind("Springfield", 0) == 0; }, 20s))
        << Text(PanelLive, LIVE_LOCATION);
    // The chosen place is the active one, and its feed is on screen.
    EXPECT_EQ(second.substr(30, 2), std::string(State));
    EXPECT_EQ(Text(PanelLive, LIVE_LOCATION).rfind("Springfield, " + std::string(State), 0), 0u)
        << Text(PanelLive, LIVE_LOCATION);

    // Going home brings the home place back.
    CallCtrlCallback(PanelLive, LIVE_GO_HOME, EVENT_COMMIT, 0, 0);
    ASSERT_TRUE(Wait_for([] { return !Update_metar_flag && !PoolMetar; }, 20s));
    EXPECT_STREQ(Zip, "85048");
    EXPECT_NE(Location.Mode, Place_mode::Search);
}

} // namespace

namespace {

// The text field behind a control, found by a text put there for the search,
// so that the user's typing can go into the field itself.
QLineEdit* Field_of(int panel, int control) {
    SetCtrlVal(panel, control, std::string("the field to type in"));
    for (QWidget* top : QApplication::topLevelWidgets())
        for (auto* field : top->findChildren<QLineEdit*>())
            if (field->text() == "the field to type in") return field;
    return nullptr;
}

// A city typed with letters outside Latin-1 leaves as percent-encoded UTF-8,
// the service reads it so and finds the place, and its name comes back whole.
TEST_F(EndToEndTest, ACityTypedInAnyLanguageReachesTheServiceAsUtf8) {
    Save_settings();
    ASSERT_EQ(Start_program(), 0);
    ASSERT_TRUE(Wait_for([] { return No_rows > 0 && !Update_metar_flag; }, 20s));
    ASSERT_GE(Settings_menu_callback(), 0);
    QLineEdit* search = Field_of(PanelSettings, SETTINGS_SEARCH);
    ASSERT_NE(search, nullptr);

    const std::string lodz = "\xC5\x81\xC3\xB3"
                             "d\xC5\xBA"; // Łódź
    search->clear();
    search->insert(QString::fromUtf8(lodz.c_str()));
    CallCtrlCallback(PanelSettings, SETTINGS_SEARCH, EVENT_COMMIT, 0, 0);
    const std::string url = Conditions_request_url();
    EXPECT_NE(url.find("query=%C5%81%C3%B3d%C5%BA"), std::string::npos) << url;

    // The service reads the query as UTF-8, finds the place and its feed
    // names it: the live view shows the name whole.
    EXPECT_TRUE(Wait_for(
        [] {
            return Text(PanelLive, LIVE_LOCATION)
                       .rfind("\xC5\x81\xC3\xB3"
                              "d",
                              0) == 0;
        },
        20s))
        << Text(PanelLive, LIVE_LOCATION);
}

} // namespace
