// A hold on every download while the data service they go to is starting:
// the workers wait before they connect, the user-interface thread never does.
// A hold ends when it is released or, at the latest, after the time it was
// taken for; a download then goes out and fails or succeeds as it would.
#pragma once

#include <atomic>

// From now on downloads wait, for at most `maxMs` milliseconds from now.
void HoldDownloads(int maxMs);
void ReleaseDownloads();
bool DownloadsHeld();
// On a worker, before connecting: returns when the hold ends, or at once
// when there is none, or when `cancel` becomes true.
void WaitWhileDownloadsHeld(const std::atomic<bool>* cancel = nullptr);
