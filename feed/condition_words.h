// The condition words in the reader's language. The feeds' conditions are a
// fixed set of English phrases (the condition table's "Partly Cloudy",
// "Chance Rain", the weather services' "Light Rain", "Mostly Clear"); the
// program translates them by its own table, keyed on the English phrase, and
// never sends them anywhere. A forecast phrase made of known parts ("Mostly
// Cloudy then Slight Chance Rain Showers") is translated part by part; a
// phrase with an unknown part shows as the source wrote it, never half
// translated.
#pragma once

#include <string>
#include <string_view>

std::string Feed_condition_words(std::string_view phrase);
