// The data service's settings file: one "name=value" a line, "#" comments,
// the names being the long options without their dashes ("source=live",
// "contact=me@example.org"). Each line goes through the command-line parser,
// so every option works in the file; options on the command line override it.
#pragma once

#include "tools/feedserver/options.h"

#include <string>

namespace feedserver {

// $XDG_CONFIG_HOME/pelu/feedserver.conf, by default ~/.config/pelu/feedserver.conf.
std::string default_settings_path();

// Reads the file at `path` into `options`. A missing file is no error unless
// `required`. On failure `error` is one line: "FILE:LINE: reason".
bool read_settings_file(const std::string& path, bool required, Options& options,
                        std::string& error);

} // namespace feedserver
