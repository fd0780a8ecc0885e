// pelu-inspect feed's "live" and "csv" sections, run as a user runs them.

#include <cstdio>
#include <string>

#include "tests/common/run_command.h"
#include "tests/live/live_fixture.h"

#ifdef PELU_INSPECT_PATH
namespace {

std::string Run_inspect(const std::string& args) {
    const char* source = std::getenv("PELU_SOURCE_DIR");
    return Run_command(std::string("TZ=UTC ") + PELU_INSPECT_PATH + " feed " +
                       (source ? source : ".") + "/tests/fixtures/live/stations.txt " + args +
                       " 2>/dev/null")
        .output;
}

TEST(LiveInspectTest, ShowsTheChosenStationAndItsCsvLine) {
    const std::string out = Run_inspect("--station KCOLD1 --minute 10 --csv-interval 5");
    for (const char* part :
         {"\"live\": {\"location\": \"Springfield, IL, US\"",
          "\"chill_heat_label\": \"Wind Chill:\"", "\"wind\": \"10 mph\"", "\"gust\": \"15 mph\"",
          "\"humidity\": \"50 %\"", "\"updated\": \"Updated at: 10:18 PM 11/14/23\"",
          "\"wind_dir\": \"NE\"", "\"RecordLowYear\": \"1933\"", "\"YearToDatePrecip\": \"---\"",
          "\"Riverside Park: Riverside Park ", "\"csv\": \"1.01,2023,11,14,22,18,20,10,15,45,"})
        EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
}

TEST(LiveInspectTest, DefaultsToTheFirstStationAndTheIntervalDecidesTheLine) {
    const std::string first = Run_inspect("--minute 12 --csv-interval 5");
    EXPECT_NE(first.find("\"temperature\": \"72.4 "), std::string::npos) << first;
    EXPECT_NE(first.find("\"wind\": \"Calm\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"csv\": null"), std::string::npos) << first;
    const std::string missing = Run_inspect("--station NOSUCH");
    EXPECT_NE(missing.find("\"live\": null, \"csv\": null"), std::string::npos) << missing;
}

} // namespace
#endif
