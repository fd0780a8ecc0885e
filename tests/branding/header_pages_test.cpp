// The header panes and the brand icon against the demo service on a free
// port: which page each pane loads and when, and the link buttons' picture.
#include "core/options.h"
#include "maps/maps.h"
#include "maps/web_views.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/webview_testing.h"
#include "shell/reset_state.h"
#include "shell/settings.h"
#include "tests/branding/branding_fixture.h"
#include "tests/common/demo_service.h"

namespace {

class HeaderPagesTest : public BrandingTest {
  protected:
    void SetUp() override {
        BrandingTest::SetUp();
        ASSERT_GT(service_.start(), 0);
        host_ = service_.host();
        Copy_text(Feed_host, host_);
        Copy_text(Maker_site, host_);
        Initialize_brand_links();
        for (auto [handle, number] : Panes())
            *handle = LoadPanel(PanelMenu, kPanelFile, number);
        Setup_frame_web_views();
    }
    void TearDown() override {
        for (auto [handle, number] : Panes())
            *handle = DiscardPanel(*handle);
        ProcessSystemEvents(); // the discarded views' deferred deletes
        service_.stop();
        Default_program_options();
        BrandingTest::TearDown();
    }
    static std::vector<std::pair<int*, int>> Panes() {
        return {{&PanelBanner, PNL_BANNER},
                {&PanelLogo, PNL_LOGO},
                {&PanelRlogo, PNL_RLOGO},
                {&PanelBrandicon, PNL_BRANDICON}};
    }
    static std::string Url(int panel, int view) {
        WebViewInfo info;
        GetWebViewInfo(panel, view, info);
        return info.url;
    }
    static bool Loaded(int panel, int view) {
        WebViewInfo info;
        GetWebViewInfo(panel, view, info);
        return !info.loading && info.content != "none";
    }
    // The end-of-load event comes in the same call that ends the load.
    static void Wait_loaded(int panel, int view) {
        Wait_for([=] { return Loaded(panel, view); }, 20s);
    }
    static int Button_bitmap_width(int panel, int control) {
        int bitmap = 0, width = 0, height = 0;
        GetCtrlBitmap(panel, control, bitmap);
        if (bitmap) GetBitmapSize(bitmap, width, height), DiscardBitmap(bitmap);
        return width;
    }

    Demo_service service_;
    std::string host_;
};

TEST_F(HeaderPagesTest, EveryBrandParseLoadsTheHeaderPagesAndTheTimerOnlyWhileShown) {
    // The brand names only the left logo, so the banner and the right logo must come from the
    // defaults. The x=1 in the query tells this load from the later one with x=2.
    Apply_brand("Global.include.topleftlogo=" + host_ + "/Pelu/KorvaleWeather.html?x=1\n");
    EXPECT_EQ(Url(PanelBanner, BannerHandle), host_ + "/Pelu/banner.html");
    EXPECT_EQ(Url(PanelLogo, LogoHandle), host_ + "/Pelu/KorvaleWeather.html?x=1");
    EXPECT_EQ(Url(PanelRlogo, RlogoHandle),
              host_ + "/auto/korvale/CA/San_Francisco.html?PROMO=RIGHT");
    Wait_loaded(PanelBanner, BannerHandle);
    WebViewInfo banner;
    GetWebViewInfo(PanelBanner, BannerHandle, banner);
    EXPECT_EQ(banner.content, "page");

    // The ten-minute refresh leaves the panes alone while the window is hidden.
    Copy_text(BrandData.include_topleftlogo, host_ + "/Pelu/KorvaleWeather.html?x=2");
    // The new address was written straight into BrandData, since a parse would load the pages by
    // itself. Only the left logo's address differs, so that pane shows whether a refresh went
    // through.
    HidePanel(PanelMenu);
    Update_logo();
    Update_banner();
    EXPECT_EQ(Url(PanelLogo, LogoHandle), host_ + "/Pelu/KorvaleWeather.html?x=1");
    DisplayPanel(PanelMenu);
    Update_logo();
    EXPECT_EQ(Url(PanelLogo, LogoHandle), host_ + "/Pelu/KorvaleWeather.html?x=2");
}

TEST_F(HeaderPagesTest, TheBrandIconBecomesTheLinkButtonsPictureAndIsKept) {
    // Starts without a picture, so a width above 0 later must come from the brand icon.
    EXPECT_EQ(Button_bitmap_width(PanelLive, LIVE_INTERNATIONAL), 0);
    Apply_brand("Global.ico.linkicon=" + host_ + "/Pelu/images/linkicon.gif\n");
    Wait_loaded(PanelBrandicon, BrandiconHandle);
    EXPECT_GT(Button_bitmap_width(PanelLive, LIVE_INTERNATIONAL), 0);
    EXPECT_EQ(Button_bitmap_width(PanelLive, LIVE_FIND), 0) << "not a web link";
    EXPECT_TRUE(FileExists(Brandicon_file()));

    // A new run shows the kept picture before any download.
    SetCtrlBitmap(PanelLive, LIVE_INTERNATIONAL, 0);
    Load_brandicon_data();
    EXPECT_GT(Button_bitmap_width(PanelLive, LIVE_INTERNATIONAL), 0);

    // A brand icon that cannot be loaded leaves the buttons' picture alone.
    SetCtrlBitmap(PanelLive, LIVE_INTERNATIONAL, 0);
    // The button was cleared just before, and the icon kept from the first download still exists;
    // a failed load must neither draw something of its own nor bring the kept one back.
    Apply_brand("Global.ico.linkicon=" + host_ + "/no/such/icon.gif\n");
    Wait_loaded(PanelBrandicon, BrandiconHandle);
    EXPECT_EQ(Button_bitmap_width(PanelLive, LIVE_INTERNATIONAL), 0);
}

} // namespace

namespace {

// Each pane reports into its own slot; the status strip's meter sums them.
TEST_F(BrandingTest, TheFramePanesReportIntoTheirProgressSlots) {
    // Clears the slots first, because the meter adds up the progress and the maximum of the slots,
    // and leftovers would shift the fractions below.
    Reset_maps_state();
    // Starts from -1, so a meter that cannot be read is not taken for an empty one.
    auto overall = [] {
        double value = -1;
        GetCtrlVal(PanelStatus, STATUS_OVERALL_PROGRESS, value);
        return value;
    };
    BannerChange(PanelBanner, 0, 100, 400);
    EXPECT_EQ(Progress[6], 100);
    EXPECT_EQ(Progress_max[6], 400);
    EXPECT_DOUBLE_EQ(overall(), 0.25);
    // The meter divides sums and does not average the panes: (100 + 300) / (400 + 400) = 0.5.
    LogoChange(PanelLogo, 0, 300, 400);
    EXPECT_DOUBLE_EQ(overall(), 0.5);
    RlogoChange(PanelRlogo, 0, 50, 50);
    BrandiconChange(PanelBrandicon, 0, 10, 10);
    EXPECT_EQ(Progress[8], 50);
    EXPECT_EQ(Progress[2], 10);
    // The end of a load clears its progress and keeps its maximum.
    for (auto change : {BannerChange, LogoChange, RlogoChange, BrandiconChange})
        change(0, 0, 0, 0);
    EXPECT_EQ(Progress[6], 0);
    EXPECT_EQ(Progress_max[6], 400);
    EXPECT_DOUBLE_EQ(overall(), 0.0);
    Reset_maps_state();
}

} // namespace
