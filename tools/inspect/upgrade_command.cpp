// pelu-inspect upgrade FILE
//
// Reads FILE as the downloaded version file with the program's own reader
// and prints {"Latest": number, "Latest_url": text}. A missing or empty FILE
// is a version file that was never downloaded: both keep their start values.
#include <cstdio>
#include <cstring>
#include <string>

#include "about/about.h"
#include "tools/inspect/inspect.h"

int Inspect_upgrade_command(int argc, char** argv) {
    if (argc == 2 && Inspect_help_asked(argc, argv, "usage: pelu-inspect upgrade FILE")) return 0;
    if (argc != 2) return Inspect_usage_error("upgrade: expected one version file");
    Process_upgrade_file(argv[1]);
    std::printf("{\"Latest\": %g, \"Latest_url\": %s}\n", static_cast<double>(Latest),
                Inspect_json_string(Latest_url).c_str());
    return 0;
}
