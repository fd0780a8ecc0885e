// The real program on the display of the test run, against the demo data
// service on a free port, for the tests that look at the window.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>

#include <string>
#include <utility>

#include "branding/branding.h"
#include "core/panels.h"
#include "feed/stations.h"
#include "fetch/fetch.h"
#include "platform/os/network.h"
#include "platform/ui/webview_testing.h"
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
        Wait_for([] { return !PoolMetar && !PoolSponsor; }, 4s);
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
            Wait_for([] { return No_rows > 0 && Sponsor_update_flag && !Update_metar_flag; }, 40s))
            << "no feed or no brand file";
        Wait_for(Pages_loaded, 20s);
    }
    // Whether the header panes and the map pane have no load in flight.
    static bool Pages_loaded() {
        const std::pair<int, int> views[] = {{PanelBanner, BannerHandle},
                                             {PanelLogo, LogoHandle},
                                             {PanelRlogo, RlogoHandle},
                                             {PanelBrandicon, BrandiconHandle},
                                             {PanelWebmap, WEBMAP_VIEW}};
        for (auto [panel, view] : views) {
            WebViewInfo info;
            if (panel > 0 && GetWebViewInfo(panel, view, info) == UI_OK && info.loading)
                return false;
        }
        return true;
    }

    // Counts the paint events of every widget while it lives: made before a
    // change, so that Wait_for_drawing waits until the window has drawn it.
    class Paint_count : public QObject {
      public:
        Paint_count() { QApplication::instance()->installEventFilter(this); }
        ~Paint_count() override { QApplication::instance()->removeEventFilter(this); }
        int paints = 0;

      protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    };
    static void Wait_for_drawing(const Paint_count& drawn) {
        Wait_for([&] { return drawn.paints > 0; }, 1s);
    }

    Demo_service service_;
    bool started_ = false;
};
