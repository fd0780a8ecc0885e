// One tray tick (Update_tray): the temperature drawn on the hidden icon
// panel, reduced to 32 x 32 and 16 colours, encoded as an ICO file and handed
// to the tray. Target: under 2 ms a tick, every three seconds all day.
// "Changing" draws a new temperature every tick (the file is rewritten);
// "Steady" is the usual case of a temperature that stays.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "core/folders.h"
#include "core/panels.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "platform/os/system.h"
#include "platform/ui/tray.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/startup.h"
#include "shell/tray_image.h"

namespace {

std::string Tray_bench_home_folder;

int Tray_bench_ignore(int, int, int) {
    return 0;
}

bool Tray_bench_setup() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pelu-tray-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    Tray_bench_home_folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Tray_bench_home_folder, ignored);
    });
    setenv("XDG_DATA_HOME", (pattern + "/share").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static char arg0[] = "tray_bench";
    static char* argv[] = {arg0, nullptr};
    InitUserInterface(1, argv);
    Register_all_callbacks();
    SetPanelFileFolder(GetProjectDir());
    Directory_name = GetProjectDir();
    Make_data_folders();
    PanelIconselect = LoadPanel(0, kPanelFile, PNL_ICONSELECT);
    PanelIcon = LoadPanel(PanelIconselect, kPanelFile, PNL_ICON);
    InstallSysTrayIcon("", "", Tray_bench_ignore, TrayIconHandle2);
    Start_tray_icon_image();
    No_rows = Live_station_no = 1;
    return PanelIcon > 0;
}

void BM_Update_tray(benchmark::State& state, bool changing) {
    static const bool ready = Tray_bench_setup();
    if (!ready) {
        state.SkipWithError("cannot load the icon panel");
        return;
    }
    float temperature = 40;
    for (auto _ : state) {
        if (changing) temperature = temperature >= 99 ? -30 : temperature + 1;
        MesoData[1].TempF = MesoData[1].TempDisp = temperature;
        Update_tray();
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Update_tray, Changing, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Update_tray, Steady, false)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
