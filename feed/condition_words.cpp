#include "feed/condition_words.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/os/translate.h"

namespace {

// Every condition phrase the program knows, as it reads in English.
const char* const kConditionPhrases[] = {
    // The condition table's texts (feed/parser.cpp): every feed's conditions.
    TR_NOOP("Condition", "Chance T-storms"),
    TR_NOOP("Condition", "Chance Flurries"),
    TR_NOOP("Condition", "Chance Rain"),
    //: sleet (the feeds spell it "Sleat")
    TR_NOOP("Condition", "Chance Sleat"),
    TR_NOOP("Condition", "Clear"),
    TR_NOOP("Condition", "Cloudy"),
    TR_NOOP("Condition", "Fog"),
    TR_NOOP("Condition", "Flurries"),
    TR_NOOP("Condition", "Hazy"),
    TR_NOOP("Condition", "Mostly Cloudy"),
    TR_NOOP("Condition", "Mostly Sunny"),
    TR_NOOP("Condition", "Partly Cloudy"),
    TR_NOOP("Condition", "Partly Sunny"),
    TR_NOOP("Condition", "Rain"),
    //: sleet (the feeds spell it "Sleat")
    TR_NOOP("Condition", "Sleat"),
    TR_NOOP("Condition", "Snow"),
    TR_NOOP("Condition", "Sunny"),
    //: thunderstorms
    TR_NOOP("Condition", "T-storms"),
    TR_NOOP("Condition", "Chance Snow"),
    //: the current condition of a word the program does not know
    TR_NOOP("Condition", "unknown"),
    //: the forecast of a word the program does not know
    TR_NOOP("Condition", "Unknown"),
    // The weather services' own words: the NWS forecasts' short phrases and
    // observations, and the present weather of METAR reports.
    TR_NOOP("Condition", "Mostly Clear"),
    TR_NOOP("Condition", "Showers"),
    TR_NOOP("Condition", "Rain Showers"),
    TR_NOOP("Condition", "Snow Showers"),
    TR_NOOP("Condition", "Showers in Vicinity"),
    TR_NOOP("Condition", "Thunderstorm"),
    TR_NOOP("Condition", "Thunderstorms"),
    TR_NOOP("Condition", "Light Rain"),
    TR_NOOP("Condition", "Light Snow"),
};

const char* const kDayNames[] = {
    TR_NOOP("Day", "Sunday"),    TR_NOOP("Day", "Monday"),   TR_NOOP("Day", "Tuesday"),
    TR_NOOP("Day", "Wednesday"), TR_NOOP("Day", "Thursday"), TR_NOOP("Day", "Friday"),
    TR_NOOP("Day", "Saturday"),
};

template <size_t N> bool Listed(const char* const (&table)[N], std::string_view text) {
    return std::any_of(std::begin(table), std::end(table),
                       [&](const char* listed) { return text == listed; });
}

std::optional<std::string> Translated(std::string_view phrase);

// The two sides of the first `word` in `phrase` (" then "), translated.
std::optional<std::pair<std::string, std::string>> Sides(std::string_view phrase,
                                                         std::string_view word) {
    const size_t at = phrase.find(word);
    if (at == std::string_view::npos) return std::nullopt;
    auto first = Translated(phrase.substr(0, at));
    auto second = Translated(phrase.substr(at + word.size()));
    if (!first || !second) return std::nullopt;
    return std::make_pair(*first, *second);
}

// `phrase` without `prefix`, translated.
std::optional<std::string> After(std::string_view phrase, std::string_view prefix) {
    if (phrase.substr(0, prefix.size()) != prefix) return std::nullopt;
    return Translated(phrase.substr(prefix.size()));
}

// `phrase` without `suffix`, translated.
std::optional<std::string> Before(std::string_view phrase, std::string_view suffix) {
    if (phrase.size() < suffix.size() || phrase.substr(phrase.size() - suffix.size()) != suffix)
        return std::nullopt;
    return Translated(phrase.substr(0, phrase.size() - suffix.size()));
}

// A known phrase, or one built of known phrases as the NWS builds its
// forecasts: "X then Y" binds loosest, then the chance forms around one
// condition, then "X And Y" ("Chance Showers And Thunderstorms" is a chance of
// both). Nothing when a part is unknown.
std::optional<std::string> Translated(std::string_view phrase) {
    if (Listed(kConditionPhrases, phrase)) return Tr_text("Condition", std::string(phrase));
    if (auto sides = Sides(phrase, " then "))
        //: one condition, then another ("Cloudy then Rain")
        return Fill_in(Tr("Condition", "%1 then %2"), {sides->first, sides->second});
    if (auto rest = After(phrase, "Slight Chance "))
        //: a small chance (about 20 %) of a condition ("Slight Chance Rain Showers")
        return Fill_in(Tr("Condition", "Slight Chance %1"), {*rest});
    if (auto rest = After(phrase, "Chance "))
        //: a chance (30 to 50 %) of a condition ("Chance Rain Showers")
        return Fill_in(Tr("Condition", "Chance %1"), {*rest});
    if (auto rest = Before(phrase, " Likely"))
        //: a condition that is likely (60 or 70 %) ("Rain Showers Likely")
        return Fill_in(Tr("Condition", "%1 Likely"), {*rest});
    for (std::string_view word : {" And ", " and "})
        if (auto sides = Sides(phrase, word))
            //: two conditions at once ("Showers And Thunderstorms")
            return Fill_in(Tr("Condition", "%1 and %2"), {sides->first, sides->second});
    return std::nullopt;
}

} // namespace

std::string Feed_condition_words(std::string_view phrase) {
    // English is the phrases' own language: they show as the source wrote them.
    if (Program_language() == "en") return std::string(phrase);
    return Translated(phrase).value_or(std::string(phrase));
}

std::string Feed_day_name(std::string_view day) {
    return Listed(kDayNames, day) ? Tr_text("Day", std::string(day)) : std::string(day);
}
