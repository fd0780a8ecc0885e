// Worker pools, and the queue that carries their completions to the
// user-interface thread.
#include "platform/os/threads.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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
