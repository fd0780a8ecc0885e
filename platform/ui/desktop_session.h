// What the desktop session offers and tells: whether a system tray is there,
// whether minimised windows can be found again, and when the machine wakes
// from a suspend or the network comes back.
#pragma once

#include <string>

// Whether a system tray (a StatusNotifierItem host or an X11 tray) shows icons
// now. Tests force the answer: 1 or 0, and -1 for the desktop's own.
bool SystemTrayAvailable();
void SetSystemTrayAvailableForTests(int available);

// Whether the desktop keeps a minimised window within reach (a task bar, a
// dock, an overview): the desktops known to do so by XDG_CURRENT_DESKTOP.
// Tiling compositors and bare window managers do not.
bool DesktopKeepsMinimisedWindows();

// Calls `fn` on the user-interface thread when the machine has woken from a
// suspend (logind's PrepareForSleep(false) on the system bus) or the
// network has come back (NetworkManager's state "connected"), with "resume"
// or "network". Without a system bus nothing is called.
using WakeFn = void (*)(const char* why);
void WatchForWakeUps(WakeFn fn);
// Tests keep off the machine's system bus: its signals are the machine's, and
// Qt's bus thread is code ThreadSanitizer cannot follow. They call the
// wake-up's function themselves.
void SetWakeUpWatchForTests(bool watch);
