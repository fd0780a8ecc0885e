// libcurl, opened at the first download instead of at the program's start:
// the library and the two dozen it needs (TLS, Kerberos, LDAP, SSH, ...) were
// a fifth of the start before main, and the first window needs none of them.
// The platform's web views and the feed downloads call libcurl through this
// table; its headers give the types.
#pragma once

#include <curl/curl.h>

#include <string>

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

// The options every download of the program shares: its address and user
// agent, no signals (downloads run on worker threads), up to 10 redirects,
// web addresses only (an address or a redirect cannot read local files or
// speak other protocols), `timeoutMs` to connect, and a stall (less than a
// byte a second for the whole timeout) ends the transfer while a slow answer
// that keeps moving is read to its end. Proxies come from the environment
// (http_proxy, https_proxy, no_proxy) and the certificates of https hosts are
// always checked: libcurl's defaults, never switched off.
void Set_download_options(const CurlLibrary& lib, CURL* curl, const std::string& url,
                          long timeoutMs);
