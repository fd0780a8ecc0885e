#include "platform/http/web_fetch.h"

#include <string>

#include "platform/http/download_hold.h"
#include "platform/http/http_get.h"
#include "platform/os/translate.h"

namespace platform::web {
namespace {

// Why a page did not load, as its web view says after "Could not load the
// page from HOST: ".
std::string Reason_of(const HttpGetResult& r, long max_bytes) {
    switch (r.failure) {
    case HttpFailure::UnknownHost:
        //: Why a web view's page did not load ("Could not load the page from HOST: ...")
        return Tr("Web view", "the host name is unknown");
    case HttpFailure::Refused:
        //: Why a web view's page did not load ("Could not load the page from HOST: ...")
        return Tr("Web view", "no answer (connection refused)");
    case HttpFailure::TimedOut:
        //: Why a web view's page did not load ("Could not load the page from HOST: ...")
        return Tr("Web view", "no answer in time");
    case HttpFailure::Dropped:
        //: Why a web view's page did not load ("Could not load the page from HOST: ...")
        return Tr("Web view", "the connection was dropped");
    case HttpFailure::BadAddress:
        //: Why a web view's page did not load ("Could not load the page from HOST: ...")
        return Tr("Web view", "the address is not a web address");
    case HttpFailure::TooLarge:
        //: Why a web view's page did not load ("Could not load the page from HOST: ...")
        if (max_bytes < 1024 * 1024) return Tr("Web view", "larger than the size limit");
        //: Why a web view's page did not load; %1 is a whole number of megabytes
        return Fill_in(Tr("Web view", "larger than %1 MB"),
                       {std::to_string(max_bytes / (1024 * 1024))});
    case HttpFailure::Stopped:
        //: Why a web view's page did not load: its load was stopped
        return Tr("Web view", "stopped");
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
        //: Why a web view's page did not load: its load was stopped
        r.reason = Tr("Web view", "stopped");
    } else if (got.failure != HttpFailure::None) {
        r.reason = Reason_of(got, limits.max_bytes);
    } else if (r.status >= 400) {
        //: Why a web view's page did not load; %1 is the web server's status code (404)
        r.reason = Fill_in(Tr("Web view", "HTTP error %1"), {std::to_string(r.status)});
    } else {
        r.ok = true;
    }
    return r;
}

} // namespace platform::web
