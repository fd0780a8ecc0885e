#include "platform/curl_library.h"

#include <dlfcn.h>

namespace {

// Each entry point by its name; false when one is missing (no libcurl 7.83
// or later, which has curl_easy_header).
template <typename Fn> bool Resolve(void* library, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(library, name));
    return fn != nullptr;
}

const CurlLibrary* Open_curl() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static CurlLibrary curl;
    const bool all = Resolve(library, "curl_global_init", curl.global_init) &&
                     Resolve(library, "curl_easy_init", curl.easy_init) &&
                     Resolve(library, "curl_easy_setopt", curl.easy_setopt) &&
                     Resolve(library, "curl_easy_perform", curl.easy_perform) &&
                     Resolve(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                     Resolve(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                     Resolve(library, "curl_easy_header", curl.easy_header) &&
                     Resolve(library, "curl_easy_strerror", curl.easy_strerror);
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
