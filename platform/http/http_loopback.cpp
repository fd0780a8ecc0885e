// Http_get for plain http to this machine: one GET over a socket, the answer
// read as HTTP/1.1 frames it (a length, chunks, or until the connection
// closes). Only the program's own data service is asked this way, so the
// client needs no proxy, no compression and no TLS.
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <strings.h>

#include "platform/http/http_engines.h"
#include "platform/os/translate.h"

namespace platform::http {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCancelCheckMs = 200;     // how soon a cancel ends a wait
constexpr size_t kMaxHead = 64 * 1024;  // status line and headers
constexpr size_t kReadSize = 16 * 1024; // bytes asked of the socket at once

struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

enum class Wait { Ready, TimedOut, Cancelled, Failed };

// Waits for `events` on the socket for up to `timeoutMs`, looking at the
// cancel flag between slices.
Wait Wait_for(int fd, short events, int timeoutMs, const std::atomic<bool>* cancel) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (cancel && cancel->load()) return Wait::Cancelled;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Wait::TimedOut;
        pollfd p{fd, events, 0};
        const int r = poll(&p, 1, static_cast<int>(std::min<long long>(left, kCancelCheckMs)));
        if (r > 0) return Wait::Ready;
        if (r < 0 && errno != EINTR) return Wait::Failed;
    }
}

HttpFailure Failure_of(Wait w) {
    return w == Wait::TimedOut    ? HttpFailure::TimedOut
           : w == Wait::Cancelled ? HttpFailure::Stopped
                                  : HttpFailure::Dropped;
}

// Connects to the first address of host:port that accepts.
HttpFailure Connect(const Address& at, int timeoutMs, const std::atomic<bool>* cancel, Socket& s) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(at.host.c_str(), std::to_string(at.port).c_str(), &hints, &list) != 0)
        return HttpFailure::UnknownHost;
    HttpFailure failure = HttpFailure::Refused;
    for (addrinfo* a = list; a && s.fd < 0; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) continue;
        bool connected = connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (!connected && errno == EINPROGRESS) {
            const Wait w = Wait_for(fd, POLLOUT, timeoutMs, cancel);
            int error = 0;
            socklen_t length = sizeof error;
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            connected = w == Wait::Ready && error == 0;
            if (w != Wait::Ready) failure = Failure_of(w);
        }
        if (connected)
            s.fd = fd;
        else
            close(fd);
    }
    freeaddrinfo(list);
    return s.fd >= 0 ? HttpFailure::None : failure;
}

HttpFailure Send_request(const Address& at, int timeoutMs, const std::atomic<bool>* cancel,
                         const Socket& s) {
    const std::string request = "GET " + at.target + " HTTP/1.1\r\nHost: " + at.host + ":" +
                                std::to_string(at.port) +
                                "\r\nUser-Agent: pelu\r\nAccept: */*\r\nConnection: close\r\n\r\n";
    size_t sent = 0;
    while (sent < request.size()) {
        const Wait w = Wait_for(s.fd, POLLOUT, timeoutMs, cancel);
        if (w != Wait::Ready) return Failure_of(w);
        const ssize_t n = send(s.fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) return HttpFailure::Dropped;
        if (n > 0) sent += static_cast<size_t>(n);
    }
    return HttpFailure::None;
}

// The answer as it is read: the head, then the body by its framing.
struct Reader {
    const Socket& socket;
    const HttpGetLimits& limits;
    const std::atomic<bool>* cancel;
    std::string buffer; // read but not yet used
    bool closed = false;
};

// Reads more into the buffer; the connection's end sets `closed`.
HttpFailure Read_more(Reader& r) {
    const Wait w = Wait_for(r.socket.fd, POLLIN, std::max(1, r.limits.timeout_ms), r.cancel);
    if (w != Wait::Ready) return Failure_of(w);
    char data[kReadSize];
    const ssize_t n = recv(r.socket.fd, data, sizeof data, 0);
    if (n < 0) return errno == EAGAIN || errno == EINTR ? HttpFailure::None : HttpFailure::Dropped;
    if (n == 0) r.closed = true;
    r.buffer.append(data, static_cast<size_t>(n));
    return HttpFailure::None;
}

std::string Header_value(const std::string& head, const char* name) {
    const size_t length = std::strlen(name);
    for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
        const size_t start = at + 2;
        if (strncasecmp(head.c_str() + start, name, length) != 0 ||
            head.compare(start + length, 1, ":") != 0)
            continue;
        const size_t value = head.find_first_not_of(" \t", start + length + 1);
        const size_t end = head.find("\r\n", start);
        return value >= end ? "" : head.substr(value, end - value);
    }
    return "";
}

struct Head {
    long status = 0;
    long length = -1; // -1: until the connection closes
    bool chunked = false;
    std::string location;
};

