// Where a request's place is: the program's conditions paths (a zip, a US
// city, a WMO number), its free-text search (a zip, an airport, "City ST",
// any town), and what the public sources add to a place (the NWS point of a
// US place, the WMO number of a place abroad). The geocoder, the NWS and the
// METAR data service's station information answer; the WMO numbers the
// station information names are learned, so a place found through it can be
// asked for again by its number.
#pragma once

#include "tools/feedserver/gazetteer.h"
#include "tools/feedserver/live/learned_stations.h"
#include "tools/feedserver/live/nearby.h"
#include "tools/feedserver/live/sources.h"
#include "tools/feedserver/live/upstream.h"

#include <string>
#include <vector>

namespace feedserver::live {

struct LiveOptions;

class PlaceResolver {
  public:
    // Failed: no good answer from the sources and none kept.
    enum class Status { Found, NotFound, Failed };

    // A free-text search: one place, several to choose from, or (with no
    // place and a region) a state or country, too broad to show the weather of.
    struct Search {
        Status status = Status::NotFound;
        std::vector<Place> places;
        std::string region;
    };

    // `options` (the source addresses, the learned stations' file) outlives
    // the resolver.
    PlaceResolver(Upstream& up, const LiveOptions& options);

    // "/auto/korvale/85048", "/auto/korvale/AZ/Phoenix.html",
    // "/auto/korvale/global/stations/03772.html".
    Status for_path(const std::string& path, Place& place);
    // The "query" of a search, its words split at blanks, "+" and ",". A town
    // abroad is named in `language` ("de": "München"); US places keep the
    // English names their states are matched by.
    Search search(const std::string& query, const std::string& language = "en");
    // The NWS point of a US place: completes its time zone, state, city and
    // radar, and gives the addresses of its stations and forecasts.
    Status point_of(Place& place, PointInfo& info);
    // The METAR stations around a place, nearest first: the station
    // information of a box around it, widened once when it holds fewer than
    // three. Nothing when the service gave no answer.
    std::vector<MetarSite> metar_sites(const Place& place);
    // A place abroad that the shipped table has no station for takes the
    // WMO number of its nearest station that carries one, so the program
    // can ask for it again by that number.
    static void name_by_wmo(Place& place, const std::vector<MetarSite>& nearest_first);

  private:
    Status geocode(const std::string& name, bool us_only, std::vector<Found>& out,
                   const std::string& language = "en");
    Status airport(const std::string& word, Place& place);
    Status search_by_name(const std::vector<std::string>& words, std::vector<Found>& found,
                          const std::string& language);

    Upstream& up_;
    const LiveOptions& o_;
    LearnedStations learned_;
};

} // namespace feedserver::live
