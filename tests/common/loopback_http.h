// The one way the tests run a small HTTP server: a cpp-httplib server on a
// free loopback port, served by a thread of the test, that counts the
// requests of each path. A server registers its routes on server_ in its
// constructor, then calls Start(); one with state of its own that its routes
// use calls Stop() in its destructor, before that state goes.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "tests/common/serving_thread.h"

class LoopbackHttp {
  public:
    LoopbackHttp() = default;
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;
    ~LoopbackHttp() { Stop(); }

    // "http://127.0.0.1:PORT" and the path.
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return hits_[path];
    }
    // Ends the answers that hold first (Hold), then the server.
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        stopped_.notify_all();
        serving_.Stop([this] { server_.stop(); });
    }

  protected:
    // Binds a free port and serves until Stop, waiting until the server listens.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0 || !serving_.Start(port_, [this] { server_.listen_after_bind(); }))
            throw std::runtime_error("the test's server does not listen on loopback");
    }
    void Count(const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++hits_[req.path];
    }
    // An answer's pause: `time`, or less when the server is being stopped.
    // Returns false when it is.
    bool Hold(std::chrono::milliseconds time) {
        std::unique_lock<std::mutex> lock(mutex_);
        return !stopped_.wait_for(lock, time, [this] { return stopping_; });
    }

    httplib::Server server_;

  private:
    Serving_thread serving_;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, int> hits_;
};
