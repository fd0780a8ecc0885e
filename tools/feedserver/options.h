// The data service's options: the command line and the settings file
// (settings_file.h), which names the same options without their dashes.
#pragma once

#include "tools/feedserver/feeds.h"
#include "tools/feedserver/live/service.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace feedserver {

enum class Scenario { Normal, Slow, Stall, Drop, Empty, Error500, Huge };

struct Options {
    std::string bind = "127.0.0.1";
    int port = 8765; // 0 picks a free port
    ServiceSettings settings;
    Scenario scenario = Scenario::Normal;
    std::string scenario_path;             // the scenario applies to paths starting with this
    int delay_ms = 3000;                   // slow answers
    int stall_seconds = 120;               // stalled answers
    int huge_mb = 64;                      // huge answers
    std::optional<std::time_t> fixed_time; // a frozen clock, for reproducible answers
    bool quiet = false;                    // no request log
    bool live = true;                      // the public sources; --source demo: invented weather
    live::LiveOptions live_options;
};

// Reads the command line (without the program name). On failure `error` says why.
bool parse_options(const std::vector<std::string>& args, Options& options, std::string& error);
std::string usage_text();

// The service's whole configuration: the settings file (the one "--config
// FILE" names, else the default one), then the command line on top of it.
// `from_file` tells whether a failure came from the file.
bool load_options(const std::vector<std::string>& args, Options& options, std::string& error,
                  bool& from_file);

// What --help or --version prints, wherever it stands on the command line;
// nothing when neither is there.
std::optional<std::string> help_or_version(const std::vector<std::string>& args);

// The scenario's option value ("slow"), as the request log tags it.
const char* scenario_name(Scenario scenario);

} // namespace feedserver
