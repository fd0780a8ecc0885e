// One running copy per user and data folder: a flock on the data folder's
// lock file and a Unix socket in the user's runtime folder.
//
// The socket is plain POSIX rather than Qt's local server: a later start
// hands over before any application object exists (it must end within a
// second and needs no display), and the running copy needs no extra library
// for it before its first window.
#include "platform/os/single_instance.h"

#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/os/translate.h"

namespace {

constexpr int kAnswerWaitMs = 5000;    // a running copy answers at once unless it is hung
constexpr int kLockedRetryMs = 2000;   // a copy that holds the lock opens its socket right after
constexpr size_t kMaxRequest = 1024;   // one line: "show\tTOKEN\tSTARTUP_ID\n"
constexpr size_t kMaxIdentifier = 400; // activation tokens and startup ids are short

int g_lock_fd = -1;
int g_listen_fd = -1;
std::string g_socket_path;
QObject* g_listener_owner = nullptr; // parent of the socket's notifier and connections
InstanceRequestFn g_handler = nullptr;

uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// A folder only this user can enter: the socket inside it is then theirs.
bool Private_folder(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

// $XDG_RUNTIME_DIR, or a folder of this user's own in /tmp where the session
// gives none (a plain ssh login, a test without a session).
std::string Runtime_folder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        if (Private_folder(runtime)) return runtime;
    }
    const std::string own = "/tmp/pelu-runtime-" + std::to_string(geteuid());
    mkdir(own.c_str(), 0700);
    return Private_folder(own) ? own : std::string();
}

std::string Canonical(const std::string& folder) {
    std::error_code ec;
    auto path = std::filesystem::weakly_canonical(folder, ec);
    return ec ? folder : path.string();
}

// Keeps the printable ASCII of a desktop's identifier; anything else (a tab
// would split the request line) goes.
std::string Clean_identifier(const char* text) {
    std::string out;
    for (const char* c = text ? text : ""; *c && out.size() < kMaxIdentifier; ++c)
        if (*c > ' ' && *c < 127) out += *c;
    return out;
}

std::string Request_line(const InstanceRequest& r) {
    if (!r.show) return "hidden\n";
    return "show\t" + Clean_identifier(r.activation_token.c_str()) + "\t" +
           Clean_identifier(r.startup_id.c_str()) + "\n";
}

// "hidden", or "show" with up to two tab-separated identifiers.
bool Parse_request(const std::string& line, InstanceRequest& r) {
    r = InstanceRequest{};
    std::vector<std::string> fields(1);
    for (char c : line)
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    if (fields.size() == 1 && fields[0] == "hidden") {
        r.show = false;
        return true;
    }
    if (fields[0] != "show" || fields.size() > 3) return false;
    if (fields.size() > 1) r.activation_token = Clean_identifier(fields[1].c_str());
    if (fields.size() > 2) r.startup_id = Clean_identifier(fields[2].c_str());
    return true;
}

bool Fill_address(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

// Waits up to `timeout_ms` for `events` on `fd`; false on timeout.
bool Wait_for(int fd, short events, int timeout_ms) {
    pollfd p{fd, events, 0};
    int r;
    do
        r = poll(&p, 1, timeout_ms);
    while (r < 0 && errno == EINTR);
    return r > 0;
}

void Set_reason(InstanceFault& fault, const char* reason, std::string value1 = {},
                std::string value2 = {}) {
    fault.reason = reason;
    fault.reason_values[0] = std::move(value1);
    fault.reason_values[1] = std::move(value2);
}

// Sends the request to a copy listening on `path` and waits for its "ok".
bool Hand_over(const std::string& path, const InstanceRequest& request, InstanceFault& fault) {
    sockaddr_un address;
    if (!Fill_address(path, address)) {
        Set_reason(fault, TR_NOOP("Single copy", "no private runtime folder for its socket"));
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        //: %1 is the socket's file, %2 the system's reason
        Set_reason(fault, TR_NOOP("Single copy", "its socket %1: %2"), path, std::strerror(errno));
    } else {
        const std::string line = Request_line(request);
        char answer[4] = {};
        if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
            //: %1 is the system's reason
            Set_reason(fault, TR_NOOP("Single copy", "sending the request: %1"),
                       std::strerror(errno));
        else if (!Wait_for(fd, POLLIN, kAnswerWaitMs))
            //: %1 is a number of seconds (5)
            Set_reason(fault, TR_NOOP("Single copy", "it did not answer within %1 seconds"),
                       std::to_string(kAnswerWaitMs / 1000));
        else if (recv(fd, answer, 3, 0) != 3 || std::strcmp(answer, "ok\n") != 0)
            Set_reason(fault, TR_NOOP("Single copy", "it refused the request"));
        else
            ok = true;
    }
    close(fd);
    return ok;
}

std::string Lock_holder(int fd) {
    char text[32] = {};
    if (pread(fd, text, sizeof text - 1, 0) <= 0) return {};
    return std::to_string(std::atoi(text));
}

// The lock file holds the process id of its holder, for the message of a
// start that cannot reach it.
bool Take_lock(const std::string& folder, std::string& holder) {
    const std::string path = folder + "/pelu.lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true; // a folder we cannot write: nothing to protect here
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        holder = Lock_holder(fd);
        close(fd);
        return false;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // Only the message of a later start reads it.
    }
    g_lock_fd = fd;
    return true;
}

