// The About panel: the program's name, this build's version, the maker's site
// and the upgrade button, which is enabled only while the version file names
// a newer version with a web address to fetch it from.
#include "about/about.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "branding/branding.h"
#include "core/folders.h"
#include "core/hooks.h"
#include "core/options.h"
#include "core/panels.h"
#include "pelu_version.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

double Version;      // this build's version number
float Latest;        // newest version number from upgrade.txt
char Latest_url[80]; // its download page

namespace {

// The first white-space-delimited word of one field, at most 79 characters.
std::string About_field_word(const std::string& field) {
    const size_t start = field.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return {};
    const size_t end = field.find_first_of(" \t\r\n", start);
    return field.substr(start, std::min<size_t>(end - start, 79));
}

std::string About_notice() {
    char number[32];
    std::snprintf(number, sizeof number, "%g", static_cast<double>(Latest));
    //: %1 is a version number
    return Fill_in(Tr("About", "Version %1 is available"), {number});
}

void About_show_notice_on(int panel, int control) {
    const bool newer = Newer_version_known();
    if (panel == PanelStatus)
        SetCtrlAttribute(panel, control, CtrlAttr::LabelText, newer ? About_notice() : "");
    else
        SetCtrlVal(panel, control, newer ? About_notice() : "");
    SetCtrlAttribute(panel, control, CtrlAttr::Visible, newer ? 1 : 0);
}

} // namespace

std::string Upgrade_request_url() {
    return BrandData.url_upgrade;
}

// Only the first line counts: a word, the newest version number and the
// address of its download page, separated by ",".
void Process_upgrade() {
    Process_upgrade_file((std::string(Directory_data) + "/upgrade.txt").c_str());
}

void Process_upgrade_file(const char* path) {
    FILE* f = std::fopen(path, "r");
    if (!f) return;
    char line[200];
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    if (!read) return;
    std::string fields[3];
    std::string rest = line;
    for (std::string& field : fields) {
        const size_t comma = rest.find(',');
        field = rest.substr(0, comma);
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    Latest = std::strtof(About_field_word(fields[1]).c_str(), nullptr);
    Copy_text(Latest_url, About_field_word(fields[2]));
    Show_upgrade_notice();
}

bool Newer_version_known() {
    return Latest > Version + 1e-4;
}

void Show_upgrade_notice() {
    About_show_notice_on(PanelStatus, STATUS_NEW_VERSION);
    if (PanelAbout <= 0) return;
    About_show_notice_on(PanelAbout, ABOUT_NEW_VERSION);
    SetCtrlAttribute(PanelAbout, ABOUT_UPGRADE, CtrlAttr::Dimmed,
                     Newer_version_known() && IsWebAddress(Latest_url) ? 0 : 1);
}

// The About panel shows the same number; building that panel only to read it
// back would cost the start a panel.
void Read_version() {
    Version = PELU_VERSION_NUMBER;
}

int Load_about_panel() {
    const int panel = LoadPanel(0, kPanelFile, PNL_ABOUT);
    if (panel <= 0) return panel;
    SetCtrlVal(panel, ABOUT_VERSION, static_cast<double>(PELU_VERSION_NUMBER));
    //: %1 is a version number
    SetCtrlVal(panel, ABOUT_VERSION_TEXT, Fill_in(Tr("About", "Version %1"), {PELU_VERSION}));
    SetCtrlVal(panel, ABOUT_NAME, BrandData.application_title);
    //: %1 is a web address
    SetCtrlVal(panel, ABOUT_SITE, Fill_in(Tr("About", "Web site: %1"), {Maker_site}));
    SetPanelAttribute(panel, PanelAttr::Title, About_title());
    return panel;
}

void About_menu(int, int, void*, int) {
    About_menu_callback();
}

void About_menu_callback() {
    if (PanelAbout < 1) {
        PanelAbout = Load_about_panel();
        if (PanelAbout < 0) PanelAbout = 0;
    }
    Show_upgrade_notice();
    DisplayPanel(PanelAbout);
}

int Upgrade_panel(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) About_menu_callback();
    return 0;
}

int Close_about(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) PanelAbout = DiscardPanel(PanelAbout);
    return 0;
}

int Close_about_panel(int, int event, void*, int, int) {
    if (event == EVENT_CLOSE) PanelAbout = DiscardPanel(PanelAbout);
    return 0;
}

// Opens the download page and ends the program so that the new version can
// be installed. Without a web address to open the program stays.
int Upgrade_callback(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT || !IsWebAddress(Latest_url)) return 0;
    OpenWebPage(Latest_url);
    Hooks.Quit_program_callback();
    PanelAbout = DiscardPanel(PanelAbout);
    return 0;
}

void Register_about_callbacks() {
    RegisterMenuCallback("About_menu", About_menu);
    RegisterCtrlCallback("Upgrade_panel", Upgrade_panel);
    RegisterCtrlCallback("Close_about", Close_about);
    RegisterPanelCallback("Close_about_panel", Close_about_panel);
    RegisterCtrlCallback("Upgrade_callback", Upgrade_callback);
}

void Reset_about_state() {
    Latest = 0;
    Latest_url[0] = '\0';
}
