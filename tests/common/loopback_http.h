// The machinery of the tests' small HTTP servers: a cpp-httplib server on a
// free loopback port, served by a thread of the test, that counts the
// requests of each path. A server registers its routes on server_ in its
// constructor, then calls Start().
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LoopbackHttp {
  public:
    LoopbackHttp() = default;
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;
    // Answers that wait for the end of the test (released_) end first.
    ~LoopbackHttp() {
        released_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return hits_[path];
    }

  protected:
    // Binds a free port and serves until the server is destroyed.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Count(const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++hits_[req.path];
    }

    httplib::Server server_;
    std::atomic<bool> released_{false}; // set when the server is being stopped

  private:
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::map<std::string, int> hits_;
};
