// The tray icon and its pop-up menu.
//
// The program's callback sees the same sequence on every desktop: a mouse
// event (left click 3, right click 5); after a right click, if the program
// enabled the menu, the menu opens and its outcome comes back as
// TRAY_MENU_EVENT with the chosen item (0 when dismissed).
#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <map>
#include <memory>
#include <string>

#include "platform/ui/desktop_session.h"
#include "platform/ui/hidpi.h"
#include "platform/ui/internal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/tray.h"
#include "platform/ui/ui.h"

namespace {

struct Tray {
    std::unique_ptr<QSystemTrayIcon> icon;
    std::unique_ptr<QMenu> menu;
    std::vector<QAction*> items;
    TrayCallbackFn callback = nullptr;
    bool menu_enabled = false;
    std::string image, tooltip; // as last set
    QIcon picture;              // as last set, for an icon made later
    QElapsedTimer last_click;   // the last activation, to tell a double click
};

TrayMessageFn g_message_hook = nullptr;

std::map<int, Tray>& Trays() {
    static std::map<int, Tray> m;
    return m;
}
int g_next_tray = 1;
std::string g_program_icon_file; // the file the themed program icon stands in for
bool g_program_icon_themed;       // the theme's icon was asked for

QIcon Icon_from(const std::string& file) {
    const QString path = QString::fromStdString(file);
    if (g_program_icon_themed && !file.empty() && file == g_program_icon_file)
        return QIcon::fromTheme(PELU_APP_ID, platform::Icon_from_file(path));
    return platform::Icon_from_file(path);
}

Tray* Find(int handle) {
    auto it = Trays().find(handle);
    return it == Trays().end() ? nullptr : &it->second;
}

void Open_menu(int handle) {
    Tray* t = Find(handle);
    if (!t || !t->menu || !t->menu_enabled) return;
    QAction* chosen = t->menu->exec(QCursor::pos());
    int item = 0;
    // The tray may have been removed while the menu was open.
    if (!(t = Find(handle))) return;
    for (size_t i = 0; i < t->items.size(); ++i)
        if (t->items[i] == chosen) item = static_cast<int>(i) + 1;
    SendTrayEvent(handle, TRAY_MENU_EVENT, item);
}

// Panels differ: some activate the icon once per click, so a double click
// comes as two activations. The second, within the double-click time, is
// reported as the double click it is rather than as a second toggle.
void Report_click(int handle) {
    Tray* t = Find(handle);
    if (!t) return;
    if (t->last_click.isValid() && t->last_click.elapsed() < QApplication::doubleClickInterval()) {
        t->last_click.invalidate();
        SendTrayEvent(handle, EVENT_LEFT_DOUBLE_CLICK, 0);
        return;
    }
    SendTrayEvent(handle, EVENT_LEFT_CLICK, 0);
    // Timed from the end of the first click's work (showing the window can
    // take a while): a second activation that waited behind it is still the
    // second half of a double click.
    if ((t = Find(handle))) t->last_click.start();
}

// Qt settles at the first tray icon it makes whether it talks to a
// StatusNotifierItem panel, so the icon is made only once a tray is there.
QSystemTrayIcon* Qt_icon(int handle, Tray& t) {
    if (t.icon || !SystemTrayAvailable()) return t.icon.get();
    t.icon = std::make_unique<QSystemTrayIcon>();
    t.icon->setIcon(t.picture);
    t.icon->setToolTip(platform::Qt_text(t.tooltip));
    QObject::connect(t.icon.get(), &QSystemTrayIcon::activated,
                     [handle](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger)
                             Report_click(handle);
                         else if (reason == QSystemTrayIcon::DoubleClick)
                             SendTrayEvent(handle, EVENT_LEFT_DOUBLE_CLICK, 0);
                         else if (reason == QSystemTrayIcon::Context) {
                             SendTrayEvent(handle, EVENT_RIGHT_CLICK, 0);
                             Open_menu(handle);
                         }
                     });
    // An icon without an image is shown once the image is set.
    if (!t.picture.isNull()) t.icon->show();
    return t.icon.get();
}

// Shows a new picture, on the icon when there is one.
void Set_picture(int handle, Tray& t, const QIcon& picture) {
    t.picture = picture;
    if (QSystemTrayIcon* icon = Qt_icon(handle, t)) {
        icon->setIcon(picture);
        icon->show();
    }
}

// Without a tray to carry it, a message goes to the desktop's notification
// service directly.
void Notify_desktop_service(const std::string& title, const std::string& text) {
    QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                    "/org/freedesktop/Notifications",
                                                    "org.freedesktop.Notifications", "Notify");
    m << QString("Pelu") << 0u << QString(PELU_APP_ID) << platform::Qt_text(title)
      << platform::Qt_text(text) << QStringList() << QVariantMap() << 10000;
    QDBusConnection::sessionBus().asyncCall(m);
}

} // namespace

void SetProgramIcon(const std::string& fallbackFile) {
    g_program_icon_file = fallbackFile;
    g_program_icon_themed = false;
    QApplication::setWindowIcon(Icon_from(fallbackFile));
}

void UseThemedProgramIcon() {
    if (g_program_icon_file.empty() || g_program_icon_themed) return;
    g_program_icon_themed = true;
    QApplication::setWindowIcon(Icon_from(g_program_icon_file));
}

