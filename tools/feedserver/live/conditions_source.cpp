#include "tools/feedserver/live/conditions_source.h"

#include "tools/feedserver/live/archive_almanac.h"
#include "tools/feedserver/live/convert.h"
#include "tools/feedserver/live/service.h"

#include <algorithm>
#include <thread>

namespace feedserver::live {

namespace {

// The sites a request wants: the nearest airport for the METAR section,
// the others for the personal section, or the one station it names.
std::vector<Site> wanted(const std::vector<Site>& all, const ConditionsRequest& s, size_t count,
                         std::vector<bool>& airport) {
    std::vector<Site> out;
    airport.clear();
    if (!s.station.empty() || !s.personal_station.empty()) {
        for (const Site& site : all) {
            bool as_airport = s.metar && site.id == s.station;
            bool as_personal = s.personal && site.id == s.personal_station;
            if (as_airport || as_personal) {
                out.push_back(site);
                airport.push_back(as_airport);
            }
        }
        return out;
    }
    bool first_airport_taken = false;
    for (size_t i = 0; i < all.size() && i < count; ++i) {
        bool is_airport = !first_airport_taken && all[i].id.size() == 4;
        if (is_airport) first_airport_taken = true;
        if (is_airport ? s.metar : s.personal) {
            out.push_back(all[i]);
            airport.push_back(is_airport);
        }
    }
    return out;
}

} // namespace

ConditionsSource::ConditionsSource(Upstream& up, const LiveOptions& options, PlaceResolver& places)
    : up_(up), o_(options), places_(places) {}

std::vector<StationReport> ConditionsSource::observe(const std::vector<Site>& sites) {
    std::vector<std::optional<StationReport>> got(sites.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < sites.size(); ++i)
        workers.push_back(thread_for_answer([&, i] {
            Fetched f = up_.json(o_.nws_base + "/stations/" + sites[i].id + "/observations/latest",
                                 Kind::Observation);
            if (f.json) got[i] = read_observation(*f.json, sites[i]);
        }));
    for (std::thread& t : workers)
        t.join();
    std::vector<StationReport> out;
    for (auto& r : got)
        if (r) out.push_back(*r);
    return out;
}

// The climate site of a place, chosen once a day per place.
std::optional<std::string>
ConditionsSource::climate_site_of(const Place& place, const std::vector<Site>& nearest_first) {
    std::string key = trimmed_coordinate(place.lat) + "," + trimmed_coordinate(place.lon);
    auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(climate_mutex_);
        auto it = climate_sites_.find(key);
        if (it != climate_sites_.end() && it->second.until > now) return it->second.site;
    }
    Fetched list = up_.json(o_.nws_base + "/products/types/CLI/locations", Kind::Stations);
    if (!list.json) return std::nullopt; // not chosen: asked again next time
    std::optional<std::string> site =
        live::climate_site(nearest_first, read_climate_locations(*list.json), kClimateSiteMiles);
    std::lock_guard lock(climate_mutex_);
    if (climate_sites_.size() >= 4096) climate_sites_.clear(); // old places are asked again
    climate_sites_[key] = {site, now + std::chrono::hours(24)};
    return site;
}

// The almanac from the latest daily climate report of the place's
// climate site ("CLIDLH" for KDLH).
std::optional<ClimateReport> ConditionsSource::climate(const std::string& site) {
    // The product list is JSON-LD, and its order is not promised.
    Fetched list =
        up_.linked_data(o_.nws_base + "/products/types/CLI/locations/" + site, Kind::Climate);
    if (!list.json) return std::nullopt;
    std::string id = newest_product(*list.json);
    if (id.empty()) return std::nullopt;
    Fetched product = up_.linked_data(o_.nws_base + "/products/" + id, Kind::Climate);
    if (!product.json) return std::nullopt;
    auto text = product.json->find("productText");
    if (text == product.json->end() || !text->is_string()) return std::nullopt;
    std::optional<ClimateReport> report = read_climate_report(text->get<std::string>());
    if (report) report->source = "NWS climate report, " + site;
    return report;
}