HttpFailure Read_head(Reader& r, Head& h, HttpGetResult& result) {
    size_t end;
    while ((end = r.buffer.find("\r\n\r\n")) == std::string::npos) {
        if (r.closed) return HttpFailure::Dropped;
        if (r.buffer.size() > kMaxHead) return HttpFailure::Other;
        if (HttpFailure f = Read_more(r); f != HttpFailure::None) return f;
    }
    const std::string head = r.buffer.substr(0, end + 2);
    r.buffer.erase(0, end + 4);
    if (head.compare(0, 5, "HTTP/") != 0) return HttpFailure::Other;
    const size_t space = head.find(' ');
    h.status = space == std::string::npos ? 0 : std::atol(head.c_str() + space + 1);
    const std::string length = Header_value(head, "Content-Length");
    if (!length.empty()) h.length = std::atol(length.c_str());
    h.chunked = strcasecmp(Header_value(head, "Transfer-Encoding").c_str(), "chunked") == 0;
    if (h.status >= 300 && h.status < 400) h.location = Header_value(head, "Location");
    result.status = h.status;
    result.content_type = Header_value(head, "Content-Type");
    result.credit = Header_value(head, "X-Image-Credit");
    return h.status >= 100 ? HttpFailure::None : HttpFailure::Other;
}

// Hands `size` bytes of the body on, within the size limit.
struct Body {
    const HttpGetLimits& limits;
    const HttpChunkFn& on_chunk;
    long expected;
    bool discard; // a redirect's own text
    long received = 0;
};

HttpFailure Deliver(Body& b, const char* data, size_t size) {
    if (b.discard || size == 0) return HttpFailure::None;
    if (b.received + static_cast<long>(size) > b.limits.max_bytes) return HttpFailure::TooLarge;
    b.received += static_cast<long>(size);
    return b.on_chunk(data, size, b.expected) ? HttpFailure::None : HttpFailure::Stopped;
}

HttpFailure Read_plain_body(Reader& r, Body& b, long length) {
    for (;;) {
        size_t take = r.buffer.size();
        if (length >= 0) take = std::min<size_t>(take, static_cast<size_t>(length - b.received));
        if (HttpFailure f = Deliver(b, r.buffer.data(), take); f != HttpFailure::None) return f;
        r.buffer.erase(0, take);
        if (b.discard) b.received += static_cast<long>(take);
        if (length >= 0 && b.received >= length) return HttpFailure::None;
        if (r.closed) return length < 0 ? HttpFailure::None : HttpFailure::Dropped;
        if (HttpFailure f = Read_more(r); f != HttpFailure::None) return f;
    }
}

HttpFailure Read_chunked_body(Reader& r, Body& b) {
    long left = -1; // bytes of the current chunk still to come; -1: its size line
    for (;;) {
        if (left < 0) {
            const size_t eol = r.buffer.find("\r\n");
            if (eol != std::string::npos) {
                left = std::strtol(r.buffer.c_str(), nullptr, 16);
                r.buffer.erase(0, eol + 2);
                if (left <= 0) return left == 0 ? HttpFailure::None : HttpFailure::Dropped;
                continue;
            }
        } else if (!r.buffer.empty()) {
            const size_t take = std::min<size_t>(r.buffer.size(), static_cast<size_t>(left));
            if (HttpFailure f = Deliver(b, r.buffer.data(), take); f != HttpFailure::None) return f;
            r.buffer.erase(0, take);
            left -= static_cast<long>(take);
            if (left == 0 && r.buffer.size() >= 2) {
                r.buffer.erase(0, 2); // the chunk's closing line end
                left = -1;
            }
            if (left != 0) continue;
        }
        if (r.closed) return HttpFailure::Dropped;
        if (HttpFailure f = Read_more(r); f != HttpFailure::None) return f;
    }
}

// One request; a redirect's target is left in `location`.
HttpGetResult Get_once(const Address& at, const HttpGetLimits& limits,
                       const std::atomic<bool>* cancel, const HttpChunkFn& onChunk,
                       std::string& location) {
    HttpGetResult result;
    const int timeout = std::max(1, limits.timeout_ms);
    Socket socket;
    result.failure = Connect(at, timeout, cancel, socket);
    if (result.failure == HttpFailure::None)
        result.failure = Send_request(at, timeout, cancel, socket);
    if (result.failure != HttpFailure::None) return result;
    Reader reader{socket, limits, cancel, {}};
    Head head;
    result.failure = Read_head(reader, head, result);
    if (result.failure != HttpFailure::None) return result;
    if (head.length > limits.max_bytes) {
        result.failure = HttpFailure::TooLarge;
        return result;
    }
    location = head.location;
    Body body{limits, onChunk, std::max(0L, head.length), !location.empty()};
    result.failure =
        head.chunked ? Read_chunked_body(reader, body) : Read_plain_body(reader, body, head.length);
    return result;
}

} // namespace

HttpGetResult Get_from_loopback(const Address& first, const HttpGetLimits& limits,
                                const std::atomic<bool>* cancel, const HttpChunkFn& onChunk) {
    Address at = first;
    HttpGetResult result;
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        std::string location;
        result = Get_once(at, limits, cancel, onChunk, location);
        result.effective_url = at.url;
        if (location.empty() || result.failure != HttpFailure::None) return result;
        const std::string next = Resolve_location(at.url, location);
        // A redirect off this machine, or to https, continues over libcurl.
        if (!Split_loopback_address(next, at)) return Get_with_curl(next, limits, cancel, onChunk);
    }
    result.failure = HttpFailure::Other;
    //: Why a web view's page did not load ("Could not load the page from HOST: ...")
    result.reason = Tr("Web view", "too many redirects");
    return result;
}

} // namespace platform::http
