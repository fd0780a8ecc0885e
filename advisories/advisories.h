// The advisory feed for the location and its level indicator.
#pragma once

#include <string>

extern int Warning_flag; // current advisory level, 0 (none) to 4

// The advisory feed's address for the home location.
std::string Advisory_request_url();
// Shows the result of an advisory download; clears Update_warning_flag.
void Update_warning_data();
