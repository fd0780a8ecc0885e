#include "platform/http/web_fetch.h"

#include <cstdio>

#include "platform/http/download_hold.h"
#include "platform/http/http_get.h"

namespace platform::web {
namespace {

std::string Reason_of(const HttpGetResult& r, long max_bytes) {
    switch (r.failure) {
    case HttpFailure::UnknownHost:
        return "the host name is unknown";
    case HttpFailure::Refused:
        return "no answer (connection refused)";
    case HttpFailure::TimedOut:
        return "no answer in time";
    case HttpFailure::Dropped:
        return "the connection was dropped";
    case HttpFailure::BadAddress:
        return "the address is not a web address";
    case HttpFailure::TooLarge: {
        if (max_bytes < 1024 * 1024) return "larger than the size limit";
        char text[80];
        std::snprintf(text, sizeof text, "larger than %ld MB", max_bytes / (1024 * 1024));
        return text;
    }
    case HttpFailure::Stopped:
        return "stopped";
    default:
        return r.reason;
    }
}

} // namespace

FetchResult Fetch(const std::string& url, const FetchLimits& limits,
                  const std::atomic<bool>& cancel, const FetchProgressFn& progress) {
    FetchResult r;
    WaitWhileDownloadsHeld(&cancel); // the data service or the first window may come first
    long reported = -1;
    auto on_chunk = [&](const char* data, size_t size, long expected) {
        r.body.append(data, size);
        const long received = static_cast<long>(r.body.size());
        if (received != reported && progress) {
            reported = received;
            // A server that sends more than it announced moves the goal with it.
            progress(received, expected && received > expected ? received : expected);
        }
        return true;
    };
    const HttpGetResult got =
        Http_get(url, {limits.max_bytes, limits.timeout_ms}, &cancel, on_chunk);
    r.status = got.status;
    r.content_type = got.content_type;
    r.effective_url = got.effective_url;
    r.credit = got.credit;
    if (cancel) {
        r.cancelled = true;
        r.reason = "stopped";
    } else if (got.failure != HttpFailure::None) {
        r.reason = Reason_of(got, limits.max_bytes);
    } else if (r.status >= 400) {
        r.reason = "HTTP error " + std::to_string(r.status);
    } else {
        r.ok = true;
    }
    return r;
}

} // namespace platform::web
