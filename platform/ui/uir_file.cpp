/*
 * Turns the text of a panel file into definitions of panels with their controls, choices and
 * menus. Each line is cut into words by Split_words and handed to Parser, which hangs it on the
 * latest panel, control or menu, so the order of the lines carries the structure. Parse and Load
 * build the whole file at once. Panels_by_number::Open only records where each panel's lines lie,
 * and its panel() parses such a range when first asked for it and keeps the outcome. Failures come
 * back as false, nullopt or a null pointer, with the reason in `error`.
 */
#include "platform/ui/uir_file.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace uir {
namespace {

// The words accepted as the kind in a control line; any other kind makes that line, and so the
// parse, fail.
const std::set<std::string> kKinds = {
    "numeric", "string",  "textmsg", "textbox", "ring",    "listbox", "toggle", "button", "led",
    "timer",   "picture", "canvas",  "table",   "webview", "gauge",   "dial",   "meter"};

// Splits a line into words; a double-quoted word may hold blanks and the
// escapes \" \\ \n. key="value" keeps its key in front of the quoted part.
bool Split_words(const std::string& line, std::vector<std::string>& words, std::string& error) {
    // The quotes themselves are dropped: label="Go on" comes out as the single word label=Go on.
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        // A # opens a comment only where a word would start; inside a word, as in color=#FF, it is
        // kept.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            // A quoted part joins the word being built and does not end it. An empty pair of
            // quotes still yields a word, an empty one, so a choice can have an empty value.
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) {
                    char e = line[i++];
                    // Only \n is translated; any other escaped character stands for itself.
                    word += e == 'n' ? '\n' : e;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                // The callers pass one line at a time, so quoted text cannot run on into the next
                // line; a line end inside it has to be written \n.
                error = "unterminated quoted text";
                return false;
            }
        }
        words.push_back(word);
    }
    return true;
}

