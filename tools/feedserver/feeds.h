// Writers of every text answer of the demo service: conditions and favourite
// feeds, the candidate list, error pages, advisories, the brand and version
// files and the header pages.
#pragma once

#include "tools/feedserver/gazetteer.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace feedserver {

// What one run of the service serves.
struct ServiceSettings {
    uint64_t seed = 1;
    int stations = 40;          // personal stations per place, 0 to 200
    int advisory_level = -1;    // 0 to 4, or -1 for the daily schedule (auto)
    std::string latest_version; // named by the version file; empty: newer than this build
};

// Which sections a conditions request asks for. A station filter keeps only
// that station's block (the favourite feeds).
struct FeedSections {
    bool metar = true, personal = true, almanac = true, forecast = true;
    std::string station;          // the airport station wanted, or empty
    std::string personal_station; // the personal station wanted, or empty
};

// `host` is "name:port" as the client reached us; links in the answers use it.
std::string conditions_feed(const Place& place, const FeedSections& sections,
                            const ServiceSettings& settings, const std::string& host,
                            std::time_t now);
std::string candidate_list(const std::vector<Place>& places);
std::string city_not_found_page();
std::string region_page(const std::string& region);
std::string server_error_page();

// Advisories for `level` (0 to 4); level 0 is a page without any advisory
// (advisories.cpp).
std::string advisory_feed(const Place& place, int level, std::time_t now);
// The level served now: the fixed one, or with auto the place's daily
// schedule, which brings every level each day in two-hour spells.
int advisory_level_for(const Place& place, const ServiceSettings& settings, std::time_t now);

// The next 48 hours of the demo weather (hourly_text.h).
std::string hourly_feed(const Place& place, const ServiceSettings& settings, std::time_t now);

std::string html_page(const std::string& title, const std::string& body);
std::string promo_page(const Place& place, const ServiceSettings& settings, std::time_t now);

} // namespace feedserver
