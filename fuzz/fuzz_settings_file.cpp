// The settings file: setup.bin read the way a start reads it (the location,
// unit, CSV and program dialogs, then the states of the permanent panels).
// The input is the file's body; the
// fuzzer adds the header and the checksum, so the records themselves are
// explored rather than the checksum test.
#include <cstdio>
#include <string>

#include "core/panels.h"
#include "core/settings_store.h"
#include "fuzz/fuzz_env.h"
#include "location/location.h"
#include "platform/ui/ui.h"
#include "shell/settings.h"
#include "shell/startup.h"

namespace {

uint32_t Fnv1a(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_start_program();
    std::string body = "pelu-settings 1\n" + std::string(reinterpret_cast<const char*>(data), size);
    char check[32];
    std::snprintf(check, sizeof check, "#check %08x\n", Fnv1a(body));
    const std::string text = body + check;
    Fuzz_write_file(Settings_file(), reinterpret_cast<const uint8_t*>(text.data()), text.size());

    Read_dialog_settings();
    Settings_menu_callback();
    PanelSettings = DiscardPanel(PanelSettings);
    for (auto recall :
         {Recall_icon_panel, Recall_radar_panel, Recall_live_panel, Recall_alert_panel,
          Recall_warning_panel, Recall_alarm_panel, Recall_menu_panel, Recall_maps_panel})
        recall();
    Fuzz_settle();
    return 0;
}
