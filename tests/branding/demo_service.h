// The demo data service on a free loopback port, in the test process.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "tools/feedserver/server.h"

class Demo_service {
  public:
    // Returns false (and the test fails) when the service cannot start.
    bool Start() {
        feedserver::Options options;
        std::string error;
        if (!feedserver::parse_options({"--port", "0", "--quiet", "--source", "demo"}, options,
                                       error)) {
            ADD_FAILURE() << error;
            return false;
        }
        server_ = std::make_unique<feedserver::FeedServer>(options);
        port_ = server_->bind();
        if (port_ <= 0) return false;
        serving_ = std::thread([this] { server_->run(); });
        return true;
    }
    void Stop() {
        if (!server_) return;
        server_->stop();
        serving_.join();
        server_.reset();
    }
    ~Demo_service() { Stop(); }
    // "http://127.0.0.1:PORT"
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    std::unique_ptr<feedserver::FeedServer> server_;
    std::thread serving_;
    int port_ = 0;
};
