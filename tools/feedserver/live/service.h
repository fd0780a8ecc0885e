// The live data service: answers the program's requests from public sources
// (the National Weather Service API, the METAR data service, Open-Meteo's
// forecast, archive and geocoding, MeteoAlarm and Environment Canada's
// warnings, the public image services) instead of the demo
// weather. Requests it does not translate (the brand and version files,
// header pages) go to the demo.
#pragma once

#include "tools/feedserver/live/upstream.h"
#include "tools/feedserver/router.h"

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace feedserver::live {

struct LiveOptions {
    std::string nws_base = "https://api.weather.gov";
    std::string metar_base = "https://aviationweather.gov";
    std::string open_meteo_base = "https://api.open-meteo.com";
    std::string open_meteo_air_base = "https://air-quality-api.open-meteo.com";
    std::string geocoding_base = "https://geocoding-api.open-meteo.com";
    std::string radar_base = "https://radar.weather.gov";
    std::string meteoalarm_base = "https://feeds.meteoalarm.org";
    std::string eccc_alerts_base = "https://dd.weather.gc.ca";
    std::string open_meteo_archive_base = "https://archive-api.open-meteo.com";
    std::string contact;    // named in the User-Agent the NWS asks for
    int stations = 8;       // nearest NWS stations per place
    int timeout_ms = 15000; // per upstream request
    int max_in_flight = 4;  // upstream requests at once
    // Every picture address https://HOST/PATH is asked of IMAGE_BASE/HOST/PATH
    // (for tests); empty: of the public hosts.
    std::string image_base;
    size_t image_max_bytes = 20u << 20; // larger pictures are refused
    // Where the WMO numbers learned from the station information are kept;
    // empty: in memory only.
    std::string learned_stations_file;
    // The outlines of the NUTS regions (made by tools/nuts_areas); empty:
    // data/nuts_areas.txt beside the support files, when there.
    std::string nuts_areas_file;
};

// "pelu-feedserver/VERSION (CONTACT)", or with no contact set the maker's
// site: "pelu-feedserver/VERSION (+https://...)".
std::string user_agent(const std::string& contact);

class LiveService {
  public:
    LiveService(LiveOptions options, bool quiet);
    ~LiveService();
    LiveService(const LiveService&) = delete;
    LiveService& operator=(const LiveService&) = delete;

    // The answer to a request, or nothing for a request the demo answers.
    std::optional<Answer> answer(const std::string& path, const Query& query,
                                 const std::string& host, std::time_t now);

    Upstream& upstream();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace feedserver::live
