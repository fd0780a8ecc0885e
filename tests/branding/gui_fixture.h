// The real program on the display of the test run, against the demo data
// service on a free port, for the tests that look at the window.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "branding/branding.h"
#include "core/panels.h"
#include "feed/stations.h"
#include "fetch/fetch.h"
#include "platform/os/network.h"
#include "shell/reset_state.h"
#include "tests/common/demo_service.h"
#include "tests/shell/shell_fixture.h"

class DemoGuiTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_GT(service_.start(), 0);
        started_ = true;
        SetNetworkOverride(1);
    }
    void TearDown() override {
        if (!started_) return; // skipped before the set-up
        for (int i = 0; i < 200 && (PoolMetar || PoolSponsor); ++i)
            WaitForSystemEvents(20);
        service_.stop();
        Reset_fetch_state();
        Reset_branding_state();
        No_rows = 0;
        ShellTest::TearDown();
    }
    // A home at zip 85048, every host of the program options at the service.
    void Save_settings() {
        Save_home_location("85048");
        const std::string host = service_.host();
        int program = LoadPanel(0, "menu.uir", PNL_PROGRAM);
        for (int control : {PROGRAM_FEED_HOST, PROGRAM_MAP_HOST, PROGRAM_RADAR_HOST,
                            PROGRAM_ICON_HOST, PROGRAM_MAKER_SITE})
            SetCtrlVal(program, control, host);
        SavePanelState(program, settings_file(), STATE_PROGRAM);
        DiscardPanel(program);
    }
    // Starts the program with those settings and waits for its feed, its
    // brand file, the header pages and the pictures.
    void Start_and_settle() {
        Save_settings();
        ASSERT_EQ(Start_program(), 0);
        ASSERT_TRUE(
            Wait_for([] { return No_rows > 0 && Sponsor_update_flag && !Update_metar_flag; }, 40))
            << "no feed or no brand file";
        Wait_for([] { return false; }, 2);
    }

    Demo_service service_;
    bool started_ = false;
};
