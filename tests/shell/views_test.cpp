// The view switch, the toolbar and the size rule of the main window.
#include <gtest/gtest.h>

#include "core/panels.h"
#include "hourly/hourly.h"
#include "platform/ui/tray.h"
#include "tests/shell/shell_fixture.h"

namespace {

class ViewsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Save_home_location();
        ASSERT_EQ(Start_program(), 0);
        Finish_start();
    }
    static bool Visible(int panel) {
        int v = 0;
        GetPanelAttribute(panel, PanelAttr::Visible, v);
        return v != 0;
    }
    static bool Checked(int item) {
        int v = 0;
        GetMenuBarAttribute(MenuHandle, item, MenuAttr::Checked, v);
        return v != 0;
    }
    // The view panels that are visible.
    static std::vector<int> Shown_views() {
        std::vector<int> shown;
        for (int p : {PanelLive, PanelNet, PanelWebmap, PanelMaps, PanelRadar, PanelWarning,
                      PanelAlert, PanelAlarm, PanelHourly})
            if (Visible(p)) shown.push_back(p);
        return shown;
    }
};

TEST_F(ViewsTest, EachViewShowsItsPanelsAndOneCheckMark) {
    struct Case {
        int item;
        std::vector<int*> panels;
    } cases[] = {
        {15, {&PanelNet}},
        {16, {&PanelWebmap, &PanelMaps}},
        {17, {&PanelWebmap, &PanelRadar}},
        {18, {&PanelWarning}},
        {19, {&PanelWebmap, &PanelAlert}},
        {20, {&PanelAlarm}},
        {21, {&PanelHourly}},
        {14, {&PanelLive}},
    };
    for (const auto& c : cases) {
        CallMenuItem(MenuHandle, c.item);
        EXPECT_EQ(Menu, c.item);
        std::vector<int> expected;
        for (int* p : c.panels)
            expected.push_back(*p);
        std::vector<int> shown = Shown_views();
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected) << "view " << c.item;
        for (int item = 14; item <= 21; ++item)
            EXPECT_EQ(Checked(item), item == c.item) << item;
        for (int frame : {PanelStatus, PanelBanner, PanelLogo, PanelRlogo})
            EXPECT_TRUE(Visible(frame));
    }
}

TEST_F(ViewsTest, EveryToolbarButtonDoesWhatItsMenuItemDoes) {
    int count = 0;
    ASSERT_EQ(Toolbar_GetNumItems(ToolbarHandle, count), 0);
    ASSERT_EQ(count, 20);
    const std::pair<int, const char*> expected[] = {{1, "Your Location"},
                                                    {3, "Refresh"},
                                                    {5, "Neighborhood Weather Live!"},
                                                    {6, "Neighborhood Corvana"},
                                                    {8, "Maps"},
                                                    {9, "Local Radar Maps (US)"},
                                                    {11, "Local Weather Advisories (US)"},
                                                    {13, "Weather Advisories (US)"},
                                                    {14, "Alarms"},
                                                    {15, "Hourly Forecast"},
                                                    {17, "About"}};
    for (auto [position, description] : expected) {
        std::string text;
        int item = 0;
        Toolbar_GetItem(ToolbarHandle, position, text, item);
        EXPECT_EQ(text, description);
    }
    for (int position = 1; position <= count; ++position) {
        std::string text;
        int item = 0;
        Toolbar_GetItem(ToolbarHandle, position, text, item);
        if (item < 14 || item > 21) continue;
        CallMenuItem(MenuHandle, 14 + (item - 13) % 8); // somewhere else first
        Toolbar_Click(ToolbarHandle, position);
        int by_toolbar = Menu;
        auto shown_by_toolbar = Shown_views();
        CallMenuItem(MenuHandle, 14 + (item - 13) % 8);
        CallMenuItem(MenuHandle, item);
        EXPECT_EQ(by_toolbar, Menu) << text;
        EXPECT_EQ(shown_by_toolbar, Shown_views()) << text;
    }
    std::string visit;
    int item = 0;
    Toolbar_GetItem(ToolbarHandle, 19, visit, item);
    EXPECT_EQ(item, 23);
    EXPECT_EQ(visit.rfind("Visit ", 0), 0u);
}

