// A pelu-feedserver in the test process on a free loopback port, served by a
// thread of the test. Tests that use it link pelu_feedserver_lib.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/common/serving_thread.h"
#include "tools/feedserver/server.h"

class Feedserver_thread {
  public:
    // Returns the port once the service accepts, or 0 when it cannot listen.
    int start(const feedserver::Options& options) {
        server_ = std::make_unique<feedserver::FeedServer>(options);
        port_ = server_->bind();
        if (port_ <= 0 || !serving_.Start(port_, [this] { server_->run(); })) port_ = 0;
        return port_;
    }
    // The same from the service's command-line words; wrong words fail the test.
    int start(const std::vector<std::string>& args) {
        feedserver::Options options;
        std::string error;
        if (!feedserver::parse_options(args, options, error)) {
            ADD_FAILURE() << error;
            return 0;
        }
        return start(options);
    }
    void stop() {
        serving_.Stop([this] { server_->stop(); });
    }
    ~Feedserver_thread() { stop(); }
    int port() const { return port_; }
    feedserver::FeedServer& server() { return *server_; }
    // "http://127.0.0.1:PORT"
    std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    std::unique_ptr<feedserver::FeedServer> server_;
    Serving_thread serving_;
    int port_ = 0;
};
