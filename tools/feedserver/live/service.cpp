#include "tools/feedserver/live/service.h"

#include "pelu_version.h"
#include "tools/feedserver/feeds.h"
#include "tools/feedserver/http_helpers.h"
#include "tools/feedserver/live/archive_almanac.h"
#include "tools/feedserver/live/cli.h"
#include "tools/feedserver/live/convert.h"
#include "tools/feedserver/live/eccc_alerts.h"
#include "tools/feedserver/live/hourly.h"
#include "tools/feedserver/live/learned_stations.h"
#include "tools/feedserver/live/live_feeds.h"
#include "tools/feedserver/live/live_images.h"
#include "tools/feedserver/live/meteoalarm.h"
#include "tools/feedserver/live/nearby.h"
#include "tools/feedserver/live/nuts_areas.h"
#include "tools/feedserver/live/places.h"
#include "tools/feedserver/live/sources.h"
#include "tools/feedserver/live/warnings_abroad.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace feedserver::live {

namespace {

// Here a name that is only ".html" becomes empty, which no look-up finds.
std::string without_html(std::string name) {
    if (ends_with(name, ".html")) name.resize(name.size() - 5);
    return name;
}

// Query values and path parts go into upstream addresses: only plain
// characters pass, everything else is percent-encoded.
std::string encoded(const std::string& s) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool plain_id(const std::string& s, size_t min, size_t max) {
    return s.size() >= min && s.size() <= max && std::all_of(s.begin(), s.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

// "45.784" and "-108.506": at most four decimals, no trailing zeros, as the
// points service asks.
std::string coordinate(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

struct Sections {
    bool metar = true, personal = true, almanac = true, forecast = true;
    std::string station, personal_station;
    std::time_t now = std::time(nullptr); // when the request is answered
};

Sections sections_of(const Query& q) {
    Sections s;
    if (!(has(q, "METAR") || has(q, "PWS") || has(q, "almanac") || has(q, "5DayFct"))) return s;
    s.metar = has(q, "METAR");
    s.personal = has(q, "PWS");
    s.almanac = has(q, "almanac");
    s.forecast = has(q, "5DayFct");
    s.station = value(q, "STATION");
    s.personal_station = value(q, "PWSSTATION");
    return s;
}

Answer text_answer(std::string body) {
    return {200, kText, std::move(body)};
}

// No good answer from the sources and none kept: the program's server-error path.
Answer no_data() {
    return {503, kHtml, server_error_page()};
}

} // namespace

bool parse_live_option(const std::string& key, const std::string& v, LiveOptions& o, bool& ok) {
    ok = true;
    auto base = [&](std::string& field) {
        ok = starts_with(v, "http://") || starts_with(v, "https://");
        if (ok) field = v.back() == '/' ? v.substr(0, v.size() - 1) : v;
    };
    auto integer = [&](int& field, long lo, long hi) {
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        ok = !v.empty() && *end == '\0' && n >= lo && n <= hi;
        if (ok) field = int(n);
    };
    auto file = [&](std::string& field) { // a file named by hand has to be there
        ok = std::filesystem::is_regular_file(v);
        if (ok) field = v;
    };
    if (key == "--nws-base")
        base(o.nws_base);
    else if (key == "--metar-base")
        base(o.metar_base);
    else if (key == "--open-meteo-base")
        base(o.open_meteo_base);
    else if (key == "--open-meteo-air-base")
        base(o.open_meteo_air_base);
    else if (key == "--geocoding-base")
        base(o.geocoding_base);
    else if (key == "--radar-base")
        base(o.radar_base);
    else if (key == "--meteoalarm-base")
        base(o.meteoalarm_base);
    else if (key == "--eccc-alerts-base")
        base(o.eccc_alerts_base);
    else if (key == "--open-meteo-archive-base")
        base(o.open_meteo_archive_base);
    else if (key == "--image-base")
        base(o.image_base);
    else if (key == "--contact")
        o.contact = v;
    else if (key == "--live-stations")
        integer(o.stations, 1, 50);
    else if (key == "--upstream-timeout-ms")
        integer(o.timeout_ms, 100, 120000);
    else if (key == "--upstream-max")
        integer(o.max_in_flight, 1, 16);
    else if (key == "--nuts-areas")
        file(o.nuts_areas_file);
    else
        return false;
    return true;
}

std::string live_usage_text() {
    return "         [--source demo|live] [--contact TEXT] [--nws-base URL] [--metar-base URL]\n"
           "         [--open-meteo-base URL] [--open-meteo-air-base URL]\n"
           "         [--geocoding-base URL] [--radar-base URL]\n"
           "         [--meteoalarm-base URL] [--eccc-alerts-base URL]\n"
           "         [--open-meteo-archive-base URL] [--image-base URL]\n"
           "         [--live-stations N] [--upstream-timeout-ms N] [--upstream-max N]\n"
           "         [--nuts-areas FILE]\n";
}

std::string user_agent(const std::string& contact) {
    std::string c;
    for (char ch : contact)
        if (ch >= 0x20 && ch < 0x7F) c += ch; // one header line
    return std::string("pelu-feedserver/") + PELU_VERSION + " (" +
           (c.empty() ? std::string("+") + PELU_HOMEPAGE : c) + ")";
}

struct LiveService::Impl {
    LiveOptions o;
    Upstream up;
    LiveImages images;
    LearnedStations learned;
    NutsAreas nuts_areas; // read at the first NUTS geocode
    struct ClimateChoice {
        std::optional<std::string> site; // none within reach: no almanac
        std::chrono::steady_clock::time_point until;
    };
    std::mutex climate_mutex;
    std::map<std::string, ClimateChoice> climate_sites; // by the place's coordinates

    Impl(LiveOptions options, bool quiet)
        : o(std::move(options)),
          up(UpstreamSettings{user_agent(o.contact), o.timeout_ms, o.max_in_flight, quiet}),
          images(up, ImageOptions{o.image_base,
                                  o.radar_base,
                                  o.image_max_bytes,
                                  {o.open_meteo_base, o.open_meteo_air_base, o.metar_base}}),
          learned(o.learned_stations_file),
          nuts_areas(o.nuts_areas_file.empty() ? default_nuts_areas_path() : o.nuts_areas_file) {}

    // ---- Places -------------------------------------------------------------

    enum class Status { Found, NotFound, Failed };

    Status geocode(const std::string& name, bool us_only, std::vector<Found>& out) {
        std::string url = o.geocoding_base + "/v1/search?name=" + encoded(name) +
                          "&count=10&language=en&format=json" + (us_only ? "&countryCode=US" : "");
        Fetched f = up.json(url, Kind::Place);
        if (!f.json) return f.missing ? Status::NotFound : Status::Failed;
        out = read_places(*f.json);
        if (us_only)
            out.erase(std::remove_if(out.begin(), out.end(),
                                     [](const Found& p) { return p.country_code != "US"; }),
                      out.end());
        return out.empty() ? Status::NotFound : Status::Found;
    }

    static Place place_of(const Found& f) {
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
    static Place place_of(const MetarSite& m) {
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

    static Place place_of(const WmoStation& w) {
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

    Status place_for_path(const std::string& path, Place& place) {
        std::vector<std::string> parts =
            split(path.substr(std::string("/auto/korvale").size()), "/");
        std::vector<Found> found;
        if (parts.size() == 3 && parts[0] == "global" && parts[1] == "stations") {
            std::string wmo = without_html(parts[2]);
            if (const WmoStation* w = station_by_wmo(wmo)) {
                place = place_of(*w);
                return Status::Found;
            }
            std::optional<MetarSite> m = learned.find(wmo);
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
            if (!state || city.empty()) return Status::NotFound;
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

    // The NWS point of a US place: its time zone, radar and addresses.
    Status point_of(Place& place, PointInfo& info) {
        Fetched f =
            up.json(o.nws_base + "/points/" + coordinate(place.lat) + "," + coordinate(place.lon),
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

    // ---- Conditions -----------------------------------------------------------

    std::vector<StationReport> observe(const std::vector<Site>& sites) {
        std::vector<std::optional<StationReport>> got(sites.size());
        std::vector<std::thread> workers;
        for (size_t i = 0; i < sites.size(); ++i)
            workers.push_back(thread_for_answer([&, i] {
                Fetched f =
                    up.json(o.nws_base + "/stations/" + sites[i].id + "/observations/latest",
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
    std::optional<std::string> climate_site_of(const Place& place,
                                               const std::vector<Site>& nearest_first) {
        std::string key = coordinate(place.lat) + "," + coordinate(place.lon);
        auto now = std::chrono::steady_clock::now();
        {
            std::lock_guard lock(climate_mutex);
            auto it = climate_sites.find(key);
            if (it != climate_sites.end() && it->second.until > now) return it->second.site;
        }
        Fetched list = up.json(o.nws_base + "/products/types/CLI/locations", Kind::Stations);
        if (!list.json) return std::nullopt; // not chosen: asked again next time
        std::optional<std::string> site = live::climate_site(
            nearest_first, read_climate_locations(*list.json), kClimateSiteMiles);
        std::lock_guard lock(climate_mutex);
        if (climate_sites.size() >= 4096) climate_sites.clear(); // old places are asked again
        climate_sites[key] = {site, now + std::chrono::hours(24)};
        return site;
    }

    // The almanac from the latest daily climate report of the place's
    // climate site ("CLIDLH" for KDLH).
    std::optional<ClimateReport> climate(const std::string& site) {
        // The product list is JSON-LD, and its order is not promised.
        Fetched list =
            up.linked_data(o.nws_base + "/products/types/CLI/locations/" + site, Kind::Climate);
        if (!list.json) return std::nullopt;
        std::string id = newest_product(*list.json);
        if (id.empty()) return std::nullopt;
        Fetched product = up.linked_data(o.nws_base + "/products/" + id, Kind::Climate);
        if (!product.json) return std::nullopt;
        auto text = product.json->find("productText");
        if (text == product.json->end() || !text->is_string()) return std::nullopt;
        std::optional<ClimateReport> report = read_climate_report(text->get<std::string>());
        if (report) report->source = "NWS climate report, " + site;
        return report;
    }

    // The almanac from the historical archive, asked once a day per place:
    // the answer is large, so only the almanac made of it is kept.
    struct ArchiveAlmanac {
        CalendarDay day;
        std::optional<ClimateReport> almanac;
    };
    std::mutex archive_mutex;
    std::map<std::string, ArchiveAlmanac> archive_almanacs; // by the place's coordinates

    std::optional<ClimateReport> archive_almanac(const Place& place, std::time_t now,
                                                 long fallback_offset) {
        CalendarDay today =
            local_day(now, zone_offset(place.tz_name, now).value_or(fallback_offset));
        std::string key = coordinate(place.lat) + "," + coordinate(place.lon);
        {
            std::lock_guard lock(archive_mutex);
            auto it = archive_almanacs.find(key);
            if (it != archive_almanacs.end() && it->second.day.year == today.year &&
                it->second.day.month == today.month && it->second.day.day == today.day)
                return it->second.almanac;
        }
        std::string url = o.open_meteo_archive_base +
                          archive_request(coordinate(place.lat), coordinate(place.lon), today);
        Fetched f = up.json(url, Kind::Archive);
        if (!f.json) return std::nullopt; // asked again next time, after the back-off
        std::optional<ClimateReport> almanac = almanac_from_archive(*f.json, today);
        up.forget(url);
        std::lock_guard lock(archive_mutex);
        if (archive_almanacs.size() >= 4096) archive_almanacs.clear(); // old places are asked again
        archive_almanacs[key] = {today, almanac};
        return almanac;
    }

    // The sites a request wants: the nearest airport for the METAR section,
    // the others for the personal section, or the one station it names.
    static std::vector<Site> wanted(const std::vector<Site>& all, const Sections& s, size_t count,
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

    // Nothing when the sources gave no good answer and none is kept.
    std::optional<ConditionsFeed> us_feed(Place place, const Sections& s) {
        PointInfo info;
        Status ps = point_of(place, info);
        if (ps == Status::NotFound) return model_feed(place, s); // outside the NWS's area
        if (ps == Status::Failed) return std::nullopt;
        Fetched list = up.json(o.nws_base + info.stations_path, Kind::Stations);
        if (!list.json) return std::nullopt;
        std::vector<Site> all = read_station_list(*list.json, place.lat, place.lon);
        std::vector<bool> airport;
        std::vector<Site> sites = wanted(all, s, size_t(o.stations), airport);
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
                Fetched fc = up.json(o.nws_base + info.forecast_path, Kind::Forecast);
                if (fc.json) days = read_nws_forecast(*fc.json, 5);
            }
        });
        std::vector<StationReport> reports = observe(sites);
        side.join();
        ConditionsFeed feed;
        feed.place = place;
        for (const StationReport& r : reports) {
            size_t i = size_t(std::find_if(sites.begin(), sites.end(),
                                           [&](const Site& x) { return x.id == r.id; }) -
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

    Fetched model(const Place& place) {
        return up.json(o.open_meteo_base + "/v1/forecast?latitude=" + coordinate(place.lat) +
                           "&longitude=" + coordinate(place.lon) +
                           "&current=temperature_2m,relative_humidity_2m,dew_point_2m,"
                           "weather_code,wind_speed_10m,wind_direction_10m,wind_gusts_10m,"
                           "pressure_msl,precipitation,is_day"
                           "&daily=weather_code,temperature_2m_max,temperature_2m_min"
                           "&timezone=auto&forecast_days=5",
                       Kind::Model);
    }

    // The METAR stations around a place, nearest first: the station
    // information of a box around it, widened once when it holds fewer than
    // three. Nothing when the service gave no answer.
    std::vector<MetarSite> metar_sites(const Place& place) {
        std::vector<MetarSite> found;
        for (double half : {0.5, 1.5}) {
            Fetched f = up.json(o.metar_base + "/api/data/stationinfo?bbox=" +
                                    bounding_box(place.lat, place.lon, half) + "&format=json",
                                Kind::Stations);
            if (!f.json) break;
            found = read_station_info(*f.json, place.lat, place.lon);
            if (found.size() >= 3) break;
        }
        for (const MetarSite& m : found)
            learned.learn(m);
        return found;
    }

    // A place abroad that the shipped table has no station for takes the
    // WMO number of its nearest station that carries one, so the program
    // can ask for it again by that number.
    void name_by_wmo(Place& place, const std::vector<MetarSite>& nearest_first) {
        if (!place.wmo.empty() || place.country == "US") return;
        for (const MetarSite& m : nearest_first)
            if (!m.wmo.empty()) {
                place.wmo = m.wmo;
                return;
            }
    }

    // The latest METAR of each station the request wants, nearest first; the
    // nearest is the METAR section's, the others are neighbours.
    std::vector<StationBlock> metar_blocks(const Place& place, const Sections& s,
                                           const std::vector<MetarSite>& nearby) {
        std::vector<Site> all;
        for (const MetarSite& m : nearby)
            all.push_back(m.site);
        // Without station information the place's own station stands alone.
        if (all.empty() && !place.metar.empty()) all.push_back(Site{place.metar, "", 0, 0, 0});
        std::vector<bool> airport;
        std::vector<Site> sites = wanted(all, s, size_t(o.stations), airport);
        std::vector<StationBlock> out;
        if (sites.empty()) return out;
        std::string ids;
        for (const Site& site : sites)
            ids += (ids.empty() ? "" : ",") + site.id;
        Fetched m =
            up.json(o.metar_base + "/api/data/metar?ids=" + ids + "&format=json", Kind::Metar);
        if (!m.json) return out;
        std::vector<StationReport> reports = read_awc_metars(*m.json);
        for (size_t i = 0; i < sites.size(); ++i) {
            auto r = std::find_if(reports.begin(), reports.end(),
                                  [&](const StationReport& x) { return x.id == sites[i].id; });
            if (r == reports.end()) continue;
            r->miles = miles_between(place.lat, place.lon, r->lat, r->lon);
            out.push_back({*r, bool(airport[i]),
                           "https://aviationweather.gov/data/metar/?ids=" + r->id,
                           "METAR reports"});
        }
        return out;
    }

    // Outside the US: the METAR stations around the place and Open-Meteo's values.
    std::optional<ConditionsFeed> model_feed(Place place, const Sections& s) {
        ConditionsFeed feed;
        // The model values and the almanac are fetched while the stations are.
        Fetched mf;
        std::thread side = thread_for_answer([&, here = place] {
            mf = model(here);
            if (!s.almanac) return;
            long offset = mf.json ? read_model(*mf.json).utc_offset : 0;
            feed.almanac = archive_almanac(here, s.now, offset);
        });
        std::vector<MetarSite> nearby = metar_sites(place);
        name_by_wmo(place, nearby);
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

    std::optional<ConditionsFeed> feed_for(const Place& place, const Sections& s) {
        return place.country == "US" ? us_feed(place, s) : model_feed(place, s);
    }

    Answer conditions(const Place& place, const Sections& s) {
        // The home place's feed carries the forecast; a favourite's does not.
        if (s.forecast) images.drawn().note_place(place.lat, place.lon);
        std::optional<ConditionsFeed> feed = feed_for(place, s);
        if (!feed) return no_data();
        return text_answer(conditions_text(*feed));
    }

    // The header page beside the logo: the place's observed temperature and
    // condition from its nearest station that reports a temperature.
    Answer promo(const Place& place) {
        Sections s;
        s.almanac = s.forecast = false;
        std::optional<ConditionsFeed> feed = feed_for(place, s);
        std::string line = "no observation";
        const StationBlock* with_temp = nullptr;
        if (feed)
            for (const StationBlock& b : feed->stations)
                if (b.report.temp_f && !with_temp) with_temp = &b;
        if (with_temp) {
            char text[64];
            std::snprintf(text, sizeof text,
                          "%.0f\xC2\xB0"
                          "F",
                          *with_temp->report.temp_f);
            line = text;
            if (!feed->icon.empty()) line += ", " + feed->icon;
        }
        return {200, kHtml,
                html_page("Pelu", "<div style=\"font:12px sans-serif\"><b>" +
                                      escaped_html(feed_text(place.city)) + "</b><br>" + line +
                                      "</div>")};
    }

    // ---- Advisories -----------------------------------------------------------

    // The reader's language from the request ("pl"): two or three letters.
    static std::string language_of(const Query& q) {
        std::string lang = value(q, "Lang");
        for (char& c : lang)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        bool ok =
            lang.size() >= 2 && lang.size() <= 3 &&
            std::all_of(lang.begin(), lang.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        return ok ? lang : "en";
    }

    // The names a warning service abroad may give the place's areas: the
    // town and the areas the geocoder puts it in (its nearest answer of the
    // same country within 30 miles).
    PlaceNames names_of(const Place& place) {
        PlaceNames names;
        std::string town = place.city.substr(0, place.city.find_first_of("/,("));
        names.country = place.country;
        names.regions.push_back(town);
        Fetched f =
            up.json(o.geocoding_base + "/v1/search?name=" + encoded(town) +
                        "&count=10&language=en&format=json&countryCode=" + encoded(place.country),
                    Kind::Place);
        if (!f.json) return names;
        const Found* nearest = nullptr;
        double best = 30;
        std::vector<Found> found = read_places(*f.json);
        for (const Found& p : found)
            if (double d = miles_between(place.lat, place.lon, p.lat, p.lon); d < best) {
                best = d;
                nearest = &p;
            }
        if (!nearest) return names;
        if (!nearest->country.empty()) names.country = nearest->country;
        names.province = nearest->admin1;
        for (const std::string* n : {&nearest->name, &nearest->admin4, &nearest->admin3,
                                     &nearest->admin2, &nearest->admin1})
            if (!n->empty()) names.regions.push_back(*n);
        return names;
    }

    Answer us_advisories(const Place& place) {
        Fetched f =
            up.json(o.nws_base + "/alerts/active?status=actual&point=" + coordinate(place.lat) +
                        "," + coordinate(place.lon),
                    Kind::Alerts);
        // No answer kept: an empty answer, so the program keeps what it shows
        // and asks again, instead of being told that nothing is in force.
        if (!f.json) return {503, kText, ""};
        return text_answer(advisory_text(place, read_alerts(*f.json)));
    }

    Answer meteoalarm_advisories(const Place& place, const MeteoalarmCountry& country,
                                 const std::string& lang, std::time_t now) {
        Fetched f = up.json(o.meteoalarm_base + meteoalarm_path(country), Kind::Alerts);
        if (!f.json) return {503, kText, ""};
        std::vector<CapAlert> alerts = alerts_in_force(read_meteoalarm(*f.json), now);
        PlaceNames names = alerts.empty() ? PlaceNames{} : names_of(place);
        names.country = country.name;
        Warnings w =
            warnings_for(alerts, place.lat, place.lon, names, lang, meteoalarm_rank, &nuts_areas);
        Answer a = text_answer(
            advisory_text(place, w.alerts, {"MeteoAlarm", kMeteoalarmCredit, w.notice}));
        a.log_note = nuts_areas.missing_note();
        return a;
    }

    // Every alert the offices warning for the province published over the
    // last day; nothing when no folder could be read at all.
    std::optional<std::vector<CapAlert>> eccc_alerts(const std::string& province, std::time_t now) {
        std::vector<std::string> folders;
        for (const std::string& office : eccc_offices(province))
            for (const std::string& path : eccc_hour_paths(office, now))
                folders.push_back(path);
        std::mutex mutex;
        std::vector<CapAlert> alerts;
        bool any = false;
        std::vector<std::thread> workers;
        for (size_t i = 0; i < folders.size(); ++i)
            workers.push_back(thread_for_answer([&, i] {
                // The current hour's folder still grows; earlier ones are done.
                bool current = i % 24 == 0;
                Fetched listing = up.bytes(o.eccc_alerts_base + folders[i],
                                           current ? Kind::Alerts : Kind::Archive);
                if (!listing.body && !listing.missing) return;
                std::vector<CapAlert> found;
                if (listing.body)
                    for (const std::string& file : eccc_listed_files(*listing.body)) {
                        Fetched doc =
                            up.bytes(o.eccc_alerts_base + folders[i] + file, Kind::Archive);
                        if (!doc.body) continue;
                        if (std::optional<CapAlert> a = read_cap_xml(*doc.body))
                            found.push_back(std::move(*a));
                    }
                std::lock_guard lock(mutex);
                any = true;
                for (CapAlert& a : found)
                    alerts.push_back(std::move(a));
            }));
        for (std::thread& t : workers)
            t.join();
        if (!any) return std::nullopt;
        return alerts;
    }

    Answer eccc_advisories(const Place& place, const std::string& lang, std::time_t now) {
        PlaceNames names = names_of(place);
        std::optional<std::vector<CapAlert>> alerts = eccc_alerts(names.province, now);
        if (!alerts) return {503, kText, ""};
        // English or French, as the reader reads.
        Warnings w = warnings_for(alerts_in_force(std::move(*alerts), now), place.lat, place.lon,
                                  names, lang == "fr" ? "fr" : "en", eccc_rank);
        return text_answer(advisory_text(
            place, w.alerts, {"Environment and Climate Change Canada", kEcccCredit, w.notice}));
    }

    Answer advisories(const Place& place, const std::string& lang, std::time_t now) {
        if (place.country == "US") return us_advisories(place);
        if (const MeteoalarmCountry* c = meteoalarm_country(place.country))
            return meteoalarm_advisories(place, *c, lang, now);
        if (place.country == "CA") return eccc_advisories(place, lang, now);
        PlaceNames names = names_of(place);
        return text_answer(advisory_text(
            place, {}, {"no warning service", "", "No warning service for " + names.country}));
    }

    // ---- Hourly forecast -----------------------------------------------------

    Answer hourly(Place place, std::time_t now) {
        HourlySources sources{o.nws_base, o.open_meteo_base, ""};
        PointInfo info;
        if (place.country == "US" && point_of(place, info) == Status::Found)
            sources.nws_hourly_path = info.hourly_path;
        std::optional<std::string> text = hourly_section(up, sources, place, now);
        // No answer kept: an empty one, so the program keeps the hours it has.
        return text ? text_answer(*text) : Answer{503, kText, ""};
    }

    // ---- Requests -------------------------------------------------------------

    Answer location(const std::string& path, const Query& q, std::time_t now) {
        Place place;
        Status st = place_for_path(path, place);
        if (st == Status::Failed)
            return has(q, "Warning") || has(q, "Hourly") ? Answer{503, kText, ""} : no_data();
        if (st == Status::NotFound) return {200, kHtml, city_not_found_page()};
        if (has(q, "Warning")) return advisories(place, language_of(q), now);
        if (has(q, "PROMO")) return promo(place);
        if (has(q, "Hourly")) return hourly(place, now);
        Sections s = sections_of(q);
        s.now = now;
        return conditions(place, s);
    }

    // An airport's identifier: a shipped station abroad, else the NWS's.
    Status airport(const std::string& word, Place& place) {
        std::string id = upper_case(word);
        if (const WmoStation* w = station_by_icao(id)) {
            place = place_of(*w);
            return Status::Found;
        }
        Fetched f = up.json(o.nws_base + "/stations/" + id, Kind::Stations);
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

    static std::string joined(const std::vector<std::string>& words, size_t end) {
        std::string out;
        for (size_t i = 0; i < end; ++i)
            out += (i ? " " : "") + words[i];
        return out;
    }

    Answer search(const Query& q) {
        std::vector<std::string> words = split(value(q, "query"), " +,");
        if (words.empty()) return {200, kHtml, city_not_found_page()};
        std::vector<Found> found;
        Status st = Status::NotFound;
        const std::string& w0 = words[0];
        bool zip = words.size() == 1 && w0.size() == 5 &&
                   std::all_of(w0.begin(), w0.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (words.size() == 1 && plain_id(w0, 4, 4)) {
            Place place;
            Status a = airport(w0, place);
            if (a == Status::Failed) return no_data();
            if (a == Status::Found) return conditions(place, Sections{});
        }
        if (zip) {
            st = geocode(w0, true, found);
            if (st == Status::Found) found.resize(1);
        } else if (words.size() >= 2 && words.back().size() == 2 && state_by_code(words.back())) {
            const UsState* state = state_by_code(words.back());
            st = geocode(joined(words, words.size() - 1), true, found);
            found.erase(std::remove_if(found.begin(), found.end(),
                                       [&](const Found& f) { return f.admin1 != state->name; }),
                        found.end());
            if (st == Status::Found && found.empty()) st = Status::NotFound;
        } else {
            st = geocode(joined(words, words.size()), false, found);
        }
        if (st == Status::Failed) return no_data();
        if (st == Status::NotFound) return {200, kHtml, city_not_found_page()};
        // States and countries are not places to show the weather of: the
        // towns among the answers are offered, or the program hears that the
        // search was not specific enough.
        std::vector<Found> towns;
        for (const Found& f : found)
            if (!f.region()) towns.push_back(f);
        if (towns.empty()) return {200, kHtml, region_page(encoded(found[0].name))};
        if (towns.size() == 1) return conditions(place_of(towns[0]), Sections{});
        std::vector<Place> places;
        for (const Found& f : towns)
            places.push_back(place_of(f));
        // Places abroad beyond the shipped table are named by the station
        // information, all at once.
        std::vector<std::thread> workers;
        for (Place& place : places)
            if (place.wmo.empty() && place.country != "US")
                workers.emplace_back([this, &place] { name_by_wmo(place, metar_sites(place)); });
        for (std::thread& t : workers)
            t.join();
        return text_answer(candidate_list(places));
    }

    std::optional<Answer> answer(const std::string& path, const Query& q, std::time_t now) {
        if (starts_with(path, "/auto/korvale/")) return location(path, q, now);
        if (path == "/cgi-bin/findweather/getForecast") return search(q);
        return images.answer(path, q);
    }
};

LiveService::LiveService(LiveOptions options, bool quiet)
    : impl_(std::make_unique<Impl>(std::move(options), quiet)) {}

LiveService::~LiveService() = default;

std::optional<Answer> LiveService::answer(const std::string& path, const Query& query,
                                          const std::string&, std::time_t now) {
    AnswerLifetime lifetime;
    AnswerScope scope(&lifetime);
    std::optional<Answer> a = impl_->answer(path, query, now);
    if (a) a->max_age = lifetime.seconds_left(std::chrono::steady_clock::now());
    return a;
}

Upstream& LiveService::upstream() {
    return impl_->up;
}

} // namespace feedserver::live
