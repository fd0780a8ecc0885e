#include "tests/common/test_env.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/folders.h"
#include "location/location.h"
#include "platform/os/network.h"
#include "platform/os/system.h"
#include "platform/ui/desktop_session.h"
#include "platform/ui/ui.h"
#include "shell/data_service.h"
#include "shell/reset_state.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/views.h"
#include "shell/wiring.h"

namespace fs = std::filesystem;

void ScriptedPopups::Message(const std::string& title, const std::string& text) {
    messages.push_back({title, text});
}

int ScriptedPopups::Confirm(const std::string& title, const std::string& text) {
    confirms.push_back({title, text});
    if (confirm_answers.empty()) return 0;
    int answer = confirm_answers.front();
    confirm_answers.pop_front();
    return answer;
}

int ScriptedPopups::Prompt(const std::string& title, const std::string& text, std::string& answer,
                           int maxLength) {
    prompts.push_back({title, text});
    if (prompt_answers.empty()) return -1;
    answer = prompt_answers.front().substr(0, maxLength);
    prompt_answers.pop_front();
    return 0;
}

int ScriptedPopups::SelectFile(const std::string&, const std::string&, const std::string&,
                               std::string& path) {
    if (selection_answers.empty()) return 0;
    path = selection_answers.front();
    selection_answers.pop_front();
    return 1;
}

int ScriptedPopups::SelectFolder(const std::string& title, const std::string& start,
                                 std::string& path) {
    return SelectFile(title, start, "", path);
}

// Panels stay off screen, and tests find fixtures and support files wherever
// the test program is started from.
static const bool kTestEnvironment = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("PELU_SOURCE_DIR", PELU_SOURCE_DIR_DEFAULT, 0);
    setenv("PELU_SUPPORT_DIR", PELU_SUPPORT_DIR_DEFAULT, 0);
    return true;
}();

void PeluTest::SetUp() {
    (void)kTestEnvironment;
    static int argc = 1;
    static char arg0[] = "pelu-test";
    static char* argv[] = {arg0, nullptr};
    InitUserInterface(argc, argv);

    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    home_ = (fs::temp_directory_path() / ("pelu-test-" + std::to_string(stamp))).string();
    fs::create_directories(home_);
    setenv("XDG_DATA_HOME", (home_ + "/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
    SetPopupResponder(&popups);
    // Offline unless a test says otherwise: nothing downloads by surprise.
    SetNetworkOverride(0);
    // A desktop with a tray, whatever the machine has, unless a test says otherwise.
    SetSystemTrayAvailableForTests(1);
    SetWakeUpWatchForTests(false);
    // No data service of the program's own unless a test asks for one.
    Data_service_autostart = 0;
    Directory_name = support_folder();
    SetPanelFileFolder(Directory_name);
    // Every test runs with the subsystems wired as at a start.
    Connect_subsystems();
}

void PeluTest::TearDown() {
    Reset_program_state();
    ProcessSystemEvents(); // the deferred deletes of the discarded panels
    SetPopupResponder(nullptr);
    SetClock(nullptr);
    SetNetworkOverride(-1);
    SetSystemTrayAvailableForTests(-1);
    std::error_code ec;
    fs::remove_all(home_, ec);
}

std::string PeluTest::data_folder() const {
    return home_ + "/share/pelu";
}

std::string PeluTest::support_folder() {
    const char* dir = std::getenv("PELU_SUPPORT_DIR");
    return dir && *dir ? dir : GetProjectDir();
}

std::string PeluTest::copy_support_folder() {
    // Only the support files: the folder also holds every built program.
    std::string copy = home_ + "/program";
    fs::create_directories(copy);
    for (const char* entry : {"menu.uir", "data", "icons", "sounds"})
        if (fs::exists(support_folder() + "/" + entry))
            fs::copy(support_folder() + "/" + entry, copy + "/" + entry,
                     fs::copy_options::recursive);
    return copy;
}

namespace {
using Clock = std::chrono::steady_clock;

// Whole milliseconds until `until`, rounded up, and no more than `most`.
int Ms_until(Clock::time_point until, std::chrono::milliseconds most) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    return int(std::clamp(left, 0ms, most).count());
}
} // namespace

bool PeluTest::Wait_for(const std::function<bool()>& done, std::chrono::milliseconds within) {
    // A round of at most 20 ms also sees a change that no event announces
    // (a counter a server thread keeps).
    const auto until = Clock::now() + within;
    for (ProcessSystemEvents(); !done(); ProcessSystemEvents()) {
        if (Clock::now() >= until) return false;
        WaitForSystemEvents(Ms_until(until, 20ms));
    }
    return true;
}

void PeluTest::Let_time_pass(std::chrono::milliseconds time) {
    const auto until = Clock::now() + time;
    do {
        WaitForSystemEvents(Ms_until(until, time));
        ProcessSystemEvents();
    } while (Clock::now() < until);
}

std::string Read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Write_file(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
