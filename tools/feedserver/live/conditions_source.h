// The conditions feed of a place from the public sources. In the US: the
// NWS stations' latest observations, the NWS forecast and the almanac of the
// daily climate report of the place's climate site. Abroad, and in the US
// outside the NWS's area: the METAR stations around the place and
// Open-Meteo's model values and days. Without a climate site within reach
// the almanac comes from the historical archive.
#pragma once

#include "tools/feedserver/feeds.h"
#include "tools/feedserver/live/archive_almanac.h"
#include "tools/feedserver/live/live_feeds.h"
#include "tools/feedserver/live/nearby.h"
#include "tools/feedserver/live/place_resolver.h"
#include "tools/feedserver/live/sources.h"
#include "tools/feedserver/live/upstream.h"

#include <chrono>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace feedserver::live {

struct LiveOptions;

// A conditions request: the sections it asks for and when it is answered.
struct ConditionsRequest : FeedSections {
    std::time_t now = std::time(nullptr);
};

class ConditionsSource {
  public:
    // `options` and `places` outlive the source.
    ConditionsSource(Upstream& up, const LiveOptions& options, PlaceResolver& places);

    // Nothing when the sources gave no good answer and none is kept.
    std::optional<ConditionsFeed> feed_for(const Place& place, const ConditionsRequest& s);

  private:
    std::optional<ConditionsFeed> us_feed(Place place, const ConditionsRequest& s);
    std::optional<ConditionsFeed> model_feed(Place place, const ConditionsRequest& s);
    std::vector<StationReport> observe(const std::vector<Site>& sites);
    Fetched model(const Place& place);
    std::vector<StationBlock> metar_blocks(const Place& place, const ConditionsRequest& s,
                                           const std::vector<MetarSite>& nearby);
    std::optional<std::string> climate_site_of(const Place& place,
                                               const std::vector<Site>& nearest_first);
    std::optional<ClimateReport> climate(const std::string& site);
    std::optional<ClimateReport> archive_almanac(const Place& place, std::time_t now,
                                                 long fallback_offset);

    Upstream& up_;
    const LiveOptions& o_;
    PlaceResolver& places_;

    struct ClimateChoice {
        std::optional<std::string> site; // none within reach: no almanac
        std::chrono::steady_clock::time_point until;
    };
    std::mutex climate_mutex_;
    std::map<std::string, ClimateChoice> climate_sites_; // by the place's coordinates

    struct ArchiveAlmanac {
        CalendarDay day;
        std::optional<ClimateReport> almanac;
    };
    std::mutex archive_mutex_;
    std::map<std::string, ArchiveAlmanac> archive_almanacs_; // by the place's coordinates
};

} // namespace feedserver::live
