// What a screen reader hears and where the Tab key goes: names come from the
// panel file (a caption beside a field, a row caption before alike toggles,
// a spoken text by hand), lamps say whether they are lit, gauges their value, the Tab key follows
// reading order, the arrow keys choose in a list, Enter on a table cell acts
// as a double click, and Escape closes a dialog.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "tests/common/test_env.h"

namespace {

// Controls in file order unlike their reading order, so the tab order shows.
const char* const kPanel = R"(panel 1 FORM title="Form" width=420 height=300
  control OK button label="OK" left=300 top=250 width=90 height=28
  control CITY_LABEL textmsg value="City:" left=20 top=20 width=100 height=20
  control CITY string left=150 top=16 width=140 height=26
  control LON numeric left=150 top=56 width=100 height=26
  control LON_CAPTION textmsg value="Longitude:" left=20 top=60 width=100 height=20
  control PLACES_HEADING textmsg value="Places:" left=20 top=100 width=100 height=16
  control PLACES listbox left=20 top=120 width=200 height=60 callback=Place_chosen
    choice "Home" 1
    choice "Work" 2
  control ROW textmsg value="Barometer:" left=20 top=200 width=80 height=20
  control IN toggle label="in" left=140 top=198 width=60 height=24
  control MM toggle label="mm" left=210 top=198 width=60 height=24
  control BROWSE button label="Browse..." spoken="Browse for the sound of alarm 3" left=300 top=16 width=90 height=26
  control LAMP led tooltip="Downloading" left=380 top=60 width=14 height=14
  control GAUGE gauge min=-50 max=120 spoken="Temperature gauge" left=380 top=200 width=30 height=90
  control TABLE table columns=2 headers="Station|Time" left=240 top=100 width=170 height=80 callback=Table_opened
)";

int g_opened_row = 0, g_opened_column = 0;
int Table_opened(int, int, int event, void*, int row, int column) {
    if (event == EVENT_LEFT_DOUBLE_CLICK) g_opened_row = row, g_opened_column = column;
    return 0;
}

int g_place_commits = 0;
int Place_chosen(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) ++g_place_commits;
    return 0;
}

class Accessibility : public PeluTest {
  protected:
    int Load_form() {
        RegisterCtrlCallback("Table_opened", Table_opened);
        RegisterCtrlCallback("Place_chosen", Place_chosen);
        const std::string file = home() + "/form.uir";
        Write_file(file, kPanel);
        form_ = LoadPanel(0, file, 1);
        DisplayPanel(form_);
        return form_;
    }
    void TearDown() override {
        form_ = DiscardPanel(form_);
        PeluTest::TearDown();
    }
    int form_ = 0;
    static std::string Name(int panel, int control) {
        std::string name;
        EXPECT_EQ(GetCtrlAttribute(panel, control, CtrlAttr::AccessibleName, name), UI_OK);
        return name;
    }
    static QWidget* Widget(const char* name) {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == name && w->isVisible()) return w; // earlier tests' are hidden
        return nullptr;
    }
};

// Control ids count from 2 in file order.
enum {
    OK = 2,
    CITY = 4,
    LON = 5,
    PLACES = 8,
    IN = 10,
    MM = 11,
    BROWSE = 12,
    LAMP = 13,
    GAUGE,
    TABLE
};

TEST_F(Accessibility, EveryControlIsNamedFromThePanelFile) {
    int panel = Load_form();
    ASSERT_GT(panel, 0);
    struct Case {
        int control;
        const char* name;
    } cases[] = {
        {CITY, "City"},                              // its NAME_LABEL caption
        {LON, "Longitude"},                          // the caption left of it
        {PLACES, "Places"},                          // the caption above it
        {IN, "Barometer in"},                        // the caption of its row
        {MM, "Barometer mm"},                        // ... so alike toggles differ
        {BROWSE, "Browse for the sound of alarm 3"}, // by hand
        {LAMP, "Downloading"},                       // its tooltip
        {OK, "OK"},                                  // its own label
    };
    for (const auto& c : cases)
        EXPECT_EQ(Name(panel, c.control), c.name) << "control " << c.control;
    SetCtrlAttribute(panel, LAMP, CtrlAttr::AccessibleName, "Busy");
    EXPECT_EQ(Name(panel, LAMP), "Busy");
}