void Open_socket(const std::string& path) {
    sockaddr_un address;
    if (!Fill_address(path, address)) return;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    // We hold the lock: a socket file left there belongs to a copy that died.
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 8) != 0) {
        close(fd);
        return;
    }
    chmod(path.c_str(), 0600);
    g_listen_fd = fd;
    g_socket_path = path;
}

// Only this user's own processes may ask.
bool Same_user(int fd) {
    ucred cred{};
    socklen_t size = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == geteuid();
}

// One later start's connection: its request line, then "ok" and the hand-over.
class Connection : public QObject {
  public:
    Connection(int fd, QObject* owner)
        : QObject(owner), fd_(fd), notifier_(fd, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
        // A peer that never finishes its line is dropped.
        QTimer::singleShot(kAnswerWaitMs, this, [this] { Finish(false); });
    }
    ~Connection() override { close(fd_); }

  private:
    void Read() {
        char chunk[256];
        const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
            return Finish(false);
        }
        line_.append(chunk, static_cast<size_t>(n));
        const size_t end = line_.find('\n');
        if (end == std::string::npos) {
            if (line_.size() > kMaxRequest) Finish(false);
            return;
        }
        InstanceRequest request;
        if (!Parse_request(line_.substr(0, end), request)) return Finish(false);
        send(fd_, "ok\n", 3, MSG_NOSIGNAL);
        Finish(true, request);
    }
    void Finish(bool ok, const InstanceRequest& request = {}) {
        if (done_) return;
        done_ = true;
        notifier_.setEnabled(false);
        if (ok && g_handler) {
            const InstanceRequest copy = request;
            // The hand-over runs after this start's answer has gone out.
            QMetaObject::invokeMethod(
                parent(),
                [copy] {
                    if (g_handler) g_handler(copy);
                },
                Qt::QueuedConnection);
        }
        deleteLater();
    }

    int fd_;
    QSocketNotifier notifier_;
    std::string line_;
    bool done_ = false;
};

void Accept_all() {
    for (;;) {
        const int fd = accept4(g_listen_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        if (!Same_user(fd)) {
            close(fd);
            continue;
        }
        new Connection(fd, g_listener_owner);
    }
}

} // namespace

InstanceRequest ThisStartRequest(bool hidden) {
    InstanceRequest r;
    r.show = !hidden;
    r.activation_token = Clean_identifier(std::getenv("XDG_ACTIVATION_TOKEN"));
    r.startup_id = Clean_identifier(std::getenv("DESKTOP_STARTUP_ID"));
    return r;
}

std::string SingleInstanceSocketPath(const std::string& dataFolder) {
    const std::string runtime = Runtime_folder();
    if (runtime.empty()) return {};
    char name[40];
    std::snprintf(name, sizeof name, "/pelu-%016llx.socket",
                  static_cast<unsigned long long>(Fnv1a(Canonical(dataFolder))));
    return runtime + name;
}

InstanceClaim ClaimSingleInstance(const std::string& dataFolder, const InstanceRequest& request,
                                  InstanceFault& fault) {
    const std::string path = SingleInstanceSocketPath(dataFolder);
    fault = {};
    if (Hand_over(path, request, fault)) return InstanceClaim::HandedOver;
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    // Two starts at once: one gets the lock; the other finds its socket open
    // a moment later.
    for (int waited = 0; !Take_lock(dataFolder, fault.holder); waited += 100) {
        if (Hand_over(path, request, fault)) return InstanceClaim::HandedOver;
        if (waited >= kLockedRetryMs) {
            fault.data_folder = dataFolder;
            return InstanceClaim::Unreachable;
        }
        usleep(100 * 1000);
    }
    Open_socket(path);
    return InstanceClaim::First;
}

std::string InstanceFaultText(const InstanceFault& fault) {
    const std::string reason = Fill_in(Tr_text("Single copy", fault.reason),
                                       {fault.reason_values[0], fault.reason_values[1]});
    if (fault.holder.empty())
        //: %1 is the data folder, %2 why the running copy could not be reached
        return Fill_in(Tr("Single copy",
                          "Pelu is already running for the data folder %1, but this start could "
                          "not reach it: %2.\n\nTwo copies must not write the same settings and "
                          "files: this one ends. Use the running Pelu, or end it and start Pelu "
                          "again."),
                       {fault.data_folder, reason});
    //: %1 is the data folder, %2 the running copy's process number, %3 why it could not be
    //: reached
    return Fill_in(Tr("Single copy",
                      "Pelu is already running for the data folder %1 (process %2), but this "
                      "start could not reach it: %3.\n\nTwo copies must not write the same "
                      "settings and files: this one ends. Use the running Pelu, or end it and "
                      "start Pelu again."),
                   {fault.data_folder, fault.holder, reason});
}

void ListenForLaterStarts(InstanceRequestFn handler) {
    g_handler = handler;
    if (g_listen_fd < 0 || g_listener_owner) return;
    g_listener_owner = new QObject;
    auto* notifier = new QSocketNotifier(g_listen_fd, QSocketNotifier::Read, g_listener_owner);
    QObject::connect(notifier, &QSocketNotifier::activated, g_listener_owner, [] { Accept_all(); });
}

void ReleaseSingleInstance() {
    delete g_listener_owner;
    g_listener_owner = nullptr;
    g_handler = nullptr;
    if (g_listen_fd >= 0) {
        close(g_listen_fd);
        unlink(g_socket_path.c_str());
        g_listen_fd = -1;
    }
    if (g_lock_fd >= 0) {
        close(g_lock_fd);
        g_lock_fd = -1;
    }
}
