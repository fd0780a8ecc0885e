// The handles of the program's panels and the main window's state: which
// panel is loaded, whether the window shows, the tray icon.
#pragma once

// Panel handles: 0 while the panel is not loaded. The start-up loads the
// permanent ones; a dialog's owner loads and discards its own.
extern int PanelMenu, PanelStatus, PanelWebmap, PanelRadar, PanelLive, PanelNet, PanelAlert,
    PanelWarning, PanelAlarm, PanelMaps, PanelIconselect, PanelIcon, PanelBanner, PanelLogo,
    PanelRlogo, PanelBrandicon, PanelAbout, PanelSettings, PanelConversion, PanelCsv, PanelProgram,
    PanelBalloon, PanelList;

extern int VisibleState;    // the main window's visibility, read on tray events
extern int TrayIconHandle2; // the tray icon; 0 before it is installed
extern int Tray_flag;       // 1 while the tray icon should flash an alert

// Discards every loaded panel and forgets the handles and the window state.
void Discard_all_panels();
