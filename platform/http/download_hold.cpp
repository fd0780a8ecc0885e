#include "platform/http/download_hold.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

struct Holds {
    std::mutex mutex;
    std::condition_variable ended;
    std::map<int, Clock::time_point> until; // each hold ends by itself then
    int next = 1;

    // The time the last hold runs out, or the past when none is left.
    Clock::time_point Last_end() {
        const auto now = Clock::now();
        std::erase_if(until, [&](const auto& h) { return h.second <= now; });
        Clock::time_point last{};
        for (const auto& h : until)
            last = std::max(last, h.second);
        return last;
    }
};

Holds& The_holds() {
    static Holds* holds = new Holds; // workers may still ask as the process ends
    return *holds;
}

} // namespace

int HoldDownloads(int maxMs) {
    Holds& h = The_holds();
    std::lock_guard lock(h.mutex);
    const int hold = h.next++;
    h.until[hold] = Clock::now() + std::chrono::milliseconds(maxMs);
    return hold;
}

void ReleaseDownloads(int hold) {
    Holds& h = The_holds();
    {
        std::lock_guard lock(h.mutex);
        h.until.erase(hold);
    }
    h.ended.notify_all();
}

bool DownloadsHeld() {
    Holds& h = The_holds();
    std::lock_guard lock(h.mutex);
    return Clock::now() < h.Last_end();
}

void WaitWhileDownloadsHeld(const std::atomic<bool>* cancel) {
    Holds& h = The_holds();
    std::unique_lock lock(h.mutex);
    // In short steps, so that a cancelled load stops waiting soon.
    for (auto last = h.Last_end(); Clock::now() < last && !(cancel && *cancel); last = h.Last_end())
        h.ended.wait_until(lock, std::min(last, Clock::now() + std::chrono::milliseconds(50)));
}
