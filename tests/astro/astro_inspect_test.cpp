// Black-box test of `pelu-inspect astro`: the built tool, one case and bad arguments.
#include <gtest/gtest.h>

#include "tests/common/run_command.h"

#include <cstdio>
#include <string>

#ifdef PELU_INSPECT_PATH

namespace {

Command_result Run_inspect(const std::string& args) {
    return Run_command(std::string("'") + PELU_INSPECT_PATH + "' " + args + " 2>&1");
}

TEST(AstroInspect, BostonInJuly) {
    const Command_result run = Run_inspect("astro 42.36 -71.06 4 2011-07-27 --at 1311768000");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output,
              "{\"Sunrise\": \"5:31 AM\", \"Sunset\": \"8:09 PM\", \"Moonrise\": \"2:09 AM\", "
              "\"Moonset\": \"5:45 PM\", \"moon_age\": 27, \"illumination\": \"12%\"}\n");
}

TEST(AstroInspect, TwentyFourHourClockAndNone) {
    const Command_result run = Run_inspect("astro 42.36 -71.06 4 2011-07-24 --24h --at=1311768000");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\"Moonrise\": \"None\", \"Moonset\": \"14:56\""), std::string::npos)
        << run.output;
}

TEST(AstroInspect, BadArgumentsExitWithTwoAndOneLine) {
    const char* const bad[] = {
        "astro abc -71.06 4 2011-07-27",         // not a number
        "astro 91 -71.06 4 2011-07-27",          // latitude out of range
        "astro 42.36 -181 4 2011-07-27",         // longitude out of range
        "astro 42.36 -71.06 24 2011-07-27",      // TZOFFSET out of [0, 24)
        "astro 42.36 -71.06 -1 2011-07-27",      // TZOFFSET out of [0, 24)
        "astro 42.36 -71.06 4 2011-02-30",       // no such date
        "astro 42.36 -71.06 4 2011-7-27",        // malformed date
        "astro 42.36 -71.06 4 2011-07-27 --utc", // unknown option
        "astro 42.36 -71.06 4 2011-07-27 --at",  // option without its value
        "astro 42.36 -71.06 4 2011-07-27 --at soon",
        "astro 42.36 -71.06 4",                  // too few arguments
        "astro 42.36 -71.06 4 2011-07-27 extra", // too many
        "nosuchcommand",
        "", // no subcommand
    };
    for (const char* args : bad) {
        const Command_result run = Run_inspect(args);
        EXPECT_EQ(run.status, 2) << args << ": " << run.output;
        ASSERT_FALSE(run.output.empty()) << args;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << args << ": " << run.output;
    }
}

} // namespace

#endif
