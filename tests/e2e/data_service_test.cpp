// The program's own data service: started from the program's folder when
// nothing answers at the shipped feed host, used, and ended with the
// program; a service that already runs is used and left running; a service
// that cannot start is explained in the status strip.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/folders.h"
#include "core/panels.h"
#include "fetch/update_status.h"
#include "platform/os/network.h"
#include "platform/os/process.h"
#include "platform/ui/text.h"
#include "shell/data_service.h"
#include "tests/common/closed_port.h"
#include "tests/e2e/e2e_fixture.h"

namespace {

bool Port_closes_within(int port, int seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (LoopbackPortAnswers(port, 200)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

class DataServiceTest : public EndToEndFixture {
  protected:
    // A program folder whose shipped settings name 127.0.0.1:`port` as the
    // feed host, and a user whose settings came from it, with a zip code at
    // home and `conf` as the service's settings file.
    void Prepare(int port, const std::string& conf) {
        std::string folder = copy_support_folder();
        Directory_name = folder;
        SetPanelFileFolder(Directory_name);
        Save_home_location("55802");
        std::string host = "http://127.0.0.1:" + std::to_string(port);
        for (const std::string& file : {folder + "/data/setup.bin", settings_file()}) {
            int program = LoadPanel(0, "menu.uir", PNL_PROGRAM);
            SetCtrlVal(program, PROGRAM_FEED_HOST, host);
            SavePanelState(program, file, STATE_PROGRAM);
            DiscardPanel(program);
        }
        MakeDir(home() + "/config");
        MakeDir(home() + "/config/pelu");
        Write_file(home() + "/config/pelu/feedserver.conf", conf);
        Data_service_autostart = 1;
        Reset_update_status(); // a fresh start: nothing has arrived yet
        SetNetworkOverride(1);
    }
    static constexpr const char* kDemo =
        "# the invented weather, for tests\nsource=demo\nquiet=true\n";
};

TEST_F(DataServiceTest, AClosedPortGetsTheServiceFromTheProgramsFolderUntilTheProgramEnds) {
    int port = Closed_port();
    Prepare(port, kDemo);
    ASSERT_EQ(Start_program(), 0);
    ASSERT_GT(Data_service_pid, 0) << Data_service_error;
    // The start does not wait for the service; the downloads do.
    ASSERT_TRUE(Wait_for([] { return !Data_service_starting(); }, 10s));
    ASSERT_GT(Data_service_pid, 0) << Data_service_error;
    EXPECT_TRUE(LoopbackPortAnswers(port, 1000));
    ASSERT_TRUE(Wait_for([] { return No_rows > 0 && !Update_metar_flag; }, 30s));
    EXPECT_EQ(Metar_err, 0);
    EXPECT_EQ(Failing_since, 0) << "a download went out before the service listened";
    EXPECT_STREQ(Data_service_error, "");

    int pid = Data_service_pid;
    Stop_data_service(); // what the end of the program does
    EXPECT_EQ(Data_service_pid, 0);
    EXPECT_FALSE(LoopbackPortAnswers(port, 1000));
    EXPECT_NE(kill(pid, 0), 0) << "the service was not ended";
}

TEST_F(DataServiceTest, ARunningServiceIsUsedAndLeftRunning) {
    Start_service();
    Prepare(service_.port(), kDemo);
    ASSERT_EQ(Start_program(), 0);
    EXPECT_EQ(Data_service_pid, 0);
    ASSERT_TRUE(Wait_for([] { return No_rows > 0 && !Update_metar_flag; }, 30s));
    Stop_data_service();
    EXPECT_TRUE(LoopbackPortAnswers(service_.port(), 1000));
}

TEST_F(DataServiceTest, AServiceThatCannotStartIsExplainedInTheStatusStrip) {
    Prepare(Closed_port(), "source=demo\nsorce=live\n");
    ASSERT_EQ(Start_program(), 0);
    ASSERT_TRUE(Wait_for([] { return !Data_service_starting(); }, 10s));
    EXPECT_EQ(Data_service_pid, 0);
    std::string strip = Text(PanelStatus, STATUS_MESSAGE);
    EXPECT_EQ(strip.rfind("The weather data service could not start: ", 0), 0u) << strip;
    EXPECT_NE(strip.find("/config/pelu/feedserver.conf:2: unknown name \"sorce\""),
              std::string::npos)
        << strip;
}

// However the program ends, even by kill -9, its service ends too: a
// stand-in parent starts it and is killed.
TEST(DataServiceProcess, TheServiceEndsWhenItsParentIsKilled) {
    int port = Closed_port();
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t parent = fork();
    ASSERT_GE(parent, 0);
    if (parent == 0) {
        std::string error;
        int child = StartChildProcess(GetProjectDir() + "/pelu-feedserver",
                                      {"--config", "/dev/null", "--source", "demo", "--quiet",
                                       "--port", std::to_string(port)},
                                      "listening on", 5000, error);
        (void)!write(report[1], &child, sizeof child);
        kill(getpid(), SIGKILL);
    }
    close(report[1]);
    int child = 0;
    ASSERT_EQ(read(report[0], &child, sizeof child), ssize_t(sizeof child));
    close(report[0]);
    ASSERT_GT(child, 0);
    waitpid(parent, nullptr, 0);
    EXPECT_TRUE(Port_closes_within(port, 5)) << "an orphan service still listens";
}

} // namespace
