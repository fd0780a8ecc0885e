#include "core/settings_store.h"

#include "core/folders.h"

std::string Settings_file() {
    return Directory_data + "/setup.bin";
}
