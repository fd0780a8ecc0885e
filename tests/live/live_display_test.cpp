// The live view: values and their "---" limits, wind chill and heat index,
// the title, the station list and following the live station across feeds.
#include <cmath>
#include <cstring>

#include "branding/branding.h"
#include "location/location.h"
#include "tests/live/live_fixture.h"

namespace {

struct Shown_case {
    const char* station;
    int control;
    std::string text;
};

TEST_F(LiveTest, ShowsEachValueWithItsUnitAndItsMissingLimit) {
    Parse_stations();
    const std::vector<Shown_case> cases = {
        // One decimal more for the temperature, none for the dew point.
        {"KSPI", LIVE_TEMPERATURE, "72.4 " + Deg("F")},
        {"KSPI", LIVE_DEWPOINT, "60 " + Deg("F")},
        {"KSPI", LIVE_HUMIDITY, "---"},        // a humidity of 0 is not believed
        {"KSPI", LIVE_RAIN_RATE, "0.00 in/h"}, // a rain rate of 0 is
        {"KSPI", LIVE_WIND, "Calm"},
        {"KSPI", LIVE_GUST, "---"},
        {"KSPI", LIVE_PRESSURE, "29.92 in"},
        {"KSPI", LIVE_UPDATED, "Updated at: 10:13 PM 11/14/23"},
        {"KSPI", LIVE_WIND_DIR, "North"},
        {"KSPI", LIVE_STATION_ID, "KSPI"},
        {"KCOLD1", LIVE_HUMIDITY, "50 %"},
        {"KCOLD1", LIVE_WIND, "10 mph"},
        {"KCOLD1", LIVE_GUST, "15 mph"},
        {"KCOLD1", LIVE_CHILL_HEAT_LABEL, "Wind Chill:"},
        {"KCOLD1", LIVE_CHILL_HEAT, "21 " + Deg("F")},
        {"KHOT1", LIVE_CHILL_HEAT_LABEL, "Heat Index:"},
        {"KHOT1", LIVE_CHILL_HEAT, "89 " + Deg("F")},
        {"KMISS1", LIVE_TEMPERATURE, "---"},
        {"KMISS1", LIVE_DEWPOINT, "---"},
        {"KMISS1", LIVE_HUMIDITY, "---"},
        {"KMISS1", LIVE_PRESSURE, "---"},
        {"KMISS1", LIVE_RAIN_RATE, "---"},
        {"KMISS1", LIVE_WIND, "---"},
        {"KMISS1", LIVE_GUST, "---"},
        {"KMISS1", LIVE_CHILL_HEAT, "---"},
    };
    for (const Shown_case& c : cases) {
        Show(c.station);
        EXPECT_EQ(Text(c.control), c.text) << c.station << " control " << c.control;
    }
}

TEST_F(LiveTest, WindChillAndHeatIndexFollowTheFormulas) {
    Parse_stations();
    Show("KCOLD1");
    const StationRecord& cold = MesoData[Live_station_no];
    EXPECT_NEAR(cold.WindChillDisp, 21.2, 0.2);
    EXPECT_EQ(cold.HeatIndexDisp, kMissingValue); // not computed at this refresh
    Show("KHOT1");
    const StationRecord& hot = MesoData[Live_station_no];
    EXPECT_NEAR(hot.HeatIndexDisp, 89.2, 0.2);
    EXPECT_EQ(hot.WindChillDisp, kMissingValue);
}

// A missing humidity (or, below 65 °F, a missing wind) shows "---" and
// leaves the label of the station shown before.
TEST_F(LiveTest, AValueThatCannotBeComputedKeepsThePreviousLabel) {
    Parse_stations();
    const struct {
        const char* before;
        const char* station;
        const char* label;
    } cases[] = {
        {"KHOT1", "KDAMP1", "Heat Index:"},
        {"KCOLD1", "KDAMP1", "Wind Chill:"},
        {"KHOT1", "KNOWIND1", "Wind Chill:"}, // no wind: no chill, and never a NaN
    };
    for (const auto& c : cases) {
        Show(c.before);
        Show(c.station);
        EXPECT_EQ(Text(LIVE_CHILL_HEAT_LABEL), c.label) << c.before << " then " << c.station;
        EXPECT_EQ(Text(LIVE_CHILL_HEAT), "---");
        EXPECT_EQ(MesoData[Live_station_no].WindChillDisp, kMissingValue);
        EXPECT_EQ(MesoData[Live_station_no].HeatIndexDisp, kMissingValue);
    }
}

TEST_F(LiveTest, TitleNamesCityStateAndCountryWhenPresent) {
    Parse_stations();
    const struct {
        const char *state, *ctry, *title;
    } cases[] = {
        {"IL", "US", "Springfield, IL, US"},
        {"", "Canada", "Springfield, Canada"},
        {"", "", "Springfield"},
    };
    for (const auto& c : cases) {
        std::snprintf(State, sizeof State, "%s", c.state);
        std::snprintf(Ctry, sizeof Ctry, "%s", c.ctry);
        Update_live_display();
        EXPECT_EQ(Text(LIVE_LOCATION), c.title);
    }
}

TEST_F(LiveTest, StationListHasEveryStationAndNamesAnEmptyCityByItsNeighborhood) {
    Parse_stations();
    int count = 0;
    GetNumListItems(PanelLive, LIVE_STATION_LIST, count);
    ASSERT_EQ(count, No_rows);
    ASSERT_EQ(No_rows, 7);
    std::string first;
    GetLabelFromIndex(PanelLive, LIVE_STATION_LIST, 0, first);
    char expected[200];
    std::snprintf(expected, sizeof expected, "Springfield: Capital Airport %0.2f miles (KSPI)",
                  static_cast<double>(MesoData[1].DistanceDisp));
    EXPECT_EQ(first, expected);
    const int empty = Index_of("KEMPTY1");
    std::string label;
    GetLabelFromIndex(PanelLive, LIVE_STATION_LIST, empty - 1, label);
    EXPECT_EQ(label.rfind("Riverside Park: Riverside Park ", 0), 0u) << label;
    EXPECT_STREQ(MesoData[empty].City, "Riverside Park"); // the record keeps the name
    int value = 0;
    GetValueFromIndex(PanelLive, LIVE_STATION_LIST, empty - 1, value);
    EXPECT_EQ(value, empty);
}

// A feed of `ids`, nearest first, each a bit farther than the one before.
std::string Feed_of(const std::vector<std::string>& ids) {
    std::string feed = "City:Springfield\nLat:39.78\nLon:-89.65\nRADREGION:MW\nMETAR:\n";
    char block[200];
    for (size_t i = 0; i < ids.size(); i++) {
        std::snprintf(block, sizeof block,
                      "StationID:%s\nCity:Town %zu\nTime:1700000000\nLat:%0.2f\nLon:-89.65\n"
                      "TempF:%zu\n",
                      ids[i].c_str(), i, 39.79 + 0.01 * static_cast<double>(i), 40 + i);
        feed += block;
    }
    return feed;
}

TEST_F(LiveTest, FollowsTheLiveStationOnlyWhenTheStationCountChanges) {
    ASSERT_EQ(Parse(Feed_of({"A", "B", "C"})), 1);
    EXPECT_EQ(Live_station_no, 1); // the first feed shows the nearest station
    Show("C");
    // Same count: the index is kept, whatever station now stands there.
    ASSERT_EQ(Parse(Feed_of({"C", "A", "B"})), 1);
    EXPECT_EQ(Live_station_no, 3);
    EXPECT_STREQ(Station_id, "C");
    // Another count: found again by its identifier.
    ASSERT_EQ(Parse(Feed_of({"D", "C", "A", "B"})), 1);
    EXPECT_EQ(Live_station_no, 2);
    EXPECT_EQ(Text(LIVE_STATION_ID), "C");
    EXPECT_EQ(Text(LIVE_TEMPERATURE), "41.0 " + Deg("F"));
}

TEST_F(LiveTest, AStationGoneFromTheFeedGivesWayToTheNearest) {
    ASSERT_EQ(Parse(Feed_of({"A", "B", "C", "D"})), 1);
    Show("D");
    ASSERT_EQ(Parse(Feed_of({"A", "B"})), 1); // D (record 4) is beyond No_rows now
    EXPECT_EQ(Live_station_no, 1);
    EXPECT_STREQ(Station_id, "A");
    EXPECT_EQ(Text(LIVE_TEMPERATURE), "40.0 " + Deg("F"));
    ASSERT_EQ(Parse(Feed_of({})), 1); // no stations: nothing of an old feed is shown
    EXPECT_EQ(Text(LIVE_TEMPERATURE), "---");
}

TEST_F(LiveTest, BalloonShowsTheLiveValuesWhenLoaded) {
    Parse_stations();
    PanelBalloon = LoadPanel(0, "menu.uir", PNL_BALLOON);
    ASSERT_GT(PanelBalloon, 0);
    Show("KCOLD1");
    EXPECT_EQ(Text(BALLOON_TEMPERATURE, PanelBalloon), "30.0 " + Deg("F"));
    EXPECT_EQ(Text(BALLOON_HUMIDITY, PanelBalloon), "50 %");
    EXPECT_EQ(Text(BALLOON_PRESSURE, PanelBalloon), "30.10 in");
    EXPECT_EQ(Text(BALLOON_RAIN_RATE, PanelBalloon), "0.02 in/h");
    EXPECT_EQ(Text(BALLOON_WIND, PanelBalloon), "Winds from the NE @ 10mph");
    EXPECT_EQ(Text(BALLOON_TIME, PanelBalloon), "10:18 PM");
    EXPECT_EQ(Text(BALLOON_CONDITIONS, PanelBalloon), std::string("Springfield, IL...") + Cconds);
    Show("KMISS1"); // no wind speed
    EXPECT_EQ(Text(BALLOON_WIND, PanelBalloon).find("-999"), std::string::npos);
    EXPECT_NE(Text(BALLOON_WIND, PanelBalloon).find("@ ---"), std::string::npos);
}

TEST_F(LiveTest, TheAlmanacSaysWhereItComesFromWhenTheFeedNamesIt) {
    Parse_stations();
    EXPECT_EQ(Text(LIVE_ALMANAC_SOURCE), "");
    ASSERT_EQ(Parse(Live_fixture("stations.txt") + "AlmanacSource: ERA5 reanalysis\n"), 1);
    EXPECT_EQ(Text(LIVE_ALMANAC_SOURCE), "Almanac: ERA5 reanalysis");
    EXPECT_EQ(Text(LIVE_AVERAGE_HIGH), "55 " + Deg("F")); // the almanac reads as before
    Parse_stations();                                     // a later feed that does not name it
    EXPECT_EQ(Text(LIVE_ALMANAC_SOURCE), "");
}

TEST_F(LiveTest, AlmanacGaugeRangeAndBusyIndicator) {
    Parse_stations();
    EXPECT_EQ(Text(LIVE_AVERAGE_HIGH), "55 " + Deg("F"));
    EXPECT_EQ(Text(LIVE_RECORD_LOW_YEAR), "1933");
    EXPECT_EQ(Text(LIVE_MONTH_PRECIP), "1.25");
    EXPECT_EQ(Text(LIVE_YEAR_PRECIP), "---");
    for (int celsius : {1, 0}) {
        Conversions[Param_list[PARAM_TEMPERATURE].Unit_group] = celsius;
        Set_temperature_gauge_range();
        int low = 0, high = 0;
        GetCtrlAttribute(PanelLive, LIVE_TEMP_GAUGE, CtrlAttr::MinValue, low);
        GetCtrlAttribute(PanelLive, LIVE_TEMP_GAUGE, CtrlAttr::MaxValue, high);
        EXPECT_EQ(low, celsius ? -45 : -50);
        EXPECT_EQ(high, celsius ? 50 : 120);
    }
    int busy = -1;
    Set_busy_indicator(1);
    GetCtrlVal(PanelLive, LIVE_BUSY, busy);
    EXPECT_EQ(busy, 1);
    Set_busy_indicator(0);
    GetCtrlVal(PanelLive, LIVE_BUSY, busy);
    EXPECT_EQ(busy, 0);
}

std::vector<std::string> Opened;
bool Record_opening(const std::string& target) {
    Opened.push_back(target);
    return true;
}

TEST_F(LiveTest, InternationalStationsOpensTheBrandsPage) {
    Opened.clear();
    SetDocumentOpener(Record_opening);
    std::snprintf(BrandData.url_base, sizeof BrandData.url_base, "http://brand.test/");
    CallCtrlCallback(PanelLive, LIVE_INTERNATIONAL, EVENT_LEFT_CLICK, 0, 0); // not a commit
    CallCtrlCallback(PanelLive, LIVE_INTERNATIONAL, EVENT_COMMIT, 0, 0);
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0], "http://brand.test/about/faq/international_cities.asp");
}

} // namespace
