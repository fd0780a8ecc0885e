#include "shell/views.h"

#include <string>

#include "core/folders.h"
#include "core/panels.h"
#include "hourly/hourly.h"
#include "maps/maps.h"
#include "platform/os/translate.h"
#include "platform/ui/tray.h"
#include "platform/ui/ui.h"
#include "shell/startup.h"

int Menu;           // the current view, menu item 14 to 21
int Menu_last = -1; // the view of the previous switch; -1 forces a full switch
int MenuHandle;     // the main window's menu bar
int ToolbarHandle;  // the toolbar under it

namespace {

// Largest size of the main window, and the frame's height above the views
// (menu bar, toolbar and header panes) plus a margin.
constexpr int kMaxHeight = 620;
constexpr int kMaxWidth = 795;
constexpr int kFrameHeight = 150;

struct ToolbarEntry {
    const char* description; // nullptr for a separator
    int menu_item;
    const char* icon;
};

// The tooltips, translated as the toolbar is built; "Visit %1" is filled
// with the web address of the maker or of the data service.
const ToolbarEntry kToolbar[] = {
    {TR_NOOP("Toolbar", "Your Location"), 7, "location"},
    {nullptr, 0, nullptr},
    {TR_NOOP("Toolbar", "Refresh"), 12, "refresh"},
    {nullptr, 0, nullptr},
    {TR_NOOP("Toolbar", "Neighborhood Weather Live!"), 14, "nlv"},
    {TR_NOOP("Toolbar", "Neighborhood Corvana"), 15, "davar"},
    {nullptr, 0, nullptr},
    {TR_NOOP("Toolbar", "Maps"), 16, "maps"},
    {TR_NOOP("Toolbar", "Local Radar Maps (US)"), 17, "radar"},
    {nullptr, 0, nullptr},
    {TR_NOOP("Toolbar", "Local Weather Advisories (US)"), 18, "warning"},
    {nullptr, 0, nullptr},
    {TR_NOOP("Toolbar", "Weather Advisories (US)"), 19, "usa"},
    {TR_NOOP("Toolbar", "Alarms"), 20, "alert"},
    {TR_NOOP("Toolbar", "Hourly Forecast"), 21, "hourly"},
    {nullptr, 0, nullptr},
    {TR_NOOP("Toolbar", "About"), 22, "assist"},
    {nullptr, 0, nullptr},
    //: %1 is a web address
    {TR_NOOP("Toolbar", "Visit %1"), 23, "korvale"},
    {TR_NOOP("Toolbar", "Visit %1"), 24, "tovik"},
};

const char* kMakerAddress = "www.korvale.example";
const char* kServiceAddress = "www.skyledger.example";

void Hide_all(std::initializer_list<int> panels) {
    for (int p : panels)
        HidePanel(p);
}

// Shows the web map pane with its web view hidden until the picture loads.
void Show_webmap() {
    Hide_webmap_view();
    DisplayPanel(PanelWebmap);
}

void Switch_panels() {
    if (Menu != 21) Hide_hourly_view();
    switch (Menu) {
    case 16:
        Update_map(0);
        HidePanel(PanelRadar);
        Hide_all({PanelWarning, PanelLive, PanelAlert, PanelAlarm, PanelNet});
        Show_webmap();
        DisplayPanel(PanelMaps);
        break;
    case 17:
        Update_nexrad(0);
        HidePanel(PanelMaps);
        Hide_all({PanelWarning, PanelLive, PanelAlert, PanelAlarm, PanelNet});
        Show_webmap();
        DisplayPanel(PanelRadar);
        break;
    case 19:
        Hide_webmap_view();
        Severe_map_update();
        Hide_all({PanelMaps, PanelWarning, PanelLive, PanelAlarm, PanelRadar, PanelNet});
        DisplayPanel(PanelWebmap);
        DisplayPanel(PanelAlert);
        break;
    case 18:
        Hide_all({PanelMaps, PanelLive, PanelAlert, PanelRadar, PanelNet, PanelAlarm, PanelWebmap});
        DisplayPanel(PanelWarning);
        break;
    case 21: // the hourly forecast, built the first time it is shown
        Hide_all({PanelMaps, PanelLive, PanelAlert, PanelRadar, PanelNet, PanelAlarm, PanelWebmap,
                  PanelWarning});
        Show_hourly_view();
        break;
    default: { // 14 live, 15 neighborhood, 20 alarms
        Hide_all({PanelMaps, PanelWarning, PanelAlert, PanelWebmap});
        int wanted = Menu == 15 ? PanelNet : Menu == 20 ? PanelAlarm : PanelLive;
        for (int p : {PanelLive, PanelNet, PanelRadar, PanelAlarm})
            if (p != wanted) HidePanel(p);
        DisplayPanel(wanted);
    }
    }
}

} // namespace