TEST_F(Accessibility, PaintedControlsSayTheirStateAndValue) {
    int panel = Load_form();
    QAccessibleInterface* lamp = QAccessible::queryAccessibleInterface(Widget("LAMP"));
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->role(), QAccessible::Graphic);
    EXPECT_EQ(lamp->text(QAccessible::Name).toStdString(), "Downloading, off");
    SetCtrlVal(panel, LAMP, 1);
    EXPECT_EQ(lamp->text(QAccessible::Name).toStdString(), "Downloading, on");

    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(Widget("GAUGE"));
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(gauge->valueInterface(), nullptr);
    SetCtrlVal(panel, GAUGE, 72.26);
    EXPECT_EQ(gauge->text(QAccessible::Name).toStdString(), "Temperature gauge");
    EXPECT_EQ(gauge->text(QAccessible::Value).toStdString(), "72.3");
    EXPECT_EQ(gauge->valueInterface()->maximumValue().toInt(), 120);
}

TEST_F(Accessibility, TheTabKeyFollowsReadingOrder) {
    ASSERT_GT(Load_form(), 0);
    std::vector<std::string> order;
    QWidget* w = Widget("CITY");
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 9; ++i) {
        order.push_back(w->objectName().toStdString());
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().isEmpty() ||
               w->objectName().startsWith("qt_"));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"CITY", "BROWSE", "LON", "PLACES", "TABLE", "IN",
                                               "MM", "OK", "CITY"}));
}

TEST_F(Accessibility, EnterOnATableCellOpensItAsADoubleClickDoes) {
    int panel = Load_form();
    InsertTableRows(panel, TABLE, 1, 3);
    SetActiveTableCell(panel, TABLE, 2, 2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Widget("TABLE"), &enter);
    EXPECT_EQ(g_opened_row, 2);
    EXPECT_EQ(g_opened_column, 2);
}

TEST_F(Accessibility, TheArrowKeysChooseInAListAsAClickDoes) {
    int panel = Load_form();
    SetCtrlIndex(panel, PLACES, 0);
    EXPECT_EQ(g_place_commits, 0); // the program's own choice tells nothing
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(Widget("PLACES"), &down);
    int index = -1;
    GetCtrlIndex(panel, PLACES, index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(g_place_commits, 1);
}

TEST_F(Accessibility, EscapeClosesADialogButNotTheMainWindow) {
    int panel = Load_form();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Widget("CITY"), &escape); // the field passes it on
    int visible = 1;
    GetPanelAttribute(panel, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 0);

    Register_all_callbacks();
    int main = LoadPanel(0, "menu.uir", PNL_MENU);
    DisplayPanel(main);
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Pelu") window = w;
    ASSERT_NE(window, nullptr);
    QApplication::sendEvent(window, &escape);
    GetPanelAttribute(main, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 1);
    DiscardPanel(main);
}

// The program's own panels: alike controls of the alarm rows and the unit
// rows differ by their row.
TEST_F(Accessibility, TheProgramsAlikeControlsSayTheirRow) {
    Register_all_callbacks();
    int alarms = LoadPanel(0, "menu.uir", PNL_ALARM);
    int units = LoadPanel(0, "menu.uir", PNL_CONVERSION);
    int location = LoadPanel(0, "menu.uir", PNL_SETTINGS);
    EXPECT_EQ(Name(alarms, ALARM_BROWSE_3), "Browse for the sound of alarm 3");
    EXPECT_EQ(Name(alarms, ALARM_W_TEST_2), "Test the sound of advisory level 2");
    EXPECT_EQ(Name(alarms, ALARM_TIMER), "Repeat every (minutes, 0 = once)");
    EXPECT_EQ(Name(units, CONVERSION_BAROM_IN), "Barometer in");
    EXPECT_EQ(Name(units, CONVERSION_DIST_IN), "Rainfall in");
    EXPECT_EQ(Name(location, SETTINGS_LON), "Longitude");
    EXPECT_EQ(Name(location, SETTINGS_SEARCH), "Find weather");
}

} // namespace