// The almanac from the historical archive, asked once a day per place:
// the answer is large, so only the almanac made of it is kept.
std::optional<ClimateReport> ConditionsSource::archive_almanac(const Place& place, std::time_t now,
                                                               long fallback_offset) {
    CalendarDay today = local_day(now, zone_offset(place.tz_name, now).value_or(fallback_offset));
    std::string key = trimmed_coordinate(place.lat) + "," + trimmed_coordinate(place.lon);
    {
        std::lock_guard lock(archive_mutex_);
        auto it = archive_almanacs_.find(key);
        if (it != archive_almanacs_.end() && it->second.day.year == today.year &&
            it->second.day.month == today.month && it->second.day.day == today.day)
            return it->second.almanac;
    }
    std::string url =
        o_.open_meteo_archive_base +
        archive_request(trimmed_coordinate(place.lat), trimmed_coordinate(place.lon), today);
    Fetched f = up_.json(url, Kind::Archive);
    if (!f.json) return std::nullopt; // asked again next time, after the back-off
    std::optional<ClimateReport> almanac = almanac_from_archive(*f.json, today);
    up_.forget(url);
    std::lock_guard lock(archive_mutex_);
    if (archive_almanacs_.size() >= 4096) archive_almanacs_.clear(); // old places are asked again
    archive_almanacs_[key] = {today, almanac};
    return almanac;
}

// Nothing when the sources gave no good answer and none is kept.
std::optional<ConditionsFeed> ConditionsSource::us_feed(Place place, const ConditionsRequest& s) {
    using Status = PlaceResolver::Status;
    PointInfo info;
    Status ps = places_.point_of(place, info);
    if (ps == Status::NotFound) return model_feed(place, s); // outside the NWS's area
    if (ps == Status::Failed) return std::nullopt;
    Fetched list = up_.json(o_.nws_base + info.stations_path, Kind::Stations);
    if (!list.json) return std::nullopt;
    std::vector<Site> all = read_station_list(*list.json, place.lat, place.lon);
    std::vector<bool> airport;
    std::vector<Site> sites = wanted(all, s, size_t(o_.stations), airport);
    // The almanac and the forecast are fetched while the stations are.
    std::optional<ClimateReport> almanac;
    std::vector<Day> days;
    std::thread side = thread_for_answer([&] {
        // Without a climate site within reach, the archive's almanac.
        if (s.almanac) {
            std::optional<std::string> site = climate_site_of(place, all);
            almanac = site ? climate(*site) : archive_almanac(place, s.now, 0);
        }
        if (s.forecast && !info.forecast_path.empty()) {
            Fetched fc = up_.json(o_.nws_base + info.forecast_path, Kind::Forecast);
            if (fc.json) days = read_nws_forecast(*fc.json, 5);
        }
    });
    std::vector<StationReport> reports = observe(sites);
    side.join();
    ConditionsFeed feed;
    feed.place = place;
    for (const StationReport& r : reports) {
        size_t i = size_t(
            std::find_if(sites.begin(), sites.end(), [&](const Site& x) { return x.id == r.id; }) -
            sites.begin());
        StationBlock b{r, i < airport.size() && airport[i],
                       "https://forecast.weather.gov/data/obhistory/" + r.id + ".html",
                       "NWS observations"};
        feed.stations.push_back(b);
        if (feed.icon.empty()) feed.icon = r.icon;
    }
    if (feed.stations.empty() && !sites.empty()) return std::nullopt;
    feed.almanac = almanac;
    feed.with_forecast = s.forecast && !info.forecast_path.empty();
    feed.days = days;
    return feed;
}

