// WMO numbers the shipped station table lacks, as the METAR data service's
// station information names them: learned from every station-information
// answer, so that a place found through it can be asked for again by its
// number. Kept in a file when one is given, so the numbers outlive a restart
// of the service (the program keeps an international home by its number).
#pragma once

#include "tools/feedserver/live/nearby.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace feedserver::live {

class LearnedStations {
  public:
    // `path` empty: kept in memory only.
    explicit LearnedStations(std::string path);
    void learn(const MetarSite& site); // sites without a WMO number are ignored
    std::optional<MetarSite> find(const std::string& wmo);

  private:
    std::string path_;
    std::mutex mutex_;
    std::map<std::string, MetarSite> by_wmo_;
};

// $XDG_CACHE_HOME/pelu/wmo-stations.txt, by default ~/.cache/pelu/wmo-stations.txt.
std::string default_learned_stations_path();

} // namespace feedserver::live
