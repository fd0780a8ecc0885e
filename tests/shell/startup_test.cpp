// Start-up: folders, the defaults file, the brand code, the support-file
// error and the first-run prompt.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "about/about.h"
#include "branding/branding.h"
#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "maps/maps.h"
#include "platform/http/download_hold.h"
#include "platform/os/system.h"
#include "platform/ui/desktop_session.h"
#include "shell/callbacks.h"
#include "shell/conditions.h"
#include "shell/desktop.h"
#include "shell/reset_state.h"
#include "tests/shell/shell_fixture.h"

namespace fs = std::filesystem;

namespace {

using StartupTest = ShellTest;

TEST_F(StartupTest, CreatesTheDataFoldersAndCopiesTheDefaultsOnlyWhenMissing) {
    ASSERT_EQ(Start_program(), 0);
    EXPECT_EQ(std::string(Data_dir), data_folder());
    EXPECT_TRUE(fs::is_directory(data_folder() + "/data"));
    EXPECT_TRUE(fs::is_directory(data_folder() + "/csv"));
    EXPECT_EQ(Read_file(settings_file()), Read_file(support_folder() + "/data/setup.bin"));

    // A second start keeps the user's file.
    Reset_startup_state();
    Save_home_location("85048");
    const std::string users = Read_file(settings_file());
    Directory_name = support_folder();
    ASSERT_EQ(Start_program(), 0);
    EXPECT_EQ(Read_file(settings_file()), users);
    EXPECT_STREQ(Zip, "85048");
}

TEST_F(StartupTest, TheBrandCodeIsTheLastLineOfSponsorDat) {
    std::string program = copy_support_folder();
    Directory_name = program;
    struct Case {
        const char* content; // nullptr: no file
        const char* code;
    } cases[] = {
        {"first\nsecond\nbrandx\n", "brandx"},
        {"only", "only"},
        {"", ""},
        {"crlf\r\n", "crlf"},
        {nullptr, "korvale"},
    };
    for (const auto& c : cases) {
        std::string path = program + "/data/sponsor.dat";
        if (c.content)
            Write_file(path, c.content);
        else
            fs::remove(path);
        Read_sponsor_code();
        EXPECT_STREQ(Sponsor_code, c.code) << (c.content ? c.content : "(none)");
    }
}

TEST_F(StartupTest, TheSupportFolderIsBesideTheProgramOrInShareWhenInstalled) {
    const std::string root = home() + "/layouts";
    struct Case {
        const char* name;
        std::vector<const char*> panel_files; // where menu.uir is, under root
        const char* program;                  // the executable's folder, under root
        const char* found;                    // the support folder, under root
    } cases[] = {
        {"build tree", {"build/bin/menu.uir"}, "build/bin", "build/bin"},
        {"installed", {"usr/share/pelu/menu.uir"}, "usr/bin", "usr/share/pelu"},
        {"both: the program's own folder first",
         {"opt/bin/menu.uir", "opt/share/pelu/menu.uir"},
         "opt/bin",
         "opt/bin"},
        {"missing: the program's folder", {}, "none/bin", "none/bin"},
        {"a folder named menu.uir is no panel file", {}, "odd/bin", "odd/bin"},
    };
    fs::create_directories(root + "/odd/share/pelu/menu.uir");
    for (const auto& c : cases) {
        fs::create_directories(root + "/" + c.program);
        for (const char* file : c.panel_files) {
            fs::create_directories(fs::path(root + "/" + file).parent_path());
            Write_file(root + "/" + file, "panel file");
        }
        EXPECT_EQ(Find_support_folder(root + "/" + c.program), root + "/" + c.found) << c.name;
    }
}

TEST_F(StartupTest, AnInstalledProgramStartsFromShare) {
    // The shipped support files moved to share/pelu, the program in bin/.
    const std::string prefix = home() + "/usr";
    fs::create_directories(prefix + "/bin");
    fs::create_directories(prefix + "/share");
    fs::rename(copy_support_folder(), prefix + "/share/pelu");
    const std::string found = Find_support_folder(prefix + "/bin");
    ASSERT_EQ(found, prefix + "/share/pelu");
    Directory_name = found;
    Save_home_location();
    Start_and_finish();
    EXPECT_TRUE(popups.messages.empty());
    EXPECT_EQ(std::string(Branding_icon), prefix + "/share/pelu/icons/pelu.ico");
}

TEST_F(StartupTest, AMissingPanelFileEndsWithTheSupportFileError) {
    std::string program = copy_support_folder();
    fs::remove(program + "/menu.uir");
    Directory_name = program;
    EXPECT_EQ(Start_program(), -1);
    EXPECT_EQ(Quit, 1);
    ASSERT_EQ(popups.messages.size(), 1u);
    EXPECT_EQ(popups.messages[0].title, "Support File Error");
    // It tells where the files must be and where it looked, in Linux terms.
    const std::string& text = popups.messages[0].text;
    EXPECT_NE(text.find("../share/pelu"), std::string::npos) << text;
    EXPECT_NE(text.find("Looked in " + program + " and " +
                        fs::path(program + "/../share/pelu").lexically_normal().string()),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Windows"), std::string::npos) << text;
    EXPECT_EQ(PanelMenu, 0);
    EXPECT_EQ(Shutdown_program(), 0); // ends without a crash
}

TEST_F(StartupTest, AFirstRunAsksForTheLocationAndKeepsTheSettingsOpen) {
    ASSERT_EQ(Start_program(), 0);
    EXPECT_EQ(First_time_err, UI_ERR_STATE_MISSING);
    ASSERT_EQ(popups.messages.size(), 1u);
    EXPECT_EQ(popups.messages[0].title, "Station Location");
    EXPECT_EQ(popups.messages[0].text, "Enter your location information");
    ASSERT_GT(PanelSettings, 0);
    int visible = 0;
    GetPanelAttribute(PanelSettings, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 1);
}

TEST_F(StartupTest, ALaterRunShowsTheLiveViewWithoutAPrompt) {
    Save_home_location();
    Start_and_finish();
    EXPECT_EQ(First_time_err, 0);
    EXPECT_TRUE(popups.messages.empty());
    EXPECT_EQ(PanelSettings, 0);
    EXPECT_EQ(Menu, 14);
    int visible = 0;
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 1);
    GetPanelAttribute(PanelLive, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(Version, 1.0);
    EXPECT_EQ(std::string(Branding_icon), support_folder() + "/icons/pelu.ico");
}

TEST_F(StartupTest, TheFirstWindowComesBeforeTheOtherViewsTheTrayAndTheDownloads) {
    Save_home_location();
    ASSERT_EQ(Start_program(), 0);
    int visible = 0;
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 1);
    EXPECT_GT(PanelLive, 0);
    EXPECT_EQ(PanelAlarm, 0);
    EXPECT_EQ(PanelNet, 0);
    EXPECT_EQ(TrayIconHandle2, 0);
    EXPECT_TRUE(DownloadsHeld());

    Run_rest_of_start();
    EXPECT_GT(TrayIconHandle2, 0);
    EXPECT_FALSE(DownloadsHeld());
    EXPECT_EQ(Menu, 14);
    // Every view but the live one waits until it is first shown.
    for (int* panel : {&PanelNet, &PanelMaps, &PanelRadar, &PanelWarning, &PanelAlert, &PanelAlarm})
        EXPECT_EQ(*panel, 0);
    MenuCallback(0, 15, nullptr, 0);
    EXPECT_GT(PanelNet, 0);
    EXPECT_EQ(PanelAlarm, 0);
    MenuCallback(0, 16, nullptr, 0);
    EXPECT_GT(PanelMaps, 0);
    GetPanelAttribute(PanelMaps, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 1);
}

// The maps and radar views, never shown, still work on what they saved: the
// choices of the last run come back when they are first built, and nothing
// the views did not show is saved over them.
TEST_F(StartupTest, AViewNotYetShownKeepsItsSavedChoices) {
    Save_home_location();
    Start_and_finish();
    MenuCallback(0, 16, nullptr, 0);
    SetCtrlVal(PanelMaps, MAPS_MAP_TYPE, "rh");
    MenuCallback(0, 17, nullptr, 0);
    SetCtrlVal(PanelRadar, RADAR_RADAR, 2);
    Quit_program_callback(); // saves every panel

    Reset_program_state();
    Start_and_finish();
    EXPECT_EQ(PanelMaps, 0);
    EXPECT_EQ(PanelRadar, 0);
    EXPECT_STREQ(Maptype, "rh");
    EXPECT_EQ(Radar, 2);
    Quit_program_callback();

    Reset_program_state();
    Start_and_finish();
    MenuCallback(0, 16, nullptr, 0);
    std::string shown;
    GetCtrlVal(PanelMaps, MAPS_MAP_TYPE, shown);
    EXPECT_EQ(shown, "rh");
    EXPECT_STREQ(Maptype, "rh");
}

TEST_F(StartupTest, AViewChosenBeforeTheRestOfTheStartHasItAllAtOnce) {
    Save_home_location();
    ASSERT_EQ(Start_program(), 0);
    MenuCallback(0, 20, nullptr, 0); // Alarms, in the window's first moments
    ASSERT_GT(PanelAlarm, 0);
    int visible = 0, items = 0;
    GetPanelAttribute(PanelAlarm, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 1);
    GetNumListItems(PanelAlarm, ALARM_PARAM_1, items);
    EXPECT_GT(items, 1); // "Off" and the quantities
    EXPECT_GT(TrayIconHandle2, 0);

    const int alarms = PanelAlarm;
    Let_time_pass(100ms); // the queued rest of the start finds it done
    EXPECT_EQ(PanelAlarm, alarms);
    EXPECT_EQ(Menu, 20);
}

TEST_F(StartupTest, StartHiddenKeepsTheMainWindowHidden) {
    Register_all_callbacks();
    int program = LoadPanel(0, "menu.uir", PNL_PROGRAM);
    SetCtrlVal(program, PROGRAM_START_HIDDEN, 1);
    MakeDir(data_folder() + "/data");
    SavePanelState(program, settings_file(), STATE_PROGRAM);
    DiscardPanel(program);
    Save_home_location();

    Start_and_finish();
    int visible = 1;
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 0);
    EXPECT_GT(TrayIconHandle2, 0);
}

