#include "tools/feedserver/settings_file.h"

#include <cstdlib>
#include <fstream>

namespace feedserver {

namespace {

std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The options that take no value are written "name=true" (or "false").
bool is_flag(const std::string& name) {
    return name == "quiet";
}

// Applies one "name=value" line; `reason` says what is wrong with it.
bool apply_line(const std::string& line, Options& options, std::string& reason) {
    size_t eq = line.find('=');
    std::string name = trimmed(line.substr(0, eq));
    if (eq == std::string::npos || name.empty()) {
        reason = "expected name=value";
        return false;
    }
    std::string value = trimmed(line.substr(eq + 1));
    if (name.rfind('-', 0) == 0 || name == "config") {
        reason = "unknown name \"" + name + "\"";
        return false;
    }
    std::vector<std::string> args = {"--" + name};
    if (is_flag(name)) {
        if (value == "false" || value == "no" || value == "0") return true;
        if (value != "true" && value != "yes" && value != "1") {
            reason = "bad value \"" + value + "\" for " + name + " (true or false)";
            return false;
        }
    } else {
        args.push_back(value);
    }
    std::string error;
    if (parse_options(args, options, error)) return true;
    reason = error.rfind("unknown option", 0) == 0 ? "unknown name \"" + name + "\""
                                                   : "bad value \"" + value + "\" for " + name;
    return false;
}

} // namespace

std::string default_settings_path() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home ? home : "") + "/.config";
    }
    return folder + "/pelu/feedserver.conf";
}

bool read_settings_file(const std::string& path, bool required, Options& options,
                        std::string& error) {
    std::ifstream in(path);
    if (!in) {
        if (!required) return true;
        error = path + ": cannot be read";
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        std::string reason;
        if (!apply_line(line, options, reason)) {
            error = path + ":" + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    return true;
}

} // namespace feedserver
