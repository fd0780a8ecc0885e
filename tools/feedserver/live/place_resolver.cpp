#include "tools/feedserver/live/place_resolver.h"

#include "platform/os/url_encoding.h"
#include "tools/feedserver/http_helpers.h"
#include "tools/feedserver/live/convert.h"
#include "tools/feedserver/live/places.h"
#include "tools/feedserver/live/service.h"

#include <algorithm>
#include <cctype>
#include <thread>

namespace feedserver::live {

namespace {

bool plain_id(const std::string& s, size_t min, size_t max) {
    return s.size() >= min && s.size() <= max && std::all_of(s.begin(), s.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

std::string joined(const std::vector<std::string>& words, size_t end) {
    std::string out;
    for (size_t i = 0; i < end; ++i)
        out += (i ? " " : "") + words[i];
    return out;
}

Place place_of(const Found& f) {
    Place p;
    p.city = feed_text(f.name);
    p.lat = f.lat;
    p.lon = f.lon;
    p.tz_name = f.time_zone;
    p.country = f.country_code.empty() ? "--" : f.country_code;
    if (f.country_code == "US") {
        const UsState* s = state_by_name(f.admin1);
        p.state = s ? s->code : "";
        p.radregion = s ? s->region : "us";
        p.zip = f.zip;
    } else {
        const WmoStation* w = nearest_station(f.lat, f.lon, 60);
        p.radregion = w ? w->region : "intl";
        if (w) {
            p.wmo = w->wmo;
            p.metar = w->icao;
        }
    }
    return p;
}

// A station the station information named with its WMO number.
Place place_of(const MetarSite& m) {
    Place p;
    std::string area;
    split_station_name(m.site.name, p.city, area);
    p.country = m.country.empty() ? "--" : m.country;
    p.lat = m.site.lat;
    p.lon = m.site.lon;
    p.wmo = m.wmo;
    p.metar = m.site.id;
    p.radregion = "intl";
    return p;
}

Place place_of(const WmoStation& w) {
    Place p;
    p.city = w.city;
    p.country = w.country;
    p.lat = w.lat;
    p.lon = w.lon;
    p.tz_name = w.time_zone;
    p.wmo = w.wmo;
    p.metar = w.icao;
    p.radregion = w.region;
    return p;
}

} // namespace

PlaceResolver::PlaceResolver(Upstream& up, const LiveOptions& options)
    : up_(up), o_(options), learned_(options.learned_stations_file) {}

PlaceResolver::Status PlaceResolver::geocode(const std::string& name, bool us_only,
                                             std::vector<Found>& out, const std::string& language) {
    std::string url = o_.geocoding_base + "/v1/search?name=" + Url_encode(name) +
                      "&count=10&language=" + Url_encode(language) + "&format=json" +
                      (us_only ? "&countryCode=US" : "");
    Fetched f = up_.json(url, Kind::Place);
    if (!f.json) return f.missing ? Status::NotFound : Status::Failed;
    out = read_places(*f.json);
    if (us_only)
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [](const Found& p) { return p.country_code != "US"; }),
                  out.end());
    return out.empty() ? Status::NotFound : Status::Found;
}

PlaceResolver::Status PlaceResolver::for_path(const std::string& path, Place& place) {
    std::vector<std::string> parts = split(path.substr(std::string("/auto/korvale").size()), "/");
    std::vector<Found> found;
    if (parts.size() == 3 && parts[0] == "global" && parts[1] == "stations") {
        std::string wmo = without_html(parts[2]);
        if (const WmoStation* w = station_by_wmo(wmo)) {
            place = place_of(*w);
            return Status::Found;
        }
        std::optional<MetarSite> m = learned_.find(wmo);
        if (!m) return Status::NotFound;
        place = place_of(*m);
        return Status::Found;
    }
    if (parts.size() == 1) {
        std::string zip = without_html(parts[0]);
        if (!plain_id(zip, 5, 5)) return Status::NotFound;
        Status s = geocode(zip, true, found);
        if (s != Status::Found) return s;
        place = place_of(found[0]);
        place.zip = zip;
        return Status::Found;
    }
    if (parts.size() == 2) {
        const UsState* state = state_by_code(parts[0]);
        std::string city = without_html(parts[1]);
        std::replace(city.begin(), city.end(), '_', ' ');
        std::replace(city.begin(), city.end(), '+', ' ');
        // A name that is only ".html" names no city.
        if (!state || city.empty() || parts[1] == ".html") return Status::NotFound;
        Status s = geocode(city, true, found);
        if (s != Status::Found) return s;
        for (const Found& f : found)
            if (f.admin1 == state->name) {
                place = place_of(f);
                place.zip.clear();
                return Status::Found;
            }
        return Status::NotFound;
    }
    return Status::NotFound;
}

PlaceResolver::Status PlaceResolver::point_of(Place& place, PointInfo& info) {
    Fetched f = up_.json(o_.nws_base + "/points/" + trimmed_coordinate(place.lat) + "," +
                             trimmed_coordinate(place.lon),
                         Kind::Points);
    if (!f.json) return f.missing ? Status::NotFound : Status::Failed;
    std::optional<PointInfo> p = read_points(*f.json);
    if (!p) return Status::NotFound;
    info = *p;
    if (!info.time_zone.empty()) place.tz_name = info.time_zone;
    if (place.state.empty()) place.state = info.state;
    if (place.city.empty()) place.city = info.city;
    place.nexrad = info.radar;
    if (place.radregion.empty()) {
        const UsState* s = state_by_code(place.state);
        place.radregion = s ? s->region : "us";
    }
    return Status::Found;
}

std::vector<MetarSite> PlaceResolver::metar_sites(const Place& place) {
    std::vector<MetarSite> found;
    for (double half : {0.5, 1.5}) {
        Fetched f = up_.json(o_.metar_base + "/api/data/stationinfo?bbox=" +
                                 bounding_box(place.lat, place.lon, half) + "&format=json",
                             Kind::Stations);
        if (!f.json) break;
        found = read_station_info(*f.json, place.lat, place.lon);
        if (found.size() >= 3) break;
    }
    for (const MetarSite& m : found)
        learned_.learn(m);
    return found;
}

void PlaceResolver::name_by_wmo(Place& place, const std::vector<MetarSite>& nearest_first) {
    if (!place.wmo.empty() || place.country == "US") return;
    for (const MetarSite& m : nearest_first)
        if (!m.wmo.empty()) {
            place.wmo = m.wmo;
            return;
        }
}

// An airport's identifier: a shipped station abroad, else the NWS's.
PlaceResolver::Status PlaceResolver::airport(const std::string& word, Place& place) {
    std::string id = upper_case(word);
    if (const WmoStation* w = station_by_icao(id)) {
        place = place_of(*w);
        return Status::Found;
    }
    Fetched f = up_.json(o_.nws_base + "/stations/" + id, Kind::Stations);
    if (!f.json) return f.missing ? Status::NotFound : Status::Failed;
    std::vector<Site> sites =
        read_station_list(nlohmann::json{{"features", nlohmann::json::array({*f.json})}}, 0, 0);
    if (sites.empty()) return Status::NotFound;
    std::string area;
    place = Place{};
    split_station_name(sites[0].name, place.city, area);
    place.country = "US";
    place.lat = sites[0].lat;
    place.lon = sites[0].lon;
    return Status::Found;
}

// A zip, "City ST" (a US state's two letters last), or any town.
PlaceResolver::Status PlaceResolver::search_by_name(const std::vector<std::string>& words,
                                                    std::vector<Found>& found,
                                                    const std::string& language) {
    const std::string& w0 = words[0];
    bool zip = words.size() == 1 && w0.size() == 5 &&
               std::all_of(w0.begin(), w0.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (zip) {
        Status st = geocode(w0, true, found);
        if (st == Status::Found) found.resize(1);
        return st;
    }
    if (words.size() >= 2 && words.back().size() == 2 && state_by_code(words.back())) {
        const UsState* state = state_by_code(words.back());
        Status st = geocode(joined(words, words.size() - 1), true, found);
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&](const Found& f) { return f.admin1 != state->name; }),
                    found.end());
        return st == Status::Found && found.empty() ? Status::NotFound : st;
    }
    return geocode(joined(words, words.size()), false, found, language);
}