int InstallSysTrayIcon(const std::string& iconFile, const std::string& tooltip,
                       TrayCallbackFn callback, int& iconHandle) {
    int handle = g_next_tray++;
    Tray& t = Trays()[handle];
    if (!iconFile.empty()) t.picture = Icon_from(iconFile);
    t.image = iconFile;
    t.tooltip = tooltip;
    t.callback = callback;
    Qt_icon(handle, t);
    iconHandle = handle;
    return 0;
}

int SetTrayIconAttr(int iconHandle, TrayAttr attr, const std::string& value) {
    Tray* t = Find(iconHandle);
    if (!t) return UI_ERR_BAD_HANDLE;
    if (attr == TrayAttr::Image) {
        Set_picture(iconHandle, *t, Icon_from(value));
        t->image = value;
    } else {
        t->tooltip = value;
        if (QSystemTrayIcon* icon = Qt_icon(iconHandle, *t))
            icon->setToolTip(platform::Qt_text(value));
    }
    return 0;
}

int SetTrayIconText(int iconHandle, const std::string& text, int background, int textColor,
                    const std::string& file) {
    Tray* t = Find(iconHandle);
    if (!t) return UI_ERR_BAD_HANDLE;
    Set_picture(iconHandle, *t, platform::Tray_text_icon(text, background, textColor));
    t->image = file;
    return 0;
}

int GetTrayIconAttr(int iconHandle, TrayAttr attr, std::string& value) {
    Tray* t = Find(iconHandle);
    if (!t) return UI_ERR_BAD_HANDLE;
    value = attr == TrayAttr::Image ? t->image : t->tooltip;
    return 0;
}

int ShowTrayIconMessage(int iconHandle, const std::string& title, const std::string& text) {
    Tray* t = Find(iconHandle);
    if (!t) return UI_ERR_BAD_HANDLE;
    if (g_message_hook) {
        g_message_hook(title, text);
        return 0;
    }
    QSystemTrayIcon* icon = Qt_icon(iconHandle, *t);
    if (!icon || !SystemTrayAvailable()) {
        Notify_desktop_service(title, text);
        return 0;
    }
    icon->showMessage(platform::Qt_text(title), platform::Qt_text(text), QSystemTrayIcon::Warning,
                      10000);
    return 0;
}

void SetTrayMessageHook(TrayMessageFn hook) {
    g_message_hook = hook;
}

int AttachTrayIconMenu(int iconHandle) {
    Tray* t = Find(iconHandle);
    if (!t) return UI_ERR_BAD_HANDLE;
    t->menu = std::make_unique<QMenu>();
    t->items.clear();
    return 0;
}

int InsertTrayIconMenuItem(int iconHandle, const std::string& text, int& itemIndex) {
    Tray* t = Find(iconHandle);
    if (!t || !t->menu) return UI_ERR_BAD_HANDLE;
    QAction* a = t->menu->addAction(platform::Qt_text(text));
    a->setCheckable(true);
    t->items.push_back(a);
    itemIndex = static_cast<int>(t->items.size());
    return 0;
}

int SetTrayIconMenuAttr(int iconHandle, TrayMenuAttr, int value) {
    Tray* t = Find(iconHandle);
    if (!t || !t->menu) return UI_ERR_BAD_HANDLE;
    t->menu_enabled = value != 0;
    return 0;
}

static QAction* Item(int iconHandle, int itemIndex) {
    Tray* t = Find(iconHandle);
    if (!t || itemIndex < 1 || itemIndex > static_cast<int>(t->items.size())) return nullptr;
    return t->items[itemIndex - 1];
}

int SetTrayIconMenuItemAttr(int iconHandle, int itemIndex, TrayItemAttr attr, int value) {
    QAction* a = Item(iconHandle, itemIndex);
    if (!a) return UI_ERR_BAD_HANDLE;
    if (attr == TrayItemAttr::Dimmed)
        a->setEnabled(value == 0);
    else
        a->setChecked(value != 0);
    return 0;
}

int GetTrayIconMenuItemAttr(int iconHandle, int itemIndex, TrayItemAttr attr, int& value) {
    QAction* a = Item(iconHandle, itemIndex);
    if (!a) return UI_ERR_BAD_HANDLE;
    value = attr == TrayItemAttr::Dimmed ? !a->isEnabled() : a->isChecked();
    return 0;
}

int DetachTrayIconMenu(int iconHandle) {
    Tray* t = Find(iconHandle);
    if (!t) return UI_ERR_BAD_HANDLE;
    t->menu.reset();
    t->items.clear();
    return 0;
}

int RemoveSysTrayIcon(int iconHandle) {
    Tray* t = Find(iconHandle);
    if (!t) return UI_ERR_BAD_HANDLE;
    if (t->icon) t->icon->hide();
    Trays().erase(iconHandle);
    return 0;
}

int ReshowSysTrayIcon(int iconHandle) {
    Tray* t = Find(iconHandle);
    if (!t) return UI_ERR_BAD_HANDLE;
    QSystemTrayIcon* icon = Qt_icon(iconHandle, *t);
    if (!icon) return 0;
    icon->hide();
    if (!t->picture.isNull()) icon->show();
    return 0;
}

int SendTrayEvent(int iconHandle, int event, int eventData) {
    Tray* t = Find(iconHandle);
    if (!t) return UI_ERR_BAD_HANDLE;
    if (t->callback) t->callback(iconHandle, event, eventData);
    return 0;
}
