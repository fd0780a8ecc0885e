// The two clients behind Http_get. Private to the platform layer.
#pragma once

#include <string>

#include "platform/http/http_get.h"

namespace platform::http {

inline constexpr int kMaxRedirects = 10;

// A plain http address of this machine: "http://host[:port][/path][?query]".
struct Address {
    std::string url; // as written
    std::string host;
    int port = 80;
    std::string target = "/"; // path and query
};

// Whether `url` is a plain http address of this machine that the loopback
// client takes, and its parts. Addresses with a user name or an IPv6 literal
// go to libcurl, which knows their rules.
bool Split_loopback_address(const std::string& url, Address& out);

// A redirect's target: absolute, or relative to the address it came from.
std::string Resolve_location(const std::string& from, const std::string& location);

// Any web address, over libcurl (opened at its first use).
HttpGetResult Get_with_curl(const std::string& url, const HttpGetLimits& limits,
                            const std::atomic<bool>* cancel, const HttpChunkFn& onChunk);

// A plain http address of this machine, over a socket of its own. A
// redirect elsewhere continues over libcurl.
HttpGetResult Get_from_loopback(const Address& at, const HttpGetLimits& limits,
                                const std::atomic<bool>* cancel, const HttpChunkFn& onChunk);

} // namespace platform::http
