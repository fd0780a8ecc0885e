// What several subcommands share: the unit options and the off-screen user
// interface the program's own code runs on.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/panels.h"
#include "live/units.h"
#include "platform/os/system.h"
#include "platform/ui/silent_popups.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/startup.h"
#include "tools/inspect/inspect.h"

namespace {

// Pop-ups of the program's code (search errors, messages) are not shown.
SilentPopupResponder Inspect_popups;
std::string Inspect_folder; // the temporary data folder, while there is one

} // namespace

std::vector<Inspect_unit_option> Inspect_unit_options(std::initializer_list<const char*> names) {
    std::vector<Inspect_unit_option> all = {
        {"--temp", {"F", "C"}, {CONVERSION_TEMP_F, CONVERSION_TEMP_C}},
        {"--wind",
         {"mph", "kts", "kmh", "ms"},
         {CONVERSION_WIND_MPH, CONVERSION_WIND_KTS, CONVERSION_WIND_KMH, CONVERSION_WIND_MS}},
        {"--baro",
         {"in", "mm", "mb", "hpa"},
         {CONVERSION_BAROM_IN, CONVERSION_BAROM_MM, CONVERSION_BAROM_MB, CONVERSION_BAROM_HPA}},
        {"--rain", {"inh", "mmh"}, {CONVERSION_RAIN_INH, CONVERSION_RAIN_MMH}},
        {"--dist", {"miles", "km"}, {CONVERSION_ALT_MILES, CONVERSION_ALT_KM}},
        {"--rainfall", {"in", "mm"}, {CONVERSION_DIST_IN, CONVERSION_DIST_MM}},
    };
    if (names.size() == 0) return all;
    std::vector<Inspect_unit_option> chosen;
    for (const Inspect_unit_option& u : all)
        for (const char* name : names)
            if (std::strcmp(u.name, name) == 0) chosen.push_back(u);
    return chosen;
}

int Inspect_choice(const char* word, const std::vector<const char*>& words) {
    for (size_t i = 0; i < words.size(); i++)
        if (std::strcmp(word, words[i]) == 0) return static_cast<int>(i);
    return -1;
}

bool Inspect_unit_value(std::vector<Inspect_unit_option>& units, const char* command,
                        const char* option, const char* value, std::string& error) {
    for (Inspect_unit_option& u : units) {
        if (std::strcmp(option, u.name) != 0) continue;
        u.chosen = Inspect_choice(value, u.words);
        if (u.chosen >= 0) return true;
        std::string expected;
        for (const char* w : u.words)
            expected += (expected.empty() ? "" : "|") + std::string(w);
        error = std::string(command) + ": bad " + option + " '" + value + "' (expected " +
                expected + ")";
        return true;
    }
    return false;
}

void Inspect_start_ui() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static char arg0[] = "pelu-inspect";
    static char* ui_argv[] = {arg0, nullptr};
    InitUserInterface(1, ui_argv);
    Register_all_callbacks();
    SetPanelFileFolder(Find_support_folder(GetProjectDir()));
    SetPopupResponder(&Inspect_popups);
}

void Inspect_stop_ui() {
    SetPopupResponder(nullptr);
}

int Inspect_panel_error(const char* command, const char* what) {
    std::fprintf(stderr, "pelu-inspect: %s: cannot load %s from %s\n", command, what, kPanelFile);
    return 1;
}

bool Inspect_set_units(const std::vector<Inspect_unit_option>& units, int date_format,
                       int time_format) {
    PanelConversion = LoadPanel(0, kPanelFile, PNL_CONVERSION);
    if (PanelConversion <= 0) return false;
    for (const Inspect_unit_option& u : units)
        CallCtrlCallback(PanelConversion, u.toggles[u.chosen], EVENT_COMMIT, 0, 0);
    SetCtrlVal(PanelConversion, CONVERSION_DATE_FORMAT, date_format);
    SetCtrlVal(PanelConversion, CONVERSION_TIME_FORMAT, time_format);
    Get_conversion_settings();
    PanelConversion = DiscardPanel(PanelConversion);
    return true;
}

std::string Inspect_json_float(float v) {
    if (!std::isfinite(v)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

std::string Inspect_temp_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelu-inspect-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "";
}

bool Inspect_data_folder(const char* file, const char* name) {
    Inspect_folder = Inspect_temp_folder();
    if (Inspect_folder.empty()) return false;
    Directory_data = Inspect_folder;
    if (!file) return true;
    std::error_code ignored; // a file that is missing stays missing: a failed download
    std::filesystem::copy_file(file, Inspect_folder + "/" + name, ignored);
    return true;
}

void Inspect_remove_data_folder() {
    std::error_code ignored;
    if (!Inspect_folder.empty()) std::filesystem::remove_all(Inspect_folder, ignored);
    Inspect_folder.clear();
}

bool Inspect_help_asked(int argc, char** argv, const char* usage) {
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("%s\n", usage);
            return true;
        }
    return false;
}

bool Inspect_parse_double(const char* text, double& value) {
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text, &end);
    return *text && errno == 0 && end != text && *end == '\0' && std::isfinite(value);
}

bool Inspect_parse_int(const char* text, int low, int high, int& value) {
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || errno != 0 || *end != '\0' || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}
