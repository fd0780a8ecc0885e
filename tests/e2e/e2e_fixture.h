// The program started off screen in a temporary home, fed by the demo data
// service on a free loopback port in the test process.
#pragma once

#include <string>
#include <vector>

#include "feed/stations.h"
#include "fetch/fetch.h"
#include "live/live_display.h"
#include "platform/os/network.h"
#include "shell/reset_state.h"
#include "tests/common/demo_service.h"
#include "tests/shell/shell_fixture.h"

class EndToEndFixture : public ShellTest {
  protected:
    // Starts the service with `options` beyond its port, and lets the
    // program download.
    void Start_service(const std::vector<std::string>& options = {}) {
        ASSERT_GT(service_.start(options), 0);
        SetNetworkOverride(1);
    }
    // Lets the downloads under way end, then stops the service.
    void Stop_service() {
        Wait_for([] { return !PoolMetar && !PoolWarning; }, 4s);
        service_.stop();
    }
    // Stops the service and clears what the downloads left for the next test.
    void TearDown() override {
        Stop_service();
        Reset_fetch_state();
        No_rows = 0;
        Live_station_no = 0;
        ShellTest::TearDown();
    }
    static std::string Text(int panel, int control) {
        std::string s;
        GetCtrlVal(panel, control, s);
        return s;
    }

    Demo_service service_;
};
