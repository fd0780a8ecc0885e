// The data service on one port: the HTTP server, the test scenarios (slow,
// stalled, dropped, empty, failing and huge answers) and the one-line request
// log. Its options are read by options.h.
#pragma once

#include "tools/feedserver/live/service.h"
#include "tools/feedserver/options.h"

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace feedserver {

class FeedServer {
  public:
    explicit FeedServer(Options options);
    ~FeedServer();
    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;

    // Binds the socket; returns the port, or -1 when it cannot be bound.
    int bind();
    // Serves until stop(); call after bind().
    void run();
    // Ends run() and every stalled or delayed answer.
    void stop();
    // The live service with --source live, else null (tests).
    live::LiveService* live_service();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace feedserver
