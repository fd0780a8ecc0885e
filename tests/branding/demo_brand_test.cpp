// The demo service's brands are readable, its version file names a newer
// version than this build, its header pages show pictures; pelu-inspect's
// brand and upgrade subcommands print what the program makes of a file.
#include <cmath>
#include <string>

#include "pelu_version.h"
#include "shell/reset_state.h"
#include "tests/branding/branding_fixture.h"
#include "tests/common/run_command.h"
#include "tools/feedserver/brand_pages.h"

namespace {

// Relative luminance and contrast ratio of two 0xRRGGBB colours.
double Luminance(int rgb) {
    // Adds up the weighted red, green and blue shares. The weights sum to 1, so black gives 0 and
    // white gives 1.
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        // The shift is 16, 8 and then 0, which picks red, green and blue in the order of the
        // weights. For 0xE8EFF7 the first step gives 0xE8, or 232 / 255 = 0.91.
        const double c = ((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
        // Undoes the sRGB gamma so that the weights apply to linear light; very dark channels use
        // the straight part of the curve.
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}
// The larger luminance goes on top, so the order of the arguments does not matter. Equal colours
// give 1, and black on white gives 1.05 / 0.05 = 21. The 0.05 also keeps black from causing a
// division by zero.
double Contrast(int a, int b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(BrandingTest, EveryDemoBrandIsReadable) {
    // The last code stands for a brand the service does not know; the file it gets must pass the
    // same checks.
    for (const char* code : {"korvale", "evergreen", "sunrise", "no-such-brand"}) {
        SCOPED_TRACE(code);
        // Clears the previous brand, so a colour missing from this file cannot be covered by one
        // left over from the last round.
        Reset_branding_state();
        Apply_brand(feedserver::brand_file(code, "127.0.0.1:1"));
        const BrandRecord& b = BrandData;
        EXPECT_GE(Contrast(b.font_textcolor, b.color_bgroundcolor), 7.0);
        EXPECT_GE(Contrast(b.font_titlecolor, b.color_bgroundcolor), 4.5);
        EXPECT_GE(Contrast(b.font_creditstextcolor, b.color_bgroundcolor), 4.5);
        EXPECT_GE(Contrast(b.color_dropdowntext, b.color_dropdowncolor), 7.0);
        EXPECT_GE(Contrast(b.color_dialneedle, b.color_dialcolor), 3.0);
        // The pairs follow what is drawn on what: the thermometer fill lies on the gauge's back,
        // which takes the dial background colour, while the needle lies on the dial colour.
        EXPECT_GE(Contrast(b.color_thermometer, b.color_dialbackground), 2.0);
        EXPECT_EQ(Attr(PanelLive, LIVE_BUY, CtrlAttr::Visible), 1);
        // A '#' left in the address would mean that a placeholder such as #S# or #C# was not
        // filled in.
        EXPECT_EQ(std::string(BrandData.include_toprightpane).find('#'), std::string::npos);
    }
}

TEST(DemoBrandService, VersionFileAndHeaderPages) {
    feedserver::ServiceSettings settings;
    const std::string version = feedserver::version_file(settings, "h:1");
    EXPECT_GT(std::stod(version.substr(version.find(',') + 1)), PELU_VERSION_NUMBER) << version;
    settings.latest_version = "0.9";
    EXPECT_EQ(feedserver::version_file(settings, "h:1"),
              "Pelu,0.9,http://h:1/Pelu/download.html\n");
    for (const char* page : {"/Pelu/banner.html", "/Pelu/KorvaleWeather.html"}) {
        auto answer = feedserver::brand_answer(page, {}, "h:1", settings);
        ASSERT_TRUE(answer) << page;
        const size_t src = answer->body.find("<img src=\"http://h:1/");
        ASSERT_NE(src, std::string::npos) << answer->body;
        // Cuts the path out of the picture's address, from "/Pelu/" up to the closing quote,
        // because brand_answer takes a path without scheme and host. The picture the page names is
        // then requested the same way.
        const size_t start = answer->body.find("/Pelu/", src);
        const std::string image = answer->body.substr(start, answer->body.find('"', start) - start);
        auto gif = feedserver::brand_answer(image, {}, "h:1", settings);
        ASSERT_TRUE(gif) << image;
        EXPECT_EQ(gif->content_type, "image/gif");
        // rfind with position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(gif->body.rfind("GIF89a", 0), 0u);
    }
    // This path must get an empty answer, although it begins like the right logo's default page.
    EXPECT_FALSE(feedserver::brand_answer("/auto/korvale/85048", {}, "h:1", settings));
}

#ifdef PELU_INSPECT_PATH
// Returns what the tool prints, with its error output dropped so that whole outputs can be
// compared. The arguments go into a command line as they are, so the caller quotes values with
// spaces.
std::string Inspect(const std::string& args) {
    return Run_command(std::string(PELU_INSPECT_PATH) + " " + args + " 2>/dev/null").output;
}

TEST_F(BrandingTest, InspectPrintsTheBrandRecordAndTheVersion) {
    const std::string brand = home() + "/brand.txt";
    Write_file(brand, "File.version=v2\nGlobal.include.toprightpane=http://p/#S#/#C#/#x#.html\n"
                      "Global.color.bgroundcolor=#E8EFF7\n"
                      "Global.advertisement.buybuttontext= Shop Here\n");
    // Both spaces in the city survive as %20%20, and the address ends at the unknown #x#, which
    // takes ".html" with it. The colour prints in decimal: 0xE8EFF7 is 15265783. The button label
    // loses its leading space, and the title falls back to Pelu.
    std::string out = Inspect("brand " + brand + " --city 'New  York' --state NY");
    for (const char* part :
         {"\"include_toprightpane\": \"http://p/NY/New%20%20York/\"",
          "\"color_bgroundcolor\": 15265783", "\"Last_brand_version\": \"v2\"",
          "\"header_pages_loaded\": true", "\"buy_button_visible\": true",
          "\"buy_button_label\": \"Shop Here\"", "\"application_title\": \"Pelu\""})
        EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
    // The file's own version is v2, so naming v2 as the last one seen means nothing is new and the
    // header pages are not loaded.
    out = Inspect("brand " + brand + " --last-version v2");
    EXPECT_NE(out.find("\"header_pages_loaded\": false"), std::string::npos) << out;
    // A missing file still loads the header pages, but without a button text the buy button stays
    // hidden.
    out = Inspect("brand " + home() + "/missing.txt");
    EXPECT_NE(out.find("\"header_pages_loaded\": true"), std::string::npos) << out;
    EXPECT_NE(out.find("\"buy_button_visible\": false"), std::string::npos) << out;

    const std::string upgrade = home() + "/upgrade.txt";
    Write_file(upgrade, "Pelu,2.5,http://dl.example/up.html\n");
    EXPECT_EQ(Inspect("upgrade " + upgrade),
              "{\"Latest\": 2.5, \"Latest_url\": \"http://dl.example/up.html\"}\n");
    // An empty file gives version 0 and no address, not an error.
    Write_file(upgrade, "");
    EXPECT_EQ(Inspect("upgrade " + upgrade), "{\"Latest\": 0, \"Latest_url\": \"\"}\n");
}
#endif

} // namespace
