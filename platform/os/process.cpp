#include "platform/os/process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/os/translate.h"

namespace {

using Clock = std::chrono::steady_clock;

int Milliseconds_left(Clock::time_point until) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

// Between fork and exec only async-signal-safe calls: the child asks for
// SIGTERM when its parent dies, and gives up at once when the parent died
// before it asked.
[[noreturn]] void Exec_child(pid_t parent, int output, int null_in, const char* path,
                             char* const* argv) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(126);
    // The child starts with every signal as a new program expects it: a stop
    // request ignored or blocked here would never reach it.
    struct sigaction by_default {};
    by_default.sa_handler = SIG_DFL;
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        sigaction(sig, &by_default, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    dup2(null_in, 0);
    dup2(output, 1);
    dup2(output, 2);
    close_range(3, ~0U, 0); // no window-system or network descriptor of ours
    execv(path, argv);
    _exit(127);
}

// The last line of what the child wrote, without its line end.
std::string Last_line(const std::string& output) {
    size_t end = output.find_last_not_of("\r\n");
    if (end == std::string::npos) return "";
    size_t start = output.rfind('\n', end);
    start = start == std::string::npos ? 0 : start + 1;
    return output.substr(start, end - start + 1);
}

bool Has_line_starting(const std::string& output, const std::string& prefix) {
    for (size_t at = 0; at < output.size();) {
        size_t end = output.find('\n', at);
        if (end == std::string::npos) return false; // a line is whole at its end
        if (output.compare(at, prefix.size(), prefix) == 0) return true;
        at = end + 1;
    }
    return false;
}

enum class Wait_result { Ready, Ended, Timeout };

// Reads the child's output until the ready line, its end or the deadline.
Wait_result Wait_for_ready(int fd, const std::string& prefix, int timeoutMs, std::string& output) {
    auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (Has_line_starting(output, prefix)) return Wait_result::Ready;
        pollfd p{fd, POLLIN, 0};
        int n = poll(&p, 1, Milliseconds_left(until));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Wait_result::Timeout;
        char buf[512];
        ssize_t got = read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return Wait_result::Ended;
        if (output.size() < 65536) output.append(buf, size_t(got));
    }
}

} // namespace

int LaunchChildProcess(const std::string& program, const std::vector<std::string>& args,
                       int& output, std::string& error) {
    output = -1;
    if (access(program.c_str(), X_OK) != 0) {
        //: Why the weather data service did not start. %1 is the service's program file
        error = Fill_in(Tr("Status strip", "%1 was not found"), {program});
        return 0;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        const std::string why = std::strerror(errno); // before other calls may set errno
        //: Why the weather data service did not start. %1 is the system's reason
        error = Fill_in(Tr("Status strip", "no pipe: %1"), {why});
        return 0;
    }
    int null_in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) Exec_child(parent, fds[1], null_in, program.c_str(), argv.data());
    close(fds[1]);
    if (null_in >= 0) close(null_in);
    if (pid < 0) {
        const std::string why = std::strerror(errno); // before other calls may set errno
        close(fds[0]);
        //: Why the weather data service did not start. %1 is the system's reason
        error = Fill_in(Tr("Status strip", "cannot start a process: %1"), {why});
        return 0;
    }
    output = fds[0];
    return pid;
}

bool AwaitChildReady(int output, const std::string& readyPrefix, int timeoutMs,
                     std::string& error) {
    std::string text;
    Wait_result result = Wait_for_ready(output, readyPrefix, timeoutMs, text);
    // The child's later log lines find no reader and are dropped.
    close(output);
    if (result == Wait_result::Ready) return true;
    if (result == Wait_result::Timeout) {
        const int seconds = timeoutMs / 1000; // lupdate misses a count worked out in the call
        //: Why the weather data service did not start. %n is a number of seconds
        error = Tr_n("Status strip", "it did not begin to answer within %n seconds", nullptr,
                     seconds);
    } else {
        error = Last_line(text);
    }
    //: Why the weather data service did not start
    if (error.empty()) error = Tr("Status strip", "it ended at once");
    return false;
}

int StartChildProcess(const std::string& program, const std::vector<std::string>& args,
                      const std::string& readyPrefix, int timeoutMs, std::string& error) {
    int output = -1;
    int pid = LaunchChildProcess(program, args, output, error);
    if (pid <= 0) return 0;
    if (AwaitChildReady(output, readyPrefix, timeoutMs, error)) return pid;
    EndChildProcess(pid, 1000);
    return 0;
}

void EndChildProcess(int pid, int graceMs) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    auto until = Clock::now() + std::chrono::milliseconds(graceMs);
    while (Clock::now() < until) {
        if (waitpid(pid, nullptr, WNOHANG) != 0) return; // collected, or not our child
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool LoopbackPortAnswers(int port, int timeoutMs) {
    if (port <= 0 || port > 65535) return false;
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool answers = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    if (!answers && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t len = sizeof error;
        answers = poll(&p, 1, timeoutMs) == 1 &&
                  getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
    }
    close(fd);
    return answers;
}
