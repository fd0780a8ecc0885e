#include "about/about.h"

// Filled when the About panel and the version check are built.
std::string Upgrade_request_url() {
    return {};
}
void Process_upgrade() {}
