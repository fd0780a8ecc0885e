// The "Hourly" view drawn from a 48-hour fixture off screen, its keyboard
// read-out, and the tray's one-line outlook.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/units.h"
#include "feed/hourly.h"
#include "hourly/hourly.h"
#include "platform/ui/canvas.h"
#include "tests/shell/shell_fixture.h"

namespace {

constexpr time_t kStart = 1708714800; // the fixture's first hour: Friday 13:00 in Alabama
time_t g_now;
time_t Test_clock() {
    return g_now;
}

class HourlyViewTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_now = kStart + 2 * 3600 + 1800; // 15:30
        SetClock(Test_clock);
        Save_home_location();
        ASSERT_EQ(Start_program(), 0);
        Finish_start();
        const char* source = std::getenv("PELU_SOURCE_DIR");
        Write_file(Directory_data + "/hourly.txt", Read_file(std::string(source ? source : ".") +
                                                             "/tests/fixtures/feed/hourly-48.txt"));
        ASSERT_EQ(Process_hourly_data(), 1);
    }
    void TearDown() override {
        SetClock(nullptr);
        ShellTest::TearDown();
    }

    // The view's picture, and the columns of it where `color` shows (within
    // a small distance, for the smoothing of lines) between rows top and bottom.
    std::vector<int> pixels_;
    static constexpr int kWidth = 795, kHeight = 476;
    void Take_picture() {
        ASSERT_EQ(GetPanelDisplayPixels(PanelHourly, kWidth, kHeight, pixels_), UI_OK);
    }
    std::vector<int> Columns_of(int color, int top, int bottom) const {
        std::vector<int> columns;
        for (int x = 0; x < kWidth; ++x)
            for (int y = top; y < bottom; ++y) {
                const int p = pixels_[static_cast<size_t>(y) * kWidth + x];
                int distance = 0;
                for (int shift : {0, 8, 16})
                    distance += std::abs((p >> shift & 255) - (color >> shift & 255));
                if (distance < 30) {
                    columns.push_back(x);
                    break;
                }
            }
        return columns;
    }
    static std::string Readout() {
        std::string text;
        GetCtrlVal(PanelHourly, HOURLY_READOUT, text);
        return text;
    }
};

TEST_F(HourlyViewTest, TheViewIsBuiltWhenFirstShownAndDraws48Hours) {
    EXPECT_EQ(PanelHourly, 0); // nothing of it at start
    CallMenuItem(MenuHandle, 21);
    ASSERT_GT(PanelHourly, 0);
    EXPECT_EQ(Menu, 21);
    int visible = 0;
    GetPanelAttribute(PanelHourly, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 1);
    GetPanelAttribute(PanelLive, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 0);
    Take_picture();

    // The chart sits at (10, 34); its hours run from x 48 to 729 of it, the
    // temperature band from 32 down to 196: the line goes from the middle of
    // the first hour to the middle of the last.
    const std::vector<int> temp = Columns_of(0xD0381E, 34 + 30, 34 + 200);
    ASSERT_FALSE(temp.empty());
    const float step = (729.0f - 48) / 48;
    EXPECT_NEAR(temp.front(), 10 + 48 + step / 2, 3);
    EXPECT_NEAR(temp.back(), 10 + 729 - step / 2, 3);
    // The present moment, 15:30, two and a half hours in.
    const std::vector<int> now = Columns_of(0x1B8A3A, 34 + 40, 34 + 200);
    ASSERT_FALSE(now.empty());
    EXPECT_NEAR(now.front(), 10 + 48 + 2.5 * step, 2);
    EXPECT_LT(now.back() - now.front(), 30); // one line (and its "Now")

    EXPECT_EQ(Readout(), "Fri 3 PM: 67 °F, feels like 67 °F; Partly Cloudy; precipitation 0 %, "
                         "0.00 in; wind 10 mph from the SW; dew point 53 °F, humidity 40 %");
    std::string credit;
    GetCtrlVal(PanelHourly, HOURLY_CREDIT, credit);
    EXPECT_EQ(credit, "Source: National Weather Service");
}

TEST_F(HourlyViewTest, TheArrowKeysReadOutOneHourToAScreenReader) {
    CallMenuItem(MenuHandle, 21);
    ASSERT_GT(PanelHourly, 0);
    CallCtrlCallback(PanelHourly, HOURLY_CHART, EVENT_KEYPRESS, CANVAS_KEY_RIGHT, 0);
    EXPECT_EQ(Readout().rfind("Fri 4 PM: ", 0), 0u) << Readout();
    CallCtrlCallback(PanelHourly, HOURLY_CHART, EVENT_KEYPRESS, CANVAS_KEY_END, 0);
    EXPECT_EQ(Readout().rfind("Sun 12 PM: ", 0), 0u) << Readout();
    std::string spoken;
    CanvasGetDescription(PanelHourly, HOURLY_CHART, spoken);
    EXPECT_EQ(spoken, Readout());
    GetCtrlAttribute(PanelHourly, HOURLY_CHART, CtrlAttr::AccessibleName, spoken);
    EXPECT_NE(spoken.find("temperature and feels-like lines"), std::string::npos);
    // The mouse over the ninth hour (21:00) reads it out, in the user's units.
    Conversions[4] = 1;
    Time_format = 1;
    const float step = (729.0f - 48) / 48;
    CallCtrlCallback(PanelHourly, HOURLY_CHART, EVENT_MOUSE_MOVE, static_cast<int>(48 + 8.5 * step),
                     100);
    EXPECT_EQ(Readout().rfind("Fri 21:00: ", 0), 0u) << Readout();
    EXPECT_NE(Readout().find("Rain; precipitation 60 %"), std::string::npos) << Readout();
}

TEST_F(HourlyViewTest, TheTrayTellsTheNextHoursInOneLine) {
    struct Case {
        int hours_in;
        const char* text;
    } cases[] = {
        {2, "Rain from 9 PM, 90 %"},
        {9, "Rain until 3 AM, 90 %"},
        {20, "No precipitation expected in the next 12 hours"},
        {47, "No precipitation expected in the next hour"},
        {48, ""}, // every hour has passed
    };
    for (const Case& c : cases) {
        char text[120];
        Hourly_outlook_text(kStart + c.hours_in * 3600 + 60, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.hours_in;
    }
    Time_format = 1;
    char text[120];
    Hourly_outlook_text(kStart, text, sizeof text);
    EXPECT_STREQ(text, "Rain from 21:00, 90 %");
}

} // namespace