TEST_F(StartupTest, StartedHiddenTheProgramGoesStraightToTheTray) {
    Save_home_location();
    Start_in_tray = 1; // pelu --hidden
    Start_and_finish();
    int visible = 1;
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 0);
    EXPECT_GT(TrayIconHandle2, 0);
}

// Without a tray nothing may leave the program running unseen: closing the
// window minimises it where the desktop keeps minimised windows, else ends
// the program as File > Exit does; a hidden start shows the window there.
TEST_F(StartupTest, WithoutATrayClosingTheWindowNeverLeavesItUnseen) {
    struct Case {
        int tray;
        const char* desktop; // XDG_CURRENT_DESKTOP, nullptr: none
        int option;          // Close_action
        bool visible, minimized, ended, shown_at_hidden_start;
    } cases[] = {
        {1, "KDE", 0, false, false, false, false}, // into the tray
        {0, "GNOME", 0, true, true, false, true},  // GNOME without an extension
        {0, "sway", 0, false, false, true, true},  // a tiling compositor
        {0, nullptr, 0, false, false, true, true}, // a bare window manager
        {1, "KDE", 2, false, false, true, false},  // "Ends Pelu"
        {1, "XFCE", 1, true, true, false, false},  // "Minimizes it"
    };
    Save_home_location();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.desktop ? c.desktop : "(none)") + " tray " +
                     std::to_string(c.tray) + " option " + std::to_string(c.option));
        SetSystemTrayAvailableForTests(c.tray);
        if (c.desktop)
            setenv("XDG_CURRENT_DESKTOP", c.desktop, 1);
        else
            unsetenv("XDG_CURRENT_DESKTOP");
        Reset_startup_state();
        Directory_name = support_folder();
        Start_in_tray = 1;
        Start_and_finish();
        Close_action = c.option;
        int visible = 0, minimized = 0;
        GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
        EXPECT_EQ(visible != 0, c.shown_at_hidden_start);
        DisplayPanel(PanelMenu);
        CallPanelCallback(PanelMenu, EVENT_CLOSE, 0, 0);
        GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
        GetPanelAttribute(PanelMenu, PanelAttr::Minimized, minimized);
        EXPECT_EQ(visible != 0, c.visible);
        EXPECT_EQ(minimized != 0, c.minimized);
        EXPECT_EQ(Quit != 0, c.ended);
    }
    unsetenv("XDG_CURRENT_DESKTOP");
}

