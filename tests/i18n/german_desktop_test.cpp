// Pelu on a German desktop: LANGUAGE=de chooses the shipped German catalogue
// and LC_ALL=de_DE.UTF-8 the German forms of numbers and times, as a German
// session sets them before the program starts. The panels show the
// catalogue's translations (read here from the built catalogue itself), a
// feed's condition in German, numbers with the comma and times on the
// 24-hour clock, while the CSV file keeps the decimal point.
#include <gmock/gmock.h>

#include <QTranslator>

#include <string>

#include "platform/os/translate.h"
#include "tests/live/live_fixture.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// Before Qt reads the environment, which the first test's set-up starts.
const bool kGermanDesktop = [] {
    setenv("LANGUAGE", "de", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    return true;
}();

class GermanDesktopTest : public LiveTest {
  protected:
    void SetUp() override {
        (void)kGermanDesktop;
        LiveTest::SetUp();
        const std::string folder = support_folder() + "/translations";
        Load_translations(folder, "");
        ASSERT_EQ(Program_language(), "de") << "the desktop's LANGUAGE=de chooses German";
        ASSERT_TRUE(catalogue_.load("pelu_de", QString::fromStdString(folder)));
        // The live panel again, now that its texts have their catalogue.
        DiscardPanel(PanelLive);
        PanelLive = LoadPanel(0, "menu.uir", PNL_LIVE);
        ASSERT_GT(PanelLive, 0);
    }
    void TearDown() override {
        if (PanelMenu) PanelMenu = DiscardPanel(PanelMenu);
        LiveTest::TearDown();
    }
    // The catalogue's German for a text; empty while it has none.
    std::string German(const char* context, const char* text) const {
        return catalogue_.translate(context, text).toStdString();
    }
    static std::string Spoken(int control) {
        std::string name;
        GetCtrlAttribute(PanelLive, control, CtrlAttr::AccessibleName, name);
        return name;
    }

    QTranslator catalogue_;
};

TEST_F(GermanDesktopTest, PanelsAndAFeedsConditionShowTheCataloguesGerman) {
    PanelMenu = LoadPanel(0, "menu.uir", PNL_MENU);
    ASSERT_GT(PanelMenu, 0);
    ASSERT_EQ(Parse(Fixture("conditions.txt")), 1);
    std::string item;
    GetMenuBarAttribute(GetPanelMenuBar(PanelMenu), MENU_ITEM_LOCATION, MenuAttr::ItemName, item);
    const struct {
        const char* what;
        std::string shown;
        const char* context;
        const char* text;
    } cases[] = {
        {"menu item", item, "MENU", "&Location Settings..."},
        {"view caption", Text(LIVE_CONDITION_CAPTION), "LIVE", "Now"},
        {"accessible name", Spoken(LIVE_STATION_LIST), "LIVE", "Station"},
        {"current condition", Text(LIVE_CONDITION), "Condition", "Partly Cloudy"},
        {"its picture's name", Spoken(LIVE_CONDITION_PICTURE), "Condition", "Partly Cloudy"},
        {"a forecast day's condition", Text(LIVE_DAY_TEXT_5), "Condition", "Chance Rain"},
    };
    std::string untranslated;
    for (const auto& c : cases) {
        const std::string german = German(c.context, c.text);
        if (german.empty())
            untranslated += std::string(" ") + c.context + ": \"" + c.text + "\";";
        else
            EXPECT_EQ(c.shown, german) << c.what;
    }
    if (!untranslated.empty())
        GTEST_SKIP() << "translations/pelu_de.ts does not translate yet:" << untranslated;
}

TEST_F(GermanDesktopTest, NumbersTakeTheCommaAndTimesThe24HourClockWhileTheCsvKeepsThePoint) {
    Parse_stations();
    Show("KSPI"); // six hours west of UTC, observed at 22:13:20 UTC
    EXPECT_THAT(Text(LIVE_TEMPERATURE), StartsWith("72,4 "));
    EXPECT_THAT(Text(LIVE_PRESSURE), StartsWith("29,92 "));
    EXPECT_THAT(Text(LIVE_UPDATED), MatchesRegex(".*22:13 14\\.11\\.23.*"));
    // Sunset in Springfield, Illinois, in the middle of November: before five
    // in the afternoon, on the 24-hour clock.
    EXPECT_THAT(Text(LIVE_SUNSET), MatchesRegex("16:[0-5][0-9]"));
    EXPECT_THAT(
        Csv_line(MesoData[Live_station_no]),
        AllOf(StartsWith("1.01,2023,11,14,22,13,20,"), HasSubstr(",29.92,"), HasSubstr(",0.00,")));
}

} // namespace
