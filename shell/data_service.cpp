#include "shell/data_service.h"

#include <cstdio>
#include <cstdlib>

#include "core/folders.h"
#include "core/options.h"
#include "core/settings_store.h"
#include "fetch/update_status.h"
#include "platform/panel_state.h"
#include "platform/process.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "shell/settings.h"
#include "shell/startup.h"

int Data_service_pid;           // the service this program started; 0: none
int Data_service_autostart = 1; // 1: start the service when it is needed

namespace {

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
    int panel = LoadPanel(0, kPanelFile, PNL_PROGRAM);
    if (panel <= 0) return "";
    RecallPanelState(panel, std::string(Directory_name) + "/data/setup.bin", STATE_PROGRAM);
    std::string host;
    GetCtrlVal(panel, PROGRAM_FEED_HOST, host);
    DiscardPanel(panel);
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
    int pid =
        StartChildProcess(GetProjectDir() + "/pelu-feedserver", {"--port", std::to_string(port)},
                          "listening on", kData_service_wait_ms, error);
    if (pid > 0)
        Data_service_pid = pid;
    else
        Update_status_data_service(error);
}

void Stop_data_service() {
    EndChildProcess(Data_service_pid, 3000);
    Data_service_pid = 0;
}

void Reset_data_service_state() {
    Stop_data_service();
    Data_service_autostart = 1;
}
