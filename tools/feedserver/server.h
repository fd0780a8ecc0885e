// The demo data service on one port: options, the HTTP server, the test
// scenarios (slow, stalled, dropped, empty, failing and huge answers) and the
// one-line request log.
#pragma once

#include "tools/feedserver/feeds.h"
#include "tools/feedserver/live/service.h"

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace feedserver {

enum class Scenario { Normal, Slow, Stall, Drop, Empty, Error500, Huge };

struct Options {
    std::string bind = "127.0.0.1";
    int port = 8765; // 0 picks a free port
    ServiceSettings settings;
    Scenario scenario = Scenario::Normal;
    std::string scenario_path;             // the scenario applies to paths starting with this
    int delay_ms = 3000;                   // slow answers
    int stall_seconds = 120;               // stalled answers
    int huge_mb = 64;                      // huge answers
    std::optional<std::time_t> fixed_time; // a frozen clock, for reproducible answers
    bool quiet = false;                    // no request log
    bool live = true;                      // the public sources; --source demo: invented weather
    live::LiveOptions live_options;
};

// Reads the command line (without the program name). On failure `error` says why.
bool parse_options(const std::vector<std::string>& args, Options& options, std::string& error);
std::string usage_text();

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
