// Program options: the start-up entry, the balloon switches and restore-defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "shell/settings.h"
#include "shell/tray_balloon.h"
#include "tests/shell/shell_fixture.h"

namespace fs = std::filesystem;

namespace {

class ProgramOptionsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Save_home_location();
        ASSERT_EQ(Start_program(), 0);
    }
    void TearDown() override {
        PanelBalloon = DiscardPanel(PanelBalloon);
        ShellTest::TearDown();
    }
    static void Set_and_commit(int control, int value) {
        SetCtrlVal(PanelProgram, control, value);
        CallCtrlCallback(PanelProgram, control, EVENT_COMMIT, 0, 0);
    }
    std::string autostart() const { return home() + "/config/autostart/pelu.desktop"; }
};

TEST_F(ProgramOptionsTest, OptionsAreReadSavedAndRecalled) {
    Program_menu(MenuHandle, 10, nullptr, PanelMenu);
    ASSERT_GT(PanelProgram, 0);
    SetCtrlVal(PanelProgram, PROGRAM_UPDATE_TIMER, 0);
    SetCtrlVal(PanelProgram, PROGRAM_START_HIDDEN, 1);
    CallCtrlCallback(PanelProgram, PROGRAM_CLOSE, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(PanelProgram, 0);
    EXPECT_EQ(Update_timer, 0);
    EXPECT_EQ(Start_hidden, 1);

    Update_timer = 10;
    Start_hidden = 0;
    Recall_program_panel();
    EXPECT_EQ(Update_timer, 0);
    EXPECT_EQ(Start_hidden, 1);
}

TEST_F(ProgramOptionsTest, TheLanguageChoicesAreTheShippedCataloguesAndTheChoiceIsKept) {
    Program_menu(MenuHandle, 10, nullptr, PanelMenu);
    std::vector<std::string> labels;
    int count = 0;
    GetNumListItems(PanelProgram, PROGRAM_LANGUAGE, count);
    for (int i = 0; i < count; ++i) {
        std::string label;
        GetLabelFromIndex(PanelProgram, PROGRAM_LANGUAGE, i, label);
        labels.push_back(label);
    }
    // "System" first, then each language in its own name.
    for (const char* name : {"System", "English", "Deutsch", "Français", "Português (Brasil)",
                             "Українська", "日本語"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), name), labels.end()) << name;
    EXPECT_EQ(labels.front(), "System");
    EXPECT_EQ(Chosen_language(), "");

    SetCtrlVal(PanelProgram, PROGRAM_LANGUAGE, std::string("de"));
    CallCtrlCallback(PanelProgram, PROGRAM_CLOSE, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(Chosen_language(), "de");
    // The next start speaks it; "System" again follows the desktop (English here).
    Load_translations(Translations_folder(), Chosen_language());
    EXPECT_EQ(Program_language(), "de");
    Load_translations(Translations_folder(), "");
    EXPECT_EQ(Program_language(), "en");
}

TEST_F(ProgramOptionsTest, TheStartupEntryFollowsTheToggleAndWinsOverTheSettings) {
    Program_menu(MenuHandle, 10, nullptr, PanelMenu);
    Set_and_commit(PROGRAM_RUN_STARTUP, 1);
    std::string entry = Read_file(autostart());
    // The installed program, from the folder of the running executable, straight to the tray.
    EXPECT_NE(entry.find("\nExec=\"" + GetProjectDir() + "/pelu\" --hidden\n"), std::string::npos)
        << entry;
    EXPECT_NE(entry.find("\nIcon=example.korvale.Pelu\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Hidden=false"), std::string::npos);
    CallCtrlCallback(PanelProgram, PROGRAM_CLOSE, EVENT_COMMIT, 0, 0); // saved as on

    Set_and_commit(PROGRAM_RUN_STARTUP, 0); // panel is gone: nothing happens
    Program_menu(MenuHandle, 10, nullptr, PanelMenu);
    EXPECT_EQ(Run_startup, 1);
    Set_and_commit(PROGRAM_RUN_STARTUP, 0);
    EXPECT_TRUE(fs::exists(autostart())); // present but disabled
    EXPECT_NE(Read_file(autostart()).find("Hidden=true"), std::string::npos);

    // The settings still say on, the desktop entry says off: the entry wins.
    PanelProgram = DiscardPanel(PanelProgram);
    Program_menu(MenuHandle, 10, nullptr, PanelMenu);
    int toggle = 1;
    GetCtrlVal(PanelProgram, PROGRAM_RUN_STARTUP, toggle);
    EXPECT_EQ(toggle, 0);
    EXPECT_EQ(Run_startup, 0);
}

TEST_F(ProgramOptionsTest, TheStartupEntryQuotesAnyProgramPath) {
    // Inside quotes " $ and \ take a backslash, which the file doubles; % is %%.
    ASSERT_EQ(WriteStartupEntry(true, R"(/opt/a "b"/$x\y/100%/pelu)"), 0);
    const std::string entry = Read_file(autostart());
    EXPECT_NE(entry.find(R"(
Exec="/opt/a \\"b\\"/\\$x\\\\y/100%%/pelu" --hidden
)"),
              std::string::npos)
        << entry;
    // A line break in a folder name cannot add a line to the entry.
    ASSERT_EQ(WriteStartupEntry(true, "/opt/x\nHidden=true/pelu"), 0);
    EXPECT_NE(Read_file(autostart()).find("\nExec=\"/opt/x\\nHidden=true/pelu\" --hidden\n"),
              std::string::npos)
        << Read_file(autostart());
}

TEST_F(ProgramOptionsTest, TheBalloonComesBackWhereItWasLeft) {
    Program_menu(MenuHandle, 10, nullptr, PanelMenu);
    int dimmed = 0;
    GetCtrlAttribute(PanelProgram, PROGRAM_BALLOON_TOP, CtrlAttr::Dimmed, dimmed);
    EXPECT_EQ(dimmed, 1);
    Set_and_commit(PROGRAM_BALLOON_SW, 1);
    ASSERT_GT(PanelBalloon, 0);
    GetCtrlAttribute(PanelProgram, PROGRAM_BALLOON_TOP, CtrlAttr::Dimmed, dimmed);
    EXPECT_EQ(dimmed, 0);
    SetPanelAttribute(PanelBalloon, PanelAttr::Top, 123);
    SetPanelAttribute(PanelBalloon, PanelAttr::Left, 321);

    Set_and_commit(PROGRAM_BALLOON_SW, 0); // saves the position, then goes
    EXPECT_EQ(PanelBalloon, 0);
    Set_and_commit(PROGRAM_BALLOON_SW, 1);
    ASSERT_GT(PanelBalloon, 0);
    int top = 0, left = 0;
    GetPanelAttribute(PanelBalloon, PanelAttr::Top, top);
    GetPanelAttribute(PanelBalloon, PanelAttr::Left, left);
    EXPECT_EQ(top, 123);
    EXPECT_EQ(left, 321);
}

TEST_F(ProgramOptionsTest, RestoreDefaultsAsksDeletesAndEndsWithoutSaving) {
    Program_menu(MenuHandle, 10, nullptr, PanelMenu);
    popups.confirm_answers = {0};
    CallCtrlCallback(PanelProgram, PROGRAM_RESTORE, EVENT_COMMIT, 0, 0);
    EXPECT_TRUE(fs::exists(settings_file()));
    EXPECT_EQ(Quit, 0);

    popups.confirm_answers = {1};
    CallCtrlCallback(PanelProgram, PROGRAM_RESTORE, EVENT_COMMIT, 0, 0);
    ASSERT_EQ(popups.confirms.size(), 2u);
    EXPECT_EQ(popups.confirms[1].title, "Restore Default Settings");
    EXPECT_EQ(popups.confirms[1].text, "Are you sure you wish to restore your default "
                                       "settings\n(you will lose all of your settings)?");
    ASSERT_FALSE(popups.messages.empty());
    EXPECT_EQ(popups.messages.back().title, "Program Shutdown");
    EXPECT_EQ(popups.messages.back().text,
              "Pelu will now close.\nPlease restart for changes to take effect");
    EXPECT_EQ(Quit, 1);
    Run_event_loop(); // returns at once
    Shutdown_program();
    EXPECT_FALSE(fs::exists(settings_file()));
}

} // namespace
