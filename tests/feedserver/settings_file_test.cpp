// The data service's settings file: every option by its long name, comments,
// the command line on top, and one line naming file, line and reason for
// what it cannot use.
#include "tools/feedserver/settings_file.h"

#include "tests/common/run_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = feedserver;

namespace {

class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char dir[] = "/tmp/pelu-conf-XXXXXX";
        ASSERT_TRUE(mkdtemp(dir));
        dir_ = dir;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string write(const std::string& text) {
        std::string path = dir_ + "/feedserver.conf";
        std::ofstream(path) << text;
        return path;
    }
    std::string dir_;
};

TEST_F(SettingsFileTest, NamesAreTheLongOptionsAndTheCommandLineOverrides) {
    std::string path = write("# my service\n"
                             "\n"
                             "source = demo\n"
                             "   # indented comment\n"
                             "contact=me@example.org\n"
                             "nws-base=http://127.0.0.1:9/nws/\n"
                             "stations=12\n"
                             "quiet=true\n"
                             "port=9001\n");
    const std::string table = dir_ + "/nuts_areas.txt";
    std::ofstream(table) << "FRK28 580 4568 124 0 0 72 -124 0\n";
    std::ofstream(path, std::ios::app) << "nuts-areas=" << table << "\n";
    fs::Options o;
    std::string error;
    bool from_file = false;
    ASSERT_TRUE(fs::load_options({"--config", path}, o, error, from_file)) << error;
    EXPECT_FALSE(o.live);
    EXPECT_EQ(o.live_options.contact, "me@example.org");
    EXPECT_EQ(o.live_options.nws_base, "http://127.0.0.1:9/nws");
    EXPECT_EQ(o.settings.stations, 12);
    EXPECT_TRUE(o.quiet);
    EXPECT_EQ(o.port, 9001);
    EXPECT_EQ(o.live_options.nuts_areas_file, table);

    fs::Options over;
    ASSERT_TRUE(fs::load_options({"--port", "0", "--config", path, "--source", "live"}, over, error,
                                 from_file))
        << error;
    EXPECT_TRUE(over.live);
    EXPECT_EQ(over.port, 0);
    EXPECT_EQ(over.live_options.contact, "me@example.org");
}

TEST_F(SettingsFileTest, WhatTheFileCannotUseIsOneLineWithFileAndLine) {
    struct Case {
        const char* text;
        const char* error; // after "FILE:"
    } cases[] = {
        {"source=demo\nsorce=live\n", "2: unknown name \"sorce\""},
        {"# bad\nsource=real\n", "2: bad value \"real\" for source"},
        {"port=http\n", "1: bad value \"http\" for port"},
        {"quiet=perhaps\n", "1: bad value \"perhaps\" for quiet (true or false)"},
        {"contact\n", "1: expected name=value"},
        {"--port=1\n", "1: unknown name \"--port\""},
        {"config=/etc/passwd\n", "1: unknown name \"config\""},
        {"nuts-areas=/nonexistent/nuts.txt\n",
         "1: bad value \"/nonexistent/nuts.txt\" for nuts-areas"},
    };
    for (const Case& c : cases) {
        std::string path = write(c.text);
        fs::Options o;
        std::string error;
        bool from_file = false;
        EXPECT_FALSE(fs::load_options({"--config", path}, o, error, from_file)) << c.text;
        EXPECT_TRUE(from_file);
        EXPECT_EQ(error, path + ":" + c.error);
    }
    // A file named on the command line must exist; the default one need not.
    fs::Options o;
    std::string error;
    bool from_file = false;
    EXPECT_FALSE(fs::load_options({"--config", dir_ + "/none.conf"}, o, error, from_file));
    EXPECT_EQ(error, dir_ + "/none.conf: cannot be read");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    EXPECT_EQ(fs::default_settings_path(), dir_ + "/pelu/feedserver.conf");
    EXPECT_TRUE(fs::load_options({"--source", "demo"}, o, error, from_file)) << error;
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");

    // The executable stops with status 2 and that one line.
    std::string path = write("source=demo\n\nimage-bass=http://x\n");
    Command_result r = Run_command("timeout 10 " + std::string(PELU_FEEDSERVER_BIN) + " --config " +
                                   path + " --port 0 2>&1");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output, path + ":3: unknown name \"image-bass\"\n");
}

} // namespace
