// Maps one request (path and query) to its answer. Every host name of the
// data service lands here: only the path decides.
#pragma once

#include "tools/feedserver/feeds.h"
#include "tools/feedserver/images.h"

#include <ctime>
#include <string>

namespace feedserver {

struct Answer {
    int status = 200;
    std::string content_type;
    std::string body;
    std::string credit = {}; // whose picture it is: sent as the X-Image-Credit header
    // Seconds the data it was made from stays good; -1 for an answer made
    // here from no fetched data.
    long max_age = -1;
    std::string log_note = {}; // said at the end of the request's log line
};

// The sections a conditions request asks for: "METAR", "PWS", "almanac" and
// "5DayFct", with "STATION" and "PWSSTATION" naming the one station wanted
// (the favourite feeds). A request that names no section gets every one.
FeedSections sections_of(const Query& query);

// `host` is the Host header of the request ("127.0.0.1:8080").
Answer answer_request(const std::string& path, const Query& query, const std::string& host,
                      const ServiceSettings& settings, std::time_t now);

} // namespace feedserver
