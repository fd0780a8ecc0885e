// One web address fetched on the calling (worker) thread, its answer handed
// to the caller chunk by chunk: the one HTTP client under every download of
// the program (feeds, pictures, pages).
//
// Plain http to this machine (the program's own data service) goes over a
// small client of the platform's own; anything else, https above all, over libcurl, which is opened
// at the first such address. libcurl brings its TLS, Kerberos, LDAP and SSH libraries with it (some
// 5 MB in memory), and a desktop that only talks to its own data service never needs them.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

struct HttpGetLimits {
    long max_bytes = 20L * 1024 * 1024; // an answer announced or grown larger fails
    int timeout_ms = 15000;             // to connect, and for a transfer that stalls
};

// How a transfer ended, beside the HTTP status.
enum class HttpFailure {
    None,        // the whole answer arrived (its status may still be an error)
    UnknownHost, // the host name could not be resolved
    Refused,     // nobody answers at the address
    TimedOut,    // no connection, or no byte, within the timeout
    Dropped,     // the connection ended before the answer did
    BadAddress,  // not a web (http or https) address
    TooLarge,    // larger than max_bytes
    Stopped,     // the caller's chunk handler or cancel flag ended it
    Other,       // anything else: see `reason`
};

struct HttpGetResult {
    HttpFailure failure = HttpFailure::Other;
    std::string reason; // libcurl's words for HttpFailure::Other
    long status = 0;    // the HTTP status, 0 when none came
    std::string content_type;
    std::string effective_url; // after redirects
    std::string credit;        // whose picture it is, when the server says (X-Image-Credit)
};

// Gets each chunk of the answer's body with the length the server announced
// (0 while unknown); returning false stops the transfer.
using HttpChunkFn = std::function<bool(const char* data, size_t size, long expected)>;

// Fetches `url` with the program's options: user agent "pelu", up to 10
// redirects, web addresses only (an address or a redirect cannot read local
// files or speak other protocols), `limits.timeout_ms` to connect and for a
// stall. Proxies come from the environment for other hosts, and the
// certificates of https hosts are always checked. `cancel`, when given, is
// watched while the transfer runs.
HttpGetResult Http_get(const std::string& url, const HttpGetLimits& limits,
                       const std::atomic<bool>* cancel, const HttpChunkFn& onChunk);