void MenuCallback(int, int menuItem, void*, int) {
    Finish_start(); // a view chosen in the first moments of the start
    Menu = menuItem;
    Menu_callback();
}

void Menu_callback() {
    int bar = GetPanelMenuBar(PanelMenu);
    if (Menu != Menu_last) {
        Build_view(Menu);
        Resize_panel();
        Switch_panels();
    }
    SetMenuBarAttribute(bar, Menu, MenuAttr::Checked, 1);
    if (Menu_last != 0 && Menu_last != Menu)
        SetMenuBarAttribute(bar, Menu_last, MenuAttr::Checked, 0);
    Menu_last = Menu;
}

void Resize_panel() {
    int height = 0, width = 0;
    if (GetPanelAttribute(PanelMenu, PanelAttr::Height, height) < 0) return;
    GetPanelAttribute(PanelMenu, PanelAttr::Width, width);
    if (height > kMaxHeight) SetPanelAttribute(PanelMenu, PanelAttr::Height, height = kMaxHeight);
    if (width > kMaxWidth) SetPanelAttribute(PanelMenu, PanelAttr::Width, width = kMaxWidth);

    int min_height = kMaxHeight, min_width = kMaxWidth;
    if (Menu == 15) {
        int table_height = 0;
        if (GetCtrlAttribute(PanelNet, NET_TABLE, CtrlAttr::Height, table_height) == UI_OK) {
            SetPanelAttribute(PanelNet, PanelAttr::Height, table_height);
            min_height = table_height + kFrameHeight;
        }
    }

    bool short_h = height < min_height, narrow = width < min_width;
    int bars = (short_h ? SCROLL_VERTICAL : 0) | (narrow ? SCROLL_HORIZONTAL : 0);
    if (!short_h) SetPanelAttribute(PanelMenu, PanelAttr::VScrollOffset, 0);
    if (!narrow) SetPanelAttribute(PanelMenu, PanelAttr::HScrollOffset, 0);
    SetPanelAttribute(PanelMenu, PanelAttr::ScrollBars, bars);
    // The scroll bars reach over the whole minimum size of the window.
    SetPanelAttribute(PanelMenu, PanelAttr::ScrollAreaHeight, min_height);
    SetPanelAttribute(PanelMenu, PanelAttr::ScrollAreaWidth, min_width);
}

void ConstructToolbar() {
    MenuHandle = GetPanelMenuBar(PanelMenu);
    ToolbarHandle = Toolbar_New(PanelMenu, MenuHandle);
    for (const ToolbarEntry& e : kToolbar) {
        if (!e.description) {
            Toolbar_InsertItem(ToolbarHandle, ToolbarItemKind::Separator, 1, "", 0, "");
            continue;
        }
        const char* address = e.menu_item == 23   ? kMakerAddress
                              : e.menu_item == 24 ? kServiceAddress
                                                  : "";
        const std::string description = Fill_in(Tr_text("Toolbar", e.description), {address});
        const std::string icon = Directory_name + "/icons/" + e.icon + ".ico";
        Toolbar_InsertItem(ToolbarHandle, ToolbarItemKind::Button, 1, description, e.menu_item,
                           icon);
    }
    Toolbar_Display(ToolbarHandle);
}

void Reset_views_state() {
    Menu = 0;
    Menu_last = -1;
    MenuHandle = 0;
    ToolbarHandle = 0;
}
