/*
 * Holds one map entry per address under a single mutex: a placeholder while someone fetches it,
 * then the answer with its arrival time. Take leaves the placeholder when it finds no entry; the
 * Put that follows replaces or erases it and wakes the waiters.
 */
#include "platform/http/web_cache.h"

namespace platform::web {

bool Recent_answers::Take(const std::string& url, int seconds, const std::atomic<bool>& cancel,
                          FetchResult& answer) {
    std::unique_lock lock(mutex_);
    for (;;) {
        Forget_old(seconds);
        auto it = entries_.find(url);
        if (it == entries_.end()) break;
        if (!it->second.loading) {
            answer = it->second.answer;
            return true;
        }
        if (cancel) return false;
        // Put wakes this at once; the 50 ms limit is there because a cancel signals nothing and
        // has to be polled.
        arrived_.wait_for(lock, std::chrono::milliseconds(50));
    }
    entries_[url] = Entry{{}, Clock::now(), true};
    return false;
}

void Recent_answers::Put(const std::string& url, const FetchResult& answer) {
    {
        std::lock_guard lock(mutex_);
        if (answer.ok)
            entries_[url] = Entry{answer, Clock::now(), false};
        else
            entries_.erase(url);
    }
    arrived_.notify_all();
}

void Recent_answers::Clear() {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [](const auto& e) { return !e.second.loading; });
}

void Recent_answers::Forget_old(int seconds) {
    const auto oldest = Clock::now() - std::chrono::seconds(seconds);
    // Placeholders stay whatever their age, or a slow fetch would be started twice.
    std::erase_if(entries_,
                  [&](const auto& e) { return !e.second.loading && e.second.at < oldest; });
}

Recent_answers& Shared_answers() {
    static Recent_answers* answers = new Recent_answers; // workers may outlive statics
    return *answers;
}

} // namespace platform::web
