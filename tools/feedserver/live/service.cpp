#include "tools/feedserver/live/service.h"

#include "pelu_version.h"
#include "platform/os/url_encoding.h"
#include "tools/feedserver/feeds.h"
#include "tools/feedserver/http_helpers.h"
#include "tools/feedserver/live/conditions_source.h"
#include "tools/feedserver/live/convert.h"
#include "tools/feedserver/live/eccc_alerts.h"
#include "tools/feedserver/live/hourly.h"
#include "tools/feedserver/live/live_feeds.h"
#include "tools/feedserver/live/live_images.h"
#include "tools/feedserver/live/meteoalarm.h"
#include "tools/feedserver/live/nuts_areas.h"
#include "tools/feedserver/live/place_resolver.h"
#include "tools/feedserver/live/sources.h"
#include "tools/feedserver/live/warnings_abroad.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <thread>

namespace feedserver::live {

namespace {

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
    ConditionsSource feeds;
    NutsAreas nuts_areas; // read at the first NUTS geocode

    Impl(LiveOptions options, bool quiet)
        : o(std::move(options)),
          up(UpstreamSettings{user_agent(o.contact), o.timeout_ms, o.max_in_flight, quiet}),
          images(up, ImageOptions{o.image_base,
                                  o.radar_base,
                                  o.image_max_bytes,
                                  {o.open_meteo_base, o.open_meteo_air_base, o.metar_base}}),
          places(up, o), feeds(up, o, places),
          nuts_areas(o.nuts_areas_file.empty() ? default_nuts_areas_path() : o.nuts_areas_file) {}

    // ---- Conditions -----------------------------------------------------------

    Answer conditions(const Place& place, const ConditionsRequest& s) {
        // The home place's feed carries the forecast; a favourite's does not.
        if (s.forecast) images.drawn().note_place(place.lat, place.lon);
        std::optional<ConditionsFeed> feed = feeds.feed_for(place, s);
        if (!feed) return no_data();
        return text_answer(conditions_text(*feed));
    }

    // The header page beside the logo: the place's observed temperature and
    // condition from its nearest station that reports a temperature.
    Answer promo(const Place& place) {
        ConditionsRequest s;
        s.almanac = s.forecast = false;
        std::optional<ConditionsFeed> feed = feeds.feed_for(place, s);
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

    // The reader's language from the request ("pl"): two or three letters. The
    // advisories are written in it where a service writes several, and a
    // search names the towns it finds abroad in it.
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
        return conditions(place, ConditionsRequest{sections_of(q), now});
    }

    Answer search(const Query& q) {
        PlaceResolver::Search found = places.search(value(q, "query"), language_of(q));
        if (found.status == Status::Failed) return no_data();
        if (found.status == Status::NotFound) return {200, kHtml, city_not_found_page()};
        if (found.places.empty()) return {200, kHtml, region_page(Url_encode(found.region))};
        if (found.places.size() == 1) return conditions(found.places[0], ConditionsRequest{});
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
