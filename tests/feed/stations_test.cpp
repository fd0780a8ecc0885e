#include <cmath>
#include <cstring>
#include <string>

#include "tests/feed/feed_test_env.h"

namespace {

class StationsTest : public FeedTest {
  protected:
    // One block after "METAR:", parsed; returns its record.
    const StationRecord& Block(const std::string& lines) {
        Parse(Body("StationID:TEST\n" + lines));
        return MesoData[1];
    }
};

TEST_F(StationsTest, TheFixtureStationsKeepEveryValueAsDeliveredAndShown) {
    SetClock([]() -> time_t { return 1700003600; });
    Parse(Fixture("conditions.txt"));
    const StationRecord& a = MesoData[1];
    EXPECT_STREQ(a.City, "New York");
    EXPECT_STREQ(a.Neighborhood, "Central Park");
    EXPECT_STREQ(a.URLText, "Central Park Airport");
    EXPECT_FLOAT_EQ(a.TempF, 50.5f);
    EXPECT_FLOAT_EQ(a.DewpointF, 40.1f);
    EXPECT_FLOAT_EQ(a.Humidity, 68);
    EXPECT_FLOAT_EQ(a.WindDirOctant, 0.5f);
    EXPECT_FLOAT_EQ(a.WindGustMPH, 18);
    EXPECT_FLOAT_EQ(a.PressureIn, 29.92f);
    EXPECT_FLOAT_EQ(a.PrecipRate, 0.05f);
    EXPECT_FLOAT_EQ(a.TZOffset, 5);
    EXPECT_FLOAT_EQ(a.AgeHours, 1);
    EXPECT_STREQ(a.DateText, "11/14/23");
    EXPECT_STREQ(a.TimeText, "10:13:20 PM");
    const StationRecord& b = MesoData[2];
    EXPECT_EQ(b.TempF, kMissingValue); // N/A
    EXPECT_EQ(b.TempDisp, kMissingValue);
    EXPECT_EQ(b.Humidity, kMissingValue); // NA
    EXPECT_EQ(b.HumidityDisp, kMissingValue);
    EXPECT_EQ(b.PressureIn, kMissingValue);
    EXPECT_FLOAT_EQ(b.WindDirOctant, 6); // West
    // The gust rule: gust 8 below wind 12 raises only the shown gust.
    EXPECT_FLOAT_EQ(b.WindGustMPH, 8);
    EXPECT_FLOAT_EQ(b.WindGustDisp, 12);
}

TEST_F(StationsTest, TimeZoneOffsetsAreHoursWestOfUtc) {
    const std::pair<const char*, float> cases[] = {
        {"-5", 5}, {"0", 0}, {"+1", 23}, {"1", 23}, {"-10.5", 10.5f}};
    for (const auto& [value, expected] : cases)
        EXPECT_FLOAT_EQ(Block(std::string("TZOFFSET:") + value + "\n").TZOffset, expected) << value;
}

TEST_F(StationsTest, DateOfAStationFarWestIsOneDayLaterThanTime) {
    struct {
        const char* offset;
        const char* key;
        const char* date;
    } cases[] = {
        {"+1", "Time:", "11/14/23"},
        {"+1", "Date:", "11/15/23"},
        {"-5", "Date:", "11/14/23"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(
            Block(std::string("TZOFFSET:") + c.offset + "\n" + c.key + "1700000000\n").DateText,
            c.date)
            << c.offset << " " << c.key;
}

TEST_F(StationsTest, DateAndTimeFormatsAndTheLiveStationsCsvTexts) {
    Date_format = 1;
    Time_format = 1;
    Live_station_no = 1;
    const StationRecord& r = Block("Time:1700000000\n");
    EXPECT_STREQ(r.DateText, "14/11/23");
    EXPECT_STREQ(r.TimeText, "22:13:20");
    EXPECT_STREQ(Csv_datestr, "2023,11,14");
    EXPECT_STREQ(Csv_timestr, "22,13,20");
    Date_format = Time_format = 0;
    EXPECT_STREQ(Block("Time:1699920000\n").TimeText, "12:00:00 AM");
    EXPECT_STREQ(Block("Time:1699963200\n").TimeText, "12:00:00 PM");
}

TEST_F(StationsTest, PressureIsBelievedOnlyStrictlyBetween26And34) {
    const std::pair<const char*, float> cases[] = {{"29.92", 29.92f},      {"26", kMissingValue},
                                                   {"34", kMissingValue},  {"26.01", 26.01f},
                                                   {"N/A", kMissingValue}, {"NA", kMissingValue}};
    for (const char* key : {"PressureIn:", "Pressure:"})
        for (const auto& [value, expected] : cases) {
            const StationRecord& r = Block(std::string(key) + value + "\n");
            EXPECT_FLOAT_EQ(r.PressureIn, expected) << key << value;
            EXPECT_FLOAT_EQ(r.PressureDisp, expected) << key << value;
        }
}

TEST_F(StationsTest, MissingValuesMarkBothMembersOfEveryPair) {
    const StationRecord& r = Block("TempF:N/A\nDewpointF:NA\nHumidity:N/A\nWindMPH:NA\n"
                                   "WindGustMPH:N/A\nPrecipRate:NA\n");
    for (float v :
         {r.TempF, r.TempDisp, r.DewpointF, r.DewpointDisp, r.Humidity, r.HumidityDisp, r.WindMPH,
          r.WindDisp, r.WindGustMPH, r.WindGustDisp, r.PrecipRate, r.PrecipRateDisp})
        EXPECT_EQ(v, kMissingValue);
}

TEST_F(StationsTest, TheGustRuleComparesWithTheWindReadBeforeIt) {
    Conversions[2] = 2; // km/h
    const StationRecord& r = Block("WindMPH:10\nWindGustMPH:5\n");
    EXPECT_FLOAT_EQ(r.WindGustMPH, 5);
    EXPECT_FLOAT_EQ(r.WindGustDisp, r.WindDisp);
    EXPECT_FLOAT_EQ(Block("Wind:10\nWindGust:15\n").WindGustDisp, 15 * 1.609f);
    // A gust before the wind compares with the wind the slot held before.
    Block("Wind:3\n");
    EXPECT_FLOAT_EQ(Block("WindGust:5\nWind:10\n").WindGustDisp, 5 * 1.609f);
    EXPECT_FLOAT_EQ(Block("WindGust:5\nWind:2\n").WindGustDisp, 10 * 1.609f);
}

TEST_F(StationsTest, KeysAreCaseSensitiveAndTextValuesAreTrimmed) {
    const StationRecord& r = Block("DewpointF:40\nDewPointF:99\n  WindDir:SSW \t\n");
    EXPECT_FLOAT_EQ(r.DewpointF, 40);
    EXPECT_STREQ(r.WindDir, "SSW");
    EXPECT_FLOAT_EQ(r.WindDirOctant, 4.5f);
    // A direction outside the table keeps the slot's direction.
    Parse(Body("StationID:A\nWindDir:NW\n"));
    Parse(Body("StationID:A\nWindDir:Calm\n"));
    EXPECT_STREQ(MesoData[1].WindDir, "Calm");
    EXPECT_FLOAT_EQ(MesoData[1].WindDirOctant, 7);
}

TEST_F(StationsTest, CelsiusIsStoredBesideTheFahrenheitValue) {
    Conversions[4] = 1;
    const StationRecord& r = Block("TempF:50\n");
    EXPECT_FLOAT_EQ(r.TempF, 50);
    EXPECT_FLOAT_EQ(r.TempDisp, 50 * 0.5555556f - 17.777779f);
}

TEST_F(StationsTest, BlocksOpenAsTheStationKeysSay) {
    // An empty "StationID:" followed by "City:" is overwritten by the next block.
    Parse(Body("StationID:\nCity:Nowhere\nStationID:B\nCity:Here\nStationID:C\n"));
    EXPECT_EQ(No_rows, 2);
    EXPECT_STREQ(MesoData[1].StationID, "B");
    EXPECT_STREQ(MesoData[2].StationID, "C");
    // "Station:" clears the block's texts and rain rate; an empty one is "----".
    std::snprintf(MesoData[1].URL, sizeof MesoData[1].URL, "old");
    MesoData[1].PrecipRate = 3;
    Parse(Body("Station:\n"));
    EXPECT_STREQ(MesoData[1].StationID, "----");
    EXPECT_STREQ(MesoData[1].URL, "");
    EXPECT_EQ(MesoData[1].PrecipRate, 0);
    // Before "METAR:" a "Station:" line is ignored and "StationID:" opens a block.
    Parse("City:X\nRADREGION:XX\nStation:KAAA\nTempF:10\nStationID:B\nTempF:20\n");
    EXPECT_EQ(No_rows, 1);
    EXPECT_STREQ(MesoData[1].StationID, "B");
    EXPECT_FLOAT_EQ(MesoData[0].TempF, 10); // keys before any block go to record 0
}

TEST_F(StationsTest, DistanceUsesTheLatitudeTheRecordHoldsAtTheLongitudeLine) {
    Lat = 40;
    Lon = -75;
    Conversions[7] = 1;
    const StationRecord& r = Block("Lat:41\nLon:-75\n");
    EXPECT_NEAR(r.DistanceMiles, 69.09f, 0.1f);
    EXPECT_NEAR(r.DistanceDisp, 69.09f * 1.609344f, 0.2f);
    // Latitude after longitude: the slot's earlier latitude was used.
    EXPECT_NEAR(Block("Lon:-75\nLat:45\n").DistanceMiles, 69.09f, 0.1f);
}

TEST_F(StationsTest, CoincidentPointsAreZeroMilesApart) {
    const float points[][2] = {{40.76f, -73.98f},    {0, 0},
                               {89.9f, 179.9f},      {-33.87f, 151.21f},
                               {51.4779f, -0.0015f}, {47.123456f, 8.54321f}};
    for (const auto& p : points) {
        const float d = Distance(p[0], p[1], p[0], p[1]);
        EXPECT_FALSE(std::isnan(d)) << p[0] << " " << p[1];
        EXPECT_EQ(d, 0.0f) << p[0] << " " << p[1];
    }
    EXPECT_NEAR(Distance(0, 0, 0, 180), 180 * 60 * 1.1515f, 0.5f);
}

TEST_F(StationsTest, NearStationsKeepTheirDistanceAndOrder) {
    // 0.05 degrees of latitude is 3.45 miles; half a mile stays half a mile.
    EXPECT_NEAR(Distance(40.80f, -73.98f, 40.75f, -73.98f), 3.4545f, 0.002f);
    EXPECT_NEAR(Distance(40.7572f, -73.98f, 40.75f, -73.98f), 0.4974f, 0.002f);
    EXPECT_LT(Distance(40.751f, -73.98f, 40.75f, -73.98f),
              Distance(40.752f, -73.98f, 40.75f, -73.98f));
}

TEST_F(StationsTest, TwoHundredFiftyBlocksKeepTheFirstTwoHundred) {
    std::string blocks;
    for (int i = 1; i <= 250; i++)
        blocks += "StationID:S" + std::to_string(i) + "\nCity:C" + std::to_string(i) +
                  "\nTempF:" + std::to_string(i) + "\nLat:1\nLon:1\n";
    EXPECT_EQ(Parse(Body(blocks)), 1);
    EXPECT_EQ(No_rows, 200);
    EXPECT_STREQ(MesoData[200].StationID, "S200");
    EXPECT_FLOAT_EQ(MesoData[200].TempF, 200);
    EXPECT_STREQ(MesoData[1].StationID, "S1");
    // A later, shorter feed starts again from record 1.
    Parse(Body("StationID:NEW\n"));
    EXPECT_EQ(No_rows, 1);
}

TEST_F(StationsTest, OverlongLinesAndValuesAreCutToTheirFields) {
    const std::string long_id(60, 'I');
    const std::string long_url = "http://x/" + std::string(400, 'u');
    const std::string long_text(150, 't');
    Parse(Body("StationID:" + long_id + "\nURL:" + long_url + "\nURLText:" + long_text +
               "\nWindDir:" + long_text + "\nNeighborhood:" + std::string(300, 'n') +
               "\nTempF:61\n"));
    const StationRecord& r = MesoData[1];
    EXPECT_EQ(No_rows, 1);
    EXPECT_EQ(std::string(r.StationID), long_id.substr(0, 19));
    EXPECT_EQ(std::string(r.URLText), long_text.substr(0, 79));
    EXPECT_EQ(std::string(r.WindDir), long_text.substr(0, 19));
    // A line longer than 199 bytes arrives in parts: the URL keeps the first.
    EXPECT_EQ(std::string(r.URL), long_url.substr(0, 199 - 4));
    EXPECT_EQ(std::strlen(r.Neighborhood), 199u - 13);
    EXPECT_FLOAT_EQ(r.TempF, 61);
}

} // namespace

namespace {

// Any bytes at all: keys with odd values, long lines, Latin-1 and control
// bytes, in random order. Nothing may crash or write outside the records
// (the sanitizer build checks the writes).
TEST_F(StationsTest, RandomFeedsParseWithoutHarm) {
    const char* const keys[] = {"City:",
                                "Lon:",
                                "Lat:",
                                "RADREGION:X",
                                "METAR:",
                                "FORECAST:",
                                "Icon:",
                                "DayFull:",
                                "High:",
                                "Low:",
                                "AverageHigh:",
                                "MonthToDatePrecip:",
                                "Station:",
                                "StationID:",
                                "TZOFFSET:",
                                "Time:",
                                "Date:",
                                "TempF:",
                                "WindDir:",
                                "WindGust:",
                                "PressureIn:",
                                "PrecipRate:",
                                ""};
    const char* const values[] = {"",
                                  "1e999",
                                  "-1e999",
                                  "NA",
                                  "N/A",
                                  "99999999999999999999",
                                  "-9223372036854775808",
                                  "nan",
                                  "0x1A",
                                  "  12.5  ",
                                  "\xB0\xFF",
                                  "-.5e-3",
                                  "+",
                                  "."};
    unsigned seed = 12345;
    auto next = [&seed]() { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int feed = 0; feed < 60; feed++) {
        std::string text;
        for (int line = 0; line < 400; line++) {
            text += keys[next() % (sizeof keys / sizeof *keys)];
            text += values[next() % (sizeof values / sizeof *values)];
            if (next() % 10 == 0) text += std::string(next() % 500, static_cast<char>(next()));
            text += '\n';
        }
        const int result = Parse(text, Asked(false));
        EXPECT_TRUE(result >= -1 && result <= 1);
        EXPECT_GE(No_rows, 0);
        EXPECT_LE(No_rows, kMaxStations);
        EXPECT_LE(Feed_forecast_days(), 5);
        EXPECT_LT(std::strlen(Cicon), sizeof Cicon);
    }
}

} // namespace
