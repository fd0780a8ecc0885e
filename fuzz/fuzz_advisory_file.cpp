// The advisory feed (warning.txt): parsed into the level, the description and
// the advisory view, with the indicator updated.
#include "advisories/advisories.h"
#include "fuzz/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_start_program();
    Fuzz_write_file(Fuzz_data_file("warning.txt"), data, size);
    Process_warning_data();
    Fuzz_settle();
    return 0;
}
