// GUI smoke test: the real program on the X display of the test run (xvfb-run
// in the README's test command), against the demo data service on a free
// port. The live view must show the demo brand's colours, the condition
// picture and all five forecast days. A screenshot of the main window is
// left in the build folder (gui-live-brand.bmp, and gui-about.bmp of the
// About panel) for people to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "about/about.h"
#include "branding/branding.h"
#include "core/panels.h"
#include "feed/stations.h"
#include "fetch/fetch.h"
#include "platform/os/threads.h"
#include "platform/ui/bitmap.h"
#include "shell/reset_state.h"
#include "tests/branding/gui_fixture.h"

namespace {

class LiveGuiTest : public DemoGuiTest {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X display (the README's test command gives one)";
        DemoGuiTest::SetUp();
    }
    static int Attr(int control, CtrlAttr attr) {
        int value = -1;
        GetCtrlAttribute(PanelLive, control, attr, value);
        return value;
    }
};

// The colour of one pixel of a BMP file that Qt wrote (24 or 32 bits, rows
// bottom up unless the height is negative).
int Bmp_pixel(const std::string& bmp, int x, int y) {
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bmp[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(bmp[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(bmp[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(bmp[at + 3])) << 24;
    };
    const uint32_t offset = u32(10);
    const int width = static_cast<int>(u32(18));
    const int height = static_cast<int>(u32(22));
    const int bytes = (static_cast<unsigned char>(bmp[28]) | bmp[29] << 8) / 8;
    const size_t stride = (static_cast<size_t>(width) * bytes + 3) / 4 * 4;
    const int row = height > 0 ? height - 1 - y : y;
    const size_t at = offset + row * stride + static_cast<size_t>(x) * bytes;
    return static_cast<unsigned char>(bmp[at + 2]) << 16 |
           static_cast<unsigned char>(bmp[at + 1]) << 8 | static_cast<unsigned char>(bmp[at]);
}

TEST_F(LiveGuiTest, TheLiveViewShowsTheDemoBrandTheConditionAndTheForecast) {
    Start_and_settle();
    ASSERT_FALSE(HasFatalFailure());

    int back = 0;
    GetPanelAttribute(PanelLive, PanelAttr::BackColor, back);
    EXPECT_EQ(back, 0xE8EFF7) << "the demo brand's background";
    EXPECT_EQ(Attr(LIVE_CONDITION_PICTURE, CtrlAttr::Visible), 1);
    std::string picture;
    GetCtrlAttribute(PanelLive, LIVE_CONDITION_PICTURE, CtrlAttr::ImageFile, picture);
    EXPECT_NE(picture.find("/icons/"), std::string::npos) << picture;
    for (int day :
         {LIVE_DAY_NAME_1, LIVE_DAY_NAME_2, LIVE_DAY_NAME_3, LIVE_DAY_NAME_4, LIVE_DAY_NAME_5}) {
        std::string name;
        GetCtrlVal(PanelLive, day, name);
        EXPECT_EQ(Attr(day, CtrlAttr::Visible), 1) << day;
        EXPECT_NE(name, "---");
        EXPECT_FALSE(name.empty());
    }
    EXPECT_EQ(Attr(LIVE_BUY, CtrlAttr::Visible), 1);

    // On screen: the condition picture is drawn, not the background.
    int bitmap = 0;
    ASSERT_EQ(GetPanelDisplayBitmap(PanelLive, bitmap), 0);
    const std::string live = data_folder() + "/live.bmp";
    ASSERT_EQ(SaveBitmapToFile(live, bitmap), 0);
    DiscardBitmap(bitmap);
    const std::string bmp = Read_file(live);
    const int left = Attr(LIVE_CONDITION_PICTURE, CtrlAttr::Left);
    const int top = Attr(LIVE_CONDITION_PICTURE, CtrlAttr::Top);
    EXPECT_NE(Bmp_pixel(bmp, left + 24, top + 24), 0xE8EFF7);
    const int day_left = Attr(LIVE_DAY_PICTURE_3, CtrlAttr::Left);
    const int day_top = Attr(LIVE_DAY_PICTURE_3, CtrlAttr::Top);
    EXPECT_NE(Bmp_pixel(bmp, day_left + 20, day_top + 20), 0xE8EFF7);

    // The daily version check comes with the second connected tick: the
    // demo names a newer version, which the status strip announces.
    ASSERT_TRUE(Wait_for([] { return Latest > 0; }, 20s)) << "no version file";
    int notice = 0;
    GetCtrlAttribute(PanelStatus, STATUS_NEW_VERSION, CtrlAttr::Visible, notice);
    EXPECT_EQ(notice, 1);

    // Help > About shows the version, the notice and the upgrade button.
    Paint_count about;
    CallMenuItem(GetPanelMenuBar(PanelMenu), MENU_ITEM_ABOUT);
    ASSERT_GT(PanelAbout, 0);
    int dimmed = 1;
    GetCtrlAttribute(PanelAbout, ABOUT_UPGRADE, CtrlAttr::Dimmed, dimmed);
    EXPECT_EQ(dimmed, 0);
    Wait_for_drawing(about);
    if (GetPanelDisplayBitmap(PanelAbout, bitmap) == 0) {
        SaveBitmapToFile(PELU_ABOUT_SCREENSHOT_PATH, bitmap);
        DiscardBitmap(bitmap);
    }

    if (GetPanelDisplayBitmap(PanelMenu, bitmap) == 0) {
        SaveBitmapToFile(PELU_SCREENSHOT_PATH, bitmap);
        DiscardBitmap(bitmap);
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The shared test set-up chooses the off-screen platform; this test wants
    // the real X display when there is one.
    if (std::getenv("DISPLAY")) unsetenv("QT_QPA_PLATFORM");
    return RUN_ALL_TESTS();
}
