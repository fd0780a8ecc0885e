// A small reader of the demo service's text answers for the tests: key lines
// split at the first colon, the location section and the station blocks.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace feedserver_test {

using KeyLine = std::pair<std::string, std::string>;

inline std::vector<std::string> lines_of(const std::string& body) {
    std::vector<std::string> lines;
    std::istringstream in(body);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline std::vector<KeyLine> key_lines(const std::string& body) {
    std::vector<KeyLine> out;
    for (const std::string& line : lines_of(body)) {
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            out.emplace_back(line, "");
        else
            out.emplace_back(line.substr(0, colon), line.substr(colon + 1));
    }
    return out;
}

struct Feed {
    std::vector<KeyLine> location; // up to and including RADREGION
    std::vector<std::vector<KeyLine>> blocks;
    std::vector<KeyLine> rest; // body lines outside the station blocks
};

inline bool opens_block(const std::string& key) {
    return key == "Station" || key == "StationID";
}

inline bool is_station_key(const std::string& key) {
    static const char* const keys[] = {"TZOFFSET", "City",        "Neighborhood", "URL",
                                       "URLText",  "Time",        "Lat",          "Lon",
                                       "TempF",    "DewpointF",   "Humidity",     "WindDir",
                                       "WindMPH",  "WindGustMPH", "PressureIn",   "PrecipRate"};
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

inline Feed read_feed(const std::string& body) {
    Feed feed;
    bool in_location = true;
    for (const KeyLine& kl : key_lines(body)) {
        if (in_location) {
            feed.location.push_back(kl);
            in_location = kl.first != "RADREGION";
        } else if (opens_block(kl.first)) {
            feed.blocks.push_back({kl});
        } else if (!feed.blocks.empty() && is_station_key(kl.first) &&
                   feed.blocks.back().size() < 17) {
            feed.blocks.back().push_back(kl);
        } else {
            feed.rest.push_back(kl);
        }
    }
    return feed;
}

inline int count_key(const std::vector<KeyLine>& lines, const std::string& key) {
    int n = 0;
    for (const KeyLine& kl : lines)
        n += kl.first == key;
    return n;
}

inline std::string value_of(const std::vector<KeyLine>& lines, const std::string& key) {
    for (const KeyLine& kl : lines)
        if (kl.first == key) return kl.second;
    return "<missing>";
}

} // namespace feedserver_test