// A tray that appears takes the window minimised for want of one; when the
// tray goes away the window comes back rather than staying hidden.
TEST_F(StartupTest, TheWindowFollowsATrayThatComesAndGoes) {
    Save_home_location();
    SetSystemTrayAvailableForTests(0);
    setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    Start_in_tray = 1;
    Start_and_finish();
    unsetenv("XDG_CURRENT_DESKTOP");
    auto window = [] {
        int visible = 0, minimized = 0;
        GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
        GetPanelAttribute(PanelMenu, PanelAttr::Minimized, minimized);
        return std::to_string(visible) + std::to_string(minimized);
    };
    EXPECT_EQ(window(), "11"); // minimised
    Follow_the_tray();
    SetSystemTrayAvailableForTests(1);
    Follow_the_tray();
    EXPECT_EQ(window(), "01"); // in the tray
    SetSystemTrayAvailableForTests(0);
    Follow_the_tray();
    EXPECT_EQ(window(), "10"); // shown
}

TEST_F(StartupTest, ExitSavesThePanelsAndClosingOnlyHides) {
    Save_home_location();
    ASSERT_EQ(Start_program(), 0);
    CallPanelCallback(PanelMenu, EVENT_CLOSE, 0, 0);
    int visible = 1;
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(Quit, 0);

    Menu = 15;
    Menu_callback();
    CallMenuItem(GetPanelMenuBar(PanelMenu), MENU_ITEM_EXIT);
    EXPECT_EQ(Quit, 1);
    int menu = LoadPanel(0, "menu.uir", PNL_MENU);
    ASSERT_EQ(RecallPanelState(menu, settings_file(), STATE_MENU), 0);
    EXPECT_EQ(RecallPanelState(menu, settings_file(), STATE_LIVE),
              0); // every permanent panel saved
    DiscardPanel(menu);
    EXPECT_EQ(Shutdown_program(), 0);
    EXPECT_EQ(TrayIconHandle2, 0);
}

} // namespace

namespace {

TEST_F(StartupTest, TheStationChosenInTheLastRunIsShownAgain) {
    Save_home_location();
    Register_all_callbacks();
    int live = LoadPanel(0, "menu.uir", PNL_LIVE);
    SetCtrlVal(live, LIVE_STATION_ID, "KFAR");
    SavePanelState(live, settings_file(), STATE_LIVE);
    DiscardPanel(live);

    ASSERT_EQ(Start_program(), 0);
    Write_file(std::string(Directory_data) + "/metar.txt",
               "City:Testville\nRADREGION:XX\nMETAR:\n"
               "StationID:KNEAR\nLat:0\nLon:0\nTempF:50\n"
               "StationID:KFAR\nLat:0.5\nLon:0\nTempF:60\n");
    ASSERT_EQ(Process_metar_data(), 1);
    ASSERT_GE(Live_station_no, 1);
    EXPECT_STREQ(MesoData[Live_station_no].StationID, "KFAR");
    No_rows = 0;
    Live_station_no = 0;
    Station_id[0] = '\0';
}

} // namespace
