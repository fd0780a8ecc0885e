// The data service's settings file: one "name=value" a line, "#" comments,
// the names being the long options without their dashes ("source=live",
// "contact=me@example.org"). Each line goes through the command-line parser,
// so every option works in the file; options on the command line override it.
#pragma once

#include "tools/feedserver/server.h"

#include <string>
#include <vector>

namespace feedserver {

// $XDG_CONFIG_HOME/pelu/feedserver.conf, by default ~/.config/pelu/feedserver.conf.
std::string default_settings_path();

// Reads the file at `path` into `options`. A missing file is no error unless
// `required`. On failure `error` is one line: "FILE:LINE: reason".
bool read_settings_file(const std::string& path, bool required, Options& options,
                        std::string& error);

// The service's whole configuration: the settings file (the one "--config
// FILE" names, else the default one), then the command line on top of it.
// `from_file` tells whether a failure came from the file.
bool load_options(const std::vector<std::string>& args, Options& options, std::string& error,
                  bool& from_file);

} // namespace feedserver
