// The network's state: whether the computer is on a network, and whether an
// address is this machine.
#include "platform/os/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <strings.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <sstream>

namespace {
std::atomic<int> g_network_override{-1};
} // namespace

bool InternetGetConnectedState() {
    // Read once, so that a change from another thread cannot fall between the two tests below.
    int forced = g_network_override;
    // Only 1 counts as connected: 0 and kNetworkLoopbackOnly (2) both answer false, and a negative
    // value falls through to the system's interfaces.
    if (forced >= 0) return forced == 1;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

void SetNetworkOverride(int connected) {
    g_network_override = connected;
}

int NetworkOverride() {
    return g_network_override;
}

namespace {

// The host part of a URL: no scheme, user, port, path or brackets.
std::string Url_host(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? end : end - start);
    size_t at = authority.rfind('@');
    if (at != std::string::npos) authority.erase(0, at + 1);
    // Brackets are handled before the port is cut off, because an IPv6 address has colons of its
    // own.
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        return close == std::string::npos ? "" : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool Address_is_loopback(const std::string& host) {
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

// A name that the hosts file gives a loopback address.
bool Hosts_file_says_loopback(const std::string& host) {
    // If the file cannot be opened, the first getline fails and the answer is false.
    std::ifstream hosts("/etc/hosts");
    std::string line;
    while (std::getline(hosts, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string address, name;
        if (!(words >> address) || !Address_is_loopback(address)) continue;
        while (words >> name)
            if (strcasecmp(name.c_str(), host.c_str()) == 0) return true;
    }
    return false;
}

} // namespace

bool Host_is_loopback(const std::string& url) {
    std::string host = Url_host(url);
    if (host.empty()) return false;
    std::string lower = host;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // ".localhost" alone has 10 characters, so the size test demands a label before it.
    if (lower == "localhost" || (lower.size() > 10 && lower.ends_with(".localhost"))) return true;
    // The hosts file is read only when the host is not itself a loopback address.
    return Address_is_loopback(host) || Hosts_file_says_loopback(host);
}