TEST_F(ViewsTest, ChoosingTheShownViewAgainOnlyRenewsTheCheckMark) {
    CallMenuItem(MenuHandle, 16);
    HidePanel(PanelMaps); // a full switch would show it again
    SetMenuBarAttribute(MenuHandle, 16, MenuAttr::Checked, 0);
    CallMenuItem(MenuHandle, 16);
    EXPECT_FALSE(Visible(PanelMaps));
    EXPECT_TRUE(Checked(16));
    Menu_last = -1; // what a refresh does: the next switch is a full one
    Menu_callback();
    EXPECT_TRUE(Visible(PanelMaps));
}

TEST_F(ViewsTest, TheWindowKeepsItsSizeLimitsAndScrollBars) {
    struct Case {
        int view, table_height, width, height;
        int expect_width, expect_height, expect_bars;
    } cases[] = {
        {14, 0, 900, 700, 795, 620, SCROLL_NONE}, // dragged larger: springs back
        {14, 0, 795, 620, 795, 620, SCROLL_NONE},
        {14, 0, 600, 620, 600, 620, SCROLL_HORIZONTAL},
        {14, 0, 795, 500, 795, 500, SCROLL_VERTICAL},
        {14, 0, 500, 400, 500, 400, SCROLL_BOTH},
        {15, 500, 795, 620, 795, 620, SCROLL_VERTICAL}, // needs 650
        {15, 400, 795, 620, 795, 620, SCROLL_NONE},     // needs 550
    };
    for (const auto& c : cases) {
        CallMenuItem(MenuHandle, c.view); // the station table is built when first shown
        if (c.table_height) SetCtrlAttribute(PanelNet, NET_TABLE, CtrlAttr::Height, c.table_height);
        SetPanelAttribute(PanelMenu, PanelAttr::Width, c.width);
        SetPanelAttribute(PanelMenu, PanelAttr::Height, c.height);
        Resize_panel();
        int w = 0, h = 0, bars = -1;
        GetPanelAttribute(PanelMenu, PanelAttr::Width, w);
        GetPanelAttribute(PanelMenu, PanelAttr::Height, h);
        GetPanelAttribute(PanelMenu, PanelAttr::ScrollBars, bars);
        EXPECT_EQ(w, c.expect_width) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.expect_height) << c.width << "x" << c.height;
        EXPECT_EQ(bars, c.expect_bars) << c.view << " " << c.width << "x" << c.height;
    }
    int table_panel_height = 0;
    GetPanelAttribute(PanelNet, PanelAttr::Height, table_panel_height);
    EXPECT_EQ(table_panel_height, 400);
}

TEST_F(ViewsTest, TheTrayMenuSwitchesViewsAndShowsTheWindow) {
    HidePanel(PanelMenu);
    SendTrayEvent(TrayIconHandle2, EVENT_RIGHT_CLICK, 0);
    int dimmed = 0, checked = 0;
    GetTrayIconMenuItemAttr(TrayIconHandle2, 10, TrayItemAttr::Dimmed, dimmed);
    EXPECT_EQ(dimmed, 0); // "View" offered while hidden
    GetTrayIconMenuItemAttr(TrayIconHandle2, 9, TrayItemAttr::Dimmed, dimmed);
    EXPECT_EQ(dimmed, 1);
    GetTrayIconMenuItemAttr(TrayIconHandle2, 8, TrayItemAttr::Checked, checked);
    EXPECT_EQ(checked, 1);                              // live view is current
    SendTrayEvent(TrayIconHandle2, TRAY_MENU_EVENT, 6); // "View Maps"
    EXPECT_EQ(Menu, 16);
    EXPECT_TRUE(Visible(PanelMenu));
    EXPECT_TRUE(Visible(PanelMaps));

    SendTrayEvent(TrayIconHandle2, EVENT_LEFT_CLICK, 0);
    EXPECT_FALSE(Visible(PanelMenu));
    SendTrayEvent(TrayIconHandle2, EVENT_LEFT_CLICK, 0);
    EXPECT_TRUE(Visible(PanelMenu));
}

} // namespace
