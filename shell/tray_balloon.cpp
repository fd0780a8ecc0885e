#include "shell/tray_balloon.h"

#include <cstdio>

#include <string>

#include "branding/branding.h"
#include "core/folders.h"
#include "core/panels.h"
#include "core/settings_store.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "platform/os/translate.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/tray.h"
#include "platform/ui/ui.h"
#include "shell/refresh.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/tray_image.h"
#include "shell/views.h"

namespace {

// Tray menu items 2 to 8 and the views they show.
constexpr int kFirstViewItem = 2, kLastViewItem = 8;
int View_of_item(int item) {
    return 22 - item;
} // 2 -> 20 alarms ... 8 -> 14 live

// The balloon's title bar, when shown, pushes its content down by this much.
constexpr int kTitleBarHeight = 16;

void Prepare_tray_menu() {
    SetTrayIconMenuAttr(TrayIconHandle2, TrayMenuAttr::Enabled, 1);
    SetTrayIconMenuItemAttr(TrayIconHandle2, 10, TrayItemAttr::Dimmed, VisibleState ? 1 : 0);
    SetTrayIconMenuItemAttr(TrayIconHandle2, 9, TrayItemAttr::Dimmed, VisibleState ? 0 : 1);
    for (int item = kFirstViewItem; item <= kLastViewItem; ++item)
        SetTrayIconMenuItemAttr(TrayIconHandle2, item, TrayItemAttr::Checked,
                                View_of_item(item) == Menu);
}

void Act_on_tray_item(int item) {
    if (item == 1) {
        Quit_program_callback();
    } else if (item >= kFirstViewItem && item <= kLastViewItem) {
        Menu = View_of_item(item);
        Menu_callback();
        SetPanelAttribute(PanelMenu, PanelAttr::Visible, 1);
    } else if (item == 9 || item == 10) {
        SetPanelAttribute(PanelMenu, PanelAttr::Visible, item == 10);
        Tray_flag = 0;
    } else if (item == 11) {
        SetTrayIconMenuAttr(TrayIconHandle2, TrayMenuAttr::Enabled, 0);
    }
}

void Move_balloon(int by) {
    int top = 0;
    GetPanelAttribute(PanelBalloon, PanelAttr::Top, top);
    SetPanelAttribute(PanelBalloon, PanelAttr::Top, top + by);
}

} // namespace

void Install_tray_icon() {
    const char* title = BrandData.application_title;
    //: %1 is the program's name
    InstallSysTrayIcon("", Fill_in(Tr("Tray", "Click - %1"), {title}), TaskbarIconCB,
                       TrayIconHandle2);
    SetTrayIconAttr(TrayIconHandle2, TrayAttr::Image, Branding_icon);
    AttachTrayIconMenu(TrayIconHandle2);
    // The items in the order of their numbers (1 ends the program, 2 to 8 the views).
    const std::string items[] = {
        //: %1 is the program's name
        Fill_in(Tr("Tray", "Exit %1"), {title}),
        Tr("Tray", "View Alarms"),
        Tr("Tray", "View US Advisories"),
        Tr("Tray", "View Local Advisories"),
        Tr("Tray", "View Local Radar"),
        Tr("Tray", "View Maps"),
        Tr("Tray", "View Neighborhood Corvana"),
        Tr("Tray", "View Neighborhood Weather Live!"),
        //: %1 is the program's name: hides its window
        Fill_in(Tr("Tray", "Hide %1"), {title}),
        //: %1 is the program's name: shows its window
        Fill_in(Tr("Tray", "View %1"), {title}),
        Tr("Tray", "Hide Menu"),
    };
    for (const std::string& item : items)
        InsertTrayIconMenuItem(TrayIconHandle2, item, MenuItemIndex);
}

int TaskbarIconCB(int, int event, int eventData) {
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, VisibleState);
    if (event == EVENT_LEFT_CLICK) {
        VisibleState = !VisibleState;
        Hide_panels(VisibleState);
        Tray_flag = 0;
    } else if (event == EVENT_LEFT_DOUBLE_CLICK) {
        // Panels that open on a double click: it always shows the window.
        if (!VisibleState) Hide_panels(1);
        VisibleState = 1;
        Tray_flag = 0;
    } else if (event == EVENT_RIGHT_CLICK) {
        Prepare_tray_menu();
    } else if (event == TRAY_MENU_EVENT) {
        SetTrayIconMenuAttr(TrayIconHandle2, TrayMenuAttr::Enabled, 0);
    }
    Act_on_tray_item(eventData);
    return 0;
}

void Recall_balloon_panel() {
    if (PanelBalloon > 0) return;
    PanelBalloon = LoadPanel(0, kPanelFile, PNL_BALLOON);
    if (PanelBalloon < 0) {
        PanelBalloon = 0;
        return;
    }
    RecallPanelState(PanelBalloon, Settings_file(), STATE_BALLOON);
    // Where the compositor places windows (Wayland) the balloon is an
    // ordinary window with its title bar, which the user moves as any other.
    if (!WindowPositionsHonoured()) SetPanelAttribute(PanelBalloon, PanelAttr::TitleBarVisible, 1);
    Get_balloon_settings();
}

void Get_balloon_settings() {
    int top = 0, left = 0;
    GetCtrlVal(PanelBalloon, BALLOON_TOP, top);
    GetCtrlVal(PanelBalloon, BALLOON_LEFT, left);
    if ((top == 0 && left == 0) || !WindowPositionsHonoured()) return;
    SetPanelAttribute(PanelBalloon, PanelAttr::Top, top);
    SetPanelAttribute(PanelBalloon, PanelAttr::Left, left);
}

void Save_balloon_panel() {
    int top = 0, left = 0;
    if (GetPanelAttribute(PanelBalloon, PanelAttr::Top, top) < 0) return;
    GetPanelAttribute(PanelBalloon, PanelAttr::Left, left);
    SetCtrlVal(PanelBalloon, BALLOON_TOP, top);
    SetCtrlVal(PanelBalloon, BALLOON_LEFT, left);
    SavePanelState(PanelBalloon, Settings_file(), STATE_BALLOON);
}

int Balloon_callback(int panel, int event, void*, int, int) {
    // Without positions of its own the balloon keeps its title bar.
    if (!WindowPositionsHonoured() && event != EVENT_CLOSE) return 0;
    int title_bar = 0;
    GetPanelAttribute(panel, PanelAttr::TitleBarVisible, title_bar);
    if (event == EVENT_LEFT_CLICK && !title_bar) {
        SetPanelAttribute(panel, PanelAttr::TitleBarVisible, 1);
        Move_balloon(kTitleBarHeight);
    } else if (event == EVENT_LOST_FOCUS) {
        Save_balloon_panel();
        if (title_bar) {
            SetPanelAttribute(panel, PanelAttr::TitleBarVisible, 0);
            Move_balloon(-kTitleBarHeight);
        }
    } else if (event == EVENT_CLOSE) {
        Save_balloon_panel();
        PanelBalloon = DiscardPanel(PanelBalloon);
    }
    return 0;
}

int Balloon_dim(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Get_program();
    Refresh_all();
    return 0;
}
