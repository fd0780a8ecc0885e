// The brand side of the demo service: a brand file per brand code, the
// version file, and the header pages (banner, logo) with their pictures.
#pragma once

#include "tools/feedserver/router.h"

#include <optional>
#include <string>

namespace feedserver {

// The brand file for a brand code; an unknown code gets the default brand.
std::string brand_file(const std::string& brand, const std::string& host);
// "Pelu,VERSION,http://HOST/Pelu/download.html": the latest version is
// --latest-version, by default one newer than this build.
std::string version_file(const ServiceSettings& settings, const std::string& host);
// The answer for a brand, version or header address, or nothing for any other path.
std::optional<Answer> brand_answer(const std::string& path, const Query& query,
                                   const std::string& host, const ServiceSettings& settings);

} // namespace feedserver
