#include "shell/startup.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "about/about.h"
#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "branding/branding.h"
#include "core/clock.h"
#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "core/settings_store.h"
#include "live/csv.h"
#include "live/units.h"
#include "location/location.h"
#include "maps/maps.h"
#include "maps/web_views.h"
#include "neighborhood/neighborhood.h"
#include "platform/http/download_hold.h"
#include "platform/os/command_line.h"
#include "platform/os/system.h"
#include "platform/os/threads.h"
#include "platform/os/translate.h"
#include "platform/ui/popup.h"
#include "platform/ui/text.h"
#include "platform/ui/tray.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/data_service.h"
#include "shell/desktop.h"
#include "shell/refresh.h"
#include "shell/settings.h"
#include "shell/single_copy.h"
#include "shell/start_trace.h"
#include "shell/tray_balloon.h"
#include "shell/tray_image.h"
#include "shell/views.h"

int Quit;                  // 1 ends the event loop
int First_time_err;        // status of the first recall of the location
int MenuItemIndex;         // tray menu item inserted last
int Start_in_tray;         // 1: --hidden, start with the window hidden
std::string Branding_icon; // the tray icon's image file

namespace {

// share/pelu beside the executable's bin folder: where an installed Pelu keeps
// its support files (PELU_SUPPORT_FROM_BINDIR comes from the install layout).
std::string Installed_support_folder(const std::string& programFolder) {
    return (std::filesystem::path(programFolder) / PELU_SUPPORT_FROM_BINDIR)
        .lexically_normal()
        .string();
}

bool Holds_panel_file(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / kPanelFile, ec);
}

std::string Support_file_error() {
    std::string looked = Directory_name;
    if (!Holds_panel_file(looked))
        //: %1 and %2 are folders
        looked = Fill_in(Tr("Messages", "%1 and %2"),
                         {looked, Installed_support_folder(Directory_name)});
    //: %1 is the support folder's place relative to the program's folder ("../share/pelu"),
    //: %2 the folders looked in
    return Fill_in(Tr("Messages",
                      "The support files can not be found. Pelu needs menu.uir and the data, "
                      "icons and sounds folders either in the folder of its executable (as in the "
                      "build folder) or in %1 relative to that folder, where an installed Pelu "
                      "finds them by itself (for example /usr/share/pelu for /usr/bin/pelu). "
                      "Install Pelu again, or run it from the build folder.\n\nLooked in %2."),
                   {PELU_SUPPORT_FROM_BINDIR, looked});
}

int Load_child(int number) {
    return LoadPanel(PanelMenu, kPanelFile, number);
}

// The panels inside the main window that its first view shows.
void Load_first_view_panels() {
    PanelStatus = Load_child(PNL_STATUS);
    PanelWebmap = Load_child(PNL_WEBMAP);
    PanelLive = Load_child(PNL_LIVE);
}

// The tray icon's panel. The views are built when first shown.
void Load_tray_icon_panels() {
    PanelIconselect = LoadPanel(0, kPanelFile, PNL_ICONSELECT);
    PanelIcon = LoadPanel(PanelIconselect, kPanelFile, PNL_ICON);
}

// A view built the first time it is shown: its panel, and what fills it once
// built (its saved state, what the program already has for it).
struct Later_view {
    int menu;
    int* panel;
    int number;
    void (*fill)();
};

void Fill_station_table() {
    Update_meso_table(); // the stations of the last feed
}

// A search may have set the place's country since the start: the ring shows
// the map's own choice, and the place keeps its country until the ring is
// used, as when the view was built at the start.
void Fill_maps_view() {
    char country[sizeof Country];
    Copy_text(country, Country);
    Recall_maps_panel();
    Copy_text(Country, country);
}

void Fill_advisory_view() {
    Recall_warning_panel();
    Show_advisory_text();
}

const Later_view kLater_views[] = {
    {15, &PanelNet, PNL_NET, Fill_station_table},
    {16, &PanelMaps, PNL_MAPS, Fill_maps_view},
    {17, &PanelRadar, PNL_RADAR, Recall_radar_panel},
    {18, &PanelWarning, PNL_WARNING, Fill_advisory_view},
    {19, &PanelAlert, PNL_ALERT, Recall_alert_panel},
    {20, &PanelAlarm, PNL_ALARM, Recall_alarm_panel},
};