// PANEL_2 passes; Main, 2ND and _A do not. The casts are needed because the character tests are
// undefined for negative char values.
bool Is_identifier(const std::string& s) {
    if (s.empty() || !(std::isupper(static_cast<unsigned char>(s[0])))) return false;
    for (char c : s)
        if (!(std::isupper(static_cast<unsigned char>(c)) ||
              std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

bool Parse_int(const std::string& s, int& out) {
    // Without this test an empty word would pass as 0, since strtol stops at once on the
    // terminator.
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // The whole word must be a number: "12" passes, "12px" does not. `out` is written only on
    // success.
    if (*end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

bool Split_attrs(const std::vector<std::string>& words, size_t from,
                 std::map<std::string, std::string>& attrs, std::string& error) {
    for (size_t i = from; i < words.size(); ++i) {
        // The first '=' divides the word, so a value may hold more of them: a=b=c gives key a and
        // value b=c. "a=" gives an empty value, "=b" is refused, and a repeated key keeps its last
        // value.
        auto eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "expected key=value, found '" + words[i] + "'";
            return false;
        }
        attrs[words[i].substr(0, eq)] = words[i].substr(eq + 1);
    }
    return true;
}

// Carries the state from one line to the next. After a failed line the definitions may be half
// built, so callers drop the parser; take() moves the result out and is therefore the last call.
class Parser {
  public:
    bool line(const std::vector<std::string>& w, int lineno, std::string& error) {
        // Needs at least one word; Parse_lines skips blank and comment lines before calling.
        const std::string& key = w[0];
        if (key == "panel") return panel(w, lineno, error);
        // Every keyword below adds to an existing panel; this guard is what makes back() valid.
        if (file_.panels.empty()) {
            error = "'" + key + "' before the first panel";
            return false;
        }
        PanelDef& p = file_.panels.back();
        if (key == "control") return control(p, w, lineno, error);
        if (key == "choice") return choice(p, w, error);
        if (key == "menu") {
            if (w.size() != 2) {
                error = "menu takes one label";
                return false;
            }
            p.menus.push_back(MenuDef{w[1], {}});
            return true;
        }
        if (key == "item" || key == "separator") return item(p, w, error);
        error = "unknown keyword '" + key + "'";
        return false;
    }
    File take() { return std::move(file_); }

  private:
    bool panel(const std::vector<std::string>& w, int lineno, std::string& error) {
        PanelDef p;
        p.line = lineno;
        // The word count is tested first so that w[1] and w[2] exist when they are read. The same
        // order holds in the other line handlers.
        if (w.size() < 3 || !Parse_int(w[1], p.number) || p.number <= 0 || !Is_identifier(w[2])) {
            error = "panel needs a number and an UPPER_CASE name";
            return false;
        }
        // Catches duplicates only among the panels this parser has read. Panels_by_number parses
        // its panels apart, so Open makes the check there.
        if (file_.panel(p.number)) {
            error = "panel " + w[1] + " defined twice";
            return false;
        }
        p.name = w[2];
        if (!Split_attrs(w, 3, p.attrs, error)) return false;
        file_.panels.push_back(std::move(p));
        return true;
    }

    bool control(PanelDef& p, const std::vector<std::string>& w, int lineno, std::string& error) {
        if (w.size() < 3 || !Is_identifier(w[1])) {
            error = "control needs an UPPER_CASE name and a kind";
            return false;
        }
        if (!Is_known_kind(w[2])) {
            error = "unknown control kind '" + w[2] + "'";
            return false;
        }
        // Names need to be unique within their panel only; another panel may use the same one.
        if (p.control(w[1])) {
            error = "control " + w[1] + " defined twice in panel " + p.name;
            return false;
        }
        ControlDef c;
        c.name = w[1];
        c.kind = w[2];
        // Ids follow the order of the control lines, starting at 2: the first control gets 2, the
        // third 4. Inserting or moving a control line shifts the ids of those after it.
        c.id = static_cast<int>(p.controls.size()) + 2;
        c.line = lineno;
        if (!Split_attrs(w, 3, c.attrs, error)) return false;
        p.controls.push_back(std::move(c));
        return true;
    }

    bool choice(PanelDef& p, const std::vector<std::string>& w, std::string& error) {
        // The fourth word must be exactly translate=0. It clears the choice's translate flag,
        // which makes For_each_shown_text pass over its label.
        const bool kept = w.size() == 4 && w[3] == "translate=0";
        if (p.controls.empty() || (w.size() != 3 && !kept)) {
            error = "choice needs a control before it, a label and a value (and maybe translate=0)";
            return false;
        }
        p.controls.back().choices.push_back(Choice{w[1], w[2], !kept});
        return true;
    }

    bool item(PanelDef& p, const std::vector<std::string>& w, std::string& error) {
        if (p.menus.empty()) {
            error = "menu item before any menu";
            return false;
        }
        // A separator keeps the default fields and goes straight to the push at the end.
        MenuItemDef it;
        if (w[0] == "item") {
            if (w.size() < 4 || !Parse_int(w[1], it.number) || it.number <= 0 ||
                !Is_identifier(w[2])) {
                error = "item needs a number, an UPPER_CASE name and a label";
                return false;
            }
            // Item numbers are unique across all menus of the panel, not just within the current
            // one.
            for (const MenuDef& m : p.menus)
                for (const MenuItemDef& other : m.items)
                    if (other.number == it.number) {
                        error = "menu item " + w[1] + " defined twice";
                        return false;
                    }
            it.name = w[2];
            it.label = w[3];
            std::map<std::string, std::string> attrs;
            if (!Split_attrs(w, 4, attrs, error)) return false;
            // Indexing yields an empty text for an absent key. Attributes other than these two are
            // accepted and dropped.
            it.callback = attrs["callback"];
            it.shortcut = attrs["shortcut"];
        }
        p.menus.back().items.push_back(it);
        return true;
    }

    File file_;
};

} // namespace

std::string ControlDef::attr(const std::string& key, const std::string& fallback) const {
    auto it = attrs.find(key);
    // The fallback stands in for a missing key only; a key given with an empty value returns the
    // empty text.
    return it == attrs.end() ? fallback : it->second;
}
int ControlDef::int_attr(const std::string& key, int fallback) const {
    auto it = attrs.find(key);
    // A value that is present but no number reads as 0, not as the fallback; "12px" reads as 12.
    return it == attrs.end() ? fallback : std::atoi(it->second.c_str());
}
double ControlDef::double_attr(const std::string& key, double fallback) const {
    auto it = attrs.find(key);
    return it == attrs.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

std::string PanelDef::attr(const std::string& key, const std::string& fallback) const {
    auto it = attrs.find(key);
    return it == attrs.end() ? fallback : it->second;
}
int PanelDef::int_attr(const std::string& key, int fallback) const {
    auto it = attrs.find(key);
    return it == attrs.end() ? fallback : std::atoi(it->second.c_str());
}
const ControlDef* PanelDef::control(int id) const {
    // The result points into `controls`, so it must not be held while controls are being added.
    for (const auto& c : controls)
        if (c.id == id) return &c;
    return nullptr;
}
const ControlDef* PanelDef::control(const std::string& n) const {
    for (const auto& c : controls)
        if (c.name == n) return &c;
    return nullptr;
}
const PanelDef* File::panel(int number) const {
    for (const auto& p : panels)
        if (p.number == number) return &p;
    return nullptr;
}

// Texts without a letter ("--", "0") are the same in every language.
static bool Has_letter(const std::string& text) {
    // Bytes from 0x80 up count as letters without being decoded, so text in other scripts is not
    // passed over. "25 %" has no letter, "25 C" has one.
    for (unsigned char ch : text)
        if (std::isalpha(ch) || ch >= 0x80) return true;
    return false;
}

// Each column header of a table's "A|B|..." on its own, written back in place.
template <class Fn> static void Each_header(std::string& headers, Fn fn) {
    // "A||B" makes three calls, the middle one with an empty header, so the columns keep their
    // places. `fn` must not put a '|' into a header, as that would add a column.
    std::string out;
    for (size_t start = 0;;) {
        const size_t bar = headers.find('|', start);
        // For the last header `bar` is npos; the length is then huge and substr cuts it at the end
        // of the text.
        std::string header = headers.substr(start, bar - start);
        fn(header);
        out += header;
        if (bar == std::string::npos) break;
        out += '|';
        start = bar + 1;
    }
    headers = out;
}

void For_each_shown_text(PanelDef& panel, const Shown_text_visitor& visit) {
    // `where` tells the visitor where a text stands: "MAIN title", "MAIN.OK label", "MAIN.LIST
    // item".
    auto visit_words = [&](std::string& text, const std::string& where) {
        if (Has_letter(text)) visit(text, where);
    };
    auto shown = [&](std::map<std::string, std::string>& attrs, const std::string& key,
                     const std::string& where) {
        // Looked up with find, because indexing would add empty attributes to the panel.
        auto it = attrs.find(key);
        if (it != attrs.end()) visit_words(it->second, where + " " + key);
    };
    shown(panel.attrs, "title", panel.name);
    for (ControlDef& c : panel.controls) {
        const std::string where = panel.name + "." + c.name;
        for (const char* key : {"label", "tooltip", "spoken"}) shown(c.attrs, key, where);
        // Only a static text's value is the program's own words; an edit
        // field's value is a setting (an address, a city).
        if (c.kind == "textmsg") shown(c.attrs, "value", where);
        // Headers are judged one by one: of "Name|--|City" the visitor gets Name and City, and
        // "--" stays as it is.
        if (auto headers = c.attrs.find("headers"); headers != c.attrs.end())
            Each_header(headers->second,
                        [&](std::string& header) { visit_words(header, where + " column"); });
        for (Choice& choice : c.choices)
            if (choice.translate) visit_words(choice.label, where + " item");
    }
    for (MenuDef& m : panel.menus) {
        visit_words(m.label, panel.name + " menu");
        // Separators have no label, so the letter test drops them.
        for (MenuItemDef& it : m.items) visit_words(it.label, panel.name + " menu item " + it.name);
    }
}

bool Is_known_kind(const std::string& kind) {
    return kKinds.count(kind) > 0;
}

namespace {

bool Read_text(const std::string& path, std::string& text, std::string& error) {
    // Binary mode leaves the bytes as they are; a carriage return before a line end is later
    // skipped as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

std::string Line_error(int lineno, const std::string& why) {
    return "line " + std::to_string(lineno) + ": " + why;
}

// Parses the lines of `text` from `begin` to `end`, numbered from `lineno`.
bool Parse_lines(const std::string& text, size_t begin, size_t end, int lineno, Parser& parser,
                 std::string& error) {
    // `end` is one past the last character. A last line without a line end is read like the
    // others.
    std::istringstream in(text.substr(begin, end - begin));
    std::string line;
    // Blank and comment lines count too, which keeps the numbers in messages true to the file.
    for (; std::getline(in, line); ++lineno) {
        std::vector<std::string> words;
        std::string why;
        if (!Split_words(line, words, why) ||
            (!words.empty() && !parser.line(words, lineno, why))) {
            error = Line_error(lineno, why);
            return false;
        }
    }
    return true;
}

// Whether the text from `first` on starts with the keyword "panel", as the
// parser's words would have it (a blank of any kind after it).
bool Starts_panel(const std::string& text, size_t first) {
    // "panels 3" is no match; such a line stays with the panel before it and fails as an unknown
    // keyword when that panel is parsed.
    return text.compare(first, 5, "panel") == 0 && first + 5 < text.size() &&
           std::isspace(static_cast<unsigned char>(text[first + 5]));
}

} // namespace

std::optional<File> Parse(const std::string& text, std::string& error) {
    Parser parser;
    if (!Parse_lines(text, 0, text.size(), 1, parser, error)) return std::nullopt;
    File f = parser.take();
    if (f.panels.empty()) {
        // Reached for an empty text or one holding only blanks and comments.
        error = "no panels";
        return std::nullopt;
    }
    return f;
}

std::optional<File> Load(const std::string& path, std::string& error) {
    std::string text;
    if (!Read_text(path, text, error)) return std::nullopt;
    return Parse(text, error);
}

std::optional<Panels_by_number> Panels_by_number::Open(const std::string& path,
                                                       std::string& error) {
    Panels_by_number file;
    if (!Read_text(path, file.text_, error)) return std::nullopt;
    const std::string& text = file.text_;
    // The entry whose end is still open. Adding entries to the map does not move it, so the
    // pointer holds across rounds.
    Entry* last = nullptr;
    for (size_t at = 0, next = 0, lineno = 1; at < text.size(); at = next, ++lineno) {
        next = text.find('\n', at);
        next = next == std::string::npos ? text.size() : next + 1;
        // Only a panel's first line, and what stands before the first panel,
        // is read here: the rest waits until its panel is asked for.
        size_t first = text.find_first_not_of(" \t\r", at);
        // `first` is npos when only blanks remain; being past `next`, it ends the test before
        // text[first] is read.
        const bool blank = first >= next || text[first] == '\n' || text[first] == '#';
        // Until a panel is found every line is examined, so a stray control at the top fails here.
        // A mistake inside a panel shows up only when panel() parses it, with its line number in
        // the whole file.
        if (blank || (last && !Starts_panel(text, first))) continue;
        std::vector<std::string> words;
        std::string why;
        int number = 0;
        if (Split_words(text.substr(at, next - at), words, why)) {
            // Catches lines of rarer blanks, such as a form feed, which the search above does not
            // skip.
            if (words.empty()) continue;
            if (words[0] != "panel")
                why = "'" + words[0] + "' before the first panel";
            else if (words.size() < 2 || !Parse_int(words[1], number) || number <= 0)
                why = "panel needs a number and an UPPER_CASE name";
            else if (file.entries_.count(number))
                why = "panel " + words[1] + " defined twice";
        }
        if (!why.empty()) {
            error = Line_error(static_cast<int>(lineno), why);
            return std::nullopt;
        }
        // A panel's range ends where the next panel line begins, so comments between the two
        // belong to the earlier one.
        if (last) last->end = at;
        last = &file.entries_[number];
        last->begin = at;
        last->first_line = static_cast<int>(lineno);
    }
    if (!last) {
        error = "no panels";
        return std::nullopt;
    }
    // No panel line follows to close the last range.
    last->end = text.size();
    return file;
}

const PanelDef* Panels_by_number::panel(int number, std::string& error) {
    auto it = entries_.find(number);
    if (it == entries_.end()) {
        // A null result with an empty error means there is no such panel; with a text in it, the
        // panel exists but is broken.
        error.clear();
        return nullptr;
    }
    Entry& e = it->second;
    // A failure is remembered as well: asking again returns the same message without another
    // parse.
    if (!e.parsed && e.error.empty()) {
        Parser parser;
        if (Parse_lines(text_, e.begin, e.end, e.first_line, parser, e.error)) {
            File one = parser.take();
            // The range begins with a panel line, so a successful parse has a panel at the front.
            e.parsed = std::make_unique<PanelDef>(std::move(one.panels.front()));
        }
    }
    // Empties the caller's text on success. The entry keeps ownership of the definition it
    // returns.
    error = e.error;
    return e.parsed.get();
}

} // namespace uir
