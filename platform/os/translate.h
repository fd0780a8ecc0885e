// The program speaks the user's language: every text the user reads goes
// through Qt's catalogues (translations/pelu_xx.ts, compiled to .qm). English
// is the source language and what shows wherever a catalogue has no entry.
//
// The catalogue tools (lupdate) find the texts by the names Tr and TR_NOOP,
// so the context and the English text must be written as literals there.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// `text` in the program's language. `context` groups the texts of one place
// of the program for translators ("Status strip", "Alarms", ...).
std::string Tr(const char* context, const char* text);

// A text with a count in it, written with %n ("%n minutes ago"): each
// language gives its plural forms ("2 minuty", "5 minut"). English has no
// catalogue, so its source is the plural and the program writes it only for
// counts of 2 and more.
std::string Tr_n(const char* context, const char* text, const char* disambiguation, int n);

// Marks a text kept in a table for the catalogues; the table's reader
// translates it with Tr_text(context, text).
#define TR_NOOP(context, text) text

// A text that is not a literal (one marked by TR_NOOP, or a phrase of a feed
// looked up among those the catalogues know).
std::string Tr_text(const char* context, const std::string& text);

// The text with %1 ... %9 replaced by the arguments, in the order the
// translation places them; a placeholder without an argument stays as it is.
std::string Fill_in(std::string_view text, std::initializer_list<std::string_view> args);

// Loads the program's catalogue for `language` from `folder` and Qt's own
// for the standard dialogs. `language` is what the program options keep: ""
// follows the desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them), "en" or a catalogue's name ("de", "pt_BR") chooses one. A chosen
// language also gives the numbers and dates on screen its forms.
void Load_translations(const std::string& folder, const std::string& language);

// The languages of the catalogues in `folder`: the catalogue's name and the
// language's own name ("de", "Deutsch"; "pt_BR", "Português (Brasil)"),
// ordered by code. A catalogue added to the folder is a choice at once.
struct Language_choice {
    std::string code;
    std::string name;
};
std::vector<Language_choice> Catalogue_languages(const std::string& folder);

// The language the program speaks: the loaded catalogue's name ("de",
// "pt_BR") or "en".
std::string Program_language();

// The user's language for what sources write (place names from the
// geocoder, advisories): the one chosen in the program options, else the
// desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, read now), whether or not
// Pelu has a catalogue for it. Two or three letters ("de", "pt", "cs"); "en"
// for English and the C locale.
std::string Reader_language();
