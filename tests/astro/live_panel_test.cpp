// The six sun and moon values on the live panel follow the live station.
#include <gtest/gtest.h>

#include "astro/astro.h"
#include "astro/sun_moon_display.h"
#include "core/panels.h"
#include "core/units.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "platform/os/system.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/startup.h"
#include "tests/common/test_env.h"

namespace {

time_t Noon_of_27_july_2011() {
    return 1311768000;
}

class SunMoonPanelTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        Register_all_callbacks();
        PanelLive = LoadPanel(0, "menu.uir", PNL_LIVE);
        ASSERT_GT(PanelLive, 0);
        SetClock(Noon_of_27_july_2011);
        Time_format = 0;
    }
    void TearDown() override {
        No_rows = 0;
        Live_station_no = 0;
        PeluTest::TearDown();
    }
    static std::string Text(int control) {
        std::string s;
        GetCtrlVal(PanelLive, control, s);
        return s;
    }
    static void Set_station(int index, float lat, float lon, float tz) {
        MesoData[index].Lat = lat;
        MesoData[index].Lon = lon;
        MesoData[index].TZOffset = tz;
    }
};

TEST_F(SunMoonPanelTest, TheLiveStationsTimesFillTheSixControls) {
    Set_station(1, 48.2f, 16.37f, 23);  // Vienna
    Set_station(2, 42.36f, -71.06f, 4); // Boston, summer time
    No_rows = 2;
    Live_station_no = 2;
    Calc_sun_moon(7, 27, 2011);
    EXPECT_EQ(Text(LIVE_SUNRISE), "5:31 AM");
    EXPECT_EQ(Text(LIVE_SUNSET), "8:09 PM");
    EXPECT_EQ(Text(LIVE_MOONRISE), "2:09 AM");
    EXPECT_EQ(Text(LIVE_MOONSET), "5:45 PM");
    int age = 0;
    GetCtrlVal(PanelLive, LIVE_MOON_AGE, age);
    EXPECT_EQ(age, 27);
    EXPECT_EQ(Text(LIVE_ILLUMINATION), "12%");

    Live_station_no = 1; // the times follow the station shown
    Calc_sun_moon(7, 27, 2011);
    EXPECT_NE(Text(LIVE_SUNRISE), "5:31 AM");
}

TEST_F(SunMoonPanelTest, ARecordBeyondTheStationsIsNeverUsed) {
    Set_station(3, 42.36f, -71.06f, 4);
    No_rows = 2;
    Live_station_no = 3; // left over from a longer feed
    Calc_sun_moon(7, 27, 2011);
    EXPECT_FALSE(Text(LIVE_SUNRISE).empty()); // the home place's times instead
    No_rows = 0;
}

} // namespace
