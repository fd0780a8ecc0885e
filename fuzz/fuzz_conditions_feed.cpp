// The conditions feed: the whole parse of metar.txt with every display it
// refreshes (live view, station table, station list, almanac, title, CSV).
// The first byte chooses the place's mode and lock and whether the request was
// a search's, which the parse depends on.
#include "core/panels.h"
#include "feed/feed.h"
#include "fuzz/fuzz_env.h"
#include "location/location.h"
#include "platform/ui/ui.h"
#include "shell/conditions.h"
#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_start_program();
    const uint8_t flags = size ? data[0] : 0;
    if (size) ++data, --size;
    Lock_lon_lat = (flags >> 2) & 1;
    Location.Mode = (flags >> 3) & 1   ? Place_mode::Search
                    : (flags >> 1) & 1 ? Place_mode::Home
                                       : Place_mode::New_location;
    Fuzz_write_file(Fuzz_data_file("metar.txt"), data, size);
    Conditions_request asked = Conditions_request_now();
    asked.searching = flags & 1;
    Process_metar_data(asked);
    // A candidate list opens its panel; the user closes it before the next feed.
    if (PanelList > 0) PanelList = DiscardPanel(PanelList);
    End_location_search();
    Location_established();
    Fuzz_settle();
    return 0;
}