void Load_frame_panes() {
    Setup_webmap_view();
    PanelBanner = Load_child(PNL_BANNER);
    PanelLogo = Load_child(PNL_LOGO);
    PanelRlogo = Load_child(PNL_RLOGO);
    PanelBrandicon = Load_child(PNL_BRANDICON);
    Setup_frame_web_views();
}

// The brand's own icon when it ships one, else the program's.
void Choose_tray_icon_file() {
    std::string brand = Directory_name + "/default.ico";
    long size = 0;
    Branding_icon = GetFileSize(brand, size) == 0 ? brand : Directory_name + "/icons/pelu.ico";
}

// The downloads that the start asks for (the header pages, the feeds) wait
// on their workers until the first window is up: opening the download
// library and connecting would compete with building it.
int g_start_hold; // the downloads' hold of the start
constexpr int kStart_hold_ms = 3000;

bool g_start_finished; // the second half of the start has run

void Finish_start_after_drawing(void*) {
    Start_trace("first window drawn");
    Finish_start();
}

void Ask_for_first_location() {
    if (First_time_err == UI_ERR_STATE_MISSING) {
        MessagePopup(Tr("Location settings", "Station Location"),
                     Tr("Location settings", "Enter your location information"));
        DisplayPanel(PanelSettings);
    } else {
        PanelSettings = DiscardPanel(PanelSettings);
    }
}

} // namespace

// The dialogs stay unbuilt: their settings come from what they saved.
void Read_dialog_settings() {
    Get_conversion_settings();
    Get_csv_settings();
    Get_program();
}

void Find_folders() {
    Make_data_folders();
    if (Directory_name.empty()) Directory_name = Find_support_folder(GetProjectDir());
    SetPanelFileFolder(Directory_name);
}

void Load_chosen_language() {
    Load_translations(Translations_folder(), Chosen_language());
}

// The first half of the start builds what the first window shows; the rest
// waits until that window is on screen.
int Start_program() {
    Start_trace("main: user interface ready");
    g_start_finished = false;
    Find_folders();
    Register_all_callbacks();

    std::string settings = Settings_file();
    if (!FileExists(settings)) CopyFile(Directory_name + "/data/setup.bin", settings);
    Load_chosen_language();
    Start_trace("folders and callbacks");

    PanelMenu = LoadPanel(0, kPanelFile, PNL_MENU);
    if (PanelMenu < 0) {
        PanelMenu = 0;
        MessagePopup(Tr("Messages", "Support File Error"), Support_file_error());
        Quit = 1;
        QuitUserInterface(0);
        return -1;
    }
    Start_trace("main window panel");
    g_start_hold = HoldDownloads(kStart_hold_ms);
    Load_first_view_panels();
    Start_trace("live view panels");
    Load_frame_panes();
    Start_trace("header panes and web views");
    Read_sponsor_code();
    Read_dialog_settings();
    Start_trace("sponsor code and dialog settings");
    Start_data_service();
    Start_trace("data service");
    ConstructToolbar();
    Start_trace("toolbar");
    for (int panel : {PanelStatus, PanelWebmap, PanelBanner, PanelLogo, PanelRlogo})
        DisplayPanel(panel);
    DisplayPanel(PanelBrandicon);
    Menu = 14;
    Menu_callback();
    Location.Mode = Place_mode::Home;
    First_time_err = Settings_menu_callback();
    Start_trace("live view and location settings");
    Recall_live_panel();
    Recall_menu_panel();
    Read_version();
    Read_date_and_time();
    Start_trace("saved live view and version");
    Initialize_brand_links();
    Process_branding_data();
    Start_trace("brand file and header pages");
    // The window carries its icon from the moment it is mapped: taskbars
    // read it then.
    SetProgramIcon(Directory_name + "/icons/pelu.ico");
    Start_trace("program icon");
    Ask_for_first_location();
    Show_main_window_at_start(Start_hidden || Start_in_tray);
    // The main window appeared after the settings dialog: bring the dialog
    // back on top so the first-run prompt is not hidden behind it.
    if (PanelSettings > 0) DisplayPanel(PanelSettings);
    Start_trace("window shown");
    CallAfterPanelDrawn(PanelMenu, Finish_start_after_drawing, nullptr);
    return 0;
}

