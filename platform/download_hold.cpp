#include "platform/download_hold.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

struct Hold {
    std::mutex mutex;
    std::condition_variable ended;
    Clock::time_point until{}; // the hold ends by itself then; the past: no hold
};

Hold& The_hold() {
    static Hold* hold = new Hold; // workers may still ask as the process ends
    return *hold;
}

} // namespace

void HoldDownloads(int maxMs) {
    Hold& h = The_hold();
    std::lock_guard lock(h.mutex);
    h.until = Clock::now() + std::chrono::milliseconds(maxMs);
}

void ReleaseDownloads() {
    Hold& h = The_hold();
    {
        std::lock_guard lock(h.mutex);
        h.until = Clock::time_point{};
    }
    h.ended.notify_all();
}

bool DownloadsHeld() {
    Hold& h = The_hold();
    std::lock_guard lock(h.mutex);
    return Clock::now() < h.until;
}

void WaitWhileDownloadsHeld(const std::atomic<bool>* cancel) {
    Hold& h = The_hold();
    std::unique_lock lock(h.mutex);
    // In short steps, so that a cancelled load stops waiting soon.
    while (Clock::now() < h.until && !(cancel && *cancel))
        h.ended.wait_until(lock, std::min(h.until, Clock::now() + std::chrono::milliseconds(50)));
}
