#include "tools/feedserver/options.h"

#include "pelu_version.h"
#include "tools/feedserver/http_helpers.h"
#include "tools/feedserver/settings_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace feedserver {

namespace {

struct ScenarioName {
    const char* name;
    Scenario scenario;
};
const ScenarioName kScenarios[] = {{"normal", Scenario::Normal}, {"slow", Scenario::Slow},
                                   {"stall", Scenario::Stall},   {"drop", Scenario::Drop},
                                   {"empty", Scenario::Empty},   {"error500", Scenario::Error500},
                                   {"huge", Scenario::Huge}};

bool read_int(const std::string& text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Reads one live option with its value; false when `key` is not one. `ok`
// says whether the value was good.
bool parse_live_option(const std::string& key, const std::string& v, live::LiveOptions& o,
                       bool& ok) {
    ok = true;
    auto base = [&](std::string& field) {
        ok = starts_with(v, "http://") || starts_with(v, "https://");
        if (ok) field = v.back() == '/' ? v.substr(0, v.size() - 1) : v;
    };
    auto integer = [&](int& field, long lo, long hi) {
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        ok = !v.empty() && *end == '\0' && n >= lo && n <= hi;
        if (ok) field = int(n);
    };
    auto file = [&](std::string& field) { // a file named by hand has to be there
        ok = std::filesystem::is_regular_file(v);
        if (ok) field = v;
    };
    if (key == "--nws-base")
        base(o.nws_base);
    else if (key == "--metar-base")
        base(o.metar_base);
    else if (key == "--open-meteo-base")
        base(o.open_meteo_base);
    else if (key == "--open-meteo-air-base")
        base(o.open_meteo_air_base);
    else if (key == "--geocoding-base")
        base(o.geocoding_base);
    else if (key == "--radar-base")
        base(o.radar_base);
    else if (key == "--meteoalarm-base")
        base(o.meteoalarm_base);
    else if (key == "--eccc-alerts-base")
        base(o.eccc_alerts_base);
    else if (key == "--open-meteo-archive-base")
        base(o.open_meteo_archive_base);
    else if (key == "--image-base")
        base(o.image_base);
    else if (key == "--contact")
        o.contact = v;
    else if (key == "--live-stations")
        integer(o.stations, 1, 50);
    else if (key == "--upstream-timeout-ms")
        integer(o.timeout_ms, 100, 120000);
    else if (key == "--upstream-max")
        integer(o.max_in_flight, 1, 16);
    else if (key == "--nuts-areas")
        file(o.nuts_areas_file);
    else
        return false;
    return true;
}

std::string live_usage_text() {
    return "         [--source demo|live] [--contact TEXT] [--nws-base URL] [--metar-base URL]\n"
           "         [--open-meteo-base URL] [--open-meteo-air-base URL]\n"
           "         [--geocoding-base URL] [--radar-base URL]\n"
           "         [--meteoalarm-base URL] [--eccc-alerts-base URL]\n"
           "         [--open-meteo-archive-base URL] [--image-base URL]\n"
           "         [--live-stations N] [--upstream-timeout-ms N] [--upstream-max N]\n"
           "         [--nuts-areas FILE]\n";
}

} // namespace

const char* scenario_name(Scenario s) {
    for (const ScenarioName& n : kScenarios)
        if (n.scenario == s) return n.name;
    return "?";
}

std::string usage_text() {
    return "usage: pelu-feedserver [--port N] [--bind ADDRESS] [--seed N] [--stations N]\n"
           "         [--scenario normal|slow|stall|drop|empty|error500|huge] [--only PATH]\n"
           "         [--advisory-level auto|0..4] [--latest-version V] [--delay-ms N]\n"
           "         [--stall-seconds N] [--huge-mb N] [--time EPOCH] [--quiet]\n" +
           live_usage_text();
}

bool parse_options(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& key = args[i];
        if (key == "--quiet") {
            o.quiet = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "missing value for " + key;
            return false;
        }
        const std::string& v = args[++i];
        long long n = 0;
        bool ok = true;
        if (key == "--source") {
            ok = v == "demo" || v == "live";
            o.live = v == "live";
        } else if (parse_live_option(key, v, o.live_options, ok)) {
        } else if (key == "--port") {
            ok = read_int(v, 0, 65535, n);
            o.port = int(n);
        } else if (key == "--bind") {
            o.bind = v;
        } else if (key == "--seed") {
            ok = read_int(v, 0, INT64_MAX, n);
            o.settings.seed = uint64_t(n);
        } else if (key == "--stations") {
            ok = read_int(v, 0, 200, n);
            o.settings.stations = int(n);
        } else if (key == "--scenario") {
            auto it = std::find_if(std::begin(kScenarios), std::end(kScenarios),
                                   [&](const ScenarioName& s) { return v == s.name; });
            ok = it != std::end(kScenarios);
            if (ok) o.scenario = it->scenario;
        } else if (key == "--only") {
            o.scenario_path = v;
        } else if (key == "--advisory-level") {
            ok = v == "auto" || read_int(v, 0, 4, n);
            o.settings.advisory_level = v == "auto" ? -1 : int(n);
        } else if (key == "--latest-version") {
            o.settings.latest_version = v;
        } else if (key == "--delay-ms") {
            ok = read_int(v, 0, 600000, n);
            o.delay_ms = int(n);
        } else if (key == "--stall-seconds") {
            ok = read_int(v, 0, 86400, n);
            o.stall_seconds = int(n);
        } else if (key == "--huge-mb") {
            ok = read_int(v, 1, 4096, n);
            o.huge_mb = int(n);
        } else if (key == "--time") {
            ok = read_int(v, 0, INT64_MAX, n);
            o.fixed_time = std::time_t(n);
        } else {
            error = "unknown option " + key;
            return false;
        }
        if (!ok) {
            error = "bad value for " + key + ": " + v;
            return false;
        }
    }
    return true;
}

bool load_options(const std::vector<std::string>& args, Options& options, std::string& error,
                  bool& from_file) {
    std::vector<std::string> rest;
    std::string path;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--config") {
            rest.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size()) {
            from_file = false;
            error = "missing value for --config";
            return false;
        }
        path = args[++i];
    }
    from_file = true;
    bool given = !path.empty();
    if (!read_settings_file(given ? path : default_settings_path(), given, options, error))
        return false;
    from_file = false;
    return parse_options(rest, options, error);
}

std::optional<std::string> help_or_version(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            return usage_text() +
                   "         [--config FILE]\n"
                   "       pelu-feedserver --help | --version\n\n"
                   "The weather data service for Pelu, on 127.0.0.1:8765 by default: the\n"
                   "public sources' weather, or invented weather with --source demo.\n"
                   "Settings come from " +
                   default_settings_path() +
                   " (one name=value a line,\n"
                   "the names being the long options without their dashes), or from\n"
                   "the file --config names; options given here override them.\n";
        if (arg == "--version" || arg == "-v")
            return std::string("pelu-feedserver ") + PELU_VERSION + "\n";
    }
    return std::nullopt;
}

} // namespace feedserver
