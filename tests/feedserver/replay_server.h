// Plays the public weather sources on loopback for the live service's tests:
// recorded responses (from the shared folder of real recordings) and our own
// fixtures, by path; counts every request and can fail on purpose.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include "tests/common/loopback_http.h"

namespace replay {

// The recorded responses, or "" when this machine has none.
inline std::string realdata_dir() {
    std::vector<std::string> tries;
    if (const char* env = std::getenv("PELU_REALDATA")) tries.push_back(env);
    const char* source = std::getenv("PELU_SOURCE_DIR");
    std::string root = source ? source : PELU_SOURCE_DIR_DEFAULT;
    tries.push_back(root + "/../shared/realdata");
    tries.push_back(root + "/../../shared/realdata");
    for (const std::string& dir : tries)
        if (std::ifstream(dir + "/README.md")) return dir;
    return "";
}

inline std::string fixture_dir() {
    const char* source = std::getenv("PELU_SOURCE_DIR");
    return std::string(source ? source : PELU_SOURCE_DIR_DEFAULT) +
           "/tests/fixtures/feedserver_live";
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

enum class Fault { None, Error500, TooMany429, Stall, Garbage, Slow };

class Server : public LoopbackHttp {
  public:
    // `route` maps a path and query to a file path ("" for 404) or, with a
    // leading '=', to the body itself.
    using Route = std::function<std::string(const std::string& path, const httplib::Params&)>;

    explicit Server(Route route) : route_(std::move(route)) {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            handle(req, res);
        });
        Start();
    }
    ~Server() { Stop(); }
    std::string base() const { return url(); }

    // Requests whose address (path and query) starts with `prefix` (all when empty).
    int count(const std::string& prefix = "") {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [path, c] : counts_)
            if (path.rfind(prefix, 0) == 0) n += c;
        return n;
    }
    // Requests by address (path and query).
    std::map<std::string, int> counts() {
        std::lock_guard lock(mutex_);
        return counts_;
    }
    void fail(Fault fault, const std::string& prefix) {
        std::lock_guard lock(mutex_);
        fault_ = fault;
        fault_prefix_ = prefix;
    }

  private:
    void handle(const httplib::Request& req, httplib::Response& res) {
        Fault fault;
        {
            std::lock_guard lock(mutex_);
            counts_[req.target]++;
            fault = req.path.rfind(fault_prefix_, 0) == 0 ? fault_ : Fault::None;
        }
        switch (fault) {
        case Fault::Error500:
            res.status = 500;
            res.set_content("<html>upstream broke</html>", "text/html");
            return;
        case Fault::TooMany429:
            res.status = 429;
            res.set_header("Retry-After", "120");
            return;
        case Fault::Stall:
            Hold(std::chrono::seconds(3));
            res.set_content("{}", "application/json");
            return;
        case Fault::Slow: // a good answer, late
            Hold(std::chrono::milliseconds(300));
            break;
        case Fault::Garbage:
            res.set_content("{\"properties\": {\"timestamp\": ", "application/geo+json");
            return;
        case Fault::None:
            break;
        }
        std::string what = route_(req.path, req.params);
        if (what.empty()) {
            res.status = 404;
            res.set_content("{\"status\": 404}", "application/problem+json");
            return;
        }
        std::string body = what[0] == '=' ? what.substr(1) : read_file(what);
        bool gif = req.path.size() > 4 && req.path.compare(req.path.size() - 4, 4, ".gif") == 0;
        res.set_content(body, gif ? "image/gif" : "application/geo+json");
    }

    Route route_;
    std::mutex mutex_;
    std::map<std::string, int> counts_;
    Fault fault_ = Fault::None;
    std::string fault_prefix_;
};

