// Pelu: neighborhood weather on the desktop.
#include "shell/startup.h"

int main(int argc, char** argv) {
    return Pelu_main(argc, argv);
}