Fetched ConditionsSource::model(const Place& place) {
    return up_.json(o_.open_meteo_base + "/v1/forecast?latitude=" + trimmed_coordinate(place.lat) +
                        "&longitude=" + trimmed_coordinate(place.lon) +
                        "&current=temperature_2m,relative_humidity_2m,dew_point_2m,"
                        "weather_code,wind_speed_10m,wind_direction_10m,wind_gusts_10m,"
                        "pressure_msl,precipitation,is_day"
                        "&daily=weather_code,temperature_2m_max,temperature_2m_min"
                        "&timezone=auto&forecast_days=5",
                    Kind::Model);
}

// The latest METAR of each station the request wants, nearest first; the
// nearest is the METAR section's, the others are neighbours.
std::vector<StationBlock> ConditionsSource::metar_blocks(const Place& place,
                                                         const ConditionsRequest& s,
                                                         const std::vector<MetarSite>& nearby) {
    std::vector<Site> all;
    for (const MetarSite& m : nearby)
        all.push_back(m.site);
    // Without station information the place's own station stands alone.
    if (all.empty() && !place.metar.empty()) all.push_back(Site{place.metar, "", 0, 0, 0});
    std::vector<bool> airport;
    std::vector<Site> sites = wanted(all, s, size_t(o_.stations), airport);
    std::vector<StationBlock> out;
    if (sites.empty()) return out;
    std::string ids;
    for (const Site& site : sites)
        ids += (ids.empty() ? "" : ",") + site.id;
    Fetched m =
        up_.json(o_.metar_base + "/api/data/metar?ids=" + ids + "&format=json", Kind::Metar);
    if (!m.json) return out;
    std::vector<StationReport> reports = read_awc_metars(*m.json);
    for (size_t i = 0; i < sites.size(); ++i) {
        auto r = std::find_if(reports.begin(), reports.end(),
                              [&](const StationReport& x) { return x.id == sites[i].id; });
        if (r == reports.end()) continue;
        r->miles = miles_between(place.lat, place.lon, r->lat, r->lon);
        out.push_back({*r, bool(airport[i]), "https://aviationweather.gov/data/metar/?ids=" + r->id,
                       "METAR reports"});
    }
    return out;
}

// Outside the US: the METAR stations around the place and Open-Meteo's values.
std::optional<ConditionsFeed> ConditionsSource::model_feed(Place place,
                                                           const ConditionsRequest& s) {
    ConditionsFeed feed;
    // The model values and the almanac are fetched while the stations are.
    Fetched mf;
    std::thread side = thread_for_answer([&, here = place] {
        mf = model(here);
        if (!s.almanac) return;
        long offset = mf.json ? read_model(*mf.json).utc_offset : 0;
        feed.almanac = archive_almanac(here, s.now, offset);
    });
    std::vector<MetarSite> nearby = places_.metar_sites(place);
    PlaceResolver::name_by_wmo(place, nearby);
    feed.stations = metar_blocks(place, s, nearby);
    side.join();
    ModelWeather mw = mf.json ? read_model(*mf.json) : ModelWeather{};
    if (place.tz_name.empty()) place.tz_name = mw.time_zone;
    feed.place = place;
    bool want_model =
        s.personal && (s.personal_station.empty() || s.personal_station == "OPENMETEO");
    if (mw.now && want_model) {
        StationReport r = *mw.now;
        r.id = "OPENMETEO";
        r.city = place.city;
        r.neighborhood = "Open-Meteo model values (not a station)";
        r.lat = place.lat;
        r.lon = place.lon;
        feed.stations.push_back({r, false, "https://open-meteo.com/", "Open-Meteo.com"});
    }
    if (feed.stations.empty()) return std::nullopt;
    feed.icon = mw.now ? mw.now->icon : "";
    if (s.forecast) {
        feed.with_forecast = true;
        feed.days = mw.days;
    }
    return feed;
}

std::optional<ConditionsFeed> ConditionsSource::feed_for(const Place& place,
                                                         const ConditionsRequest& s) {
    return place.country == "US" ? us_feed(place, s) : model_feed(place, s);
}

} // namespace feedserver::live
