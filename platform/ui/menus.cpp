// Menu bars and the toolbar under them.
#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <map>

#include "platform/os/translate.h"
#include "platform/ui/hidpi.h"
#include "platform/ui/internal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/tray.h"

namespace platform {
namespace {

// What a menu bar handle stands for. The actions belong to the Qt menus, so these pointers hold
// only as long as the QMenuBar lives. Separators have no entry.
struct MenuBar {
    int panel = 0;
    std::map<int, QAction*> actions;         // by item number
    std::map<int, MenuCallbackFn> callbacks; // by item number
};

std::map<int, MenuBar>& Menubars() {
    static std::map<int, MenuBar> m;
    return m;
}
// Handles count up from 1 and are not reused, so an old handle finds nothing, and 0 can mean "no
// menu bar", as in a fresh Panel.
int g_next_menubar = 1;

// The widget is a child of the panel's frame; erasing an entry from the map does not delete it.
struct Toolbar {
    int panel = 0;
    int menubar = 0;
    QToolBar* bar = nullptr;
    // A separator keeps the empty description and menu item 0, but still takes up a position.
    struct Item {
        std::string description;
        int menu_item = 0;
        QAction* action = nullptr;
    };
    std::vector<Item> items;
};

std::map<int, Toolbar>& Toolbars() {
    static std::map<int, Toolbar> m;
    return m;
}
int g_next_toolbar = 1;

// An unknown bar and an unknown item both give null, which is why the attribute functions answer
// UI_ERR_BAD_HANDLE for either.
QAction* Find_action(int menuBar, int item) {
    auto it = Menubars().find(menuBar);
    if (it == Menubars().end()) return nullptr;
    auto a = it->second.actions.find(item);
    return a == it->second.actions.end() ? nullptr : a->second;
}

} // namespace

// Builds into a local MenuBar and registers it at the very end, so a failure leaves neither an
// entry nor a changed panel; deleting the bar takes its menus and actions with it.
bool Build_menubar(Panel& p, std::string& error) {
    int handle = g_next_menubar++;
    MenuBar mb;
    mb.panel = p.handle;
    auto* bar = new QMenuBar(p.frame);
    for (const auto& menu : p.def->menus) {
        QMenu* m = bar->addMenu(QString::fromStdString(menu.label));
        for (const auto& item : menu.items) {
            if (item.number == 0) {
                m->addSeparator();
                continue;
            }
            MenuCallbackFn fn = nullptr;
            // An item that names no callback is accepted with a null function, and CallMenuItem
            // then does nothing and reports UI_OK. A name that cannot be found fails the whole
            // bar.
            if (!item.callback.empty() && !(fn = Lookup_menu_callback(item.callback))) {
                error = "unknown callback " + item.callback;
                delete bar;
                return false;
            }
            QAction* a = m->addAction(QString::fromStdString(item.label));
            if (!item.shortcut.empty())
                a->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
            a->setCheckable(true);
            a->setChecked(false);
            int number = item.number;
            // Choosing an item never changes its check mark by itself: the
            // program sets check marks where it wants them.
            QObject::connect(a, &QAction::triggered, [a, handle, number] {
                // Qt has already flipped the mark when this signal arrives. Flipping it back
                // before the call lets the callback read the mark the program set, and a mark the
                // callback sets stays.
                a->setChecked(!a->isChecked());
                CallMenuItem(handle, number);
            });
            // If two items share a number, the later one wins both maps: the earlier stays
            // visible, but choosing it runs the later one's callback.
            mb.actions[number] = a;
            mb.callbacks[number] = fn;
        }
    }
    if (p.frame_layout) p.frame_layout->setMenuBar(bar);
    p.menubar = bar;
    p.menubar_handle = handle;
    Menubars()[handle] = std::move(mb);
    return true;
}

// Drops the records of the bar and of the toolbars tied to it; the widgets themselves are left to
// their frame. erase returns the next iterator, so the loop must not advance again after it.
void Forget_menubar(int menuBar) {
    Menubars().erase(menuBar);
    for (auto it = Toolbars().begin(); it != Toolbars().end();)
        it = it->second.menubar == menuBar ? Toolbars().erase(it) : std::next(it);
}

Panel* Find_menubar_panel(int menuBar) {
    auto it = Menubars().find(menuBar);
    return it == Menubars().end() ? nullptr : Find_panel(it->second.panel);
}

} // namespace platform

