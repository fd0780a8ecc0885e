// The brand file (brand.txt): every key applied to the panels, the header
// pages pointed at their addresses and the colours painted. The first byte
// picks the home place the top-right template fills in. Each input starts
// from the built-in brand, so the version stop depends on the input alone.
#include <cstdio>

#include "branding/branding.h"
#include "fuzz/fuzz_env.h"
#include "location/location.h"
#include "shell/reset_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_start_program();
    const int place = size ? data[0] % 3 : 0;
    if (size) ++data, --size;
    std::snprintf(City, sizeof City, "%s", place == 0 ? "Des Moines" : "");
    std::snprintf(State, sizeof State, "%s", place == 0 ? "IA" : "");
    std::snprintf(International, sizeof International, "%s", place == 1 ? "03772" : "");
    Reset_branding_state();
    Fuzz_write_file(Fuzz_data_file("brand.txt"), data, size);
    // Twice: the second parse of the same file stops at its version line.
    Process_branding_data();
    Process_branding_data();
    Fuzz_settle();
    return 0;
}
