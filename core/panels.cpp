#include "core/panels.h"

#include <initializer_list>

#include "platform/ui/tray.h"
#include "platform/ui/ui.h"

int PanelMenu, PanelStatus, PanelWebmap, PanelRadar, PanelLive, PanelNet, PanelAlert, PanelWarning,
    PanelAlarm, PanelMaps, PanelIconselect, PanelIcon, PanelBanner, PanelLogo, PanelRlogo,
    PanelBrandicon, PanelAbout, PanelSettings, PanelConversion, PanelCsv, PanelProgram,
    PanelBalloon, PanelList; // panel handles, 0 while not loaded

int VisibleState;    // main window visible (1) or not
int TrayIconHandle2; // the tray icon
int Tray_flag;       // 1 while the tray icon should flash an alert

void Discard_all_panels() {
    for (int* h : {&PanelMenu,       &PanelStatus,  &PanelWebmap,   &PanelRadar,      &PanelLive,
                   &PanelNet,        &PanelAlert,   &PanelWarning,  &PanelAlarm,      &PanelMaps,
                   &PanelIconselect, &PanelIcon,    &PanelBanner,   &PanelLogo,       &PanelRlogo,
                   &PanelBrandicon,  &PanelAbout,   &PanelSettings, &PanelConversion, &PanelCsv,
                   &PanelProgram,    &PanelBalloon, &PanelList})
        *h = DiscardPanel(*h);
    if (TrayIconHandle2) RemoveSysTrayIcon(TrayIconHandle2);
    TrayIconHandle2 = VisibleState = Tray_flag = 0;
}
