#include "platform/ui/desktop_session.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

#include <cstdlib>

namespace {

int g_forced_tray = -1;    // tests: 1 or 0; -1 asks the desktop
bool g_watch_wakes = true; // false in tests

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

const char* kSniWatcher = "org.kde.StatusNotifierWatcher";

// Whether a StatusNotifierItem panel is there: its watcher owns its name on
// the session bus and says a host shows the items.
bool Sni_host_present(const QDBusConnection& bus) {
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kSniWatcher)) return false;
    QDBusMessage get = QDBusMessage::createMethodCall(kSniWatcher, "/StatusNotifierWatcher",
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << QString(kSniWatcher) << QString("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 1000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toBool();
}

bool On_x11() {
    return QGuiApplication::platformName() == "xcb";
}

// The tray as Qt's tray icon uses it. Qt settles once, at its first look,
// between a StatusNotifierItem panel and an X11 tray, and each later question
// to Qt about a StatusNotifierItem panel opens a bus connection of its own.
// So a panel is followed here by its name on the bus (no polling), Qt is
// asked about an X11 tray only (one cheap question to the X server), and
// where there is no X11 tray to fall back on (Wayland) Qt takes its first
// look only once a panel is there: a panel that starts after Pelu, as at
// login, still gets the icon.
struct Tray_presence {
    bool qt_looked = false;   // Qt has settled its choice
    bool qt_uses_sni = false; // Qt's icon talks to a StatusNotifierItem panel
    bool sni_present = false; // such a panel is there now
    QDBusServiceWatcher* watcher = nullptr;

    Tray_presence() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        sni_present = Sni_host_present(bus);
        if (sni_present || On_x11()) Let_qt_look();
        if (!bus.isConnected()) return;
        watcher =
            new QDBusServiceWatcher(kSniWatcher, bus, QDBusServiceWatcher::WatchForOwnerChange);
        QObject::connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged,
                         [this](const QString&, const QString&, const QString& owner) {
                             sni_present = !owner.isEmpty() &&
                                           Sni_host_present(QDBusConnection::sessionBus());
                             if (sni_present && !qt_looked) Let_qt_look();
                         });
    }
    void Let_qt_look() {
        qt_looked = true;
        qt_uses_sni = QSystemTrayIcon::isSystemTrayAvailable() && sni_present;
    }
    bool Available() const {
        if (qt_uses_sni || !qt_looked) return sni_present;
        return On_x11() && QSystemTrayIcon::isSystemTrayAvailable();
    }
};

} // namespace

bool SystemTrayAvailable() {
    if (g_forced_tray >= 0) return g_forced_tray != 0;
    static Tray_presence* presence = new Tray_presence; // lives as long as the program
    return presence->Available();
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

void SetWakeUpWatchForTests(bool watch) {
    g_watch_wakes = watch;
}

void WatchForWakeUps(WakeFn fn) {
    if (g_wake || !fn || !g_watch_wakes) return;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return;
    g_wake = new Wake_listener(fn);
    bus.connect(QString(), "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                "PrepareForSleep", g_wake, SLOT(PrepareForSleep(bool)));
    bus.connect(QString(), "/org/freedesktop/NetworkManager", "org.freedesktop.NetworkManager",
                "StateChanged", g_wake, SLOT(StateChanged(uint)));
}

#include "desktop_session.moc"
