// Http_get: plain http to this machine over the program's own small client,
// anything else over libcurl. libcurl links its TLS, Kerberos, LDAP and SSH
// libraries at load time (some 5 MB in memory), so it is opened only for an
// address that needs it: a desktop that talks only to its own data service
// never maps a TLS library. (Qt Network's objects cannot outlive the
// application object on the download threads, and Debian's cpp-httplib
// links OpenSSL, so neither serves here.)
#include "platform/http/http_get.h"

#include <strings.h>

#include "platform/http/http_engines.h"
#include "platform/os/network.h"

namespace platform::http {

bool Split_loopback_address(const std::string& url, Address& out) {
    constexpr size_t kScheme = 7; // "http://"
    if (url.size() <= kScheme || strncasecmp(url.c_str(), "http://", kScheme) != 0) return false;
    const size_t end = url.find_first_of("/?#", kScheme);
    const std::string authority = url.substr(kScheme, end - kScheme);
    if (authority.empty() || authority.find_first_of("@[") != std::string::npos) return false;
    const size_t colon = authority.find(':');
    out.url = url;
    out.host = authority.substr(0, colon);
    out.port = 80;
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != port.npos)
            return false;
        out.port = std::stoi(port);
        if (out.port < 1 || out.port > 65535) return false;
    }
    std::string rest = end == std::string::npos ? "" : url.substr(end);
    rest = rest.substr(0, rest.find('#'));
    out.target = rest.empty() || rest[0] != '/' ? "/" + rest : rest;
    // No line break or space may reach the request line.
    if (out.target.find_first_of(" \r\n") != std::string::npos) return false;
    return !out.host.empty() && Host_is_loopback(url);
}

std::string Resolve_location(const std::string& from, const std::string& location) {
    if (location.find("://") != std::string::npos) return location;
    const size_t authority_end = from.find_first_of("/?#", from.find("://") + 3);
    const std::string origin = from.substr(0, authority_end);
    if (!location.empty() && location[0] == '/') return origin + location;
    std::string path = authority_end == std::string::npos ? "/" : from.substr(authority_end);
    path = path.substr(0, path.find_first_of("?#"));
    return origin + path.substr(0, path.rfind('/') + 1) + location;
}

} // namespace platform::http

HttpGetResult Http_get(const std::string& url, const HttpGetLimits& limits,
                       const std::atomic<bool>* cancel, const HttpChunkFn& onChunk) {
    using namespace platform::http;
    Address at;
    return Split_loopback_address(url, at) ? Get_from_loopback(at, limits, cancel, onChunk)
                                           : Get_with_curl(url, limits, cancel, onChunk);
}
