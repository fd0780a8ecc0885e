// The demo data service on a free loopback port, served by a thread of the
// test, and the program option that points the program at it. Tests that use
// it link pelu_feedserver_lib.
#pragma once

#include <string>
#include <vector>

#include "core/settings_store.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/ui.h"
#include "shell/settings.h"
#include "tests/common/feedserver_thread.h"

class Demo_service : public Feedserver_thread {
  public:
    // Returns the port, or 0 when the service cannot start. `more` are further
    // options of pelu-feedserver ("--advisory-level", "3").
    int start(const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {"--port", "0", "--quiet", "--source", "demo"};
        args.insert(args.end(), more.begin(), more.end());
        return Feedserver_thread::start(args);
    }

    // Saves the program options of a user whose feed host is this service
    // (and who starts the program in the tray when `start_hidden`).
    void Save_feed_host(const std::string& settings_file, bool start_hidden = false) const {
        int program = LoadPanel(0, "menu.uir", PNL_PROGRAM);
        SetCtrlVal(program, PROGRAM_FEED_HOST, host());
        if (start_hidden) SetCtrlVal(program, PROGRAM_START_HIDDEN, 1);
        SavePanelState(program, settings_file, STATE_PROGRAM);
        DiscardPanel(program);
    }
};
