// Starts the program off screen in a temporary home, without its event loop.
#pragma once

#include <string>

#include "core/panels.h"
#include "core/settings_store.h"
#include "location/location.h"
#include "platform/os/system.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/views.h"
#include "tests/common/test_env.h"

class ShellTest : public PeluTest {
  protected:
    std::string settings_file() const { return data_folder() + "/data/setup.bin"; }

    // Writes a settings file whose location record holds a zip code, so the
    // start is not a first run.
    void Save_home_location(const std::string& zip = "10001") {
        Register_all_callbacks();
        int panel = LoadPanel(0, "menu.uir", PNL_SETTINGS);
        SetCtrlVal(panel, SETTINGS_ZIP, zip);
        std::string dir = data_folder() + "/data";
        MakeDir(dir);
        SavePanelState(panel, dir + "/setup.bin", STATE_SETTINGS);
        DiscardPanel(panel);
    }

    // The start as the running program has it: Start_program, then rounds of
    // events until the rest of the start (the other views, the tray icon) has
    // run, as it does by itself once the window has been drawn.
    static void Start_and_finish() {
        ASSERT_EQ(Start_program(), 0);
        Run_rest_of_start();
    }
    static void Run_rest_of_start() {
        Wait_for([] { return TrayIconHandle2 > 0; }, 2s);
        ASSERT_GT(TrayIconHandle2, 0) << "the rest of the start did not run";
    }
};
