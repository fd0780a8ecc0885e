#include <cmath>
#include <cstring>
#include <string>

#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "core/panels.h"
#include "platform/ui/ui.h"
#include "shell/conditions.h"
#include "tests/feed/feed_test_env.h"

namespace {

class ParserTest : public FeedTest {
  protected:
    void Open_settings_panel() {
        PanelSettings = LoadPanel(0, kPanelFile, PNL_SETTINGS);
        ASSERT_GT(PanelSettings, 0);
    }
    std::string Field(int control) {
        std::string text;
        GetCtrlVal(PanelSettings, control, text);
        return text;
    }
    double Number(int control) {
        double v = 0;
        GetCtrlVal(PanelSettings, control, v);
        return v;
    }
};

TEST_F(ParserTest, AFullFeedFillsLocationConditionAlmanacForecastAndStations) {
    Open_settings_panel();
    EXPECT_EQ(Parse(Fixture("conditions.txt")), 1);
    EXPECT_STREQ(City, "New York");
    EXPECT_EQ(Field(SETTINGS_CITY), "New York");
    EXPECT_STREQ(State, "NY");
    EXPECT_EQ(Field(SETTINGS_STATE), "NY");
    EXPECT_STREQ(Ctry, "US");
    EXPECT_STREQ(TZName, "America/New_York");
    EXPECT_STREQ(International, "72503");
    EXPECT_STREQ(Nexrad, "OKX");
    EXPECT_STREQ(Radregion, "NE");
    EXPECT_FLOAT_EQ(Lon, -73.98f);
    EXPECT_FLOAT_EQ(Lat, 40.76f);
    EXPECT_NEAR(Number(SETTINGS_LON), -73.98, 1e-4);
    EXPECT_STREQ(Cicon, "partlycloudy");
    EXPECT_STREQ(Cconds, "Partly Cloudy");
    EXPECT_EQ(Ciconno, 11);
    EXPECT_EQ(ClimateData.AverageHigh, 55);
    EXPECT_EQ(ClimateData.RecordLowYear, 1933);
    EXPECT_STREQ(ClimateData.MonthToDatePrecip, "1.25");
    EXPECT_STREQ(ClimateData.YearToDatePrecip, "---"); // NA
    EXPECT_EQ(Feed_forecast_days(), 5);
    EXPECT_STREQ(Fday[5], "Friday");
    EXPECT_STREQ(Fhi[2], "61");
    EXPECT_STREQ(Flo[2], "47");
    EXPECT_EQ(No_rows, 2);
    EXPECT_STREQ(MesoData[1].StationID, "KNYC");
    EXPECT_STREQ(MesoData[2].StationID, "KNYNEWYO12");
}

TEST_F(ParserTest, ConvertsAlmanacAndForecastWithTheUnitsInForce) {
    Conversions[4] = 1; // Celsius
    Conversions[6] = 1; // mm/h: the precipitation to date follows the rain rate
    Parse(Fixture("conditions.txt"));
    EXPECT_NEAR(ClimateData.AverageHigh, (55 - 32) / 1.8f, 1e-3);
    EXPECT_STREQ(ClimateData.MonthToDatePrecip, "32");
    EXPECT_STREQ(Fhi[1], "14"); // 58 F
    EXPECT_STREQ(Flo[1], "7");  // 44 F
    Almanac_texts t;
    Feed_almanac_texts(true, t);
    EXPECT_STREQ(t.AverageHigh, "13 \xC2\xB0"
                                "C");
    EXPECT_STREQ(t.RecordHighYear, "1975");
    EXPECT_STREQ(t.MonthToDatePrecip, "32");
}

TEST_F(ParserTest, WithoutAnAlmanacEveryAlmanacFieldShowsDashes) {
    Almanac_texts t;
    Feed_almanac_texts(false, t);
    for (const char* field :
         {t.AverageHigh, t.AverageLow, t.RecordHigh, t.RecordLow, t.RecordLowYear, t.RecordHighYear,
          t.MonthToDatePrecip, t.YearToDatePrecip})
        EXPECT_STREQ(field, "---");
    // A feed without "AverageHigh:" leaves the stored almanac as it was.
    ClimateData.AverageLow = 12;
    EXPECT_EQ(Parse(Body("AverageLow:40\n")), 1);
    EXPECT_EQ(ClimateData.AverageLow, 40);
}

TEST_F(ParserTest, CityUnderscoresBecomeBlanksAndOverlongValuesAreCut) {
    const std::string long_city(150, 'c');
    Parse("City:  New_York_City  \nState:" + std::string(40, 's') + "\nRADREGION:" + long_city +
          "\n");
    EXPECT_STREQ(City, "New York City");
    EXPECT_EQ(std::strlen(State), sizeof State - 1);
    EXPECT_EQ(std::strlen(Radregion), sizeof Radregion - 1);
    Parse("City:" + long_city + "\n");
    EXPECT_EQ(std::string(City), long_city.substr(0, sizeof City - 1));
}

struct Coordinate_case {
    int lock, home;
    float held;
    float expected;
    bool field_changed;
};

TEST_F(ParserTest, LongitudeFollowsTheLockAndTheHeldHomeValue) {
    const Coordinate_case cases[] = {
        {0, 0, -71.0f, -70.5f, true},  // not at home: the feed's value
        {0, 1, -71.0f, -71.0f, true},  // at home with a held value: it stays, and is shown
        {0, 1, 0.0f, -70.5f, true},    // at home, held 0: the feed's value
        {1, 0, -71.0f, -71.0f, false}, // locked: nothing stored, nothing shown
        {1, 1, 0.0f, 0.0f, false},
    };
    Open_settings_panel();
    for (const Coordinate_case& c : cases) {
        Lock_lon_lat = c.lock;
        Location.Mode = c.home ? Place_mode::Home : Place_mode::New_location;
        Lon = c.held;
        Lat = 0;
        SetCtrlVal(PanelSettings, SETTINGS_LON, 99.0);
        Parse("City:X\nLon:-70.5\nLat:42.25\nRADREGION:XX\n");
        EXPECT_FLOAT_EQ(Lon, c.expected) << "lock " << c.lock << " home " << c.home;
        EXPECT_NEAR(Number(SETTINGS_LON), c.field_changed ? c.expected : 99.0, 1e-4);
        // Each coordinate is judged by itself: the held latitude was 0.
        EXPECT_FLOAT_EQ(Lat, c.lock ? 0.0f : 42.25f);
    }
}

struct Icon_case {
    const char* icon;
    const char* current;
    int number;
    const char* forecast;
};

TEST_F(ParserTest, ConditionTablesOfTheCurrentConditionAndTheForecast) {
    const Icon_case cases[] = {
        {"fog", "Fog", 6, "Unknown"},
        {"cloudy", "Cloudy", 6, "Cloudy"},
        {"tstorms", "T-storms", 17, "T-storms"},
        {"thunderstorms", "T-storms", 17, "Unknown"},
        {"drizzle", "unknown", 19, "Unknown"},
        {"chancesleat", "Chance Sleat", 4, "Chance Sleat"},
        {"chancesnow", "Chance Snow", 18, "Chance Snow"},
        {"sunny", "Sunny", 16, "Sunny"},
    };
    for (const Icon_case& c : cases) {
        const std::string icon = c.icon;
        EXPECT_EQ(Parse(Body("Icon:" + icon + "\nFORECAST:\nDayFull:Monday\nIcon:" + icon + "\n")),
                  1);
        EXPECT_STREQ(Cicon, c.icon);
        EXPECT_STREQ(Cconds, c.current) << c.icon;
        EXPECT_EQ(Ciconno, c.number) << c.icon;
        EXPECT_STREQ(Ficon[1], c.icon);
        EXPECT_STREQ(Fconds[1], c.forecast) << c.icon;
    }
}

TEST_F(ParserTest, OnlyTheFirstIconAfterMetarIsTheCurrentCondition) {
    Parse(Body("Icon:rain\nIcon:snow\n"));
    EXPECT_STREQ(Cconds, "Rain");
    EXPECT_STREQ(Ficon[1], "");
    // Without "METAR:" there is no current icon, and a new parse empties it.
    EXPECT_EQ(Parse("City:X\nRADREGION:XX\nIcon:rain\n"), 0);
    EXPECT_STREQ(Cicon, "");
}

TEST_F(ParserTest, ForecastDaysCountFromTheFirstDayFull) {
    for (int d = 1; d <= 5; d++) {
        std::snprintf(Fday[d], sizeof Fday[d], "old%d", d);
        std::snprintf(Fhi[d], sizeof Fhi[d], "old");
        std::snprintf(Ficon[d], sizeof Ficon[d], "old");
    }
    EXPECT_EQ(Parse(Fixture("four_days.txt")), 1);
    EXPECT_EQ(Feed_forecast_days(), 4);
    // Values before the first "DayFull:" land in slot 0.
    EXPECT_STREQ(Fhi[0], "99");
    EXPECT_STREQ(Flo[0], "11");
    EXPECT_STREQ(Ficon[0], "sunny");
    EXPECT_STREQ(Fday[1], "Monday");
    EXPECT_STREQ(Fconds[1], "Unknown"); // drizzle
    EXPECT_STREQ(Fday[4], "Thursday");
    EXPECT_STREQ(Fhi[4], "53");
    // Slot 5 keeps the previous feed's texts, but its icon was emptied.
    EXPECT_STREQ(Fday[5], "old5");
    EXPECT_STREQ(Fhi[5], "old");
    EXPECT_STREQ(Ficon[5], "");
}

TEST_F(ParserTest, DaysAfterTheFifthAreIgnored) {
    std::string days;
    for (const char* day : {"D1", "D2", "D3", "D4", "D5", "D6", "D7"})
        days += std::string("DayFull:") + day + "\nHigh:70\nLow:50\nIcon:rain\n";
    Parse(Body("FORECAST:\n" + days + "StationID:AFTER\n"));
    EXPECT_EQ(Feed_forecast_days(), 5);
    EXPECT_STREQ(Fday[5], "D5");
    EXPECT_EQ(No_rows, 1);
}

struct Error_case {
    const char* fixture;
    int find;
    int result;
    const char* title;  // of the message, or empty
    const char* status; // the status bar's message, or empty
};

TEST_F(ParserTest, ErrorPagesEndTheParse) {
    const Error_case cases[] = {
        {"city_not_found.html", 1, -1, "City Error", ""},
        {"city_not_found.html", 0, 0, "", ""},
        {"region.html", 1, -1, "Region Error", ""},
        {"region.html", 0, 0, "", ""},
        {"page_cannot.html", 1, -1, "", "Server Error. Please try again later."},
        {"page_cannot.html", 0, 0, "", ""},
        {"server_error.html", 0, -1, "", "Server Error. Please try again later."},
        {"server_error.html", 1, -1, "", "Server Error. Please try again later."},
    };
    PanelStatus = LoadPanel(0, kPanelFile, PNL_STATUS);
    for (const Error_case& c : cases) {
        popups.messages.clear();
        SetCtrlVal(PanelStatus, STATUS_MESSAGE, "");
        EXPECT_EQ(Parse(Fixture(c.fixture), Asked(c.find)), c.result)
            << c.fixture << " find " << c.find;
        if (c.result == -1) {
            EXPECT_FALSE(Conditions_request_now().searching);
        }
        std::string status;
        GetCtrlVal(PanelStatus, STATUS_MESSAGE, status);
        EXPECT_EQ(status, c.status) << c.fixture;
        if (*c.title) {
            ASSERT_EQ(popups.messages.size(), 1u) << c.fixture;
            EXPECT_EQ(popups.messages[0].title, c.title);
        } else {
            EXPECT_TRUE(popups.messages.empty()) << c.fixture;
        }
    }
    Parse(Fixture("city_not_found.html"), Asked(true));
    EXPECT_EQ(popups.messages.back().text, "Location not found. Select another city...");
    Parse(Fixture("region.html"), Asked(true));
    EXPECT_EQ(popups.messages.back().text,
              "Location not specific enough for search. Select a specific city...");
}

TEST_F(ParserTest, TheCandidateListEndsTheParseWhateverCameBefore) {
    EXPECT_EQ(Parse(Fixture("results_list.txt")), 0);
    EXPECT_STREQ(City, "Springfield"); // what came before stays
    EXPECT_EQ(No_rows, 1);
}

TEST_F(ParserTest, AFoundSearchLocationStopsAfterTheLocationSection) {
    Location.Mode = Place_mode::Search;
    Warning_flag = 3;
    Alarm_flag = 1;
    EXPECT_EQ(Parse(Fixture("conditions.txt")), 0);
    EXPECT_FALSE(Conditions_request_now().searching);
    EXPECT_NE(Location.Mode, Place_mode::Search); // the found place is asked for by its own address
    EXPECT_NE(std::string(Metar_str).find("/auto/korvale/"), std::string::npos);
    EXPECT_EQ(Warning_flag, 0);
    EXPECT_EQ(Alarm_flag, 0);
    EXPECT_STREQ(Radregion, "NE");
    EXPECT_EQ(No_rows, 0);
    EXPECT_STREQ(Cicon, "");
}

TEST_F(ParserTest, FeedsWithoutConditionsGiveZero) {
    // No "RADREGION:": the body is never read.
    EXPECT_EQ(Parse("City:X\nMETAR:\nStationID:A\n"), 0);
    EXPECT_EQ(No_rows, 0);
    // No "METAR:": a running free-text search ends.
    Location.Mode = Place_mode::Search;
    EXPECT_EQ(Parse("City:X\nRADREGION:XX\nStationID:A\n", Asked(false)), 0);
    EXPECT_NE(Location.Mode, Place_mode::Search);
    EXPECT_EQ(No_rows, 1);
    // No file.
    std::remove((std::string(Directory_data) + "/metar.txt").c_str());
    No_rows = 7;
    EXPECT_EQ(Process_metar_data(), 0);
    EXPECT_EQ(No_rows, 0);
}

TEST_F(ParserTest, APendingFavouriteSelectsTheFirstStationItsUrlNames) {
    std::snprintf(Fav_url[2], sizeof Fav_url[2], "http://host/feed?STATION=KNYNEWYO12");
    Location.Favorite = 2;
    Parse(Fixture("conditions.txt"));
    EXPECT_EQ(Location.Favorite, 0);
    std::snprintf(Fav_url[3], sizeof Fav_url[3], "http://host/feed?STATION=ELSEWHERE");
    Location.Favorite = 3;
    Parse(Fixture("conditions.txt"));
    EXPECT_EQ(Location.Favorite, 3);
}

} // namespace
