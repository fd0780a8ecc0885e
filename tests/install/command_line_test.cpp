// The command line of the three programs, run as a user runs them: --help,
// --version and an option they do not know.
#include <gtest/gtest.h>

#include <string>

#include "pelu_version.h"
#include "platform/os/system.h"
#include "tests/common/run_command.h"

namespace {

std::string Program(const std::string& name) {
    return GetProjectDir() + "/" + name;
}

struct ProgramCase {
    const char* name;
    std::vector<const char*> help_lists; // what --help must name
};

const ProgramCase kPrograms[] = {
    {"pelu", {"--hidden", "--version", "--help"}},
    {"pelu-feedserver", {"--port", "--bind", "--quiet", "--source", "--config", "--version"}},
    {"pelu-inspect", {"astro", "feed", "--version"}},
};

TEST(CommandLine, HelpListsTheOptionsOnStandardOutput) {
    for (const ProgramCase& p : kPrograms) {
        for (const char* flag : {"--help", "-h"}) {
            Command_result r = Run_command(Program(p.name) + " " + flag + " 2>/dev/null");
            EXPECT_EQ(r.status, 0) << p.name << " " << flag;
            for (const char* item : p.help_lists)
                EXPECT_NE(r.output.find(item), std::string::npos)
                    << p.name << " " << flag << " does not name " << item << ":\n"
                    << r.output;
        }
    }
}

TEST(CommandLine, VersionIsTheProjectVersion) {
    for (const ProgramCase& p : kPrograms) {
        for (const char* flag : {"--version", "-v"}) {
            Command_result r = Run_command(Program(p.name) + " " + flag + " 2>&1");
            EXPECT_EQ(r.status, 0) << p.name << " " << flag;
            EXPECT_EQ(r.output, std::string(p.name) + " " PELU_VERSION "\n")
                << p.name << " " << flag;
        }
    }
}

TEST(CommandLine, AnUnknownOptionIsOneLineOnStandardErrorAndStatusTwo) {
    for (const ProgramCase& p : kPrograms) {
        // Standard error only: standard output is sent away.
        Command_result r = Run_command(Program(p.name) + " --no-such-option 2>&1 >/dev/null");
        EXPECT_EQ(r.status, 2) << p.name;
        EXPECT_EQ(r.output.rfind(std::string(p.name) + ": ", 0), 0u) << r.output;
        EXPECT_NE(r.output.find("no-such-option"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(std::string(p.name) + " --help"), std::string::npos) << r.output;
        ASSERT_FALSE(r.output.empty());
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "more than one line:\n" << r.output;
    }
}

TEST(CommandLine, TheProgramTakesNoOtherArguments) {
    Command_result r = Run_command(Program("pelu") + " weather.txt 2>&1 >/dev/null");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output, "pelu: unexpected argument 'weather.txt' (try pelu --help)\n");
}

} // namespace
