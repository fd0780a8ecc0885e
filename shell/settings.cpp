#include "shell/settings.h"

#include <cstdio>

#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "branding/branding.h"
#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "core/settings_store.h"
#include "core/units.h"
#include "favorites/favorites.h"
#include "live/live_display.h"
#include "maps/maps.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/popup.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "shell/desktop.h"
#include "shell/notify.h"
#include "shell/startup.h"
#include "shell/tray_balloon.h"
#include "shell/views.h"

namespace {

int Save(int panel, int index) {
    return SavePanelState(panel, Settings_file(), index);
}
int Recall(int panel, int index) {
    return RecallPanelState(panel, Settings_file(), index);
}

// The program itself, in the folder of the running executable (the support
// files may live elsewhere, in share/pelu).
std::string Program_path() {
    return GetProjectDir() + "/pelu";
}

// Loads a top-level dialog once; returns whether it was loaded by this call.
bool Load_once(int& handle, int number) {
    if (handle > 0) return false;
    handle = LoadPanel(0, kPanelFile, number);
    if (handle < 0) handle = 0;
    return handle > 0;
}

// The program options dialog, open or not: the start reads its settings
// without opening it.
const Saved_view kProgramDialog{PanelProgram, STATE_PROGRAM, PNL_PROGRAM};

// A trailing "/" would double the one every request path starts with.
void Read_address(int control, char (&address)[201]) {
    std::string text;
    if (Read_setting(kProgramDialog, control, text) < 0) return;
    while (!text.empty() && (text.back() == '/' || text.back() == ' '))
        text.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    if (!text.empty()) Copy_text(address, text);
}

void Read_service_addresses() {
    Read_address(PROGRAM_FEED_HOST, Feed_host);
    Read_address(PROGRAM_MAP_HOST, Map_host);
    Read_address(PROGRAM_RADAR_HOST, Radar_host);
    Read_address(PROGRAM_ICON_HOST, Icon_host);
    Read_address(PROGRAM_MAKER_SITE, Maker_site);
    Read_address(PROGRAM_MAP_SERVICE, Map_service);
}

} // namespace

void Recall_menu_panel() {
    Recall(PanelMenu, STATE_MENU);
}

// The station and region of the last feed win over the saved ones.
void Recall_radar_panel() {
    Recall(PanelRadar, STATE_RADAR);
    Show_radar_location();
    Get_radar();
}

void Recall_live_panel() {
    SetCtrlIndex(PanelLive, LIVE_FAVORITES, 0);
    Recall(PanelLive, STATE_LIVE);
    Get_station_id();
    // The station list is empty until the first feed, so the station chosen
    // in the last run comes back from its saved identifier: the first feed
    // then finds it again by that identifier.
    if (!Station_id[0]) GetCtrlVal(PanelLive, LIVE_STATION_ID, Station_id);
    Update_fav_list();
    Clear_favorite_texts();
    Set_temperature_gauge_range();
}

void Recall_alert_panel() {
    Recall(PanelAlert, STATE_ALERT);
}
void Recall_warning_panel() {
    Recall(PanelWarning, STATE_WARNING);
}

void Recall_alarm_panel() {
    Recall(PanelAlarm, STATE_ALARM);
    Initialize_alarm_panel();
    Update_warning_led(); // the status strip's advisory indicator, beside the alarm one
    Get_alarm_settings();
}

void Recall_maps_panel() {
    Recall(PanelMaps, STATE_MAPS);
    Restore_map_type_list();
}

// One choice for each shipped catalogue, after "System" and "English".
void List_languages() {
    for (const Language_choice& language : Catalogue_languages(Translations_folder()))
        InsertListItem(PanelProgram, PROGRAM_LANGUAGE, -1, language.name, language.code);
}

void Recall_program_panel() {
    if (!Load_once(PanelProgram, PNL_PROGRAM)) return;
    List_languages();
    Recall(PanelProgram, STATE_PROGRAM);
    Get_program();
}

void Recall_icon_panel() {
    // At start the icon panel is already loaded inside its holder panel, so
    // this only loads it when it is missing.
    if (!Load_once(PanelIcon, PNL_ICON)) return;
    Recall(PanelIcon, STATE_ICON);
}

