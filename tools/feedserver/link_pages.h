// The pages that the program's web links open: a short page each, titled
// by what it is, so that clicking through the demo never ends on an error.
#pragma once

#include <optional>
#include <string>

#include "tools/feedserver/images.h"

namespace feedserver {

// The page for a link's path and query, or nothing when no link leads there.
std::optional<std::string> link_page(const std::string& path, const Query& query);

} // namespace feedserver
