// libcurl, opened at the first download instead of at the program's start:
// the library and the two dozen it needs (TLS, Kerberos, LDAP, SSH, ...) were
// a fifth of the start before main, and the first window needs none of them.
// The platform's web views and the feed downloads call libcurl through this
// table; its headers give the types.
#pragma once

#include <curl/curl.h>

struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* curl, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL* curl);
    CURLcode (*easy_getinfo)(CURL* curl, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* curl);
    CURLHcode (*easy_header)(CURL* curl, const char* name, size_t index, unsigned int origin,
                             int request, struct curl_header** hout);
    const char* (*easy_strerror)(CURLcode code);
};

// The table, with libcurl opened and its one-time set-up done, or null when
// it cannot be (the download then fails as with no network). The first call
// opens it, once, whichever thread comes first.
const CurlLibrary* Curl_library();
