// The application object and the event loop.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <clocale>

#include "platform/os/ui_queue.h"
#include "platform/ui/internal.h"

namespace platform {
void Discard_all_panels();
}

namespace {
// Made once and never destroyed: the process ends with it, and destroying it
// during static destruction would race with other statics that hold widgets.
QApplication* g_app = nullptr;
int g_argc = 1;
char g_arg0[] = "pelu";
char* g_argv[] = {g_arg0, nullptr};
} // namespace

void InitUserInterface(int argc, char** argv) {
    if (QApplication::instance()) return;
    if (argc > 0 && argv) {
        g_argc = 1;
        g_argv[0] = argv[0];
    }
    g_app = new QApplication(g_argc, g_argv);
    // Qt takes the locale from the environment; numbers in feeds and files
    // are always written with a decimal point (the screen's follow the
    // locale through platform/os/screen_forms.h).
    std::setlocale(LC_NUMERIC, "C");
    // The program lives in the tray: hiding its last window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName("pelu");
    platform::Start_user_interface_queue();
    // Ties the windows to the installed desktop entry (Wayland's app id; the
    // X11 window class stays "pelu", the entry's StartupWMClass).
    QGuiApplication::setDesktopFileName(PELU_APP_ID);
}

void ProcessSystemEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitForSystemEvents(int max_ms) {
    // The guard timer bounds the wait; any other event (a timer control, input,
    // a finished download) ends it sooner. Idle, the thread sleeps in poll().
    QTimer guard;
    guard.setSingleShot(true);
    if (max_ms >= 0) guard.start(max_ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void RunUserInterface(const int& quit) {
    if (quit) return;
    QEventLoop loop;
    // The flag is a plain value that callbacks set: the loop looks at it each
    // time it has run every pending event and is about to sleep.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&] {
                         if (quit) loop.quit();
                     });
    loop.exec();
}

int QuitUserInterface(int code) {
    platform::Stop_all_web_loads();
    platform::Discard_all_panels();
    if (QApplication::instance()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    return code;
}
