#include "fuzz/fuzz_env.h"

#include <QCoreApplication>
#include <QEvent>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/folders.h"
#include "fetch/fetch.h"
#include "platform/os/network.h"
#include "platform/os/threads.h"
#include "platform/ui/silent_popups.h"
#include "platform/ui/ui.h"
#include "shell/startup.h"

namespace {

SilentPopupResponder g_popups;
std::atomic<bool> g_release_job{false};

int Never_ending_job(void*) {
    while (!g_release_job)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return 0;
}

// Runs before the pools are destroyed (registered after them), so the
// stand-in job can be joined at exit.
void Release_job() {
    g_release_job = true;
}

} // namespace

void Fuzz_start_program() {
    static bool started = false;
    if (started) return;
    started = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // In memory where possible: the program flushes every file it writes to
    // disk, which would bound the fuzzer's speed.
    char home[] = "/dev/shm/pelu-fuzz-XXXXXX";
    char fallback[] = "/tmp/pelu-fuzz-XXXXXX";
    const char* made = mkdtemp(home);
    if (!made) made = mkdtemp(fallback);
    if (!made) std::abort();
    setenv("HOME", made, 1);
    setenv("XDG_DATA_HOME", (std::string(made) + "/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (std::string(made) + "/config").c_str(), 1);
    // The web views load whatever address an input names: every load goes to
    // a proxy that refuses at once, so no input reaches the network.
    for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTPS_PROXY", "ALL_PROXY"})
        setenv(name, "http://127.0.0.1:9", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    static int argc = 1;
    static char arg0[] = "pelu-fuzz";
    static char* argv[] = {arg0, nullptr};
    InitUserInterface(argc, argv);
    SetPopupResponder(&g_popups);
    SetNetworkOverride(0);
    const char* support = std::getenv("PELU_SUPPORT_DIR");
    SetPanelFileFolder(support ? support : PELU_SUPPORT_DIR_DEFAULT);
    if (Start_program() != 0) std::abort();
    // Start_program read the program's folder from the executable's place;
    // the support files are in the build's bin folder.
    Directory_name = support ? support : PELU_SUPPORT_DIR_DEFAULT;
    CmtNewThreadPool(1, PoolMetar);
    CmtScheduleThreadPoolFunctionAdv(PoolMetar, Never_ending_job, nullptr, nullptr, nullptr,
                                     CmtGetCurrentThreadID(), Pool_metar_id);
    std::atexit(Release_job);
}

// The fuzzer calls in from outside any event handler, where Qt runs no
// deferred deletion on its own (the program discards its panels inside
// callbacks, where it does): ask for it.
void Fuzz_settle() {
    ProcessSystemEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Fuzz_write_file(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

std::string Fuzz_data_file(const char* name) {
    return std::string(Directory_data) + "/" + name;
}
