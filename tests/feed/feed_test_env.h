// What the conditions feed tests share: a data folder with metar.txt, the
// fixture feeds, and the parser's state reset around every test.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/folders.h"
#include "core/units.h"
#include "favorites/favorites.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "fetch/fetch.h"
#include "live/live_display.h"
#include "location/location.h"
#include "platform/os/network.h"
#include "platform/os/system.h"
#include "shell/callbacks.h"
#include "shell/conditions.h"
#include "shell/reset_state.h"
#include "shell/startup.h"
#include "tests/common/test_env.h"

class FeedTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        Register_all_callbacks();
        setenv("TZ", "UTC", 1);
        tzset();
        Directory_data = data_folder() + "/data";
        MakeDir(data_folder());
        MakeDir(Directory_data);
        Reset_feed_state();
        Reset_units_state();
        Reset_location_state();
        Live_station_no = 0;
        Location.Favorite = 0;
        SetNetworkOverride(0); // a found search location must not start downloads
    }
    void TearDown() override {
        Reset_feed_state();
        Reset_units_state();
        Reset_fetch_state();
        SetNetworkOverride(-1);
        PeluTest::TearDown();
    }

    // Writes the feed where the program downloads it and parses it as the
    // answer to `asked`.
    int Parse(const std::string& text, const Conditions_request& asked = Conditions_request_now()) {
        Write_file(std::string(Directory_data) + "/metar.txt", text);
        return Process_metar_data(asked);
    }
    // The request the active place asks now, asked as a search's or not.
    static Conditions_request Asked(bool searching) {
        Conditions_request asked = Conditions_request_now();
        asked.searching = searching;
        return asked;
    }
    static std::string Fixture(const std::string& name) {
        const char* source = std::getenv("PELU_SOURCE_DIR");
        return Read_file(std::string(source ? source : ".") + "/tests/fixtures/feed/" + name);
    }
    // A location section and the start of the conditions.
    static std::string Body(const std::string& lines) {
        return "City:Testville\nRADREGION:XX\nMETAR:\n" + lines;
    }
};
