// The answers that web views with a RepeatSeconds share (their pages, the
// pages' pictures): each address is fetched once, by the first worker that
// asks; one asking while it loads waits for it. A whole answer is kept for the
// asker's RepeatSeconds (small: only the header panes use this), a failed one
// not at all. Private to the platform layer.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "platform/http/web_fetch.h"

namespace platform::web {

class Recent_answers {
  public:
    // Whether a fresh answer for `url` is there (waited for when one is on
    // its way), into `answer`; false makes the caller the one to fetch it and
    // to Put what it got.
    bool Take(const std::string& url, int seconds, const std::atomic<bool>& cancel,
              FetchResult& answer);
    void Put(const std::string& url, const FetchResult& answer);
    // Forgets every answer that has arrived (the user asked for fresh pages).
    void Clear();

  private:
    using Clock = std::chrono::steady_clock;
    struct Entry {
        FetchResult answer;
        Clock::time_point at;
        bool loading = false;
    };
    void Forget_old(int seconds);
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::map<std::string, Entry> entries_;
};

// The one cache of every web view's loads.
Recent_answers& Shared_answers();

} // namespace platform::web
