// Pelu on the user's desktop: what closing the main window does with or
// without a system tray, following a tray that appears or goes away, and a
// fetch at once when the machine wakes or the network returns.
#pragma once

// What closing the main window does now.
enum Close_way { CLOSE_TO_TRAY, CLOSE_MINIMIZES, CLOSE_ENDS };
// From the program option and the desktop: into the tray when there is one;
// without one, minimised where the desktop keeps minimised windows within
// reach, else the program ends as File > Exit does (saving everything).
Close_way Close_way_now();
// The main window's close box.
void Close_main_window();
// The main window at the end of the start: shown, or for a hidden start in
// the tray, or minimised where there is no tray (shown where minimised
// windows are lost).
void Show_main_window_at_start(int hidden);
// Each refresh tick: a tray that appeared takes a window minimised for want
// of one; a tray that went away gives the window back.
void Follow_the_tray();
// The program options' line that says what closing the window does now.
void Show_close_way();
int Close_action_changed(int panel, int control, int event, void* callbackData, int eventData1,
                         int eventData2);

// Listens for the system's wake-ups (after the first window).
void Watch_for_wake_ups();
// The machine woke from a suspend, or the network came back ("resume",
// "network"): everything is fetched again at once.
void Wake_up_fetch(const char* why);
