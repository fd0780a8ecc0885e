// pelu-inspect feed, run as a user runs it.

#include <cstdio>
#include <string>

#include "tests/common/run_command.h"
#include "tests/feed/feed_test_env.h"

#ifdef PELU_INSPECT_PATH
namespace {

Command_result Run_inspect(const std::string& args) {
    return Run_command(std::string("TZ=UTC ") + PELU_INSPECT_PATH + " feed " + args +
                       " 2>/dev/null");
}

std::string Fixture_path(const std::string& name) {
    const char* source = std::getenv("PELU_SOURCE_DIR");
    return std::string(source ? source : ".") + "/tests/fixtures/feed/" + name;
}

class InspectFeedTest : public FeedTest {};

TEST_F(InspectFeedTest, PrintsWhatTheParserMadeOfAFile) {
    const Command_result r =
        Run_inspect(Fixture_path("conditions.txt") +
                    " --temp C --wind kmh --dist km --time-format 24 --now 1700003600");
    ASSERT_EQ(r.status, 0);
    for (const char* part :
         {"\"result\": 1", "\"City\": \"New York\"", "\"Ciconno\": 11", "\"No_rows\": 2",
          "\"Fconds\": \"Unknown\"", "\"TimeText\": \"22:13:20\"", "\"AgeHours\": 1}",
          "\"TempF\": 50.5,", "\"TempDisp\": 10.2777786,", "\"WindDisp\": 16.0900002,",
          "\"YearToDatePrecip\": \"---\"", "\"StationID\": \"KNYNEWYO12\""})
        EXPECT_NE(r.output.find(part), std::string::npos) << part << "\n" << r.output;
    EXPECT_EQ(r.output.back(), '\n');
}

TEST_F(InspectFeedTest, SearchOptionsAndHeldCoordinates) {
    const Command_result held =
        Run_inspect(Fixture_path("conditions.txt") + " --lat 40.5 --lon -74.25");
    EXPECT_NE(held.output.find("\"Lat\": 40.5, \"Lon\": -74.25"), std::string::npos) << held.output;
    const Command_result found = Run_inspect(Fixture_path("conditions.txt") + " --find");
    EXPECT_NE(found.output.find("\"result\": 0"), std::string::npos);
    const Command_result error = Run_inspect(Fixture_path("city_not_found.html") + " --find");
    EXPECT_EQ(error.status, 0);
    EXPECT_NE(error.output.find("\"result\": -1"), std::string::npos);
}

TEST_F(InspectFeedTest, TheDegreeSignComesOutAsUtf8) {
    const std::string file = home() + "/degree.txt";
    Write_file(file, "City:X\nRADREGION:XX\nMETAR:\nStationID:A\nCity:Caf\xE9 \xB0\n");
    const Command_result r = Run_inspect(file);
    EXPECT_NE(r.output.find("\"City\": \"Caf\xC3\xA9 \xC2\xB0\""), std::string::npos) << r.output;
}

TEST_F(InspectFeedTest, BadArgumentsAndUnreadableFilesExitWithTwo) {
    const std::string ok = Fixture_path("conditions.txt");
    for (const std::string& args :
         {std::string(""), ok + " " + ok, ok + " --temp K", ok + " --wind", ok + " --bogus",
          ok + " --now soon", ok + " --lat 91", home() + "/missing.txt", home()})
        EXPECT_EQ(Run_inspect(args).status, 2) << args;
}

} // namespace
#endif
