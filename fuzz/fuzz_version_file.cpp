// The version file (upgrade.txt): the newest version and its download page,
// shown on the status strip and on the About panel, which stays open.
#include "about/about.h"
#include "core/panels.h"
#include "fuzz/fuzz_env.h"
#include "platform/ui/ui.h"
#include "shell/reset_state.h"
#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_start_program();
    if (PanelAbout <= 0) About_menu_callback();
    Reset_about_state();
    Fuzz_write_file(Fuzz_data_file("upgrade.txt"), data, size);
    Process_upgrade();
    Fuzz_settle();
    return 0;
}
