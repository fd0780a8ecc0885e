// The stations around a place that the live service reads beyond the NWS
// station list: the sites that issue the daily climate report (for the
// almanac) and the METAR stations of the METAR data service's station
// information (for the neighbourhood table outside the US).
#pragma once

#include "tools/feedserver/live/sources.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace feedserver::live {

// The locations that issue the daily climate report ("DLH", "MSP"), from the
// NWS product-type location list ("/products/types/CLI/locations").
std::set<std::string> read_climate_locations(const json& j);

// The identifier of the newest product of an NWS product list ("@graph" of
// {"id", "issuanceTime"}), whatever the list's order; "" when there is none.
std::string newest_product(const json& list);

// How far the almanac's climate site may be from the place: 150 km.
inline constexpr double kClimateSiteMiles = 93.2;

// The climate site of a place: the first station of `nearest_first` within
// `max_miles` whose identifier, without its leading K or P, is on the list
// (KDYT is not, KDLH is: "DLH"; PANC: "ANC"), or whose report a small table
// names (PAFA: "FAI", TJSJ: "SJU"); nothing when there is none.
std::optional<std::string> climate_site(const std::vector<Site>& nearest_first,
                                        const std::set<std::string>& locations, double max_miles);

// A METAR station of the station information, with its WMO number when it
// carries one.
struct MetarSite {
    Site site;
    std::string wmo, country;
};
// The stations that report METARs, nearest first from (lat, lon).
std::vector<MetarSite> read_station_info(const json& j, double lat, double lon);

// The box of the station information's "bbox" parameter
// ("minLat,minLon,maxLat,maxLon") around a place, `half_degrees` of latitude
// each way and the same distance in longitude.
std::string bounding_box(double lat, double lon, double half_degrees);

} // namespace feedserver::live
