// The tray icon's clicks and menu, and the floating temperature balloon.
#pragma once

void Install_tray_icon();
int TaskbarIconCB(int iconHandle, int event, int eventData);

void Recall_balloon_panel();
void Get_balloon_settings();
void Save_balloon_panel();
int Balloon_callback(int panel, int event, void* callbackData, int eventData1, int eventData2);
int Balloon_dim(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
