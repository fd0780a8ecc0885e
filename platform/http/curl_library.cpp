#include "platform/http/curl_library.h"

#include <dlfcn.h>

#include "platform/os/dynamic_library.h"

namespace {

const CurlLibrary* Open_curl() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static CurlLibrary curl;
    // An entry point is missing before libcurl 7.83 (curl_easy_header).
    const bool all = platform::Resolve_symbol(library, "curl_global_init", curl.global_init) &&
                     platform::Resolve_symbol(library, "curl_easy_init", curl.easy_init) &&
                     platform::Resolve_symbol(library, "curl_easy_setopt", curl.easy_setopt) &&
                     platform::Resolve_symbol(library, "curl_easy_perform", curl.easy_perform) &&
                     platform::Resolve_symbol(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                     platform::Resolve_symbol(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                     platform::Resolve_symbol(library, "curl_easy_header", curl.easy_header) &&
                     platform::Resolve_symbol(library, "curl_easy_strerror", curl.easy_strerror);
    // libcurl's one-time set-up is not safe from two threads at once: it runs
    // here, under the function-local static below. The library stays open.
    if (!all || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &curl;
}

} // namespace

const CurlLibrary* Curl_library() {
    static const CurlLibrary* const curl = Open_curl();
    return curl;
}

void Set_download_options(const CurlLibrary& lib, CURL* curl, const std::string& url,
                          long timeoutMs) {
    lib.easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib.easy_setopt(curl, CURLOPT_USERAGENT, "pelu");
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    lib.easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    lib.easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, (timeoutMs + 999) / 1000);
}
