// The condition words in the reader's language. The conditions the program
// shows are English phrases from a fixed set: the condition table's texts for
// the feeds' icon words ("Partly Cloudy", "Chance Rain"), and the words the
// weather services build their own phrases of ("Light Rain", "Mostly
// Clear"). The program translates them by its own table, keyed on the English
// phrase, and never sends them anywhere. A forecast phrase made of known parts
// ("Mostly Cloudy then Slight Chance Rain Showers") is translated part by
// part; a phrase with an unknown part shows as the source wrote it, never
// half translated.
#pragma once

#include <string>
#include <string_view>

std::string Feed_condition_words(std::string_view phrase);

// A forecast's day name ("Monday", as every feed writes it) in the reader's
// language; any other text shows as written.
std::string Feed_day_name(std::string_view day);
