#include "tools/feedserver/router.h"

#include "tools/feedserver/brand_pages.h"
#include "tools/feedserver/http_helpers.h"
#include "tools/feedserver/link_pages.h"

#include <vector>

namespace feedserver {

namespace {

// "/auto/korvale/85048", "/auto/korvale/AZ/Phoenix.html",
// "/auto/korvale/global/stations/03772.html".
std::optional<Place> requested_place(const std::string& path) {
    std::vector<std::string> parts = split(path.substr(std::string("/auto/korvale").size()), "/");
    if (parts.size() == 1) return place_by_zip(without_html(parts[0]));
    if (parts.size() == 3 && parts[0] == "global" && parts[1] == "stations")
        return place_by_wmo(without_html(parts[2]));
    if (parts.size() == 2) return place_by_city_state(parts[0], without_html(parts[1]));
    return std::nullopt;
}

Answer text(std::string body) {
    return {200, kText, std::move(body)};
}
Answer html(std::string body, int status = 200) {
    return {status, kHtml, std::move(body)};
}

Answer location_answer(const std::string& path, const Query& query, const std::string& host,
                       const ServiceSettings& settings, std::time_t now) {
    std::optional<Place> place = requested_place(path);
    if (!place) return html(city_not_found_page());
    if (has(query, "Warning"))
        return text(advisory_feed(*place, advisory_level_for(*place, settings, now), now));
    if (has(query, "PROMO")) return html(promo_page(*place, settings, now));
    if (has(query, "Hourly")) return text(hourly_feed(*place, settings, now));
    return text(conditions_feed(*place, sections_of(query), settings, host, now));
}

Answer search_answer(const Query& query, const std::string& host, const ServiceSettings& settings,
                     std::time_t now) {
    SearchResult found = search_places(value(query, "query"));
    switch (found.kind) {
    case SearchResult::Kind::Direct:
        return text(conditions_feed(found.places[0], FeedSections{}, settings, host, now));
    case SearchResult::Kind::List:
        return text(candidate_list(found.places));
    case SearchResult::Kind::TooBroad:
        return html(region_page(found.region));
    case SearchResult::Kind::NotFound:
        break;
    }
    return html(city_not_found_page());
}

// Pages the program opens in the user's browser: a short stand-in page each.
bool is_web_page(const std::string& path) {
    static const char* const pages[] = {
        "/severe",   "/stormreport.asp", "/tropical/", "/US/",    "/global/",
        "/history/", "/weatherstation/", "/radar/",    "/sky/",   "/autoasp/korvale/",
        "/inwestpa", "/Pelu/",           "/maps/",     "/Corvana"};
    if (path == "/") return true;
    for (const char* p : pages)
        if (starts_with(path, p)) return true;
    return false;
}

} // namespace

FeedSections sections_of(const Query& query) {
    FeedSections s;
    bool any =
        has(query, "METAR") || has(query, "PWS") || has(query, "almanac") || has(query, "5DayFct");
    if (!any) return s; // a bare request gets everything
    s.metar = has(query, "METAR");
    s.personal = has(query, "PWS");
    s.almanac = has(query, "almanac");
    s.forecast = has(query, "5DayFct");
    s.station = value(query, "STATION");
    s.personal_station = value(query, "PWSSTATION");
    return s;
}

Answer answer_request(const std::string& path, const Query& query, const std::string& host,
                      const ServiceSettings& settings, std::time_t now) {
    if (auto answer = brand_answer(path, query, host, settings)) return *answer;
    if (starts_with(path, "/auto/korvale/"))
        return location_answer(path, query, host, settings, now);
    if (path == "/cgi-bin/findweather/getForecast")
        return search_answer(query, host, settings, now);
    if (auto gif = image_for(path, query, settings.seed, now)) return {200, "image/gif", *gif};
    if (auto page = link_page(path, query)) return html(*page);
    if (is_web_page(path))
        return html(html_page("Pelu demo", "<p>The demo data service stands in for the page " +
                                               escaped_html(path) + " here.</p>"));
    return html(html_page("404 Not Found", "<h1>Not Found</h1>"), 404);
}

} // namespace feedserver
