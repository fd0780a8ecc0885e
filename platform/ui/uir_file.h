// The panel file: every panel of the program by its number, with its controls
// and menu bar, in a plain text format that people can read and edit.
//
//   panel 15 MENU title="Pelu" width=795 height=620 callback=Close_menu_callback
//     menu "&View"
//       item 14 LIVE "Neighborhood Weather &Live!" callback=MenuCallback shortcut=Ctrl+1
//       separator
//     control TIMER timer interval=3 callback=Three_second_timer
//     control UNITS ring value=0 callback=Units_callback
//       choice "Fahrenheit" 0
//       choice "Deutsch" "de" translate=0     (a name in its own language)
//
// A `control` line belongs to the last `panel`; `item` and `separator` lines to
// the last `menu`; `choice` lines to the last control. Blank lines and lines
// starting with '#' are ignored. This file reads and checks it; it knows
// nothing about widgets, so the build-time id generator can share it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace uir {

struct Choice {
    std::string label;
    std::string value; // as written; read as a number or a text by the control's type
    // false for a name written in its own language (translate=0 after the value)
    bool translate = true;
};

struct ControlDef {
    std::string name;
    std::string
        kind;   // numeric, string, textmsg, textbox, ring, listbox, toggle, button, led, timer, ...
    int id = 0; // 2, 3, ... in file order within the panel
    std::map<std::string, std::string> attrs;
    std::vector<Choice> choices;
    int line = 0;

    std::string attr(const std::string& key, const std::string& fallback = "") const;
    int int_attr(const std::string& key, int fallback = 0) const;
    double double_attr(const std::string& key, double fallback = 0) const;
};

struct MenuItemDef {
    int number = 0; // 0 for a separator
    std::string name;
    std::string label;
    std::string callback;
    std::string shortcut; // a key sequence such as "Ctrl+Q" or "F5", shown in the menu
};

struct MenuDef {
    std::string label;
    std::vector<MenuItemDef> items;
};

struct PanelDef {
    int number = 0;
    std::string name;
    std::map<std::string, std::string> attrs;
    std::vector<ControlDef> controls;
    std::vector<MenuDef> menus;
    int line = 0;

    std::string attr(const std::string& key, const std::string& fallback = "") const;
    int int_attr(const std::string& key, int fallback = 0) const;
    const ControlDef* control(int id) const;
    const ControlDef* control(const std::string& name) const;
};

struct File {
    std::vector<PanelDef> panels;
    const PanelDef* panel(int number) const;
};

// Every text of a panel that the user reads: its title, the controls'
// labels, static texts, list items, tooltips and screen-reader names, a
// table's column headers (each alone), and its menus. `where` names the
// place for translators ("LIVE.STATION_LIST tooltip"). A list item marked
// translate=0 is left out: it is a name written in its own language.
using Shown_text_visitor = std::function<void(std::string& text, const std::string& where)>;
void For_each_shown_text(PanelDef& panel, const Shown_text_visitor& visit);

// Control kinds the platform knows how to build.
bool Is_known_kind(const std::string& kind);

// Parses the text of a panel file. On failure returns nothing and puts
// "line N: what is wrong" into `error`.
std::optional<File> Parse(const std::string& text, std::string& error);
std::optional<File> Load(const std::string& path, std::string& error);

// A panel file read panel by panel, as a running program needs it: opening
// it only finds where each panel starts; a panel is parsed the first time it
// is asked for, then kept. A start that shows one window so parses only that
// window's panels.
class Panels_by_number {
  public:
    // Fails on a file that cannot be read, holds no panel, holds text before
    // its first panel or a panel number twice ("line N: ...").
    static std::optional<Panels_by_number> Open(const std::string& path, std::string& error);

    // The panel, or nothing when the file has no such panel (`error` empty)
    // or its text is broken (`error` says "line N: ...").
    const PanelDef* panel(int number, std::string& error);

  private:
    struct Entry {
        size_t begin = 0, end = 0; // the panel's text in text_
        int first_line = 0;
        std::unique_ptr<PanelDef> parsed;
        std::string error; // why it could not be parsed, once tried
    };
    std::string text_;
    std::map<int, Entry> entries_;
};

} // namespace uir
