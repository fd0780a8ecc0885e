// The brand file: which lines count, the version stop, the right-pane
// template, the title and the buy button, long lines and CRLF line ends.
#include <cstring>
#include <functional>
#include <string>

#include "core/options.h"
#include "fetch/fetch.h"
#include "shell/reset_state.h"
#include "shell/settings.h"
#include "tests/branding/branding_fixture.h"

namespace {

struct Brand_case {
    const char* name;
    std::string file;
    std::function<void()> before; // home location, version applied earlier
    std::function<void()> check;
};

std::string S(const char* text) {
    return text;
}

TEST_F(BrandingTest, EachLineOfTheBrandFileCountsByItsRule) {
    const std::string feed = Feed_host;
    const std::string long_junk(199, 'x');
    const std::vector<Brand_case> cases = {
        {"addresses need http://",
         "Global.url.FAQ=/faq.asp\nGlobal.include.topleftlogo=http://logo.example/l.html\n"
         "Global.url.base=ftp://x/\n",
         nullptr,
         [&] {
             EXPECT_EQ(S(BrandData.url_faq), feed + "/autoasp/korvale/PeluFAQ.asp");
             EXPECT_EQ(S(BrandData.include_topleftlogo), "http://logo.example/l.html");
             EXPECT_EQ(S(BrandData.url_base), feed + "/");
         }},
        {"includeus alone is ignored", "Global.url.base.includeus=0\n", nullptr,
         [] { EXPECT_EQ(BrandData.url_base_includeus, 1); }},
        {"includeus on a URL line counts", "Global.url.base.includeus=0 http://x.example/\n",
         nullptr, [] { EXPECT_EQ(BrandData.url_base_includeus, 0); }},
        {"the base address on any key's line",
         "Global.url.base=http://brand.example/\nGlobal.color.dialcolor=#0000FF\n", nullptr,
         [] {
             EXPECT_EQ(S(BrandData.url_base), "http://brand.example/");
             EXPECT_EQ(BrandData.color_dialcolor, 0x0000FF);
         }},
        {"a version applied before stops the parse at its line",
         "Global.font.textcolor=#112233\nFile.version=v7\nGlobal.color.bgroundcolor=#445566\n",
         [] { Copy_text(Last_brand_version, "v7"); },
         [] {
             EXPECT_EQ(BrandData.font_textcolor, 0x112233);
             EXPECT_EQ(BrandData.color_bgroundcolor, 0);
             EXPECT_EQ(Header_pages_loaded, 0);
         }},
        {"a new version is remembered and the header pages load",
         "File.version=v8\nGlobal.color.bgroundcolor=#445566\n",
         [] { Copy_text(Last_brand_version, "v7"); },
         [] {
             EXPECT_EQ(S(Last_brand_version), "v8");
             EXPECT_EQ(BrandData.color_bgroundcolor, 0x445566);
             EXPECT_EQ(Header_pages_loaded, 1);
         }},
        {"#File.version= is not a version line",
         "#File.version=v7\nGlobal.color.bgroundcolor=#445566\n",
         [] { Copy_text(Last_brand_version, "v7"); },
         [] {
             EXPECT_EQ(BrandData.color_bgroundcolor, 0x445566);
             EXPECT_EQ(S(BrandData.file_version), "");
         }},
        {"template with city and state",
         "Global.include.toprightpane=http://p.example/a/#S#/b/#C#.html?x=1\n",
         [] {
             Copy_text(City, "San Jose");
             Copy_text(State, "CA");
         },
         [] {
             EXPECT_EQ(S(BrandData.include_toprightpane),
                       "http://p.example/a/CA/b/San%20Jose.html?x=1");
         }},
        {"template with an international code",
         "Global.include.toprightpane=http://p.example/a/#S#/b/#C#.html\n",
         [] { Copy_text(International, "03772"); },
         [&] {
             EXPECT_EQ(S(BrandData.include_toprightpane),
                       feed + "/auto/korvale/global/stations/03772.html?PROMO=RIGHT");
         }},
        {"template with neither keeps the address until a feed names the place",
         "Global.include.toprightpane=http://p.example/a/#S#/b/#C#.html\n", nullptr,
         [&] {
             EXPECT_EQ(S(BrandData.include_toprightpane),
                       feed + "/auto/korvale/CA/San_Francisco.html?PROMO=RIGHT");
             Copy_text(City, "Duluth"); // a home given by zip alone, as its feed names it
             Copy_text(State, "MN");
             Update_right_pane_place();
             EXPECT_EQ(S(BrandData.include_toprightpane), "http://p.example/a/MN/b/Duluth.html");
         }},
        {"a plain right pane address", "Global.include.toprightpane=http://p.example/pane.html\n",
         nullptr,
         [] { EXPECT_EQ(S(BrandData.include_toprightpane), "http://p.example/pane.html"); }},
        {"title and About item", "File.application.title=  Sky Watch  \n", nullptr,
         [] {
             EXPECT_EQ(S(BrandData.application_title), "Sky Watch");
             std::string title, about;
             GetPanelAttribute(PanelMenu, PanelAttr::Title, title);
             EXPECT_EQ(title, "Sky Watch");
             GetMenuBarAttribute(GetPanelMenuBar(PanelMenu), MENU_ITEM_ABOUT, MenuAttr::ItemName,
                                 about);
             EXPECT_EQ(about, "About Sky Watch");
         }},
        {"buy text with only a line end shows the button, label unchanged",
         "Global.advertisement.buybuttontext=\n", nullptr,
         [] {
             EXPECT_EQ(Attr(PanelLive, LIVE_BUY, CtrlAttr::Visible), 1);
             EXPECT_EQ(Text_attr(PanelLive, LIVE_BUY, CtrlAttr::LabelText), "Shop");
         }},
        {"buy text becomes the trimmed label",
         "Global.advertisement.buybuttontext= Rain Gear \n"
         "Global.advertisement.buybuttonurl=http://shop.example/\n",
         nullptr,
         [] {
             EXPECT_EQ(S(BrandData.advertisement_buybuttontext), " Rain Gear \n");
             EXPECT_EQ(Attr(PanelLive, LIVE_BUY, CtrlAttr::Visible), 1);
             EXPECT_EQ(Text_attr(PanelLive, LIVE_BUY, CtrlAttr::LabelText), "Rain Gear");
             EXPECT_EQ(S(BrandData.advertisement_buybuttonurl), "http://shop.example/");
         }},
        {"no buy text hides the button", "Global.advertisement.buybuttontext=", nullptr,
         [] { EXPECT_EQ(Attr(PanelLive, LIVE_BUY, CtrlAttr::Visible), 0); }},
        {"a long line arrives in parts of 199 characters",
         long_junk + "Global.font.textcolor=#123456\nGlobal.url.FAQ=http://f.example/" +
             std::string(400, 'y') + "\n",
         nullptr,
         [] {
             EXPECT_EQ(BrandData.font_textcolor, 0x123456);
             EXPECT_EQ(std::strlen(BrandData.url_faq), 199u - std::strlen("Global.url.FAQ="));
             EXPECT_EQ(S(BrandData.url_faq).rfind("http://f.example/yyy", 0), 0u);
         }},
        {"CRLF line ends",
         "File.version=v9\r\nGlobal.url.FAQ=http://f.example/faq\r\n"
         "Global.color.thermometer=#ABCDEF\r\nFile.application.title=Crlf\r\n",
         nullptr,
         [] {
             EXPECT_EQ(S(BrandData.file_version), "v9");
             EXPECT_EQ(S(BrandData.url_faq), "http://f.example/faq");
             EXPECT_EQ(BrandData.color_thermometer, 0xABCDEF);
             EXPECT_EQ(S(BrandData.application_title), "Crlf");
         }},
        {"values that do not fit their key's form change nothing",
         "Global.color.dialneedle=123456\nx Global.color.dialneedle=#123456\n"
         "Global.url.base.includeus=no http://x/\n",
         nullptr,
         [] {
             EXPECT_EQ(BrandData.color_dialneedle, 0);
             EXPECT_EQ(BrandData.url_base_includeus, 1);
             EXPECT_EQ(Brand_colors_set, 0);
         }},
    };
    for (const Brand_case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_location_state();
        Reset_branding_state();
        SetCtrlAttribute(PanelLive, LIVE_BUY, CtrlAttr::Visible, 0);
        if (c.before) c.before();
        Apply_brand(c.file);
        c.check();
    }
}

TEST_F(BrandingTest, DefaultsHoldEveryAddressAndNoFileStillLoadsTheHeaderPages) {
    const std::string feed = Feed_host, maker = Maker_site;
    Process_branding_data(); // no brand.txt yet
    EXPECT_EQ(S(BrandData.include_topleftlogo), maker + "/Pelu/KorvaleWeather.html");
    EXPECT_EQ(S(BrandData.url_banner), maker + "/Pelu/banner.html");
    EXPECT_EQ(S(BrandData.advertisement_buybuttonurl), maker + "/inwestpa.html");
    EXPECT_EQ(S(BrandData.url_upgrade), feed + "/autoasp/downloads/upgrade.html");
    EXPECT_EQ(BrandData.color_dropdowncolor, 0x000080);
    EXPECT_EQ(BrandData.color_dropdowntext, 0xFFFFFF);
    EXPECT_EQ(Header_pages_loaded, 1);
}

TEST_F(BrandingTest, TheBrandCodeIsSentEncoded) {
    Copy_text(Sponsor_code, "korvale&x=1 #\n");
    EXPECT_EQ(Brand_request_url(),
              std::string(Feed_host) +
                  "/autoasp/korvale/brandprefs.php?brand=korvale%26x%3D1%20%23%0A");
    Sponsor_code[0] = '\0';
}

TEST_F(BrandingTest, TheBuyButtonOpensTheShopPageAndNothingElse) {
    static std::string opened;
    SetDocumentOpener([](const std::string& target) {
        opened = target;
        return true;
    });
    Apply_brand("Global.advertisement.buybuttonurl=http://shop.example/buy\n");
    CallCtrlCallback(PanelLive, LIVE_BUY, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(opened, "http://shop.example/buy");
    opened.clear();
    Apply_brand("Global.advertisement.buybuttonurl=/home/user/run.desktop http://x/\n");
    CallCtrlCallback(PanelLive, LIVE_BUY, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(opened, "") << "only web pages open";
}

} // namespace
