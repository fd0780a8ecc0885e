// Holds on every download: while the data service they go to is starting,
// and while the first window is being built (the downloads' set-up, libcurl
// and its libraries, then comes after it). The workers wait before they
// connect; the user-interface thread never does. Holds add up: downloads go
// when every hold has been released or has run out its time.
#pragma once

#include <atomic>

// From now on downloads wait, for at most `maxMs` milliseconds from now;
// returns the hold's number for ReleaseDownloads.
int HoldDownloads(int maxMs);
// Ends one hold; releasing a hold that has ended does nothing.
void ReleaseDownloads(int hold);
bool DownloadsHeld();
// On a worker, before connecting: returns when no hold is left, at once when
// there is none, or when `cancel` becomes true.
void WaitWhileDownloadsHeld(const std::atomic<bool>* cancel = nullptr);
