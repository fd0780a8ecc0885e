// pelu-inspect advisories and icon, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/common/run_command.h"
#include "tests/common/test_env.h"

#ifdef PELU_INSPECT_PATH
namespace {

std::string Fixture(const std::string& name) {
    const char* source = std::getenv("PELU_SOURCE_DIR");
    return std::string(source ? source : ".") + "/tests/fixtures/advisories/" + name;
}

Command_result Inspect(const std::string& args) {
    return Run_command(std::string(PELU_INSPECT_PATH) + " " + args + " 2>/dev/null");
}

TEST(AdvisoryInspectTest, PrintsTheParseAndTheSoundConsidered) {
    const Command_result first = Inspect("advisories " + Fixture("tow_and_tor.txt"));
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.output,
              "{\"Warning_flag\": 4, \"Warning_description\": \"Tornado Warning\", \"text\": "
              "[\"Warning Description: Tornado Watch and Warning\"], \"sound_level\": 4}\n");
    // Played before, and minute 12 is not a multiple of 5: no sound.
    const Command_result later =
        Inspect("advisories " + Fixture("tow_and_tor.txt") + " --timer 5 --minute 12 --played 1");
    EXPECT_NE(later.output.find("\"sound_level\": null"), std::string::npos) << later.output;
    // A download that received nothing.
    const Command_result none = Inspect("advisories " + Fixture("no-such-file.txt"));
    EXPECT_EQ(none.status, 0);
    EXPECT_NE(none.output.find("\"Warning_description\": \"No Advisories\", \"text\": [\"No "
                               "Advisories\"], \"sound_level\": null"),
              std::string::npos)
        << none.output;
    EXPECT_EQ(Inspect("advisories " + Fixture("tow_and_tor.txt") + " --played 2").status, 2);
}

class IconInspectTest : public PeluTest {};

TEST_F(IconInspectTest, WritesTheTrayIcon) {
    const std::string out = home() + "/cold.ico";
    const Command_result cold = Inspect("icon -25 -o " + out);
    EXPECT_EQ(cold.status, 0);
    EXPECT_NE(cold.output.find("\"text\": \"-25\", \"background\": \"800080\", \"text_color\": "
                               "\"C0C0C0\""),
              std::string::npos)
        << cold.output;
    EXPECT_EQ(Read_file(out).size(), 766u);
    const Command_result celsius = Inspect("icon 72 --temp C -o " + out);
    EXPECT_NE(celsius.output.find("\"text\": \"22\", \"background\": \"FFFF00\""),
              std::string::npos)
        << celsius.output;
    const Command_result shown = Inspect("icon 72 --disp 5 -o " + out);
    EXPECT_NE(shown.output.find("\"text\": \"05\", \"background\": \"FFFF00\""), std::string::npos)
        << shown.output;
    EXPECT_EQ(Inspect("icon 72").status, 2) << "no output file";
}

} // namespace
#endif
