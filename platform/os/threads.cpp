#include "platform/os/threads.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/os/ui_queue.h"

namespace {

// An unknown pool or function: the toolkit's status for a handle that is not
// loaded (UI_ERR_BAD_HANDLE).
constexpr int kUnknownHandle = -4;

struct Pool {
    // A pool still in flight when the program ends waits for its worker.
    ~Pool() {
        if (worker.joinable()) worker.join();
    }
    std::thread worker;
    std::atomic<int> status{THREAD_FUNCTION_SCHEDULED};
    int function_id = 0;
    bool scheduled = false;
};

// Pools are created, queried and discarded on the user-interface thread only;
// workers touch nothing but their own pool's status.
std::map<int, std::unique_ptr<Pool>>& Pools() {
    static std::map<int, std::unique_ptr<Pool>> m;
    return m;
}
int g_next_pool = 1;
int g_next_function = 1;
std::atomic<int> g_network_override{-1};

int Thread_number() {
    static std::atomic<int> next{1};
    thread_local int id = next++;
    return id;
}

} // namespace

int CmtNewThreadPool(int, int& poolHandle) {
    poolHandle = g_next_pool++;
    Pools()[poolHandle] = std::make_unique<Pool>();
    return 0;
}

int CmtScheduleThreadPoolFunctionAdv(int poolHandle, ThreadFunctionPtr function, void* functionData,
                                     ThreadCompletionPtr completion, void* callbackData, int,
                                     int& functionId) {
    auto it = Pools().find(poolHandle);
    if (it == Pools().end() || it->second->scheduled || !function) return kUnknownHandle;
    Pool* pool = it->second.get();
    pool->scheduled = true;
    pool->function_id = functionId = g_next_function++;
    int id = functionId;
    pool->worker =
        std::thread([pool, poolHandle, id, function, functionData, completion, callbackData] {
            pool->status = THREAD_FUNCTION_RUNNING;
            int value = function(functionData);
            pool->status = THREAD_FUNCTION_DONE;
            // Runs on the user-interface thread in its next round of events,
            // and wakes it if it sleeps.
            platform::Post_to_user_interface([poolHandle, id, value, completion, callbackData] {
                if (completion) completion(poolHandle, id, value, callbackData);
            });
        });
    return 0;
}

int CmtGetThreadPoolFunctionAttribute(int poolHandle, int functionId, ThreadFunctionAttr,
                                      int& value) {
    auto it = Pools().find(poolHandle);
    if (it == Pools().end() || !it->second->scheduled || it->second->function_id != functionId)
        return kUnknownHandle;
    value = it->second->status;
    return 0;
}

int CmtDiscardThreadPool(int poolHandle) {
    auto it = Pools().find(poolHandle);
    if (it == Pools().end()) return 0;
    if (it->second->worker.joinable()) it->second->worker.join();
    Pools().erase(it);
    return 0;
}

int CmtGetCurrentThreadID() {
    return Thread_number();
}

void PostToUserInterfaceThread(void (*fn)(void* data), void* data) {
    platform::Post_to_user_interface([fn, data] { fn(data); });
}

namespace platform {

namespace {

// Calls from worker threads to the user-interface thread: a queue under a
// mutex, and an event counter that the user-interface thread's event loop
// watches. Both are synchronisation that ThreadSanitizer understands (Qt's
// own cross-thread events pass under locks it cannot see), so a race that it
// reports between a worker and a callback is a real one.
struct Ui_queue {
    std::mutex mutex;
    std::deque<std::function<void()>> calls;
    int fd = -1;
};

// Made once and never destroyed: a worker (a web view's load) may still post
// while the process ends, after static destruction has begun.
Ui_queue& Queue() {
    static Ui_queue* q = new Ui_queue;
    return *q;
}

void Drain_user_interface_queue() {
    Ui_queue& q = Queue();
    uint64_t count = 0;
    if (::read(q.fd, &count, sizeof count) < 0) { /* nothing pending: another drain took it */
    }
    for (;;) {
        std::function<void()> call;
        {
            std::lock_guard<std::mutex> lock(q.mutex);
            if (q.calls.empty()) return;
            call = std::move(q.calls.front());
            q.calls.pop_front();
        }
        call();
    }
}

} // namespace

void Start_user_interface_queue() {
    Ui_queue& q = Queue();
    if (q.fd >= 0 || !QCoreApplication::instance()) return;
    q.fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(q.fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { Drain_user_interface_queue(); });
}

void Post_to_user_interface(std::function<void()> call) {
    Ui_queue& q = Queue();
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        q.calls.push_back(std::move(call));
    }
    const uint64_t one = 1;
    if (::write(q.fd, &one, sizeof one) < 0) { /* the counter is full: the loop is awake anyway */
    }
}

} // namespace platform

bool InternetGetConnectedState() {
    int forced = g_network_override;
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
    if (lower == "localhost" || (lower.size() > 10 && lower.ends_with(".localhost"))) return true;
    return Address_is_loopback(host) || Hosts_file_says_loopback(host);
}
