// The tray temperature icon: its colours by temperature, its text, the ICO
// file's fixed layout, and the alternation with the alert icon.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "core/folders.h"
#include "core/panels.h"
#include "core/units.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "location/location.h"
#include "platform/ui/tray.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/reset_state.h"
#include "shell/startup.h"
#include "shell/tray_image.h"
#include "tests/common/test_env.h"

namespace {

int Ignore_tray(int, int, int) {
    return 0;
}

int Le16(const std::string& b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
int Le32(const std::string& b, size_t at) {
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

// The pixels of a 32 x 32, 16-colour ICO file: 0xRRGGBB, or -1 where the
// mask makes them transparent.
struct Decoded {
    int pixels[32][32];
    std::map<int, int> counts; // colour -> pixels
};
Decoded Decode(const std::string& ico) {
    Decoded d{};
    const size_t palette = 22 + 40, image = palette + 64, mask = image + 512;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int row = 31 - y; // bottom row first
            const unsigned char byte = ico[image + row * 16 + x / 2];
            const int index = x % 2 ? byte & 15 : byte >> 4;
            const bool clear = ico[mask + row * 4 + x / 8] & (0x80 >> (x % 8));
            const int color = Le32(ico, palette + 4 * index) & 0xFFFFFF;
            d.pixels[y][x] = clear ? -1 : color;
            ++d.counts[d.pixels[y][x]];
        }
    return d;
}

class TrayIconTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        Register_all_callbacks();
        Make_data_folders();
        Reset_tray_image_state();
        Reset_advisory_state();
        Reset_alarm_state();
        Reset_units_state();
        PanelIconselect = LoadPanel(0, kPanelFile, PNL_ICONSELECT);
        PanelIcon = LoadPanel(PanelIconselect, kPanelFile, PNL_ICON);
        ASSERT_GT(PanelIcon, 0);
        InstallSysTrayIcon("", "", Ignore_tray, TrayIconHandle2);
        Start_tray_icon_image();
        No_rows = 1;
        Live_station_no = 1;
        MesoData[1] = StationRecord{};
        std::snprintf(MesoData[1].TimeText, sizeof MesoData[1].TimeText, "3:05 PM");
    }
    void TearDown() override {
        Reset_tray_image_state();
        Reset_advisory_state();
        Reset_alarm_state();
        Reset_units_state();
        No_rows = Live_station_no = 0;
        PeluTest::TearDown();
    }
    static void Live_temperature(float f, float shown) {
        MesoData[1].TempF = f;
        MesoData[1].TempDisp = shown;
    }
    static std::string Tray(TrayAttr attr) {
        std::string value;
        GetTrayIconAttr(TrayIconHandle2, attr, value);
        return value;
    }
    static std::string Icon_text() {
        std::string text;
        GetCtrlVal(PanelIcon, ICON_TEMPERATURE, text);
        return text;
    }
};

struct Band_case {
    float f, shown;
    const char* text;
    int background, ink; // background -1: transparent
};

TEST_F(TrayIconTest, BandsAndTexts) {
    const Band_case cases[] = {
        {72, 72, "72", 0xFFFF00, 0x000000},
        {65, 65, "65", 0x00FF00, 0x000000},
        {5, 5, "05", 0xFF00FF, 0x000000},
        {-25, -25, "-25", 0x800080, 0xC0C0C0},
        {0, 0, "00", -1, 0x000000},            // white becomes transparent
        {72, 22.2f, "22", 0xFFFF00, 0x000000}, // Celsius shown, Fahrenheit bands
        {101, 101, "101", 0x800000, 0xC0C0C0},
        {58, kMissingValue, "--", 0x008000, 0xC0C0C0},
    };
    for (const Band_case& c : cases) {
        SCOPED_TRACE(c.text);
        Live_temperature(c.f, c.shown);
        Update_tray();
        Update_tray(); // no alert: the temperature every tick
        EXPECT_EQ(Icon_text(), c.text);
        const Temp_band band = Get_temp_band(c.f);
        EXPECT_EQ(band.background, c.background < 0 ? 0xFFFFFF : c.background);
        EXPECT_EQ(band.text, c.ink);
        const std::string ico = Read_file(Tray_icon_path());
        ASSERT_EQ(ico.size(), 766u);
        const Decoded d = Decode(ico);
        // The band fills the corners; the digits take a fair share in ink.
        EXPECT_EQ(d.pixels[0][0], c.background);
        EXPECT_EQ(d.pixels[31][31], c.background);
        EXPECT_GT(d.counts.count(c.ink) ? d.counts.at(c.ink) : 0, 30);
        EXPECT_EQ(Tray(TrayAttr::Image), Tray_icon_path());
    }
}

TEST_F(TrayIconTest, TheFileLayoutIsFixed) {
    Live_temperature(72, 72);
    Update_tray();
    const std::string ico = Read_file(Tray_icon_path());
    ASSERT_EQ(ico.size(), 766u);
    const unsigned char head[] = {0,    0,  1,  0, 1,  0,                    // icon, one image
                                  32,   32, 16, 0, 0,  0, 0, 0,              // 32 x 32, 16 colours
                                  0xE8, 2,  0,  0, 22, 0, 0, 0,              // 744 bytes at 22
                                  40,   0,  0,  0, 32, 0, 0, 0, 64, 0, 0, 0, // 32 wide, 2 x 32
                                  1,    0,  4,  0, 0,  0, 0, 0,              // 1 plane, 4 bits
                                  0,    2,  0,  0};                          // 512 image bytes
    EXPECT_EQ(ico.substr(0, sizeof head),
              std::string(reinterpret_cast<const char*>(head), sizeof head));
    EXPECT_EQ(ico.substr(46, 16), std::string(16, '\0'));
    const int palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                             0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Le32(ico, 62 + 4 * i), palette[i]) << i; // blue, green, red, 0
        EXPECT_EQ(ico[62 + 4 * i + 3], 0);
    }
    // An opaque icon has an empty mask.
    EXPECT_EQ(ico.substr(766 - 128), std::string(128, '\0'));
}

