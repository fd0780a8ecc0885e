// What the live view and CSV tests share: the live panel off screen, the
// fixture feed of tests/fixtures/live parsed as the program parses it, and a
// way to choose a station as the user does.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "alarms/alarms.h"
#include "core/clock.h"
#include "core/panels.h"
#include "core/units.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "live/csv.h"
#include "live/live_display.h"
#include "platform/os/system.h"
#include "platform/ui/ui.h"
#include "shell/reset_state.h"
#include "shell/startup.h"
#include "tests/feed/feed_test_env.h"

class LiveTest : public FeedTest {
  protected:
    void SetUp() override {
        FeedTest::SetUp();
        Reset_live_state();
        Reset_csv_state();
        PanelLive = LoadPanel(0, "menu.uir", PNL_LIVE);
        ASSERT_GT(PanelLive, 0);
        Month = 11, Day = 14, Yyyy = 2023, Minute = 1;
    }
    void TearDown() override {
        if (PanelBalloon) PanelBalloon = DiscardPanel(PanelBalloon);
        if (PanelCsv) PanelCsv = DiscardPanel(PanelCsv);
        PanelLive = DiscardPanel(PanelLive);
        Reset_live_state();
        Reset_csv_state();
        SetDocumentOpener(nullptr);
        FeedTest::TearDown();
    }

    static std::string Live_fixture(const std::string& name) {
        const char* source = std::getenv("PELU_SOURCE_DIR");
        return Read_file(std::string(source ? source : ".") + "/tests/fixtures/live/" + name);
    }
    void Parse_stations() { ASSERT_EQ(Parse(Live_fixture("stations.txt")), 1); }

    static int Index_of(const std::string& id) {
        for (int i = 1; i <= No_rows; i++)
            if (id == MesoData[i].StationID) return i;
        return 0;
    }
    // Chooses the station in the station list, as the user does.
    static void Show(const std::string& id) {
        const int i = Index_of(id);
        ASSERT_GT(i, 0) << id;
        SetCtrlVal(PanelLive, LIVE_STATION_LIST, i);
        CallCtrlCallback(PanelLive, LIVE_STATION_LIST, EVENT_COMMIT, 0, 0);
        ASSERT_EQ(Live_station_no, i);
    }
    static std::string Text(int control, int panel = 0) {
        std::string text;
        GetCtrlVal(panel ? panel : PanelLive, control, text);
        return text;
    }
};

// The degree sign of the unit labels, in UTF-8.
inline std::string Deg(const std::string& unit) {
    return "\xC2\xB0" + unit;
}