using namespace platform;

// A panel whose menu bar was not built gives 0, which is no valid handle.
int GetPanelMenuBar(int panel) {
    Panel* p = Find_panel(panel);
    return p ? p->menubar_handle : UI_ERR_BAD_HANDLE;
}

// Dimmed is the opposite of enabled: 1 disables the item, 0 enables it. Setting the check mark
// does not emit triggered, so the item's callback does not run.
int SetMenuBarAttribute(int menuBar, int menuItem, MenuAttr attr, int value) {
    QAction* a = Find_action(menuBar, menuItem);
    if (!a) return UI_ERR_BAD_HANDLE;
    if (attr == MenuAttr::Checked)
        a->setChecked(value != 0);
    else if (attr == MenuAttr::Dimmed)
        a->setEnabled(value == 0);
    else
        return UI_ERR_BAD_ATTR;
    return UI_OK;
}

int SetMenuBarAttribute(int menuBar, int menuItem, MenuAttr attr, const std::string& value) {
    QAction* a = Find_action(menuBar, menuItem);
    if (!a) return UI_ERR_BAD_HANDLE;
    if (attr != MenuAttr::ItemName) return UI_ERR_BAD_ATTR;
    a->setText(platform::Qt_text(value));
    return UI_OK;
}

int GetMenuBarAttribute(int menuBar, int menuItem, MenuAttr attr, int& value) {
    QAction* a = Find_action(menuBar, menuItem);
    if (!a) return UI_ERR_BAD_HANDLE;
    if (attr == MenuAttr::Checked)
        value = a->isChecked() ? 1 : 0;
    else if (attr == MenuAttr::Dimmed)
        value = a->isEnabled() ? 0 : 1;
    else
        return UI_ERR_BAD_ATTR;
    return UI_OK;
}

int GetMenuBarAttribute(int menuBar, int menuItem, MenuAttr attr, std::string& value) {
    QAction* a = Find_action(menuBar, menuItem);
    if (!a) return UI_ERR_BAD_HANDLE;
    if (attr != MenuAttr::ItemName) return UI_ERR_BAD_ATTR;
    value = platform::Std_text(a->text());
    return UI_OK;
}

// The common end of menu choices, toolbar buttons and direct calls. It does not look at whether
// the item is dimmed.
int CallMenuItem(int menuBar, int menuItem) {
    auto it = Menubars().find(menuBar);
    if (it == Menubars().end()) return UI_ERR_BAD_HANDLE;
    auto cb = it->second.callbacks.find(menuItem);
    if (cb == it->second.callbacks.end()) return UI_ERR_BAD_HANDLE;
    // Nothing here uses the iterators after the call, so a callback may forget this menu bar.
    if (cb->second) cb->second(menuBar, menuItem, nullptr, it->second.panel);
    return UI_OK;
}

int Toolbar_New(int panel, int menuBar) {
    Panel* p = Find_panel(panel);
    // The toolbar goes into the frame's layout, so a panel without one is refused.
    if (!p || !p->frame_layout || !Find_menubar_panel(menuBar)) return UI_ERR_BAD_HANDLE;
    Toolbar tb;
    tb.panel = panel;
    tb.menubar = menuBar;
    tb.bar = new QToolBar(p->frame);
    tb.bar->setIconSize(QSize(24, 24));
    tb.bar->setMovable(false);
    //: What a screen reader calls the toolbar
    tb.bar->setAccessibleName(Qt_text(Tr("Toolbar", "Toolbar")));
    // The button that shows the tools a narrow window has no room for.
    if (auto* more = tb.bar->findChild<QWidget*>("qt_toolbar_ext_button"))
        //: What a screen reader calls the toolbar's button for the tools with no room
        more->setAccessibleName(Qt_text(Tr("Toolbar", "More tools")));
    // Stays hidden until Toolbar_Display, so its items can be added first.
    tb.bar->hide();
    // Position 0 puts it above the panel's other content but below the menu bar, which the layout
    // holds separately. A second toolbar would land above the first.
    p->frame_layout->insertWidget(0, tb.bar);
    int handle = g_next_toolbar++;
    Toolbars()[handle] = tb;
    return handle;
}

