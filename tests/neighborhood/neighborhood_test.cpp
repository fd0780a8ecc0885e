/*
 * Fills the global station records, either by hand or by parsing a feed, has the neighborhood
 * table rebuilt from them, and reads back the rows, texts and colours of its cells. Records and
 * table rows both count from 1, and a rebuild sorts the records by distance, so that a row number
 * is also a record index. The number of rows must be set before the rebuild. Double clicks go
 * through the table's callback, and the addresses they open are recorded instead of shown. The
 * colour scales are also checked by themselves, without a panel.
 */
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "branding/branding.h"
#include "core/clock.h"
#include "core/options.h"
#include "core/panels.h"
#include "neighborhood/neighborhood.h"
#include "platform/ui/ui.h"
#include "shell/settings.h"
#include "tests/feed/feed_test_env.h"

namespace {

// Colours are 0xRRGGBB. The darkest grey has 0xC8, or 200, in each channel, the same floor that
// the tests pass to Get_temp_color.
constexpr int kWhite = 0xFFFFFF;
constexpr int kDarkestGrey = 0xC8C8C8;
// What a cell reports when it has no background colour of its own.
constexpr int kNoColor = -1;

std::vector<std::string> Opened;
bool Remember_opened(const std::string& target) {
    Opened.push_back(target);
    return true;
}

// Loads the one panel that the table needs on top of the feed environment, and offers short
// readers for the table.
class NeighborhoodTest : public FeedTest {
  protected:
    void SetUp() override {
        FeedTest::SetUp();
        PanelNet = LoadPanel(0, kPanelFile, PNL_NET);
        ASSERT_GT(PanelNet, 0);
        Opened.clear();
        SetDocumentOpener(Remember_opened);
    }
    // Undoes SetUp in reverse: the panel goes before the environment under it. Storing the result
    // of DiscardPanel keeps the old handle out of PanelNet.
    void TearDown() override {
        SetDocumentOpener(nullptr);
        PanelNet = DiscardPanel(PanelNet);
        FeedTest::TearDown();
    }

    static int Rows() {
        // Starts at -1 so that a failed read is not taken for an empty table.
        int rows = -1;
        GetNumTableRows(PanelNet, NET_TABLE, rows);
        return rows;
    }
    static std::string Cell(int row, int column) {
        std::string text;
        GetTableCellVal(PanelNet, NET_TABLE, row, column, text);
        return text;
    }
    static int Back(int row, int column) {
        // Starts at -2, apart from kNoColor, so that a failed read is not taken for a cell without
        // colour.
        int color = -2;
        GetTableCellAttribute(PanelNet, NET_TABLE, row, column, CellAttr::BackColor, color);
        return color;
    }

