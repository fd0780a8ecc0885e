// The condition words in another language: whole phrases by the program's
// table, forecast phrases part by part, anything with an unknown part as the
// source wrote it. The tests' own catalogue gives the translations, so the
// cases need not wait for the translators.
#include "feed/condition_words.h"
#include "platform/os/translate.h"
#include "tests/common/test_env.h"

namespace {

class ConditionWordsTest : public PeluTest {
  protected:
    void TearDown() override {
        Load_translations(PELU_TEST_CATALOGUES, "en");
        PeluTest::TearDown();
    }
};

TEST_F(ConditionWordsTest, InEnglishEveryPhraseShowsAsTheSourceWroteIt) {
    for (const char* phrase : {"Partly Cloudy", "Chance Showers And Thunderstorms",
                               "Mostly Cloudy then Slight Chance Rain Showers", "Volcanic Ash"})
        EXPECT_EQ(Feed_condition_words(phrase), phrase);
}

TEST_F(ConditionWordsTest, WholePhrasesByTheTableAndForecastPhrasesByTheirParts) {
    Load_translations(PELU_TEST_CATALOGUES, "xx");
    ASSERT_EQ(Program_language(), "xx");
    const struct {
        const char* phrase;
        const char* shown;
    } cases[] = {
        {"Partly Cloudy", "Teilweise bewölkt"}, // the condition table's
        {"Light Rain", "Leichter Regen"},       // a METAR report's
        {"Chance Rain", "Regen möglich"},       // the whole phrase before its parts
        {"Chance Showers And Thunderstorms", "Schauer und Gewitter möglich"},
        {"Slight Chance Rain Showers", "Vereinzelt Regenschauer"},
        {"Showers And Thunderstorms Likely", "Wahrscheinlich Schauer und Gewitter"},
        {"Mostly Cloudy then Slight Chance Rain Showers",
         "Meist bewölkt, später Vereinzelt Regenschauer"},
        {"Sunny", "Sunny"}, // known, but this catalogue does not translate it
        // An unknown part: the phrase as written, never half translated.
        {"Chance Volcanic Ash", "Chance Volcanic Ash"},
        {"Rain Showers then Volcanic Ash", "Rain Showers then Volcanic Ash"},
        {"Volcanic Ash", "Volcanic Ash"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Feed_condition_words(c.phrase), c.shown) << c.phrase;
    // The forecast's day names likewise; another text as written.
    EXPECT_EQ(Feed_day_name("Monday"), "Montag");
    EXPECT_EQ(Feed_day_name("Tonight"), "Tonight");
}

} // namespace
