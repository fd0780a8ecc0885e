// A web view's load: the address on a worker thread of its own, then for a
// page its pictures, counted as one load. Private to the platform layer; the
// web view widget (platform/ui/webview.cpp) shows what it brings back.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/web_fetch.h"

namespace platform::web {

// What a worker brings back: the answer, and for a page its pictures.
struct LoadResult {
    FetchResult main;
    std::vector<std::pair<std::string, std::string>> images; // src as written, bytes
};

// The part of a load the worker shares: stopped through `cancel`.
struct LoadTicket {
    std::string url;
    int repeat_seconds = 0; // > 0: answers are shared through Shared_answers
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false}; // the worker has handed over its result
};

// Both called on the worker thread: the bytes received and expected (0 while
// unknown) of the whole load, then once its result.
using LoadProgressFn = std::function<void(long received, long expected)>;
using LoadDoneFn = std::function<void(std::shared_ptr<LoadResult> result)>;

// Starts the load on a worker; user-interface thread only. Finished workers
// are joined as new loads start.
void Start_load(std::shared_ptr<LoadTicket> ticket, const FetchLimits& limits,
                LoadProgressFn progress, LoadDoneFn done);
// Stops every load and waits for its worker (the end of the user interface).
void Stop_all_loads();

// Whether an answer is a web page: by its type, or by its first tag.
bool Looks_like_html(const FetchResult& r);

} // namespace platform::web
