// The brand colours reach the panels and controls of their rows; before a
// brand file names a colour, the panels keep the look of the panel file.
#include "tests/branding/branding_fixture.h"

namespace {

// Eleven colour keys, each with its own value from 0x010101 to 0x0B0B0B, so a colour that lands on
// another key's control shows up as a wrong number. Give a new key a value not used here.
const char* kColorfulBrand = "Global.color.bgroundcolor=#010101\n"
                             "Global.color.fgroundcolor=#020202\n"
                             "Global.color.dialcolor=#030303\n"
                             "Global.color.dialbackground=#040404\n"
                             "Global.color.dropdowncolor=#050505\n"
                             "Global.color.dropdowntext=#060606\n"
                             "Global.font.textcolor=#070707\n"
                             "Global.color.dialneedle=#080808\n"
                             "Global.color.thermometer=#090909\n"
                             "Global.font.creditstextcolor=#0A0A0A\n"
                             "Global.font.titlecolor=#0B0B0B\n";

// One expectation: after the brand is applied, this attribute of this control holds this colour.
// The panel is a pointer to the global handle, so the handle is read when the row is checked.
struct Reaches {
    int* panel;
    int control;
    CtrlAttr attr;
    int color;
};

// SetUp has loaded the panels before the brand is applied, and nothing reloads them here, so the
// parse itself has to recolour panels that are already open.
TEST_F(BrandingTest, EveryBrandColourReachesTheControlsOfItsRow) {
    Apply_brand(kColorfulBrand);
    for (auto [handle, number] : Views()) {
        int back = -1;
        GetPanelAttribute(*handle, PanelAttr::BackColor, back);
        EXPECT_EQ(back, 0x010101) << "panel " << number;
    }
    // Views() leaves out the main window, which is the parent of those panels, so its background
    // is checked on its own.
    int menu_back = -1;
    GetPanelAttribute(PanelMenu, PanelAttr::BackColor, menu_back);
    EXPECT_EQ(menu_back, 0x010101);
    // One control can take several brand colours: the wind dial has 0x030303 on its face, 0x040404
    // on its frame and 0x080808 on its needle. The same attribute can also come from different
    // keys: FrameColor is 0x020202 on pictures but 0x040404 on the dial.
    const Reaches rows[] = {
        {&PanelLive, LIVE_CONDITION_PICTURE, CtrlAttr::FrameColor, 0x020202},
        {&PanelLive, LIVE_DAY_PICTURE_3, CtrlAttr::FrameColor, 0x020202},
        {&PanelLive, LIVE_WIND_DIAL, CtrlAttr::DialColor, 0x030303},
        {&PanelLive, LIVE_HUMIDITY_METER, CtrlAttr::DialColor, 0x030303},
        {&PanelLive, LIVE_WIND_DIAL, CtrlAttr::FrameColor, 0x040404},
        {&PanelLive, LIVE_TEMP_GAUGE, CtrlAttr::BackColor, 0x040404},
        {&PanelLive, LIVE_STATION_LIST, CtrlAttr::TextBgColor, 0x050505},
        {&PanelLive, LIVE_FAVORITES, CtrlAttr::TextBgColor, 0x050505},
        {&PanelLive, LIVE_STATION_LIST, CtrlAttr::TextColor, 0x060606},
        {&PanelLive, LIVE_TEMPERATURE, CtrlAttr::TextColor, 0x070707},
        {&PanelLive, LIVE_DAY_TEXT_5, CtrlAttr::TextColor, 0x070707},
        {&PanelLive, LIVE_CONDITION, CtrlAttr::TextColor, 0x070707},
        {&PanelLive, LIVE_INTERNATIONAL, CtrlAttr::LabelColor, 0x070707},
        {&PanelMaps, MAPS_HEADING, CtrlAttr::TextColor, 0x070707},
        {&PanelStatus, STATUS_MESSAGE, CtrlAttr::TextColor, 0x070707},
        {&PanelAlarm, ALARM_HEADING, CtrlAttr::TextColor, 0x070707},
        {&PanelLive, LIVE_WIND_DIAL, CtrlAttr::NeedleColor, 0x080808},
        {&PanelLive, LIVE_HUMIDITY_METER, CtrlAttr::NeedleColor, 0x080808},
        {&PanelLive, LIVE_TEMP_GAUGE, CtrlAttr::FillColor, 0x090909},
        {&PanelLive, LIVE_CREDITS, CtrlAttr::TextColor, 0x0A0A0A},
        {&PanelLive, LIVE_LOCATION, CtrlAttr::TextColor, 0x0B0B0B},
        {&PanelLive, LIVE_FORECAST_HEADING, CtrlAttr::TextColor, 0x0B0B0B},
    };
    // Attr starts from -1, which is no row's colour, so a read that sets nothing fails the row.
    for (const Reaches& r : rows)
        EXPECT_EQ(Attr(*r.panel, r.control, r.attr), r.color)
            << "control " << r.control << " attribute " << static_cast<int>(r.attr);
}

TEST_F(BrandingTest, WithoutABrandColourThePanelsKeepTheirLook) {
    int before = -1, after = -1;
    GetPanelAttribute(PanelLive, PanelAttr::BackColor, before);
    // The file is parsed but names only a title, so the colour keys stay unset during a real
    // parse.
    Apply_brand("File.application.title=Plain\n");
    GetPanelAttribute(PanelLive, PanelAttr::BackColor, after);
    EXPECT_EQ(after, before);
    // Equality alone would also hold if the panel had been black before the parse, so black is
    // ruled out separately.
    EXPECT_NE(after, 0) << "the built-in black must never be shown";
}

} // namespace