    // A fresh station 5 miles away, one minute old, every value present.
    static StationRecord Station(const char* id) {
        // Zeroes the fields that are not set below.
        StationRecord s{};
        std::snprintf(s.StationID, sizeof s.StationID, "%s", id);
        std::snprintf(s.TimeText, sizeof s.TimeText, "10:00:00 AM");
        std::snprintf(s.City, sizeof s.City, "Testville");
        std::snprintf(s.WindDir, sizeof s.WindDir, "NNE");
        s.Lat = 40.123456f;
        s.Lon = -75.654321f;
        // Most values come as a pair: the Disp field is in the user's unit and gives the text, the
        // other is in US units and gives the tint. A test that changes a value normally sets both.
        s.DistanceDisp = s.DistanceMiles = 5;
        s.AgeHours = 1.0f / 60;
        s.TempDisp = s.TempF = 50;
        s.DewpointDisp = s.DewpointF = 40;
        s.HumidityDisp = s.Humidity = 68;
        s.WindDisp = s.WindMPH = 10;
        s.WindGustDisp = s.WindGustMPH = 18;
        s.PressureDisp = s.PressureIn = 29.92f;
        s.PrecipRateDisp = s.PrecipRate = 0.05f;
        return s;
    }
    // Copies the stations into records 1 and up and rebuilds the table. The rebuild may reorder
    // them, so a row need not match the position in the argument.
    static void Show(const std::vector<StationRecord>& stations) {
        No_rows = static_cast<int>(stations.size());
        for (size_t i = 0; i < stations.size(); i++)
            MesoData[i + 1] = stations[i];
        Update_meso_table();
    }
};

TEST(NeighborhoodColors, ScalesGivePaleTintsAndGreys) {
    // Scores beyond either end take the end's colour, as -5000 and 1e9 show. On the grey scale 200
    // and below is white and 255 and above the darkest grey. On the tint scale the second
    // argument, 200, is the lowest value a channel takes, so the tints stay pale.
    struct {
        float score;
        int grey;
        int color;
    } cases[] = {
        {30, 0, 0xC8C8FF},       {90, 0, 0xFFC8C8},  {0, 0, kWhite},         {-5000, 0, kWhite},
        {1e9f, 0, 0xFFC8C8},     {200, 1, kWhite},   {255, 1, kDarkestGrey}, {-1, 1, kWhite},
        {1e9f, 1, kDarkestGrey}, {230, 1, 0xE1E1E1}, // 200 + (255 - 230)
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_temp_color(c.score, 200, c.grey), c.color) << c.score << " grey " << c.grey;
    // Halfway between rows 6 (0, 128, 0) and 7 (0, 255, 0).
    EXPECT_FLOAT_EQ(Interp_color(3, 55), 191.5f);
    EXPECT_FLOAT_EQ(Interp_color(2, -2e6f), 255); // below the first row: its colour
}

TEST_F(NeighborhoodTest, CellsShowValuesWithTheirDecimalsAndTints) {
    struct Case {
        const char* what;
        // Alters the standard station before it is shown; an empty function tests the station as
        // it is.
        std::function<void(StationRecord&)> change;
        int column;
        const char* text;
        int back;
    };
    // A gust or humidity of 0 is shown as "---" like a missing value, while a rain rate of 0 is a
    // real reading and shows "0.00". In the humidity case Humidity itself stays 68, so the shown
    // value decides both the dashes and the white background. Distance and age use the grey scale:
    // 19 miles and 10 minutes are still white, 30 miles and 45 minutes the darkest grey.
    const Case cases[] = {
        {"70 F", [](StationRecord& s) { s.TempF = s.TempDisp = 70; }, 5, "70.0", 0xFFFFC8},
        {"32 F", [](StationRecord& s) { s.TempF = s.TempDisp = 32; }, 5, "32.0", 0xC8FFFF},
        {"missing temperature", [](StationRecord& s) { s.TempF = s.TempDisp = kMissingValue; }, 5,
         "---", kWhite},
        {"dew point without the extra decimal", [](StationRecord&) {}, 6, "40", 0xC8FFFF},
        {"19 miles", [](StationRecord& s) { s.DistanceMiles = s.DistanceDisp = 19; }, 4, "19.00",
         kWhite},
        {"30 miles", [](StationRecord& s) { s.DistanceMiles = s.DistanceDisp = 30; }, 4, "30.00",
         kDarkestGrey},
        {"10 minutes old", [](StationRecord& s) { s.AgeHours = 10.0f / 60; }, 2, "10:00:00 AM",
         kWhite},
        {"45 minutes old", [](StationRecord& s) { s.AgeHours = 0.75f; }, 2, "10:00:00 AM",
         kDarkestGrey},
        {"gust 0", [](StationRecord& s) { s.WindGustMPH = s.WindGustDisp = 0; }, 10, "---", kWhite},
        {"missing gust", [](StationRecord& s) { s.WindGustMPH = s.WindGustDisp = kMissingValue; },
         10, "---", kWhite},
        {"humidity 0", [](StationRecord& s) { s.HumidityDisp = 0; }, 7, "---", kWhite},
        {"rain rate 0", [](StationRecord& s) { s.PrecipRate = s.PrecipRateDisp = 0; }, 12, "0.00",
         kWhite},
        {"missing pressure",
         [](StationRecord& s) { s.PressureIn = s.PressureDisp = kMissingValue; }, 11, "---",
         kWhite},
        {"wind 10 mph, score 25", [](StationRecord&) {}, 9, "10", 0xFFC8FF},
        {"the wind direction has no colour", [](StationRecord&) {}, 8, "NNE", kNoColor},
        {"the identifier has no colour", [](StationRecord&) {}, 1, "KABC", kNoColor},
        {"the city has no colour", [](StationRecord&) {}, 3, "Testville", kNoColor},
    };
    for (const Case& c : cases) {
        // A new station for each case keeps one change from carrying over into the next.
        StationRecord s = Station("KABC");
        c.change(s);
        Show({s});
        ASSERT_EQ(Rows(), 1) << c.what;
        EXPECT_EQ(Cell(1, c.column), c.text) << c.what;
        EXPECT_EQ(Back(1, c.column), c.back) << c.what;
    }
}

// The tint follows the US-unit value whatever the user's unit: 29.92 inHg
// scores 46 in millibars as in inches.
TEST_F(NeighborhoodTest, TintsDoNotDependOnTheUsersUnits) {
    StationRecord s = Station("KABC");
    Show({s});
    // Kept from the first build, to compare with the tint after the unit has changed.
    const int inches = Back(1, 11);
    EXPECT_EQ(Cell(1, 11), "29.92");

    // The unit choice is stored for a group of parameters, so the index goes through the
    // parameter's Unit_group.
    Conversions[Param_list[PARAM_BAROMETER].Unit_group] = 2; // mb
    Conversions[Param_list[PARAM_TEMPERATURE].Unit_group] = 1;
    // Just the shown values change, to 1013.2 mb and 10 degrees Celsius; PressureIn and TempF stay
    // at 29.92 and 50.
    s.PressureDisp = 1013.2f;
    s.TempDisp = 10;
    Show({s});
    EXPECT_EQ(Cell(1, 11), "1013");
    EXPECT_EQ(Back(1, 11), inches);
    EXPECT_EQ(Cell(1, 5), "10.0"); // one decimal more than Celsius has
    // The score comes from the 50 F still in TempF: 100 * 70 / 130, about 53.8. The shown 10 must
    // have no part in it.
    EXPECT_EQ(Back(1, 5), Get_temp_color(100.0f * 70 / 130, 200, 0));
}

// Checks that the sort reaches the records and not just the table, so that row r and MesoData[r]
// are the same station.
TEST_F(NeighborhoodTest, AParseLeavesTheRecordsInTheTablesOrderNearestFirst) {
    const std::string feed = Read_file(std::string(std::getenv("PELU_SOURCE_DIR")) +
                                       "/tests/fixtures/neighborhood/stations.txt");
    ASSERT_EQ(Parse(feed), 1);
    ASSERT_EQ(No_rows, 5);
    ASSERT_EQ(Rows(), 5);
    // The two stations at the same place keep the feed's order.
    const char* expected[] = {"NEAR", "KTIE", "PWSTIE", "KPHL", "FAR1"};
    for (int r = 1; r <= No_rows; r++) {
        EXPECT_STREQ(MesoData[r].StationID, expected[r - 1]) << r;
        EXPECT_EQ(Cell(r, 1), MesoData[r].StationID) << r;
        EXPECT_EQ(Cell(r, 3), MesoData[r].City) << r;
        // Read as a number, since the distance cell holds one, and compared as a float because the
        // record stores a float.
        double distance = -1;
        GetTableCellVal(PanelNet, NET_TABLE, r, 4, distance);
        EXPECT_FLOAT_EQ(static_cast<float>(distance), MesoData[r].DistanceDisp) << r;
        if (r > 1) {
            // Equal distances are allowed, as KTIE and PWSTIE share a place.
            EXPECT_LE(MesoData[r - 1].DistanceMiles, MesoData[r].DistanceMiles) << r;
        }
    }
    // Both start at the opposite of what is expected, so a failed read cannot pass.
    int shown = 0, placeholder = 1;
    GetCtrlAttribute(PanelNet, NET_TABLE, CtrlAttr::Visible, shown);
    GetCtrlAttribute(PanelNet, NET_REBUILDING, CtrlAttr::Visible, placeholder);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(placeholder, 0);

    // A smaller feed replaces every row: none of the old ones stay behind.
    ASSERT_EQ(Parse(Body("Station:KONE\nLat:40.2\nLon:-75\nStationID:PWSTWO\nLat:40.1\nLon:-75\n")),
              1);
    // The feed names KONE first, but PWSTWO is nearer and takes row 1.
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(1, 1), "PWSTWO");
    EXPECT_EQ(Cell(2, 1), "KONE");
}