void Save_menu_panel() {
    SetCtrlVal(PanelMenu, MENU_VIEW, Menu);
    Save(PanelMenu, STATE_MENU);
}
void Save_maps_panel() {
    Save(PanelMaps, STATE_MAPS);
}
void Save_radar_panel() {
    Save(PanelRadar, STATE_RADAR);
}
void Save_live_panel() {
    Save(PanelLive, STATE_LIVE);
}
void Save_alert_panel() {
    Save(PanelAlert, STATE_ALERT);
}
void Save_warning_panel() {
    Save(PanelWarning, STATE_WARNING);
}
void Save_alarm_panel() {
    Save(PanelAlarm, STATE_ALARM);
}
void Save_program_panel() {
    Save(PanelProgram, STATE_PROGRAM);
}

void Save_active_panels() {
    Save(PanelMenu, STATE_MENU);
    Save(PanelMaps, STATE_MAPS);
    Save(PanelRadar, STATE_RADAR);
    Save(PanelLive, STATE_LIVE);
    Save(PanelAlert, STATE_ALERT);
    Save(PanelWarning, STATE_WARNING);
    Save(PanelAlarm, STATE_ALARM);
    Save(PanelBalloon, STATE_BALLOON);
    Save(PanelIcon, STATE_ICON);
}

void Program_menu(int, int, void*, int) {
    Recall_program_panel();
    DisplayPanel(PanelProgram);
}

std::string Chosen_language() {
    std::string language;
    Read_setting(kProgramDialog, PROGRAM_LANGUAGE, language);
    return language;
}

void Get_program() {
    bool enabled = false;
    if (ReadStartupEntry(enabled) == 0) {
        Run_startup = enabled ? 1 : 0;
        SetCtrlVal(PanelProgram, PROGRAM_RUN_STARTUP, Run_startup);
    }
    Read_setting(kProgramDialog, PROGRAM_UPDATE_TIMER, Update_timer);
    Read_setting(kProgramDialog, PROGRAM_START_HIDDEN, Start_hidden);
    Read_setting(kProgramDialog, PROGRAM_BALLOON_SW, Balloon_sw);
    SetCtrlAttribute(PanelProgram, PROGRAM_BALLOON_TOP, CtrlAttr::Dimmed, Balloon_sw ? 0 : 1);
    Read_setting(kProgramDialog, PROGRAM_BALLOON_TOP, Balloon_top);
    Read_setting(kProgramDialog, PROGRAM_NOTIFY, Notify_desktop);
    Read_setting(kProgramDialog, PROGRAM_CLOSE_ACTION, Close_action);
    Show_close_way();
    Read_service_addresses();
    if (Balloon_sw) {
        Recall_balloon_panel();
        DisplayPanel(PanelBalloon);
        SetPanelAttribute(PanelBalloon, PanelAttr::FloatOnTop, Balloon_top);
    } else if (PanelBalloon > 0) {
        Save_balloon_panel();
        PanelBalloon = DiscardPanel(PanelBalloon);
    }
}

int Close_program(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Get_program();
    Save_program_panel();
    PanelProgram = DiscardPanel(PanelProgram);
    return 0;
}

int Lauch_startup(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    GetCtrlVal(PanelProgram, PROGRAM_RUN_STARTUP, Run_startup);
    // A failure to write the entry is not reported; the toggle keeps its value.
    WriteStartupEntry(Run_startup != 0, Program_path());
    return 0;
}

int Restore_defaults(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    if (!ConfirmPopup(Tr("Messages", "Restore Default Settings"),
                      Tr("Messages", "Are you sure you wish to restore your default settings\n(you "
                                     "will lose all of your settings)?")))
        return 0;
    DeleteFile(Settings_file());
    MessagePopup(Tr("Messages", "Program Shutdown"),
                 //: %1 is the program's name
                 Fill_in(Tr("Messages", "%1 will now close.\nPlease restart for changes to take "
                                        "effect"),
                         {BrandData.application_title}));
    // The loop ends without saving the panels, so the file stays deleted and
    // the next start copies the defaults again.
    Quit = 1;
    return 0;
}
