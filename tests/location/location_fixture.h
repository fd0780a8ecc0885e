// The location settings panel loaded off screen in a temporary home.
#pragma once

#include <string>

#include "branding/branding.h"
#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "location/location.h"
#include "location/results_list.h"
#include "maps/maps.h"
#include "platform/os/system.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/conditions.h"
#include "shell/reset_state.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/common/test_env.h"

class LocationTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        Register_all_callbacks();
        Directory_data = data_folder() + "/data";
        MakeDir(Directory_data);
        std::snprintf(Sponsor_code, sizeof Sponsor_code, "korvale");
        Reset_fetch_state();
        ASSERT_EQ(Settings_menu_callback(), UI_ERR_STATE_MISSING);
    }
    void TearDown() override {
        Country[0] = '\0';
        Reset_fetch_state();
        PeluTest::TearDown();
    }
    static void Type(int control, const std::string& text) {
        SetCtrlVal(PanelSettings, control, text);
    }
    static std::string Field(int control) {
        std::string s;
        GetCtrlVal(PanelSettings, control, s);
        return s;
    }
    static std::string Host() { return Feed_host; }
};
