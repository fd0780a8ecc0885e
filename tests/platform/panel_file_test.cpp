// The panel file: broken files are refused with the line at fault, and the
// program's own file loads every panel with every callback bound.
#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "platform/ui/uir_file.h"
#include "shell/callbacks.h"
#include "tests/common/test_env.h"

namespace {

class ProgramPanelFile : public PeluTest {};

// Broken files are refused with the line at fault, whether the whole file is
// parsed (the build's generator of control ids) or each panel when the
// program first loads it.
TEST_F(ProgramPanelFile, BrokenFilesNameTheirFault) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "no panels"},
        {"control A numeric", "line 1: 'control' before the first panel"},
        {"panel 1 A\npanel 1 B", "line 2: panel 1 defined twice"},
        {"panel 1 A\n  control X slider", "line 2: unknown control kind 'slider'"},
        {"panel 1 A\n  control X numeric\n  control X string",
         "line 3: control X defined twice in panel A"},
        {"panel 1 A title=\"open", "line 1: unterminated quoted text"},
        {"panel 1 A\n  control X numeric top", "line 2: expected key=value, found 'top'"},
        {"panel one A", "line 1: panel needs a number and an UPPER_CASE name"},
        {"panel 1 A\n  item 3 X \"x\"", "line 2: menu item before any menu"},
    };
    const std::string path = home() + "/broken.uir";
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(uir::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        Write_file(path, c.text);
        error.clear();
        auto file = uir::Panels_by_number::Open(path, error);
        if (file) {
            EXPECT_EQ(file->panel(1, error), nullptr) << c.text;
        }
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(PanelFile, ControlsAreNumberedInFileOrderAndKeepTheirChoices) {
    std::string error;
    auto f = uir::Parse("panel 7 P\n  control A numeric\n  control B ring\n    choice \"x y\" 5\n",
                        error);
    ASSERT_TRUE(f) << error;
    const auto* p = f->panel(7);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->control("A")->id, 2);
    EXPECT_EQ(p->control("B")->id, 3);
    ASSERT_EQ(p->control("B")->choices.size(), 1u);
    EXPECT_EQ(p->control("B")->choices[0].label, "x y");
}

// The texts a translation replaces: the words the user reads, each table
// header alone; never a setting, a text without a letter or a name kept in
// its own language.
TEST(PanelFile, TheShownTextsAreVisitedOneByOne) {
    std::string error;
    auto f = uir::Parse("panel 7 P title=\"Units\"\n"
                        "  control T table columns=3 headers=\"Station|Temp|--\"\n"
                        "  control S string value=\"Boston\" tooltip=\"City\"\n"
                        "  control M textmsg value=\"Wind\"\n"
                        "  control R ring\n"
                        "    choice \"Off\" 0\n"
                        "    choice \"Deutsch\" 1 translate=0\n",
                        error);
    ASSERT_TRUE(f) << error;
    uir::PanelDef p = *f->panel(7);
    std::vector<std::string> places;
    uir::For_each_shown_text(p, [&](std::string& text, const std::string& where) {
        text += "!";
        places.push_back(where);
    });
    EXPECT_EQ(p.attr("title"), "Units!");
    EXPECT_EQ(p.control("T")->attr("headers"), "Station!|Temp!|--");
    EXPECT_EQ(p.control("S")->attr("value"), "Boston");
    EXPECT_EQ(p.control("S")->attr("tooltip"), "City!");
    EXPECT_EQ(p.control("M")->attr("value"), "Wind!");
    EXPECT_EQ(p.control("R")->choices[0].label, "Off!");
    EXPECT_EQ(p.control("R")->choices[1].label, "Deutsch");
    EXPECT_EQ(places[1], "P.T column");
}

TEST_F(ProgramPanelFile, EveryPanelOfTheProgramLoads) {
    Register_all_callbacks();
    for (int number = 1; number <= 24; ++number) {
        int panel = LoadPanel(0, "menu.uir", number);
        EXPECT_GT(panel, 0) << "panel " << number;
        EXPECT_EQ(GetPanelNumber(panel), number);
        DiscardPanel(panel);
    }
    EXPECT_EQ(LoadPanel(0, "menu.uir", 25), UI_ERR_NO_PANEL);
}

TEST_F(ProgramPanelFile, AMissingFileOrAnUnknownCallbackFailsTheLoad) {
    EXPECT_EQ(LoadPanel(0, home() + "/none.uir", 15), UI_ERR_FILE);
    Write_file(home() + "/cb.uir",
               "panel 1 A\n  control B button callback=No_such_callback\n"
               "panel 2 B\n  control T timer interval=1\n  menu \"File\"\n"
               "    item 3 X \"x\" callback=No_such_menu_callback\n");
    EXPECT_EQ(LoadPanel(0, home() + "/cb.uir", 1), UI_ERR_CALLBACK);
    EXPECT_EQ(LoadPanel(0, home() + "/cb.uir", 2), UI_ERR_CALLBACK); // built controls are undone
}

// A running program parses each panel when it is first loaded: a broken panel
// fails its own load with the line at fault, and the other panels still load.
// (A tab after "panel" starts a panel as a blank does.)
TEST_F(ProgramPanelFile, ABrokenPanelFailsItsOwnLoadOnly) {
    const std::string half = home() + "/half.uir";
    Write_file(half, "panel 1 A\n  control X numeric\npanel\t2 B\n  control Y slider\n");
    int panel = LoadPanel(0, half, 1);
    EXPECT_GT(panel, 0);
    DiscardPanel(panel);
    EXPECT_EQ(LoadPanel(0, half, 2), UI_ERR_FILE);
    EXPECT_EQ(LoadPanel(0, half, 3), UI_ERR_NO_PANEL);
}

} // namespace
