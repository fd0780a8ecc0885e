// A loopback Open-Meteo and METAR data service for the drawn maps: a grid
// request gets one object per coordinate in the form Open-Meteo answers
// (see the recordings of the shared folder), with plausible values that
// vary over the area; a METAR box request gets a few dozen reports spread
// over the box, some of them "10+" miles.
#pragma once

#include "tests/feedserver/replay_server.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace grid_fixture {

inline std::vector<double> numbers(const std::string& list) {
    std::vector<double> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        out.push_back(std::atof(item.c_str()));
    return out;
}

inline double value_of(const std::string& name, double lat, double lon) {
    if (name.find("temperature") != std::string::npos || name.find("dew_point") == 0)
        return 120 - 2 * std::fabs(lat) + 10 * std::sin(lon / 4);
    if (name.find("direction") != std::string::npos) return std::fmod(lon * 20 + 3600, 360);
    if (name.find("wind_speed") == 0) return 5 + 30 * std::fabs(std::sin(lat / 3 + lon / 7));
    return 50 + 40 * std::sin(lat + lon);
}

inline std::string grid_answer(const httplib::Params& q) {
    auto get = [&](const char* k) {
        auto it = q.find(k);
        return it == q.end() ? std::string() : it->second;
    };
    const std::vector<double> lats = numbers(get("latitude")), lons = numbers(get("longitude"));
    std::vector<std::string> names;
    std::stringstream in(get("current"));
    for (std::string n; std::getline(in, n, ',');)
        names.push_back(n);
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < lats.size() && i < lons.size(); ++i) {
        nlohmann::json current = {{"time", "2026-12-15T06:00"}, {"interval", 900}};
        for (const std::string& n : names)
            current[n] = std::round(value_of(n, lats[i], lons[i]) * 10) / 10;
        list.push_back({{"latitude", lats[i]},
                        {"longitude", lons[i]},
                        {"utc_offset_seconds", 0},
                        {"timezone", "GMT"},
                        {"location_id", i},
                        {"current", current}});
    }
    return "=" + (lats.size() == 1 ? list[0].dump() : list.dump());
}

inline std::string reports_answer(const httplib::Params& q) {
    auto it = q.find("bbox");
    const std::vector<double> box = numbers(it == q.end() ? "" : it->second);
    if (box.size() != 4) return "=[]";
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 48; ++i) {
        const double lat = box[0] + (i / 8 + 0.5) / 6 * (box[2] - box[0]);
        const double lon = box[1] + (i % 8 + 0.5) / 8 * (box[3] - box[1]);
        nlohmann::json visib = i % 5 == 0 ? nlohmann::json("10+") : nlohmann::json(i % 11);
        list.push_back({{"icaoId", "X" + std::to_string(100 + i)},
                        {"obsTime", 1797314400 + i},
                        {"lat", lat},
                        {"lon", lon},
                        {"visib", visib}});
    }
    return "=" + list.dump();
}

// Grid requests of both Open-Meteo hosts and the METAR box; nothing else.
inline replay::Server::Route routes() {
    return [](const std::string& path, const httplib::Params& q) -> std::string {
        if (path == "/v1/forecast" || path == "/v1/air-quality") return grid_answer(q);
        if (path == "/api/data/metar" && q.count("bbox")) return reports_answer(q);
        return "";
    };
}

} // namespace grid_fixture
