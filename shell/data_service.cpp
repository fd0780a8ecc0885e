#include "shell/data_service.h"

#include <cstdio>
#include <cstdlib>

#include "core/folders.h"
#include "core/options.h"
#include "core/settings_store.h"
#include "fetch/update_status.h"
#include "platform/http/download_hold.h"
#include "platform/os/process.h"
#include "platform/os/system.h"
#include "platform/os/threads.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/ui.h"
#include "shell/settings.h"
#include "shell/startup.h"

int Data_service_pid;           // the service this program started; 0: none
int Data_service_autostart = 1; // 1: start the service when it is needed

namespace {

// The wait for the service's ready line, on a worker: the first window does
// not wait for it, the downloads do (they are held until it ends).
struct Data_service_wait {
    int pool = 0;
    int function_id = 0;
    int pid = 0;       // the service waited for
    int output = -1;   // its output, read by the worker
    int hold = 0;      // the downloads' hold until it is ready
    std::string error; // why it did not become ready; written by the worker
};
Data_service_wait g_wait;

int Data_service_wait_function(void* data) {
    auto& wait = *static_cast<Data_service_wait*>(data);
    bool ready = AwaitChildReady(wait.output, "listening on", kData_service_wait_ms, wait.error);
    wait.output = -1;
    // A service that could not start is ended on the user-interface thread
    // first, so the held downloads find no half-started service.
    if (ready) ReleaseDownloads(wait.hold);
    return ready ? 1 : 0;
}

void Data_service_waited(int pool, int, int ready, void*) {
    if (pool != g_wait.pool) return; // stopped meanwhile
    CmtDiscardThreadPool(g_wait.pool);
    g_wait.pool = 0;
    if (!ready && Data_service_pid == g_wait.pid) {
        EndChildProcess(Data_service_pid, 1000);
        Data_service_pid = 0;
        Update_status_data_service(g_wait.error);
    }
    ReleaseDownloads(g_wait.hold);
}

// An address as the settings compare it: no surrounding blanks, no trailing "/".
std::string Data_service_address(std::string text) {
    while (!text.empty() && (text.back() == '/' || text.back() == ' '))
        text.pop_back();
    size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? "" : text.substr(start);
}

} // namespace

int Data_service_port(const std::string& feedHost) {
    std::string address = Data_service_address(feedHost);
    for (const char* host : {"http://127.0.0.1:", "http://localhost:"}) {
        std::string prefix = host;
        if (address.compare(0, prefix.size(), prefix) != 0) continue;
        std::string digits = address.substr(prefix.size());
        char* end = nullptr;
        long port = std::strtol(digits.c_str(), &end, 10);
        if (digits.empty() || *end != '\0' || port <= 0 || port > 65535) return 0;
        return int(port);
    }
    return 0;
}

std::string Data_service_shipped_host() {
    std::string host;
    if (RecallSavedValue(Directory_name + "/data/setup.bin", STATE_PROGRAM, kPanelFile,
                         PNL_PROGRAM, PROGRAM_FEED_HOST, host) != 0)
        return "";
    return Data_service_address(host);
}

void Start_data_service() {
    Update_status_data_service("");
    if (!Data_service_autostart || Data_service_pid > 0) return;
    if (Data_service_address(Feed_host) != Data_service_shipped_host()) return;
    int port = Data_service_port(Feed_host);
    if (port == 0 || LoopbackPortAnswers(port, 1000)) return;
    // The service reads its own settings file; the port is where the
    // program looks for it.
    std::string error;
    int output = -1;
    int pid = LaunchChildProcess(GetProjectDir() + "/pelu-feedserver",
                                 {"--port", std::to_string(port)}, output, error);
    if (pid <= 0) {
        Update_status_data_service(error);
        return;
    }
    Data_service_pid = pid;
    g_wait.hold = HoldDownloads(kData_service_wait_ms + 1000);
    g_wait.pid = pid;
    g_wait.output = output;
    g_wait.error.clear();
    CmtNewThreadPool(1, g_wait.pool);
    CmtScheduleThreadPoolFunctionAdv(g_wait.pool, Data_service_wait_function, &g_wait,
                                     Data_service_waited, nullptr, CmtGetCurrentThreadID(),
                                     g_wait.function_id);
}

bool Data_service_starting() {
    return g_wait.pool != 0;
}

void Stop_data_service() {
    // Ending the service ends the wait for it (its output closes).
    EndChildProcess(Data_service_pid, 3000);
    Data_service_pid = 0;
    if (g_wait.pool) {
        CmtDiscardThreadPool(g_wait.pool);
        g_wait.pool = 0;
    }
    ReleaseDownloads(g_wait.hold);
}

void Reset_data_service_state() {
    Stop_data_service();
    Data_service_autostart = 1;
}
