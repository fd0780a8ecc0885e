#include "tools/feedserver/live/service.h"

#include "pelu_version.h"
#include "platform/url_encoding.h"
#include "tools/feedserver/feeds.h"
#include "tools/feedserver/http_helpers.h"
#include "tools/feedserver/live/archive_almanac.h"
#include "tools/feedserver/live/climate_report.h"
#include "tools/feedserver/live/convert.h"
#include "tools/feedserver/live/eccc_alerts.h"
#include "tools/feedserver/live/hourly.h"
#include "tools/feedserver/live/live_feeds.h"
#include "tools/feedserver/live/live_images.h"
#include "tools/feedserver/live/meteoalarm.h"
#include "tools/feedserver/live/nearby.h"
#include "tools/feedserver/live/place_resolver.h"
#include "tools/feedserver/live/places.h"
#include "tools/feedserver/live/sources.h"
#include "tools/feedserver/live/warnings_abroad.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace feedserver::live {

namespace {

// A conditions request: the sections it asks for and when it is answered.
struct Sections : FeedSections {
    std::time_t now = std::time(nullptr);
};

Answer text_answer(std::string body) {
    return {200, kText, std::move(body)};
}

// No good answer from the sources and none kept: the program's server-error path.
Answer no_data() {
    return {503, kHtml, server_error_page()};
}

} // namespace

std::string user_agent(const std::string& contact) {
    std::string c;
    for (char ch : contact)
        if (ch >= 0x20 && ch < 0x7F) c += ch; // one header line
    return std::string("pelu-feedserver/") + PELU_VERSION + " (" +
           (c.empty() ? std::string("+") + PELU_HOMEPAGE : c) + ")";
}

struct LiveService::Impl {
    using Status = PlaceResolver::Status;

    LiveOptions o;
    Upstream up;
    LiveImages images;
    PlaceResolver places;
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
          places(up, o) {}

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
        std::string key = trimmed_coordinate(place.lat) + "," + trimmed_coordinate(place.lon);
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
        std::string key = trimmed_coordinate(place.lat) + "," + trimmed_coordinate(place.lon);
        {
            std::lock_guard lock(archive_mutex);
            auto it = archive_almanacs.find(key);
            if (it != archive_almanacs.end() && it->second.day.year == today.year &&
                it->second.day.month == today.month && it->second.day.day == today.day)
                return it->second.almanac;
        }
        std::string url =
            o.open_meteo_archive_base +
            archive_request(trimmed_coordinate(place.lat), trimmed_coordinate(place.lon), today);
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
        Status ps = places.point_of(place, info);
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
        return up.json(o.open_meteo_base +
                           "/v1/forecast?latitude=" + trimmed_coordinate(place.lat) +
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
        std::vector<MetarSite> nearby = places.metar_sites(place);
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
        Fetched f = up.json(
            o.geocoding_base + "/v1/search?name=" + Url_encode(town) +
                "&count=10&language=en&format=json&countryCode=" + Url_encode(place.country),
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
        Fetched f = up.json(o.nws_base + "/alerts/active?status=actual&point=" +
                                trimmed_coordinate(place.lat) + "," + trimmed_coordinate(place.lon),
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
        Warnings w = warnings_for(alerts, place.lat, place.lon, names, lang, meteoalarm_rank);
        return text_answer(
            advisory_text(place, w.alerts, {"MeteoAlarm", kMeteoalarmCredit, w.notice}));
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
        if (place.country == "US" && places.point_of(place, info) == Status::Found)
            sources.nws_hourly_path = info.hourly_path;
        std::optional<std::string> text = hourly_section(up, sources, place, now);
        // No answer kept: an empty one, so the program keeps the hours it has.
        return text ? text_answer(*text) : Answer{503, kText, ""};
    }

    // ---- Requests -------------------------------------------------------------

    Answer location(const std::string& path, const Query& q, std::time_t now) {
        Place place;
        Status st = places.for_path(path, place);
        if (st == Status::Failed)
            return has(q, "Warning") || has(q, "Hourly") ? Answer{503, kText, ""} : no_data();
        if (st == Status::NotFound) return {200, kHtml, city_not_found_page()};
        if (has(q, "Warning")) return advisories(place, language_of(q), now);
        if (has(q, "PROMO")) return promo(place);
        if (has(q, "Hourly")) return hourly(place, now);
        return conditions(place, Sections{sections_of(q), now});
    }

    Answer search(const Query& q) {
        PlaceResolver::Search found = places.search(value(q, "query"));
        if (found.status == Status::Failed) return no_data();
        if (found.status == Status::NotFound) return {200, kHtml, city_not_found_page()};
        if (found.places.empty()) return {200, kHtml, region_page(Url_encode(found.region))};
        if (found.places.size() == 1) return conditions(found.places[0], Sections{});
        return text_answer(candidate_list(found.places));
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
