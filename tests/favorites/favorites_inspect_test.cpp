// pelu-inspect favorite, run as a user runs it.
#include <string>

#include "tests/common/run_command.h"
#include "tests/common/test_env.h"

#ifdef PELU_INSPECT_PATH
namespace {

class FavoriteInspectTest : public PeluTest {
  protected:
    std::string Run(const std::string& file, const std::string& args) {
        return Run_command(std::string(PELU_INSPECT_PATH) + " favorite " + file + " " + args +
                           " 2>/dev/null")
            .output;
    }
};

TEST_F(FavoriteInspectTest, PrintsTheRecordTheRowAndItsTint) {
    const std::string file = home() + "/fav.txt";
    Write_file(file, "City:Phoenix\nRADREGION:sw\nMETAR:\nStationID:KAZPHX007\nTempF:40\n"
                     "Station:KPHX\nTempF:71.6\nHumidity:45\nWindDir:NNW\nWindMPH:5\n"
                     "WindGustMPH:3\nPrecipRate:0.12\n");
    const std::string url = "'http://h/auto/korvale/85048?METAR=1&STATION=KPHX'";
    const std::string us = Run(file, "--url " + url);
    for (const char* part : {"{\"FavData\": {\"StationID\": \"KPHX\", \"TempDisp\": 71.5999985",
                             "\"WindGustDisp\": 5, \"WindGustMPH\": 3",
                             "\"display\": \"72\xC2\xB0 45% NNW@5 0.12\", \"bg\": \"#FFFF96\"}"})
        EXPECT_NE(us.find(part), std::string::npos) << part << "\n" << us;
    const std::string metric = Run(file, "--url " + url + " --temp C --wind kmh --rain mmh");
    EXPECT_NE(metric.find("\"display\": \"22\xC2\xB0 45% NNW@8 3\""), std::string::npos) << metric;
}

TEST_F(FavoriteInspectTest, AMissingFileIsAFailedDownloadAndBadOptionsAreRefused) {
    const std::string out = Run(home() + "/none.txt", "--url x");
    EXPECT_NE(out.find("\"StationID\": \"\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"display\": \"---\", \"bg\": \"#A0A0A0\"}"), std::string::npos) << out;
    EXPECT_EQ(Run_command(std::string(PELU_INSPECT_PATH) + " favorite x 2>/dev/null").status, 2);
    EXPECT_EQ(
        Run_command(std::string(PELU_INSPECT_PATH) + " favorite x --url u --temp K 2>&1").status,
        2);
}

} // namespace
#endif
