// One address into memory, for the web views: the worker thread
// that runs it reports the bytes as they arrive and stops when asked to.
// Private to the platform layer.
#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace platform::web {

struct FetchResult {
    bool ok = false;        // a complete answer with a status below 400
    bool cancelled = false; // stopped by the caller
    std::string reason;     // why it failed, in a few plain words
    long status = 0;        // the HTTP status, 0 when none came
    std::string content_type;
    std::string effective_url; // after redirects
    std::string credit;        // whose picture it is, when the server says (X-Image-Credit)
    std::string body;
};

struct FetchLimits {
    long max_bytes = 20L * 1024 * 1024; // a larger answer fails
    int timeout_ms = 15000;             // to connect, and for a transfer that stalls
};

// Called on the worker thread with the bytes received and expected (0 while
// the length is unknown), whenever more have arrived.
using FetchProgressFn = std::function<void(long received, long expected)>;

FetchResult Fetch(const std::string& url, const FetchLimits& limits,
                  const std::atomic<bool>& cancel, const FetchProgressFn& progress);

} // namespace platform::web