void Finish_start() {
    if (g_start_finished || PanelMenu <= 0) return;
    g_start_finished = true;
    Load_tray_icon_panels();
    Start_trace("tray icon panels");
    // The views not built yet work on what they saved.
    Get_map();
    Get_radar();
    Recall_alarm_panel(); // the alarms on their saved limits, both indicators shown
    Update_colors();
    Start_trace("saved view states, alarms and colours");
    Recall_icon_panel();
    Start_tray_icon_image();
    Choose_tray_icon_file();
    UseThemedProgramIcon();
    Install_tray_icon();
    Watch_for_wake_ups();
    Start_trace("tray icon");
    // The downloads go once every panel can take what they bring.
    ReleaseDownloads(g_start_hold);
    Start_trace("start finished");
}

void Build_view(int menu) {
    if (PanelMenu <= 0) return;
    for (const Later_view& view : kLater_views) {
        if (view.menu != menu || *view.panel > 0) continue;
        *view.panel = Load_child(view.number);
        if (*view.panel <= 0) {
            *view.panel = 0;
            return;
        }
        Update_colors();
        Show_brandicon_on_links(*view.panel);
        view.fill();
    }
}

// Every way to end the loop is an event (a menu command, the tray), so idle
// it sleeps until the next timer tick.
void Run_event_loop() {
    RunUserInterface(Quit);
}

int Shutdown_program() {
    DetachTrayIconMenu(TrayIconHandle2);
    RemoveSysTrayIcon(TrayIconHandle2);
    TrayIconHandle2 = 0;
    Toolbar_Discard(ToolbarHandle);
    ToolbarHandle = 0;
    return QuitUserInterface(0);
}

std::string Find_support_folder(const std::string& programFolder) {
    if (Holds_panel_file(programFolder)) return programFolder;
    std::string installed = Installed_support_folder(programFolder);
    return Holds_panel_file(installed) ? installed : programFolder;
}

int Pelu_main(int argc, char** argv) {
    ProgramCommandLine line;
    int status = ReadProgramCommandLine(argc, argv, line);
    if (status >= 0) return status;
    Start_in_tray = line.hidden ? 1 : 0;
    Start_trace("main: command line");
    // A copy already running takes this start's request.
    if ((status = Claim_single_copy(line.hidden)) >= 0) return status;
    InitUserInterface(argc, argv);
    Listen_for_later_starts();
    if (Start_program() < 0) return -1;
    Run_event_loop();
    Stop_data_service();
    status = Shutdown_program();
    Release_single_copy();
    return status;
}

void Quit_program(int, int, void*, int) {
    Quit_program_callback();
}

void Quit_program_callback() {
    HidePanel(PanelMenu);
    Save_active_panels();
    Quit = 1;
}

int Close_menu_callback(int, int event, void*, int, int) {
    if (event == EVENT_CLOSE)
        Close_main_window();
    else if (event == EVENT_PANEL_SIZE)
        Resize_panel();
    return 0;
}

void Hide_panels(int show) {
    if (show) {
        // Shown first: the maps and radar views load no picture while the
        // window is hidden, and the refresh asks for the current view's.
        DisplayPanel(PanelMenu);
        Refresh_all();
    } else {
        HidePanel(PanelMenu);
    }
}

void Reset_startup_state() {
    Discard_all_panels();
    // A start whose second half never ran would hold the next start's downloads.
    ReleaseDownloads(g_start_hold);
    g_start_hold = 0;
    g_start_finished = false;
    Data_dir.clear();
    Directory_data.clear();
    Directory_csv.clear();
    Directory_name.clear();
    Sponsor_code[0] = '\0';
    Branding_icon.clear();
    Quit = First_time_err = 0;
    Version = 0;
    Month = Day = Yyyy = Hour = Minute = Second = 0;
    MenuItemIndex = Start_in_tray = 0;
}
