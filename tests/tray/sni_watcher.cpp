// A StatusNotifierItem watcher and host for tests: it owns
// org.kde.StatusNotifierWatcher on the session bus (a private one, from
// dbus-run-session), says a host is present, and prints one line
// "registered SERVICE PATH" for each item that registers, so a test sees the
// program's tray icon arrive as a panel would.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>

#include <cstdio>

namespace {

const char* kService = "org.kde.StatusNotifierWatcher";
const char* kPath = "/StatusNotifierWatcher";

class Watcher : public QDBusVirtualObject {
  public:
    explicit Watcher(QDBusConnection bus) : bus_(bus) {
        owners_.setConnection(bus_);
        owners_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        QObject::connect(&owners_, &QDBusServiceWatcher::serviceUnregistered,
                         [this](const QString& service) { Forget(service); });
    }

    QString introspect(const QString&) const override {
        return R"(<interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
</interface>
)";
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        const QString member = message.member();
        const QList<QVariant> args = message.arguments();
        if (member == "RegisterStatusNotifierItem" && args.size() == 1) {
            Register(message.service(), args[0].toString());
            return Reply(message, {});
        }
        if (member == "RegisterStatusNotifierHost") return Reply(message, {});
        if (member == "Get" && args.size() == 2)
            return Reply(message,
                         {QVariant::fromValue(QDBusVariant(Property(args[1].toString())))});
        if (member == "GetAll") {
            QVariantMap all;
            for (const char* name : {"RegisteredStatusNotifierItems",
                                     "IsStatusNotifierHostRegistered", "ProtocolVersion"})
                all[name] = Property(name);
            return Reply(message, {all});
        }
        return false;
    }

  private:
    QVariant Property(const QString& name) const {
        if (name == "RegisteredStatusNotifierItems") return items_;
        if (name == "IsStatusNotifierHostRegistered") return true;
        return 0;
    }

    bool Reply(const QDBusMessage& message, const QList<QVariant>& values) {
        bus_.send(message.createReply(values));
        return true;
    }

    // An item names its bus service, or only its object path on the sender's.
    void Register(const QString& sender, const QString& what) {
        const QString service = what.startsWith('/') ? sender : what;
        const QString path = what.startsWith('/') ? what : QString("/StatusNotifierItem");
        const QString item = service + path;
        if (items_.contains(item)) return;
        items_ << item;
        owners_.addWatchedService(service);
        std::printf("registered %s %s\n", qPrintable(service), qPrintable(path));
        std::fflush(stdout);
        Emit("StatusNotifierItemRegistered", item);
    }

    void Forget(const QString& service) {
        for (const QString& item : QStringList(items_))
            if (item.startsWith(service + "/")) {
                items_.removeAll(item);
                std::printf("unregistered %s\n", qPrintable(item));
                std::fflush(stdout);
                Emit("StatusNotifierItemUnregistered", item);
            }
    }

    void Emit(const char* signal, const QString& item) {
        QDBusMessage m = QDBusMessage::createSignal(kPath, kService, signal);
        m << item;
        bus_.send(m);
    }

    QDBusConnection bus_;
    QDBusServiceWatcher owners_;
    QStringList items_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Watcher watcher(bus);
    if (!bus.registerVirtualObject(kPath, &watcher) || !bus.registerService(kService)) {
        std::fprintf(stderr, "sni_watcher: cannot own %s on the session bus\n", kService);
        return 1;
    }
    std::printf("watching\n");
    std::fflush(stdout);
    return app.exec();
}