// Recorded files by the upstream path that answers with them; our fixtures
// fill what the recordings lack. `alerts` picks the alerts answer.
inline Server::Route recorded_routes(const std::string& real, const std::string& alerts) {
    const std::string fx = fixture_dir() + "/";
    return [=](const std::string& path, const httplib::Params& q) -> std::string {
        auto param = [&](const char* k) {
            auto it = q.find(k);
            return it == q.end() ? std::string() : it->second;
        };
        if (path == "/v1/search") {
            std::string name = param("name");
            if (name == "35401" || name == "Tuscaloosa") return fx + "geocoding-35401.json";
            if (name == "Hollywood")
                return real + "/openmeteo/geocoding-search-name=Hollywood.json";
            if (name == "Enschede") return real + "/openmeteo/geocoding-search-name=Enschede.json";
            // Two towns the geocoder names as their language asks.
            if (name == "Munich") {
                const bool german = param("language") == "de";
                return std::string("={\"results\": [") +
                       "{\"name\": \"" + (german ? "M\u00fcnchen" : "Munich") +
                       "\", \"latitude\": 48.137, \"longitude\": 11.575, "
                       "\"country_code\": \"DE\", \"admin1\": \"" +
                       (german ? "Bayern" : "Bavaria") + "\"}, " +
                       "{\"name\": \"Munich\", \"latitude\": 48.105, \"longitude\": -98.83, "
                       "\"country_code\": \"US\", \"admin1\": \"North Dakota\"}]}";
            }
            if (name == "Alabama")
                return "={\"results\": [{\"name\": \"Alabama\", \"latitude\": 32.75, "
                       "\"longitude\": -86.75, \"feature_code\": \"ADM1\", \"country_code\": "
                       "\"US\", \"admin1\": \"Alabama\"}]}";
            return "={\"generationtime_ms\": 0.2}";
        }
        if (path == "/points/33.2098,-87.5692") return fx + "points-tuscaloosa.json";
        if (path == "/gridpoints/BMX/32,69/stations")
            return real + "/nws/gridpoints-BMX-32,69-stations.json";
        if (path == "/gridpoints/BMX/32,69/forecast")
            return real + "/nws/gridpoints-BMX-32,69-forecast.json";
        if (path == "/gridpoints/BMX/32,69/forecast/hourly")
            return real + "/nws/gridpoints-BMX-32,69-forecast-hourly.json";
        if (path == "/stations/KTCL")
            return "={\"geometry\": {\"coordinates\": [-87.5692, 33.2098]}, \"properties\": "
                   "{\"stationIdentifier\": \"KTCL\", \"name\": \"Tuscaloosa, Regional Airport\"}}";
        if (path == "/stations/KTCL/observations/latest")
            return fx + "observation-KTCL-gust-rain.json";
        if (path == "/stations/KBHM/observations/latest")
            return real + "/nws/stations-KBHM-observations-limit1.json";
        if (path == "/products/types/CLI/locations") return fx + "cli-locations.json";
        // The newest product is not the first of the list.
        if (path == "/products/types/CLI/locations/TCL")
            return "={\"@graph\": [{\"id\": \"cli-old\", \"issuanceTime\": "
                   "\"2013-07-31T06:30:00+00:00\"}, {\"id\": \"cli-dsm\", \"issuanceTime\": "
                   "\"2013-08-02T06:30:00+00:00\"}, {\"id\": \"cli-older\", \"issuanceTime\": "
                   "\"2013-07-30T06:30:00+00:00\"}]}";
        if (path == "/products/cli-dsm") {
            nlohmann::json product = {
                {"productText", read_file(real + "/cli/CLIDSM-des-moines-IA-2013-08-01.txt")}};
            return "=" + product.dump();
        }
        if (path == "/alerts/active") return alerts;
        if (path == "/api/data/metar" && param("ids") == "EGLL") return fx + "metar-EGLL.json";
        if (path == "/v1/forecast" && !param("hourly").empty())
            return real + "/openmeteo/"
                          "forecast-brno-49.2,16.6-current-hourly-daily-unixtime-2026-10-01.json";
        if (path == "/v1/forecast") return fx + "openmeteo-london-5day.json";
        if (path == "/ridge/standard/KBMX_loop.gif") return "=GIF89a-loop";
        if (path == "/ridge/standard/CONUS_0.gif") return "=GIF89a-conus";
        return "";
    };
}

} // namespace replay
