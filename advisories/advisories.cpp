#include "advisories/advisories.h"

int Warning_flag; // current advisory level, 0 (none) to 4

// Filled when the advisories are built.
std::string Advisory_request_url() {
    return {};
}
void Update_warning_data() {}
