#include "platform/web_fetch.h"

#include "platform/curl_library.h"

#include <algorithm>
#include <cstdio>

#include "platform/download_hold.h"

namespace platform::web {
namespace {

struct Transfer {
    const CurlLibrary& lib;
    CURL* curl;
    const FetchLimits& limits;
    const std::atomic<bool>& cancel;
    const FetchProgressFn& progress;
    std::string body;
    long expected = 0;
    long reported = -1;
    bool too_large = false;
};

void Report(Transfer& t) {
    long received = static_cast<long>(t.body.size());
    if (received == t.reported || !t.progress) return;
    t.reported = received;
    // A server that sends more than it announced moves the goal with it.
    t.progress(received, t.expected && received > t.expected ? received : t.expected);
}

size_t Write_chunk(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t.cancel) return 0;
    if (static_cast<long>(t.body.size() + n) > t.limits.max_bytes) {
        t.too_large = true;
        return 0;
    }
    t.body.append(data, n);
    curl_off_t length = -1;
    if (t.lib.easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length > 0)
        t.expected = static_cast<long>(std::min<curl_off_t>(length, 0x7fffffff));
    Report(t);
    return n;
}

// Called by libcurl often while a transfer runs (at least once a second, even
// when nothing arrives): the place to notice a cancel or an announced size
// beyond the cap.
int Transfer_info(void* user, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (t.cancel) return 1;
    if (dltotal > 0) t.expected = static_cast<long>(std::min<curl_off_t>(dltotal, 0x7fffffff));
    if (t.expected > t.limits.max_bytes) {
        t.too_large = true;
        return 1;
    }
    return 0;
}

std::string Reason_of(const CurlLibrary& lib, CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return "the host name is unknown";
    case CURLE_COULDNT_CONNECT:
        return "no answer (connection refused)";
    case CURLE_OPERATION_TIMEDOUT:
        return "no answer in time";
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
        return "the connection was dropped";
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return "the address is not a web address";
    default:
        return lib.easy_strerror(code);
    }
}

} // namespace

FetchResult Fetch(const std::string& url, const FetchLimits& limits,
                  const std::atomic<bool>& cancel, const FetchProgressFn& progress) {
    FetchResult r;
    WaitWhileDownloadsHeld(&cancel); // the data service or the first window may come first
    const CurlLibrary* lib = Curl_library();
    if (!lib) {
        r.reason = "the download library did not start";
        return r;
    }
    CURL* curl = lib->easy_init();
    if (!curl) {
        r.reason = "the download library did not start";
        return r;
    }
    Transfer t{*lib, curl, limits, cancel, progress, {}, 0, -1, false};
    Set_download_options(*lib, curl, url, std::max(1, limits.timeout_ms));
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write_chunk);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Transfer_info);
    lib->easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    CURLcode code = lib->easy_perform(curl);
    lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    char* type = nullptr;
    if (lib->easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        r.content_type = type;
    curl_header* credit = nullptr;
    if (lib->easy_header(curl, "X-Image-Credit", 0, CURLH_HEADER, -1, &credit) == CURLHE_OK &&
        credit)
        r.credit = credit->value;
    char* effective = nullptr;
    if (lib->easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        r.effective_url = effective;
    lib->easy_cleanup(curl);

    r.body = std::move(t.body);
    if (cancel) {
        r.cancelled = true;
        r.reason = "stopped";
    } else if (t.too_large) {
        char text[80];
        std::snprintf(text, sizeof text, "larger than %ld MB", limits.max_bytes / (1024 * 1024));
        r.reason = limits.max_bytes >= 1024 * 1024 ? text : "larger than the size limit";
    } else if (code != CURLE_OK) {
        r.reason = Reason_of(*lib, code);
    } else if (r.status >= 400) {
        r.reason = "HTTP error " + std::to_string(r.status);
    } else {
        r.ok = true;
    }
    return r;
}

} // namespace platform::web
