// The program against the demo data service's failure scenarios and an
// unreachable host: the user-interface thread stays responsive, the last good
// feed stays on screen and on disk, requests stay polite, nothing grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "feed/stations.h"
#include "fetch/fetch.h"
#include "fetch/update_status.h"
#include "live/live_display.h"
#include "platform/os/network.h"
#include "platform/os/threads.h"
#include "shell/refresh.h"
#include "shell/reset_state.h"
#include "tests/common/demo_service.h"
#include "tests/common/loopback_http.h"
#include "tests/shell/shell_fixture.h"
#include "tools/feedserver/router.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measures how late the user-interface thread handles an event: a probe
// thread posts one every 10 ms and each remembers when it was posted.
class LoopDelayProbe {
  public:
    LoopDelayProbe() {
        thread_ = std::thread([this] {
            while (!stop_) {
                auto* posted = new Clock::time_point(Clock::now());
                PostToUserInterfaceThread(Handled, posted);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~LoopDelayProbe() {
        stop_ = true;
        thread_.join();
        // Handle what is still queued, so no probe leaks.
        ProcessSystemEvents();
    }
    static double worst_ms() { return worst_ms_; }
    static void Reset() { worst_ms_ = 0; }

  private:
    static void Handled(void* data) {
        auto* posted = static_cast<Clock::time_point*>(data);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - *posted).count();
        worst_ms_ = std::max(worst_ms_.load(), ms);
        delete posted;
    }
    static inline std::atomic<double> worst_ms_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The demo data service on a free port with one scenario for every path, its
// clock fixed.
class DemoService : public Demo_service {
  public:
    explicit DemoService(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--time", "1765720800"};
        all.insert(all.end(), args.begin(), args.end());
        EXPECT_GT(start(all), 0);
    }
    std::string address() const { return host(); }
};

std::string Text(int panel, int control) {
    std::string s;
    GetCtrlVal(panel, control, s);
    return s;
}

class FaultMatrixTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        SetNetworkOverride(1);
        Timeout = 3000; // a stall is given up after a few seconds of silence
    }
    void TearDown() override {
        Wait_for([] { return !PoolMetar; }, 30s);
        Reset_fetch_state();
        Reset_update_status();
        ShellTest::TearDown();
    }
    static void Point_at(const std::string& address) {
        std::snprintf(Feed_host, sizeof Feed_host, "%s", address.c_str());
        Get_metar_string();
    }
    static bool Conditions_done() { return !Update_metar_flag && !PoolMetar; }
};

TEST_F(FaultMatrixTest, EveryFailureKeepsTheLastGoodFeedAndAResponsiveWindow) {
    struct Case {
        const char* name;
        std::vector<std::string> args; // the demo service's scenario; none: no service at all
        bool new_feed;                 // whether the scenario's answer replaces the feed
        const char* status;            // how the status strip begins afterwards
    };
    const Case cases[] = {
        {"slow", {"--scenario", "slow", "--delay-ms", "2000"}, true, "Updated "},
        {"stall", {"--scenario", "stall", "--stall-seconds", "20"}, false, "Updates failing since"},
        {"drop", {"--scenario", "drop"}, false, "Updates failing since"},
        {"empty", {"--scenario", "empty"}, false, "Updates failing since"},
        {"error500", {"--scenario", "error500"}, false, "Updates failing since"},
        {"huge", {"--scenario", "huge", "--huge-mb", "16"}, false, "Updates failing since"},
        {"unreachable", {}, false, "Offline since"},
    };
    DemoService good({"--seed", "1"});
    Save_home_location("85048");
    ASSERT_EQ(Start_program(), 0);
    const std::string metar = std::string(Directory_data) + "/metar.txt";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last good feed, from the normal service.
        Point_at(good.address());
        Fetch_allow_repeat();
        Update_all();
        ASSERT_TRUE(Wait_for([] { return Conditions_done() && No_rows > 0; }, 30s));
        const std::string good_file = Read_file(metar);
        const std::string good_location = Text(PanelLive, LIVE_LOCATION);
        const int good_rows = No_rows;

        std::unique_ptr<DemoService> faulty;
        if (!c.args.empty()) faulty = std::make_unique<DemoService>(c.args);
        Point_at(faulty ? faulty->address() : "http://127.0.0.1:9"); // 9: nothing listens
        LoopDelayProbe::Reset();
        const int first_job = Pool_metar_id;
        int jobs = 0, last_id = first_job;
        auto started = Clock::now();
        {
            LoopDelayProbe probe;
            Update_all();
            // The refresh timer keeps ticking meanwhile: it must start nothing
            // while the request is in flight.
            Wait_for(
                [&] {
                    if (Pool_metar_id != last_id) ++jobs, last_id = Pool_metar_id;
                    return Conditions_done();
                },
                40s);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        ASSERT_TRUE(Conditions_done());
        std::printf("[ fault    ] %-11s %5.1f s, worst event-loop delay %.0f ms\n", c.name, seconds,
                    LoopDelayProbe::worst_ms());
        // The faults this catches block the thread for seconds: a download
        // on it, a parse of a huge file. The bound leaves room for a loaded
        // machine and for the sanitizer builds, where drawing the tray icon
        // at every size on a timer tick takes some 500 ms; the measured
        // figure is printed above.
        EXPECT_LT(LoopDelayProbe::worst_ms(), 1000.0);
        EXPECT_EQ(jobs, 1) << "one request, none while it was in flight";

        EXPECT_EQ(Text(PanelLive, LIVE_LOCATION), good_location);
        if (c.new_feed) {
            EXPECT_GT(No_rows, 0);
        } else {
            EXPECT_EQ(Read_file(metar), good_file);
            EXPECT_EQ(No_rows, good_rows);
        }
        EXPECT_FALSE(std::filesystem::exists(metar + ".part"));
        EXPECT_LT(std::filesystem::file_size(metar), kFetch_max_bytes);
        EXPECT_EQ(Text(PanelStatus, STATUS_MESSAGE).rfind(c.status, 0), 0u)
            << Text(PanelStatus, STATUS_MESSAGE);
        if (!c.new_feed) {
            EXPECT_NE(Text(PanelStatus, STATUS_MESSAGE).find(", showing data from "),
                      std::string::npos);
        }
    }
}

// The demo service's answers, counted: the start-up of a program whose feed
// came a moment ago.
class CountingDemoService : public LoopbackHttp {
  public:
    CountingDemoService() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            // The advisory feed shares the path; the conditions ask for METAR.
            if (req.path.rfind("/auto/korvale/", 0) == 0 && req.has_param("METAR")) ++conditions;
            feedserver::ServiceSettings settings;
            feedserver::Answer a = feedserver::answer_request(
                req.path, req.params, req.get_header_value("Host"), settings, 1765720800);
            res.status = a.status;
            res.set_content(a.body, a.content_type.c_str());
        });
        Start();
    }
    ~CountingDemoService() { Stop(); }
    std::atomic<int> conditions{0};
};

TEST_F(FaultMatrixTest, AStartAsksForTheConditionsOnceInItsFirstSeconds) {
    CountingDemoService service;
    Save_home_location("85048");
    int program = LoadPanel(0, "menu.uir", PNL_PROGRAM);
    SetCtrlVal(program, PROGRAM_FEED_HOST, service.url());
    SavePanelState(program, settings_file(), STATE_PROGRAM);
    DiscardPanel(program);
    // A machine whose only network is loopback: the service on it is reachable.
    SetNetworkOverride(kNetworkLoopbackOnly);
    ASSERT_EQ(Start_program(), 0);
    // Three ticks of the refresh timer: the first connected tick's refresh,
    // the first periodic update, a retry.
    Let_time_pass(7500ms);
    EXPECT_GT(No_rows, 0);
    EXPECT_EQ(service.conditions, 1);
}

} // namespace
