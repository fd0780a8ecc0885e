#include "shell/desktop.h"

#include <string>

#include "core/options.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "platform/os/translate.h"
#include "platform/ui/desktop_session.h"
#include "platform/ui/tray.h"
#include "platform/ui/ui.h"
#include "platform/ui/webview.h"
#include "shell/refresh.h"
#include "shell/startup.h"
#include "shell/views.h"

namespace {

int g_tray_seen = -1;      // the tray's presence at the last tick; -1 not yet looked
bool g_minimized_for_tray; // the window was minimised because there was no tray

void Minimize_main_window() {
    SetPanelAttribute(PanelMenu, PanelAttr::Minimized, 1);
    g_minimized_for_tray = true;
}

// What closing the window does now, under the choice of the program options.
std::string Close_way_text() {
    const bool tray = SystemTrayAvailable();
    switch (Close_way_now()) {
    case CLOSE_TO_TRAY:
        return Tr("Program options",
                  "A system tray is present: closing the window keeps Pelu in the tray.");
    case CLOSE_MINIMIZES:
        return tray ? Tr("Program options", "Closing the window minimizes Pelu.")
                    : Tr("Program options", "No system tray: closing the window minimizes Pelu.");
    case CLOSE_ENDS:
        break;
    }
    if (Close_action == 2)
        //: "File > Exit" names the main window's File menu and its Exit item
        return Tr("Program options", "Closing the window ends Pelu (as File > Exit does).");
    //: "File > Exit" names the main window's File menu and its Exit item
    return Tr("Program options", "No system tray, and this desktop keeps no minimized windows: "
                                 "closing the window ends Pelu (as File > Exit does).");
}

} // namespace

Close_way Close_way_now() {
    if (Close_action == 2) return CLOSE_ENDS;
    if (Close_action == 0 && SystemTrayAvailable()) return CLOSE_TO_TRAY;
    return DesktopKeepsMinimisedWindows() || Close_action == 1 ? CLOSE_MINIMIZES : CLOSE_ENDS;
}

void Close_main_window() {
    switch (Close_way_now()) {
    case CLOSE_TO_TRAY:
        Hide_panels(0);
        break;
    case CLOSE_MINIMIZES:
        Minimize_main_window();
        break;
    case CLOSE_ENDS:
        Quit_program_callback();
        break;
    }
}

void Show_main_window_at_start(int hidden) {
    if (hidden && SystemTrayAvailable()) {
        Hide_panels(0);
    } else if (hidden && DesktopKeepsMinimisedWindows()) {
        Minimize_main_window();
        Refresh_all();
    } else {
        Hide_panels(1);
    }
}

void Follow_the_tray() {
    if (TrayIconHandle2 <= 0 || PanelMenu <= 0) return;
    const int now = SystemTrayAvailable() ? 1 : 0;
    const int before = g_tray_seen;
    g_tray_seen = now;
    int minimized = 0, visible = 0;
    GetPanelAttribute(PanelMenu, PanelAttr::Minimized, minimized);
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
    // Hidden without a tray is out of reach, however it came about; a window
    // minimised where minimised windows are lost comes back when the tray goes.
    const bool gone = before == 1 && !now;
    if (!now && (!visible || (gone && minimized && !DesktopKeepsMinimisedWindows()))) {
        BringPanelToFront(PanelMenu, "");
        Refresh_all();
        g_minimized_for_tray = false;
    } else if (before == 0 && now) {
        // A new panel (or the old one restarted) learns of the icon again.
        ReshowSysTrayIcon(TrayIconHandle2);
        if (g_minimized_for_tray && minimized) Hide_panels(0);
        g_minimized_for_tray = false;
    }
    if (before != now) Show_close_way();
}

void Show_close_way() {
    if (PanelProgram <= 0) return;
    SetCtrlVal(PanelProgram, PROGRAM_CLOSE_NOW, Close_way_text());
}

int Close_action_changed(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT && event != EVENT_VAL_CHANGED) return 0;
    GetCtrlVal(PanelProgram, PROGRAM_CLOSE_ACTION, Close_action);
    Show_close_way();
    return 0;
}

void Watch_for_wake_ups() {
    WatchForWakeUps(Wake_up_fetch);
}

void Wake_up_fetch(const char*) {
    // Addresses asked for just before a suspend are asked for again: what
    // they brought is as old as the sleep was long.
    Fetch_allow_repeat();
    WebAllowRepeat();
    Refresh_all();
}

void Reset_desktop_state() {
    g_tray_seen = -1;
    g_minimized_for_tray = false;
}