int Toolbar_InsertItem(int toolbar, ToolbarItemKind kind, int active,
                       const std::string& description, int menuItem, const std::string& iconFile) {
    auto it = Toolbars().find(toolbar);
    if (it == Toolbars().end()) return UI_ERR_BAD_HANDLE;
    Toolbar& tb = it->second;
    Toolbar::Item item;
    if (kind == ToolbarItemKind::Separator) {
        item.action = tb.bar->addSeparator();
    } else {
        item.description = description;
        item.menu_item = menuItem;
        // The button has an action of its own: dimming or renaming the menu item later does not
        // change the button.
        item.action = tb.bar->addAction(Icon_from_file(QString::fromStdString(iconFile),
                                                       Double_size::When_asked),
                                        QString::fromStdString(description));
        item.action->setToolTip(QString::fromStdString(description));
        item.action->setEnabled(active != 0);
        int menubar = tb.menubar;
        // The handle and number are copied, since the Toolbar entry may be gone by the time of a
        // click. The menu item is looked up only then, so a number that does not exist is accepted
        // here and its click does nothing.
        QObject::connect(item.action, &QAction::triggered,
                         [menubar, menuItem] { CallMenuItem(menubar, menuItem); });
    }
    tb.items.push_back(item);
    return UI_OK;
}

int Toolbar_Display(int toolbar) {
    auto it = Toolbars().find(toolbar);
    if (it == Toolbars().end()) return UI_ERR_BAD_HANDLE;
    it->second.bar->show();
    return UI_OK;
}

int Toolbar_Discard(int toolbar) {
    auto it = Toolbars().find(toolbar);
    if (it == Toolbars().end()) return UI_ERR_BAD_HANDLE;
    // Deletion waits for the event loop, because the call may come from a callback of one of this
    // bar's own buttons. The handle stops working at once.
    it->second.bar->deleteLater();
    Toolbars().erase(it);
    return UI_OK;
}

// Separators count too, so the result is also the highest valid position.
int Toolbar_GetNumItems(int toolbar, int& count) {
    auto it = Toolbars().find(toolbar);
    if (it == Toolbars().end()) return UI_ERR_BAD_HANDLE;
    count = static_cast<int>(it->second.items.size());
    return UI_OK;
}

int Toolbar_GetItem(int toolbar, int position, std::string& description, int& menuItem) {
    auto it = Toolbars().find(toolbar);
    if (it == Toolbars().end()) return UI_ERR_BAD_HANDLE;
    // Positions start at 1: with three items, 1 to 3 are valid and 3 reads items[2].
    if (position < 1 || position > static_cast<int>(it->second.items.size())) return UI_ERR_INDEX;
    const auto& item = it->second.items[position - 1];
    description = item.description;
    menuItem = item.menu_item;
    return UI_OK;
}

int Toolbar_Click(int toolbar, int position) {
    auto it = Toolbars().find(toolbar);
    if (it == Toolbars().end()) return UI_ERR_BAD_HANDLE;
    if (position < 1 || position > static_cast<int>(it->second.items.size())) return UI_ERR_INDEX;
    // Takes the same path as a user's click: the action's signal leads to CallMenuItem. The
    // callback's outcome is not reported, and a separator, having no connection, runs nothing.
    it->second.items[position - 1].action->trigger();
    return UI_OK;
}
