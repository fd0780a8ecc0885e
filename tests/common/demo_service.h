// The demo data service on a free loopback port, served by a thread of the
// test, and the program option that points the program at it. Tests that use
// it link pelu_feedserver_lib.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/settings_store.h"
#include "platform/panel_state.h"
#include "platform/ui.h"
#include "shell/settings.h"
#include "tools/feedserver/server.h"

class Demo_service {
  public:
    // Returns the port, or 0 when the service cannot start. `more` are further
    // options of pelu-feedserver ("--advisory-level", "3").
    int start(const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {"--port", "0", "--quiet", "--source", "demo"};
        args.insert(args.end(), more.begin(), more.end());
        feedserver::Options options;
        std::string error;
        if (!feedserver::parse_options(args, options, error)) return 0;
        server_ = std::make_unique<feedserver::FeedServer>(options);
        port_ = server_->bind();
        if (port_ > 0) serving_ = std::thread([this] { server_->run(); });
        return port_;
    }
    void stop() {
        if (serving_.joinable()) {
            server_->stop();
            serving_.join();
        }
    }
    ~Demo_service() { stop(); }
    int port() const { return port_; }

    // Saves the program options of a user whose feed host is this service
    // (and who starts the program in the tray when `start_hidden`).
    void Save_feed_host(const std::string& settings_file, bool start_hidden = false) const {
        int program = LoadPanel(0, "menu.uir", PNL_PROGRAM);
        SetCtrlVal(program, PROGRAM_FEED_HOST, "http://127.0.0.1:" + std::to_string(port_));
        if (start_hidden) SetCtrlVal(program, PROGRAM_START_HIDDEN, 1);
        SavePanelState(program, settings_file, STATE_PROGRAM);
        DiscardPanel(program);
    }

  private:
    std::unique_ptr<feedserver::FeedServer> server_;
    std::thread serving_;
    int port_ = 0;
};
