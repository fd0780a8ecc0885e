// The current condition and the forecast row: texts, pictures and which
// controls show; a picture is read again only when its word changes.
#include <cstring>

#include "core/units.h"
#include "feed/feed.h"
#include "shell/reset_state.h"
#include "tests/branding/branding_fixture.h"

namespace {

class IconsTest : public BrandingTest {
  protected:
    void SetUp() override {
        BrandingTest::SetUp();
        // The resets run before the texts are filled in, so nothing they change can overwrite the
        // values this fixture sets.
        Reset_feed_state();
        Reset_units_state();
        Copy_text(Cicon, "partlycloudy");
        Copy_text(Cconds, "Partly Cloudy");
        // The empty first entry is padding that lets the day number index the array directly: day
        // 1 is sunny and day 4 is tstorms.
        const char* words[] = {"", "sunny", "rain", "snow", "tstorms", "fog"};
        for (int d = 1; d <= 5; ++d) {
            Copy_text(Fday[d], std::string("Day") + std::to_string(d));
            // Each day gets its own numbers, so a value shown in the wrong column is noticed: day
            // 2 has a high of 72 and a low of 52.
            Copy_text(Fhi[d], std::to_string(70 + d));
            Copy_text(Flo[d], std::to_string(50 + d));
            Copy_text(Ficon[d], words[d]);
            Copy_text(Fconds[d], std::string("Text") + std::to_string(d));
        }
    }
    void TearDown() override {
        Reset_feed_state();
        BrandingTest::TearDown();
    }
    static std::string Icon(const char* word) {
        return std::string(Directory_name) + "/icons/" + word + ".bmp";
    }
    // This reads back the path last given to the picture control, not its pixels, so it must equal
    // the string from Icon exactly.
    static std::string Shown(int control) {
        return Text_attr(PanelLive, control, CtrlAttr::ImageFile);
    }
};

TEST_F(IconsTest, ShowsTheConditionAndEveryForecastDay) {
    Update_icons(5);
    EXPECT_EQ(Text(PanelLive, LIVE_CONDITION), "Partly Cloudy");
    EXPECT_EQ(Shown(LIVE_CONDITION_PICTURE), Icon("partlycloudy"));
    EXPECT_EQ(Text(PanelLive, LIVE_DAY_NAME_2), "Day2");
    // The two escaped bytes are the degree sign in UTF-8. The literal is split before each F
    // because F is a hex digit and would otherwise become part of the escape.
    EXPECT_EQ(Text(PanelLive, LIVE_DAY_HILO_2), "72\xC2\xB0"
                                                "F | 52\xC2\xB0"
                                                "F");
    EXPECT_EQ(Text(PanelLive, LIVE_DAY_TEXT_2), "Text2");
    EXPECT_EQ(Shown(LIVE_DAY_PICTURE_4), Icon("tstorms"));
    // "fog" has a picture too: the current-condition table knows the word.
    EXPECT_EQ(Shown(LIVE_DAY_PICTURE_5), Icon("fog"));
    for (int c : {LIVE_CONDITION_PICTURE, LIVE_CONDITION_CAPTION, LIVE_CONDITION,
                  LIVE_DAY_PICTURE_1, LIVE_DAY_TEXT_5})
        EXPECT_EQ(Attr(PanelLive, c, CtrlAttr::Visible), 1) << c;
}

TEST_F(IconsTest, TheSameWordIsNotReadAgainUnlessARefreshAsks) {
    Update_icons(5);
    // Swapping in another picture behind the back of Update_icons makes a reload visible: if the
    // next call read the file again, partlycloudy would replace snow.
    DisplayImageFile(PanelLive, LIVE_CONDITION_PICTURE, Icon("snow"));
    Update_icons(5);
    EXPECT_EQ(Shown(LIVE_CONDITION_PICTURE), Icon("snow")) << "same word, no refresh";
    // The flag works once: the next update reloads the picture although the word is unchanged,
    // then sets the flag back to 0.
    Refresh_icon_flag = 1;
    Update_icons(5);
    EXPECT_EQ(Shown(LIVE_CONDITION_PICTURE), Icon("partlycloudy"));
    EXPECT_EQ(Refresh_icon_flag, 0);
    Copy_text(Cicon, "rain");
    Update_icons(5);
    EXPECT_EQ(Shown(LIVE_CONDITION_PICTURE), Icon("rain")) << "a new word";
}

TEST_F(IconsTest, AnEmptyDayHidesThatDayOnly) {
    // Only the picture word is emptied. The name, temperatures and text of day 3 stay filled, so
    // the word alone decides whether the four controls show.
    Ficon[3][0] = '\0';
    Update_icons(5);
    for (int c : {LIVE_DAY_PICTURE_3, LIVE_DAY_NAME_3, LIVE_DAY_HILO_3, LIVE_DAY_TEXT_3})
        EXPECT_EQ(Attr(PanelLive, c, CtrlAttr::Visible), 0) << c;
    for (int c : {LIVE_DAY_PICTURE_2, LIVE_DAY_NAME_4, LIVE_DAY_HILO_5, LIVE_DAY_TEXT_1})
        EXPECT_EQ(Attr(PanelLive, c, CtrlAttr::Visible), 1) << c;
}

TEST_F(IconsTest, NoForecastShowsDashesAndNoConditionHidesIt) {
    Cicon[0] = '\0';
    // The forecast arrays still hold five days, so the dashes come from the 0 passed here, while
    // the hidden condition comes from the empty Cicon.
    Update_icons(0);
    for (int c : {LIVE_DAY_NAME_1, LIVE_DAY_HILO_3, LIVE_DAY_TEXT_5})
        EXPECT_EQ(Text(PanelLive, c), "---") << c;
    for (int c : {LIVE_CONDITION_PICTURE, LIVE_CONDITION_CAPTION, LIVE_CONDITION})
        EXPECT_EQ(Attr(PanelLive, c, CtrlAttr::Visible), 0) << c;
}

// The word comes from the feed: no word may name another file.
TEST_F(IconsTest, AnUnknownOrPathLikeWordShowsTheUnknownPicture) {
    // Pasted into a path, "sunny/../rain" could reach the rain picture, so the whole word has to
    // match a known one. "SUNNY" shows that the match is case-sensitive.
    for (const char* word : {"drizzle", "../../etc/passwd", "/tmp/x", "sunny/../rain", "SUNNY"}) {
        EXPECT_EQ(Condition_icon_file(word), Icon("unknown")) << word;
        Copy_text(Cicon, word);
        Update_icons(5);
        EXPECT_EQ(Shown(LIVE_CONDITION_PICTURE), Icon("unknown")) << word;
    }
    // The other checks compare path strings only; this one confirms that a picture for these words
    // is really on disk.
    for (const char* word : {"chancetstorms", "thunderstorms", "clear", "hazy", "chancesnow"})
        EXPECT_TRUE(FileExists(Condition_icon_file(word))) << word;
}

} // namespace
