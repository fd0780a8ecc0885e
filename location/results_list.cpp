// The candidates of an ambiguous search: shown one per line, the chosen one
// becomes the active location.
#include "location/results_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fetch/fetch.h"
#include "location/location.h"
#include "maps/maps.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "shell/startup.h"

namespace {

std::string Answer_file() {
    return std::string(Directory_data) + "/metar.txt";
}

// The first word after `key` in `line` ("DB.3.city=San_Diego" -> "San_Diego").
std::string Word_after(const char* line, const char* key) {
    const char* p = std::strstr(line, key);
    if (!p) return "";
    p += std::strlen(key);
    size_t n = std::strcspn(p, " \t\r\n");
    return std::string(p, n);
}

// Reads the record number of a line that starts "DB.<n>."; false otherwise.
bool Record_number(const char* line, int& number) {
    if (std::strncmp(line, "DB.", 3) != 0) return false;
    char* end = nullptr;
    long n = std::strtol(line + 3, &end, 10);
    if (end == line + 3 || *end != '.') return false;
    number = static_cast<int>(n);
    return true;
}

// Applies one line of the chosen record; returns true on its last line.
bool Apply_candidate_line(const char* line) {
    if (std::strstr(line, ".city=") && !std::strstr(line, ".city.underscore=")) {
        Copy_text(City, Word_after(line, ".city="));
        SetCtrlVal(PanelSettings, SETTINGS_CITY, City);
    } else if (std::strstr(line, ".state=")) {
        Copy_text(State, Word_after(line, ".state="));
        SetCtrlVal(PanelSettings, SETTINGS_STATE, State);
    } else if (std::strstr(line, ".country=")) {
        Copy_text(Country, Word_after(line, ".country="));
        if (std::strcmp(Country, "US") != 0) Zip[0] = State[0] = '\0';
    } else if (std::strstr(line, ".zip=")) {
        Copy_text(Zip, Word_after(line, ".zip="));
        if (std::strncmp(Zip, "00000", 5) == 0) Zip[0] = '\0';
        SetCtrlVal(PanelSettings, SETTINGS_ZIP, Zip);
    } else if (std::strstr(line, ".wmo=")) {
        Copy_text(International, Word_after(line, ".wmo="));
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
        if (std::strstr(line, ".city.underscore=")) {
            name = Word_after(line, ".city.underscore=");
            for (char& c : name)
                if (c == '_') c = ' ';
        } else if (std::strstr(line, ".state=")) {
            state = Word_after(line, ".state=");
            if (state.empty()) state = "--";
        } else if (std::strstr(line, ".country=")) {
            country = Word_after(line, ".country=");
            if (country.empty()) country = "--";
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
    Search_location_flag = 0;
    int chosen = -1;
    GetCtrlIndex(PanelList, LIST_CANDIDATES, chosen);
    PanelList = DiscardPanel(PanelList);
    FILE* f = std::fopen(Answer_file().c_str(), "r");
    if (!f) return 0;
    char line[200];
    int record = 0;
    while (std::fgets(line, sizeof line, f)) {
        Record_number(line, record);
        if (record != chosen || chosen < 0) continue;
        if (Apply_candidate_line(line)) {
            Find_location_flag = 1;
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
    Search_location_flag = 0;
    Find_location_flag = 0;
    Go_home_function();
    return 0;
}