PlaceResolver::Search PlaceResolver::search(const std::string& query,
                                            const std::string& language) {
    std::vector<std::string> words = split(query, " +,");
    if (words.empty()) return {};
    if (words.size() == 1 && plain_id(words[0], 4, 4)) {
        Place place;
        Status a = airport(words[0], place);
        if (a == Status::Failed) return {Status::Failed, {}, ""};
        if (a == Status::Found) return {Status::Found, {place}, ""};
    }
    std::vector<Found> found;
    Status st = search_by_name(words, found, language);
    if (st != Status::Found) return {st, {}, ""};
    // States and countries are not places to show the weather of: the
    // towns among the answers are offered, or the search was not specific
    // enough.
    std::vector<Place> places;
    for (const Found& f : found)
        if (!f.region()) places.push_back(place_of(f));
    if (places.empty()) return {Status::Found, {}, found[0].name};
    // Places abroad beyond the shipped table are named by the station
    // information, all at once, when there are several to choose from.
    std::vector<std::thread> workers;
    if (places.size() > 1)
        for (Place& place : places)
            if (place.wmo.empty() && place.country != "US")
                workers.emplace_back([this, &place] { name_by_wmo(place, metar_sites(place)); });
    for (std::thread& t : workers)
        t.join();
    return {Status::Found, std::move(places), ""};
}

} // namespace feedserver::live
