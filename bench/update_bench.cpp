// One whole conditions update as the conditions job's completion step runs
// it: the parse of a 200-station feed from the demo data service, the
// neighborhood table rebuilt, the live view refreshed, and the window's
// pending events (the redraw) processed. The panels are loaded off screen,
// with the neighborhood view shown. Target: under 15 ms, so that a real-time
// refresh never stalls the window.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "core/folders.h"
#include "core/panels.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "platform/os/network.h"
#include "platform/os/system.h"
#include "platform/os/threads.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/conditions.h"
#include "shell/startup.h"
#include "shell/views.h"
#include "tools/feedserver/feeds.h"

namespace {

constexpr time_t kUpdateBenchNow = 1700000000;

time_t Update_bench_clock() {
    return kUpdateBenchNow;
}

std::string Update_bench_home_folder;

// A temporary home, so the benchmark never touches the user's files; removed
// when the program ends.
std::string Update_bench_home() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pelu-update-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "";
    Update_bench_home_folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Update_bench_home_folder, ignored);
    });
    setenv("XDG_DATA_HOME", (pattern + "/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
    return pattern;
}

void Update_bench_write_feed() {
    feedserver::ServiceSettings settings;
    settings.stations = 199; // and the airport station: 200
    const feedserver::Place& place = feedserver::known_places().front();
    const std::string text =
        feedserver::conditions_feed(place, {}, settings, "localhost:8080", kUpdateBenchNow);
    const std::string path = std::string(Directory_data) + "/metar.txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

// The main window with its view panels, as start-up loads them, off screen.
bool Update_bench_panels() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char arg0[] = "update_bench";
    static char* argv[] = {arg0, nullptr};
    InitUserInterface(1, argv);
    Register_all_callbacks();
    Directory_name = GetProjectDir();
    SetPanelFileFolder(Directory_name);
    PanelMenu = LoadPanel(0, kPanelFile, PNL_MENU);
    PanelLive = LoadPanel(PanelMenu, kPanelFile, PNL_LIVE);
    PanelNet = LoadPanel(PanelMenu, kPanelFile, PNL_NET);
    PanelCsv = LoadPanel(0, kPanelFile, PNL_CSV);
    if (PanelMenu <= 0 || PanelLive <= 0 || PanelNet <= 0) return false;
    Menu = 15;
    DisplayPanel(PanelMenu);
    DisplayPanel(PanelNet);
    return true;
}

// Home, panels and feed, once for every benchmark of the program.
bool Update_bench_setup() {
    static const bool ready = [] {
        const std::string home = Update_bench_home();
        if (home.empty() || !Update_bench_panels()) return false;
        SetNetworkOverride(0); // nothing downloads
        SetClock(Update_bench_clock);
        Directory_data = home + "/data";
        Directory_csv = home + "/csv";
        MakeDir(Directory_data);
        MakeDir(Directory_csv);
        Update_bench_write_feed();
        Process_metar_data(); // first call: time-zone data, fonts and the like
        ProcessSystemEvents();
        return true;
    }();
    return ready;
}

void Update_bench_check(benchmark::State& state) {
    int rows = 0;
    GetNumTableRows(PanelNet, NET_TABLE, rows);
    if (No_rows != 200 || rows != 200) state.SkipWithError("the table does not show 200 stations");
    state.counters["stations"] = rows;
}

// The update itself; the redraw it causes runs outside the measured time.
void Update_bench_whole_update(benchmark::State& state) {
    if (!Update_bench_setup()) {
        state.SkipWithError("cannot set up the home folder or the panels");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Process_metar_data());
        state.PauseTiming();
        ProcessSystemEvents();
        state.ResumeTiming();
    }
    Update_bench_check(state);
}
BENCHMARK(Update_bench_whole_update)->Unit(benchmark::kMillisecond);

// The update and the redraw of the window that follows it.
void Update_bench_update_and_redraw(benchmark::State& state) {
    if (!Update_bench_setup()) {
        state.SkipWithError("cannot set up the home folder or the panels");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Process_metar_data());
        ProcessSystemEvents();
    }
    Update_bench_check(state);
}
BENCHMARK(Update_bench_update_and_redraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
