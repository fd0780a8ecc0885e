// The hourly section's reader, and pelu-inspect hourly run as a user runs it.
#include <ctime>
#include <string>
#include <vector>

#include "feed/hourly.h"
#include "feed/stations.h"
#include "tests/common/run_command.h"
#include "tests/feed/feed_test_env.h"

namespace {

// One well-formed hour's line at `time` (UTC) with `offset`; `rest` replaces
// the values after the offset when given.
std::string Hour(long long time, int offset = -21600,
                 const std::string& rest = "Day:1 TempF:67 FeelsF:65 DewpointF:44.0 "
                                           "Humidity:43 PrecipChance:20 PrecipIn:0.01 "
                                           "WindMPH:10 GustMPH:18 WindDeg:315 Icon:sunny") {
    return "Hour:" + std::to_string(time) + " Offset:" + std::to_string(offset) + " " + rest + "\n";
}

constexpr long long kT0 = 1708714800; // 2024-02-23 19:00 UTC, 13:00 in Alabama

struct Local {
    int mday, hour;
};

struct HourlyCase {
    const char* name;
    std::string section;
    int hours;                 // what the parse returns
    std::vector<Local> locals; // local day of month and hour of each hour read
};

class HourlyTest : public FeedTest {
  protected:
    int Parse_hourly(const std::string& text) {
        const std::string path = Directory_data + "/hourly.txt";
        Write_file(path, text);
        return Feed_parse_hourly_file(path.c_str());
    }
    void TearDown() override {
        Reset_hourly_state();
        FeedTest::TearDown();
    }
};

TEST_F(HourlyTest, SectionsFromATableOfCases) {
    const std::string head = "HOURLY:\nSource:National Weather Service\n";
    const HourlyCase cases[] = {
        {"a normal answer", head + Hour(kT0) + Hour(kT0 + 3600), 2, {{23, 13}, {23, 14}}},
        {"the day boundary: 23:00 then 00:00 of the next day",
         head + Hour(kT0 + 10 * 3600) + Hour(kT0 + 11 * 3600),
         2,
         {{23, 23}, {24, 0}}},
        // Spring forward in Chicago, 2024-03-10 08:00 UTC: 01:00 CST is
        // followed by 03:00 CDT; each hour keeps its own offset.
        {"a change of daylight saving time",
         head + Hour(1710054000, -21600) + Hour(1710057600, -18000),
         2,
         {{10, 1}, {10, 3}}},
        {"malformed lines are rejected, the others kept",
         head + Hour(kT0) +
             "Hour:1708718400 Day:1 Offset:-21600 TempF:67 FeelsF:65 DewpointF:44 Humidity:43 "
             "PrecipChance:20 PrecipIn:0 WindMPH:10 GustMPH:18 WindDeg:315 Icon:sunny\n" +
             Hour(kT0 + 3600, -21600,
                  "Day:1 TempF:warm FeelsF:65 DewpointF:44 Humidity:43 PrecipChance:20 "
                  "PrecipIn:0 WindMPH:10 GustMPH:18 WindDeg:315 Icon:sunny") +
             Hour(kT0 + 3600, -21600, "Day:1 TempF:67") + Hour(kT0) /* back in time */ +
             "Hour:1708718400 Offset:x Day:1\n" + Hour(kT0 + 3600) + Hour(kT0 + 7200) +
             "Hour:" + std::string(300, '9') + "\n",
         3,
         {{23, 13}, {23, 14}, {23, 15}}},
        {"an error page is no section", "<html>Internal Server Error</html>\n" + Hour(kT0), 0, {}},
        {"a section without a valid hour", head + "Hour:soon\n", 0, {}},
    };
    for (const HourlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_hourly_state();
        EXPECT_EQ(Parse_hourly(c.section), c.hours);
        ASSERT_EQ(No_hours, static_cast<int>(c.locals.size()));
        for (int i = 0; i < No_hours; i++) {
            struct tm local;
            Hourly_local_time(HourlyData[i], local);
            EXPECT_EQ(local.tm_mday, c.locals[i].mday) << i;
            EXPECT_EQ(local.tm_hour, c.locals[i].hour) << i;
        }
        if (c.hours) {
            EXPECT_STREQ(Hourly_source, "National Weather Service");
        }
    }
}

TEST_F(HourlyTest, ValuesAreConvertedAndMissingOnesMarked) {
    // Celsius, km/h and millimetres, as the units dialog sets them.
    Conversions[4] = 1;
    Conversions[2] = 2;
    Conversions[8] = 1;
    ASSERT_EQ(Parse_hourly("HOURLY:\nSource:Open-Meteo\n" + Hour(kT0) +
                           Hour(kT0 + 3600, 3600,
                                "Day:0 TempF:32 FeelsF:N/A DewpointF:N/A Humidity:N/A "
                                "PrecipChance:N/A PrecipIn:N/A WindMPH:10 GustMPH:N/A "
                                "WindDeg:N/A Icon:rain")),
              2);
    const HourRecord& a = HourlyData[0];
    EXPECT_EQ(a.Time, kT0);
    EXPECT_EQ(a.Offset, -21600);
    EXPECT_EQ(a.Daylight, 1);
    EXPECT_FLOAT_EQ(a.TempF, 67);
    EXPECT_NEAR(a.TempDisp, 19.44, 0.01);
    EXPECT_NEAR(a.FeelsDisp, 18.33, 0.01);
    EXPECT_NEAR(a.DewpointDisp, 6.67, 0.01);
    EXPECT_FLOAT_EQ(a.Humidity, 43);
    EXPECT_FLOAT_EQ(a.PrecipChance, 20);
    EXPECT_NEAR(a.PrecipDisp, 0.254, 1e-4);
    EXPECT_NEAR(a.WindDisp, 16.09, 0.01);
    EXPECT_NEAR(a.WindGustDisp, 28.96, 0.01);
    EXPECT_FLOAT_EQ(a.WindDeg, 315);
    EXPECT_STREQ(a.Icon, "sunny");
    const HourRecord& b = HourlyData[1];
    EXPECT_NEAR(b.TempDisp, 0, 1e-4);
    EXPECT_EQ(b.Daylight, 0);
    for (float v : {b.FeelsF, b.FeelsDisp, b.DewpointF, b.DewpointDisp, b.Humidity, b.PrecipChance,
                    b.PrecipIn, b.PrecipDisp, b.WindGustMPH, b.WindGustDisp, b.WindDeg})
        EXPECT_EQ(v, kMissingValue);
    EXPECT_STREQ(Hourly_source, "Open-Meteo");
}

TEST_F(HourlyTest, AFailedDownloadKeepsTheHoursAndNonsenseStaysOutOfTheScale) {
    ASSERT_EQ(Parse_hourly("HOURLY:\n" +
                           Hour(kT0, 0,
                                "Day:1 TempF:1e30 FeelsF:-5000 DewpointF:40 Humidity:140 "
                                "PrecipChance:-3 PrecipIn:0 WindMPH:10 GustMPH:18 WindDeg:0 "
                                "Icon:" +
                                    std::string(60, 'x'))),
              1);
    EXPECT_EQ(HourlyData[0].TempF, kMissingValue);
    EXPECT_EQ(HourlyData[0].FeelsF, kMissingValue);
    EXPECT_EQ(HourlyData[0].Humidity, kMissingValue);
    EXPECT_EQ(HourlyData[0].PrecipChance, kMissingValue);
    EXPECT_EQ(std::string(HourlyData[0].Icon), std::string(19, 'x')); // cut to fit
    EXPECT_EQ(Feed_parse_hourly_file((Directory_data + "/none.txt").c_str()), 0);
    EXPECT_EQ(Parse_hourly(""), 0);
    EXPECT_EQ(No_hours, 1);
    EXPECT_EQ(HourlyData[0].Time, kT0);
}

#ifdef PELU_INSPECT_PATH
TEST_F(HourlyTest, InspectPrintsTheHoursAsJson) {
    const char* source = std::getenv("PELU_SOURCE_DIR");
    const std::string fixture =
        std::string(source ? source : ".") + "/tests/fixtures/feed/hourly-48.txt";
    const Command_result r = Run_command(std::string(PELU_INSPECT_PATH) + " hourly " + fixture +
                                         " --temp C --rainfall mm 2>/dev/null");
    ASSERT_EQ(r.status, 0);
    for (const char* part :
         {"\"Hourly_source\": \"National Weather Service\"", "\"No_hours\": 48",
          "{\"Time\": 1708714800, \"Offset\": -21600, \"Daylight\": 1, \"TempF\": 65,",
          "\"WindGustMPH\": -999,", "\"Icon\": \"rain\"}"})
        EXPECT_NE(r.output.find(part), std::string::npos) << part << "\n" << r.output;
    const Command_result bad =
        Run_command(std::string(PELU_INSPECT_PATH) + " hourly " + fixture + " --rainfall cm 2>&1");
    EXPECT_EQ(bad.status, 2);
}
#endif

} // namespace
