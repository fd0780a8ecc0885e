// The About panel and the check for a newer release.
#pragma once

#include <string>

// The address of the version file, from the brand preferences.
std::string Upgrade_request_url();
// Reads the downloaded version file (upgrade.txt).
void Process_upgrade();
