// The hourly section (hourly.txt), read and drawn into the hourly view.
#include "fuzz/fuzz_env.h"
#include "hourly/hourly.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_start_program();
    if (PanelHourly <= 0) Show_hourly_view();
    Fuzz_write_file(Fuzz_data_file("hourly.txt"), data, size);
    Process_hourly_data();
    char outlook[120];
    Hourly_outlook_text(1708714800 + 7200, outlook, sizeof outlook);
    Fuzz_settle();
    return 0;
}
