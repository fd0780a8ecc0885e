// The writer of the crash test: writes the program's files over and over the
// way the program does (the settings and the CSV file through the atomic
// write, a feed through a download) until it is killed.
//
//   pelu-crash-writer DATA_FOLDER FEED_URL
#include <cstdio>
#include <string>

#include "core/folders.h"
#include "fetch/fetch.h"
#include "platform/os/system.h"
#include "shell/startup.h"
#include "tests/reliability/crash_record.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pelu-crash-writer DATA_FOLDER FEED_URL\n");
        return 2;
    }
    const std::string folder = argv[1];
    Directory_data = folder;
    for (int generation = 1;; ++generation) {
        WriteFileAtomically(folder + "/setup.bin", Crash_record(generation, 200000));
        WriteFileAtomically(folder + "/data.csv", Crash_record(generation, 300));
        Download_metar(argv[2]);
        std::printf("%d\n", generation);
        std::fflush(stdout);
    }
}
