// The settings file: saved panel states recalled into the dialogs that read
// them at start, then saved again. The input is the file's body; the fuzzer
// adds the header and the checksum, so the records themselves are explored
// rather than the checksum test.
#include <cstdio>
#include <string>

#include "fuzz/fuzz_env.h"
#include "platform/panel_state.h"
#include "platform/ui.h"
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
    const std::string file = Fuzz_data_file("fuzz_setup.bin");
    const std::string copy = Fuzz_data_file("fuzz_copy.bin");
    const std::string text = body + check;
    Fuzz_write_file(file, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    static const int kPanels[] = {PNL_SETTINGS, PNL_PROGRAM, PNL_CONVERSION, PNL_CSV};
    for (int number : kPanels) {
        int panel = LoadPanel(0, kPanelFile, number);
        if (panel <= 0) continue;
        for (int index = 0; index < 12; ++index)
            if (RecallPanelState(panel, file, index) == 0) SavePanelState(panel, copy, index);
        DiscardPanel(panel);
    }
    std::remove(copy.c_str());
    return 0;
}
