// The search results list: building the list from the answer, then choosing
// the candidate at the position the first byte gives.
#include "core/panels.h"
#include "fuzz/fuzz_env.h"
#include "location/location.h"
#include "location/results_list.h"
#include "platform/ui/ui.h"
#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_start_program();
    const int position = size ? data[0] : 0;
    if (size) ++data, --size;
    Fuzz_write_file(Fuzz_data_file("metar.txt"), data, size);
    Generate_list_data();
    if (PanelList <= 0) return 0;
    int count = 0;
    GetNumListItems(PanelList, LIST_CANDIDATES, count);
    if (count > 0) SetCtrlIndex(PanelList, LIST_CANDIDATES, position % count);
    Close_list(PanelList, LIST_OK, EVENT_COMMIT, nullptr, 0, 0);
    if (PanelList > 0) PanelList = DiscardPanel(PanelList);
    End_location_search();
    Location_established();
    Fuzz_settle();
    return 0;
}
