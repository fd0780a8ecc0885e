// Http_get over libcurl: every address but plain http to this machine.
#include <algorithm>

#include "platform/http/curl_library.h"
#include "platform/http/http_engines.h"
#include "platform/os/translate.h"

namespace platform::http {
namespace {

struct Transfer {
    const CurlLibrary& lib;
    CURL* curl;
    const HttpGetLimits& limits;
    const std::atomic<bool>* cancel;
    const HttpChunkFn& on_chunk;
    long received = 0;
    long expected = 0;
    bool too_large = false;
    bool stopped = false;
};

bool Cancelled(const Transfer& t) {
    return t.cancel && t.cancel->load();
}

size_t Write_chunk(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Returning less than n ends the transfer.
    if (Cancelled(t)) return 0;
    if (t.received + static_cast<long>(n) > t.limits.max_bytes) {
        t.too_large = true;
        return 0;
    }
    t.received += static_cast<long>(n);
    curl_off_t length = -1;
    if (t.lib.easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length > 0)
        t.expected = static_cast<long>(std::min<curl_off_t>(length, 0x7fffffff));
    if (!t.on_chunk(data, n, t.expected)) {
        t.stopped = true;
        return 0;
    }
    return n;
}

// Called by libcurl often while a transfer runs (at least once a second, even
// when nothing arrives): the place to notice a cancel or an announced size
// beyond the cap.
int Transfer_info(void* user, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (Cancelled(t)) return 1;
    if (dltotal > 0) t.expected = static_cast<long>(std::min<curl_off_t>(dltotal, 0x7fffffff));
    if (t.expected > t.limits.max_bytes) {
        t.too_large = true;
        return 1;
    }
    return 0;
}

HttpFailure Failure_of(CURLcode code, const Transfer& t) {
    if (t.stopped || Cancelled(t)) return HttpFailure::Stopped;
    if (t.too_large || code == CURLE_FILESIZE_EXCEEDED) return HttpFailure::TooLarge;
    switch (code) {
    case CURLE_OK:
        return HttpFailure::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpFailure::UnknownHost;
    case CURLE_COULDNT_CONNECT:
        return HttpFailure::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::TimedOut;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
        return HttpFailure::Dropped;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpFailure::BadAddress;
    default:
        return HttpFailure::Other;
    }
}

void Read_answer_details(const CurlLibrary& lib, CURL* curl, HttpGetResult& r) {
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    char* type = nullptr;
    if (lib.easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        r.content_type = type;
    curl_header* credit = nullptr;
    if (lib.easy_header(curl, "X-Image-Credit", 0, CURLH_HEADER, -1, &credit) == CURLHE_OK &&
        credit)
        r.credit = credit->value;
    char* effective = nullptr;
    if (lib.easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        r.effective_url = effective;
}

} // namespace

HttpGetResult Get_with_curl(const std::string& url, const HttpGetLimits& limits,
                            const std::atomic<bool>* cancel, const HttpChunkFn& onChunk) {
    HttpGetResult r;
    const CurlLibrary* lib = Curl_library();
    CURL* curl = lib ? lib->easy_init() : nullptr;
    if (!curl) {
        //: Why a web view's page did not load ("Could not load the page from HOST: ...")
        r.reason = Tr("Web view", "the download library did not start");
        return r;
    }
    Transfer t{*lib, curl, limits, cancel, onChunk};
    Set_download_options(*lib, curl, url, std::max(1, limits.timeout_ms));
    lib->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write_chunk);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Transfer_info);
    lib->easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    const CURLcode code = lib->easy_perform(curl);
    Read_answer_details(*lib, curl, r);
    lib->easy_cleanup(curl);
    r.failure = Failure_of(code, t);
    if (r.failure == HttpFailure::Other) r.reason = lib->easy_strerror(code);
    return r;
}

} // namespace platform::http
