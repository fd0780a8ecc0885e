// A favourite's feed (fav<i>.txt): read into its record and shown in its row.
// The first byte chooses the favourite (1 to 8) and whether its address names
// an airport station, which decides the blocks that count.
#include <cstdio>

#include "favorites/favorites.h"
#include "fuzz/fuzz_env.h"
#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_start_program();
    const uint8_t choice = size ? data[0] : 0;
    if (size) ++data, --size;
    const int i = 1 + choice % kMaxFavorites;
    std::snprintf(Fav_url[i], sizeof Fav_url[i], "%s",
                  (choice & 0x80) ? "http://127.0.0.1:8765/auto/korvale/85048?METAR=1&STATION=KPHX"
                                  : "http://127.0.0.1:8765/auto/korvale/85048?PWS=1");
    char name[16];
    std::snprintf(name, sizeof name, "fav%d.txt", i);
    Fuzz_write_file(Fuzz_data_file(name), data, size);
    Process_fav_data(i);
    Fuzz_settle();
    return 0;
}
