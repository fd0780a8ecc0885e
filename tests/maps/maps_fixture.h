// The program started off screen, its image hosts on loopback ports where
// nothing answers (a load fails at once), and the web links recorded.
#pragma once

#include <string>
#include <vector>

#include "core/options.h"
#include "core/panels.h"
#include "maps/maps.h"
#include "platform/os/system.h"
#include "platform/ui/text.h"
#include "platform/ui/webview_testing.h"
#include "shell/reset_state.h"
#include "shell/startup.h"
#include "tests/shell/shell_fixture.h"

inline std::vector<std::string> g_opened;
inline bool Record_open(const std::string& target) {
    g_opened.push_back(target);
    return true;
}

class MapsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Save_home_location("85048");
        ASSERT_EQ(Start_program(), 0);
        Finish_start();
        Build_view(16); // the maps view, as its first showing builds it
        Copy_text(Feed_host, "http://127.0.0.1:1");
        Copy_text(Map_host, "http://127.0.0.1:2");
        Copy_text(Radar_host, "http://127.0.0.1:3");
        Copy_text(Icon_host, "http://127.0.0.1:4");
        Copy_text(Maker_site, "http://127.0.0.1:5");
        g_opened.clear();
        SetDocumentOpener(Record_open);
    }
    void TearDown() override {
        SetDocumentOpener(nullptr);
        Reset_maps_state();
        ShellTest::TearDown();
    }
    // The address the map pane's web view was last sent to.
    static std::string Shown_url() {
        WebViewInfo info;
        GetWebViewInfo(PanelWebmap, WEBMAP_VIEW, info);
        return info.url;
    }
    static bool View_visible() {
        int v = 0;
        GetCtrlAttribute(PanelWebmap, WEBMAP_VIEW, CtrlAttr::Visible, v);
        return v != 0;
    }
    // Shows the radar, advisory and severe views once, as a user who opened
    // them does: they are built the first time they are shown.
    static void Open_later_views() {
        for (int menu : {17, 18, 19})
            CallMenuItem(MenuHandle, menu);
        CallMenuItem(MenuHandle, 14);
    }
    static void Commit(int panel, int control) {
        CallCtrlCallback(panel, control, EVENT_COMMIT, 0, 0);
    }
    static int List_count() {
        int n = 0;
        GetNumListItems(PanelMaps, MAPS_MAP_TYPE, n);
        return n;
    }
};
