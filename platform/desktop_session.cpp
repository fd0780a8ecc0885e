#include "platform/desktop_session.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

#include <cstdlib>

namespace {

int g_forced_tray = -1; // tests: 1 or 0; -1 asks the desktop

// The system bus's signals that mean "fetch now". Any sender may emit them:
// the worst a forged one does is an early download.
class Wake_listener : public QObject {
    Q_OBJECT
  public:
    explicit Wake_listener(WakeFn fn) : fn_(fn) {}

  public slots:
    void PrepareForSleep(bool sleeping) {
        if (!sleeping) fn_("resume");
    }
    void StateChanged(uint state) {
        // NM_STATE_CONNECTED_GLOBAL: the network reaches beyond this machine.
        if (state == 70) fn_("network");
    }

  private:
    WakeFn fn_;
};

Wake_listener* g_wake = nullptr;

} // namespace

bool SystemTrayAvailable() {
    if (g_forced_tray >= 0) return g_forced_tray != 0;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SetSystemTrayAvailableForTests(int available) {
    g_forced_tray = available;
}

bool DesktopKeepsMinimisedWindows() {
    const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
    if (!desktops) return false;
    static const char* known[] = {"GNOME",    "KDE",    "XFCE",          "MATE",   "X-Cinnamon",
                                  "Cinnamon", "LXQt",   "LXDE",          "Budgie", "Unity",
                                  "Pantheon", "Deepin", "Enlightenment", "UKUI"};
    for (const QString& desktop : QString(desktops).split(':'))
        for (const char* name : known)
            if (desktop.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void WatchForWakeUps(WakeFn fn) {
    if (g_wake || !fn) return;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return;
    g_wake = new Wake_listener(fn);
    bus.connect(QString(), "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                "PrepareForSleep", g_wake, SLOT(PrepareForSleep(bool)));
    bus.connect(QString(), "/org/freedesktop/NetworkManager", "org.freedesktop.NetworkManager",
                "StateChanged", g_wake, SLOT(StateChanged(uint)));
}

#include "desktop_session.moc"
