// The candidates of an ambiguous search: shown one per line, the chosen one
// becomes the active location.
#include "location/results_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/folders.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "location/location.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace {

std::string Answer_file() {
    return std::string(Directory_data) + "/metar.txt";
}

// A record line: "DB.<n>.<key>=<value>", blanks allowed before it. Reads the
// record number and the start of the key; false for any other line (a
// comment that merely mentions a key among other text is no record line).
bool Record_line(const char* line, int& number, const char*& key) {
    while (*line == ' ' || *line == '\t')
        line++;
    if (std::strncmp(line, "DB.", 3) != 0) return false;
    char* end = nullptr;
    long n = std::strtol(line + 3, &end, 10);
    if (end == line + 3 || *end != '.') return false;
    number = static_cast<int>(n);
    key = end + 1;
    return true;
}

// The first word of the value when `line` is a record line of `key`
// ("DB.3.city=San_Diego", "city=" -> "San_Diego"); nothing otherwise.
std::optional<std::string> Key_value(const char* line, const char* key) {
    int number = 0;
    const char* at = nullptr;
    const size_t length = std::strlen(key);
    if (!Record_line(line, number, at) || std::strncmp(at, key, length) != 0) return std::nullopt;
    const char* value = at + length;
    return std::string(value, std::strcspn(value, " \t\r\n"));
}

// Applies one line of the chosen record; returns true on its last line.
bool Apply_candidate_line(const char* line) {
    if (auto city = Key_value(line, "city=")) {
        Copy_text(City, *city);
        SetCtrlVal(PanelSettings, SETTINGS_CITY, City);
    } else if (auto state = Key_value(line, "state=")) {
        Copy_text(State, *state);
        SetCtrlVal(PanelSettings, SETTINGS_STATE, State);
    } else if (auto country = Key_value(line, "country=")) {
        Copy_text(Country, *country);
        if (std::strcmp(Country, "US") != 0) Zip[0] = State[0] = '\0';
    } else if (auto zip = Key_value(line, "zip=")) {
        Copy_text(Zip, *zip);
        if (std::strncmp(Zip, "00000", 5) == 0) Zip[0] = '\0';
        SetCtrlVal(PanelSettings, SETTINGS_ZIP, Zip);
    } else if (auto wmo = Key_value(line, "wmo=")) {
        Copy_text(International, *wmo);
        if (std::strncmp(International, "99999", 5) == 0) International[0] = '\0';
        SetCtrlVal(PanelSettings, SETTINGS_INTERNATIONAL, International);
        return true;
    }
    return false;
}

} // namespace

void Generate_list_data() {
    if (PanelList <= 0) PanelList = std::max(0, LoadPanel(0, kPanelFile, PNL_LIST));
    ClearListCtrl(PanelList, LIST_CANDIDATES);
    DisplayPanel(PanelList);
    FILE* f = std::fopen(Answer_file().c_str(), "r");
    if (!f) return;
    char line[200];
    std::string name, state = "--", country = "--";
    int entries = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (auto underscored = Key_value(line, "city.underscore=")) {
            name = *underscored;
            for (char& c : name)
                if (c == '_') c = ' ';
        } else if (auto s = Key_value(line, "state=")) {
            state = s->empty() ? "--" : *s;
        } else if (auto c = Key_value(line, "country=")) {
            country = c->empty() ? "--" : *c;
            char text[120];
            std::snprintf(text, sizeof text, "%-30s%-3s%-3s", name.c_str(), state.c_str(),
                          country.c_str());
            InsertListItem(PanelList, LIST_CANDIDATES, -1, text, entries++);
        }
    }
    std::fclose(f);
}

int Close_list(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    End_location_search();
    int chosen = -1;
    GetCtrlIndex(PanelList, LIST_CANDIDATES, chosen);
    PanelList = DiscardPanel(PanelList);
    FILE* f = std::fopen(Answer_file().c_str(), "r");
    if (!f) return 0;
    char line[200];
    int record = 0;
    const char* key = nullptr;
    while (std::fgets(line, sizeof line, f)) {
        Record_line(line, record, key);
        if (record != chosen || chosen < 0) continue;
        if (Apply_candidate_line(line)) {
            Location.Mode = Place_mode::Entered; // chosen: until an answer tells where it is
            Get_metar_string();
            Update_metar();
            break;
        }
    }
    std::fclose(f);
    return 0;
}

int Cancel_list(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    PanelList = DiscardPanel(PanelList);
    Go_home_function();
    return 0;
}
