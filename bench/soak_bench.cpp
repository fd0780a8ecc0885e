// Soak: the whole program started off screen against the demo data service
// on loopback (200 stations per place), driven by its refresh timer with a
// test clock that moves one minute per tick, for 10 000 refresh cycles. Each
// cycle downloads the conditions and advisory feeds on their worker threads,
// parses them and redraws every view. Reports the resident memory after 100
// and after every cycle: they must agree within 1 MiB (nothing grows).
//
//   soak_bench [--benchmark_filter=...]      PELU_SOAK_CYCLES=N to change the count
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/folders.h"
#include "core/settings_store.h"
#include "feed/stations.h"
#include "fetch/fetch.h"
#include "platform/os/network.h"
#include "platform/os/system.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/silent_popups.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/refresh.h"
#include "shell/reset_state.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tools/feedserver/server.h"

namespace {

time_t g_soak_now = 1765720800;
time_t Soak_clock() {
    return g_soak_now;
}

double Soak_rss_mib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key)
        if (key == "VmRSS:" && status >> kb) break;
    return kb / 1024.0;
}

// A temporary home whose settings hold a zip code and the service's address.
void Soak_home(const std::string& service) {
    char pattern[] = "/tmp/pelu-soak-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    static std::string home = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    });
    setenv("HOME", pattern, 1);
    setenv("XDG_DATA_HOME", (home + "/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    const std::string settings = home + "/share/pelu/data/setup.bin";
    MakeDir(home + "/share/pelu/data");
    Register_all_callbacks();
    Directory_name = GetProjectDir();
    SetPanelFileFolder(Directory_name);
    int panel = LoadPanel(0, kPanelFile, PNL_SETTINGS);
    SetCtrlVal(panel, SETTINGS_ZIP, std::string("85048"));
    SavePanelState(panel, settings, STATE_SETTINGS);
    DiscardPanel(panel);
    panel = LoadPanel(0, kPanelFile, PNL_PROGRAM);
    SetCtrlVal(panel, PROGRAM_FEED_HOST, service);
    SetCtrlVal(panel, PROGRAM_UPDATE_TIMER, 1); // every minute
    SavePanelState(panel, settings, STATE_PROGRAM);
    DiscardPanel(panel);
}

// One refresh cycle: a tick one minute after the last, then the loop runs
// until the jobs it started have completed.
void Soak_cycle() {
    g_soak_now += 60;
    Three_second_timer(0, 0, EVENT_TIMER_TICK, nullptr, 0, 0);
    for (int i = 0; i < 2000 && (PoolMetar || PoolWarning); ++i) {
        ProcessSystemEvents();
        WaitForSystemEvents(5);
    }
    ProcessSystemEvents();
}

void BM_Soak(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char arg0[] = "soak_bench";
    static char* argv[] = {arg0, nullptr};
    InitUserInterface(1, argv);
    static SilentPopupResponder popups;
    SetPopupResponder(&popups);

    feedserver::Options options;
    std::string error;
    feedserver::parse_options({"--source", "demo", "--port", "0", "--quiet", "--stations", "199"},
                              options, error);
    feedserver::FeedServer service(options);
    const int port = service.bind();
    std::thread serving([&] { service.run(); });
    Soak_home("http://127.0.0.1:" + std::to_string(port));
    SetClock(Soak_clock);
    SetNetworkOverride(1);
    if (Start_program() != 0) {
        state.SkipWithError("the program did not start");
    } else {
        const char* env = std::getenv("PELU_SOAK_CYCLES");
        const int cycles = env ? std::atoi(env) : 10000;
        for (auto _ : state) {
            double after_100 = 0;
            auto started = std::chrono::steady_clock::now();
            for (int c = 1; c <= cycles; ++c) {
                Soak_cycle();
                if (c == 100) after_100 = Soak_rss_mib();
                if (c % 1000 == 0)
                    std::fprintf(stderr, "soak: %d cycles, %.1f MiB, %d stations\n", c,
                                 Soak_rss_mib(), No_rows);
            }
            const double after_all = Soak_rss_mib();
            state.counters["cycles"] = cycles;
            state.counters["rss_after_100_MiB"] = after_100;
            state.counters["rss_after_all_MiB"] = after_all;
            state.counters["growth_MiB"] = after_all - after_100;
            state.counters["ms_per_cycle"] = std::chrono::duration<double, std::milli>(
                                                 std::chrono::steady_clock::now() - started)
                                                 .count() /
                                             cycles;
            state.counters["stations"] = No_rows;
        }
    }
    Reset_fetch_state();
    service.stop();
    serving.join();
}
BENCHMARK(BM_Soak)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
