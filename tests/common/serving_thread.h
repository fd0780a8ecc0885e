// The accept loop of a test's server on a thread of the test. The server is
// bound before: from then on the system queues the connections of clients.
// Start returns once the loop itself has taken a connection, so a test's
// first request is served and a stop right after the start reaches the loop
// (the server library ignores a stop that comes before its loop runs).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <functional>
#include <thread>

class Serving_thread {
  public:
    Serving_thread() = default;
    Serving_thread(const Serving_thread&) = delete;
    Serving_thread& operator=(const Serving_thread&) = delete;

    // Runs `serve`, the accept loop of a server bound to loopback `port`, and
    // returns when it accepts; false when it did not within ten seconds.
    bool Start(int port, std::function<void()> serve) {
        thread_ = std::thread(std::move(serve));
        return Accepted(port);
    }
    // Ends the loop with `stop` and waits for the thread; nothing when it
    // does not run. The owner calls it before the server goes.
    void Stop(const std::function<void()>& stop) {
        if (!thread_.joinable()) return;
        stop();
        thread_.join();
    }

  private:
    // A connection that sends nothing and hangs up: the server takes it, reads
    // no request and closes it, which ends the blocking read here. No route,
    // counter or log of the server sees it.
    static bool Accepted(int port) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        timeval limit{10, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        char byte;
        bool closed = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                      shutdown(fd, SHUT_WR) == 0 && recv(fd, &byte, 1, 0) == 0;
        close(fd);
        return closed;
    }

    std::thread thread_;
};