TEST_F(TrayIconTest, ThePendingAlertAlternatesWithTheTemperature) {
    Live_temperature(72, 72);
    std::snprintf(City, sizeof City, "Phoenix");
    std::snprintf(State, sizeof State, "AZ");
    std::snprintf(Cconds, sizeof Cconds, "Sunny");
    Warning_flag = 3;
    Tray_flag = 1;
    const std::string amber = std::string(Directory_name) + "/icons/alert_amber.ico";
    const std::string expected[] = {Tray_icon_path(), amber, Tray_icon_path(), amber};
    for (const std::string& image : expected) {
        Update_tray();
        EXPECT_EQ(Tray(TrayAttr::Image), image);
    }
    EXPECT_EQ(Tray(TrayAttr::Tooltip), "3:05 PM Phoenix, AZ...Sunny");
    Alarm_flag = 1; // an alarm shows red whatever the level
    Update_tray();
    Update_tray();
    EXPECT_NE(Tray(TrayAttr::Image).find("alert_red.ico"), std::string::npos);
    // Flashing without an advisory or alarm leaves the image as it was.
    Alarm_flag = 0;
    Warning_flag = 0;
    Update_tray();
    Update_tray();
    EXPECT_EQ(Tray(TrayAttr::Image), Tray_icon_path());
}

TEST_F(TrayIconTest, NoLiveStationShowsDashes) {
    Live_station_no = 0;
    Update_tray();
    EXPECT_EQ(Icon_text(), "--");
}

TEST_F(TrayIconTest, NearestPaletteColour) {
    const int table[] = {0xFFFFFF, 0x000000, 0x808080, 0xFF0000};
    EXPECT_EQ(Find_closest_color(0xFFFFFF, table, 4), 0);
    EXPECT_EQ(Find_closest_color(0xF0F0F0, table, 4), 0);
    EXPECT_EQ(Find_closest_color(0x202020, table, 4), 1);
    EXPECT_EQ(Find_closest_color(0xE01010, table, 4), 3);
    const int tie[] = {0x000000, 0x000000};
    EXPECT_EQ(Find_closest_color(0x101010, tie, 2), 0);
    EXPECT_EQ(Icon_type_description(0), "32x32, 16 Colors");
}

} // namespace

namespace {

// The box of the pixels in the text colour (dark ink on yellow, light grey on
// purple): left, top, right, bottom; all -1 when there are none.
struct Ink_box {
    int left = -1, top = -1, right = -1, bottom = -1;
};
Ink_box Find_ink(const std::vector<unsigned>& pixels, int size, bool dark_ink) {
    Ink_box box;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const unsigned p = pixels[static_cast<size_t>(y) * size + x];
            const int sum = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
            const bool ink = dark_ink ? sum < 200 : (p & 0xFF) > 150 && ((p >> 16) & 0xFF) > 150;
            if (!ink || (p >> 24) == 0) continue;
            if (box.left < 0 || x < box.left) box.left = x;
            if (x > box.right) box.right = x;
            if (box.top < 0) box.top = y;
            box.bottom = y;
        }
    return box;
}

} // namespace

// Each size a panel may ask for gets its own picture with the digits as
// large as it allows and none cut off: a 22-pixel slot does not get a
// shrunk 32-pixel picture.
TEST_F(TrayIconTest, TheTemperatureIsDrawnLargeAtEverySizeAPanelAsks) {
    struct Case {
        const char* text;
        int background, ink;
        bool dark_ink;
    } cases[] = {{"72", 0xFFFF00, 0x000000, true},
                 {"-25", 0x800080, 0xC0C0C0, false},
                 {"100", 0xFF0000, 0x000000, true}};
    for (const Case& c : cases)
        for (int size : kTrayTextSizes) {
            const std::vector<unsigned> pixels = DrawTrayText(c.text, c.background, c.ink, size);
            ASSERT_EQ(pixels.size(), static_cast<size_t>(size * size));
            const Ink_box ink = Find_ink(pixels, size, c.dark_ink);
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(size));
            ASSERT_GE(ink.left, 0);
            // Whole: the digits touch no edge.
            EXPECT_GT(ink.left, 0);
            EXPECT_GT(ink.top, 0);
            EXPECT_LT(ink.right, size - 1);
            EXPECT_LT(ink.bottom, size - 1);
            // Large: they fill most of the width or of the height.
            const int width = ink.right - ink.left + 1, height = ink.bottom - ink.top + 1;
            EXPECT_TRUE(width >= size * 3 / 4 || height >= size * 3 / 4) << width << "x" << height;
        }
    // 0 °F: white, which is transparent around the digits.
    const std::vector<unsigned> zero = DrawTrayText("00", 0xFFFFFF, 0x000000, 24);
    EXPECT_EQ(zero[0] >> 24, 0u);
}