TEST_F(NeighborhoodTest, NoStationsEmptiesTheTableAndLeavesTheRecords) {
    Show({Station("KFAR"), Station("KNER")});
    ASSERT_EQ(Rows(), 2);
    MesoData[1].DistanceDisp = 9; // out of order, as only a rebuild would mend
    // Static because the array of records is large for the stack. It has the same length as
    // MesoData, the unused element 0 included, so the copy fits.
    static StationRecord before[kMaxStations + 1];
    std::memcpy(before, MesoData, sizeof MesoData);

    No_rows = 0;
    Update_meso_table();
    EXPECT_EQ(Rows(), 0);
    // Compares the whole array, so sorting, clearing or touching a record past the rows would
    // show.
    EXPECT_EQ(std::memcmp(before, MesoData, sizeof MesoData), 0);
}

TEST_F(NeighborhoodTest, DoubleClicksOpenTheStationsPages) {
    std::snprintf(BrandData.url_base, sizeof BrandData.url_base, "http://wx.test/");
    std::snprintf(Map_service, sizeof Map_service, "http://maps.test");
    Yyyy = 2024;
    Month = 3;
    Day = 7;
    // Distances of 1, 3 and the standard 5 miles fix the row order, whatever the order in the
    // call.
    StationRecord personal = Station("KPAWEST12");
    personal.DistanceMiles = personal.DistanceDisp = 1;
    StationRecord odd = Station("A#1&b");
    odd.DistanceMiles = odd.DistanceDisp = 3;
    Show({Station("KPHL"), personal, odd}); // rows: personal, odd, KPHL

    // Columns 1 and 3 open pages, the others do not. Column 3 opens a map at the coordinates
    // rounded to four decimals: 40.123456 becomes 40.1235. The last two cases use a cell that does
    // open a page but send another event.
    struct {
        int row, column, event;
        const char* page; // nullptr: nothing opens
    } cases[] = {
        {3, 1, EVENT_LEFT_DOUBLE_CLICK,
         "http://wx.test/history/airport/KPHL/2024/3/7/DailyHistory.html?FULLALMANAC=KPHL"},
        {1, 1, EVENT_LEFT_DOUBLE_CLICK,
         "http://wx.test/weatherstation/WXDailyHistory.asp?ID=KPAWEST12"},
        // An identifier cannot bring a query or fragment of its own into the address.
        {2, 1, EVENT_LEFT_DOUBLE_CLICK,
         "http://wx.test/weatherstation/WXDailyHistory.asp?ID=A%231%26b"},
        {1, 3, EVENT_LEFT_DOUBLE_CLICK,
         "http://maps.test/maps/map.adp?latlongtype=decimal&latitude=40.1235&longitude=-75.6543"},
        {1, 5, EVENT_LEFT_DOUBLE_CLICK, nullptr},
        {1, 4, EVENT_LEFT_DOUBLE_CLICK, nullptr},
        {3, 1, EVENT_LEFT_CLICK, nullptr},
        {1, 3, EVENT_COMMIT, nullptr},
    };
    for (const auto& c : cases) {
        Opened.clear();
        // The active cell and the callback's arguments name the same row and column, as a real
        // double click does.
        ASSERT_EQ(SetActiveTableCell(PanelNet, NET_TABLE, c.row, c.column), UI_OK);
        EXPECT_EQ(CallCtrlCallback(PanelNet, NET_TABLE, c.event, c.row, c.column), 0);
        if (c.page) {
            ASSERT_EQ(Opened.size(), 1u) << c.row << "," << c.column;
            EXPECT_EQ(Opened[0], c.page);
        } else {
            EXPECT_TRUE(Opened.empty()) << c.row << "," << c.column << " event " << c.event;
        }
    }
    // The brand data is global and outlives the test, so the base address is emptied again.
    BrandData.url_base[0] = '\0';
}

} // namespace
