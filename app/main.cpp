// Pelu: neighborhood weather on the desktop.
#include <cstdio>
#include <cstring>

#include "pelu_version.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("pelu %s\n", PELU_VERSION);
        return 0;
    }
    return Pelu_main(argc, argv);
}
