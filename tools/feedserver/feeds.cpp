#include "tools/feedserver/feeds.h"

#include "feed/feed_sections.h"
#include "feed/hourly_format.h"
#include "tools/feedserver/feed_text.h"
#include "tools/feedserver/weather.h"

#include <algorithm>
#include <cstdio>

namespace feedserver {

namespace {

const char kDegree = char(0xB0); // the feeds are Latin-1

void add_location(std::string& out, const Place& place) {
    add(out, "City:%s\n", underscored(place.city).c_str());
    if (!place.state.empty()) add(out, "State:%s\n", place.state.c_str());
    add(out, "Country:%s\n", place.country.c_str());
    add(out, "Lon:%.4f\n", place.lon);
    add(out, "Lat:%.4f\n", place.lat);
    add(out, "TZName:%s\n", place.tz_name.c_str());
    add(out, "WMO:%s\n", place.wmo.c_str());
    if (!place.nexrad.empty()) add(out, "NEXRAD:%s\n", place.nexrad.c_str());
    add(out, "RADREGION:%s\n", place.radregion.c_str());
}

std::string station_url(const StationSite& site, const std::string& host, std::time_t t) {
    if (!site.airport) return "http://" + host + "/weatherstation/WXDailyHistory.asp?ID=" + site.id;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char path[160];
    std::snprintf(path, sizeof path, "/history/airport/%s/%d/%d/%d/DailyHistory.html",
                  site.id.c_str(), tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return "http://" + host + path;
}

// Latitude before longitude: the reader works out the distance at the
// longitude line with the latitude it holds at that moment.
void add_station(std::string& out, const Place& place, const StationSite& site,
                 const ServiceSettings& settings, const std::string& host, std::time_t now) {
    Observation o = observe(place, site, settings.seed, now);
    if (site.airport)
        add(out, "Station:%s\n", site.id.c_str());
    else
        add(out, "StationID:%s\n", site.id.c_str());
    add(out, "TZOFFSET:%d\n", utc_offset_hours(place, o.time));
    add(out, "City:%s\n", site.city.c_str());
    add(out, "Neighborhood:%s\n", site.neighborhood.c_str());
    add(out, "URL:%s\n", station_url(site, host, o.time).c_str());
    add(out, "URLText:%s\n", site.url_text.c_str());
    add(out, "Time:%lld\n", static_cast<long long>(o.time));
    add(out, "Lat:%.4f\n", site.lat);
    add(out, "Lon:%.4f\n", site.lon);
    add_value(out, "TempF:", o.temp_f, 1);
    add_value(out, "DewpointF:", o.dewpoint_f, 1);
    add_value(out, "Humidity:", o.humidity, 0);
    add(out, "WindDir:%s\n", o.wind_dir.c_str());
    add_value(out, "WindMPH:", o.wind_mph, 0);
    add_value(out, "WindGustMPH:", o.gust_mph, 0);
    add_value(out, "PressureIn:", o.pressure_in, 2);
    add_value(out, "PrecipRate:", o.precip_rate, 2);
}

void add_almanac(std::string& out, const Place& place, const ServiceSettings& settings,
                 std::time_t now) {
    Almanac a = almanac(place, settings.seed, now);
    add(out, "AverageHigh:%d\n", a.average_high);
    add(out, "AverageLow:%d\n", a.average_low);
    add(out, "RecordHigh:%d\n", a.record_high);
    add(out, "RecordLow:%d\n", a.record_low);
    add(out, "RecordLowYear:%d\n", a.record_low_year);
    add(out, "RecordHighYear:%d\n", a.record_high_year);
    if (a.month_precip)
        add(out, "MonthToDatePrecip:%.2f\n", *a.month_precip);
    else
        add(out, "MonthToDatePrecip:NA\n");
    if (a.year_precip)
        add(out, "YearToDatePrecip:%.2f\n", *a.year_precip);
    else
        add(out, "YearToDatePrecip:NA\n");
}

void add_forecast(std::string& out, const Place& place, const ServiceSettings& settings,
                  std::time_t now) {
    out += std::string(kForecast_marker) + "\n";
    for (const ForecastDay& day : forecast(place, settings.seed, now)) {
        add(out, "DayFull:%s\n", day.day.c_str());
        add(out, "High:%d\n", day.high);
        add(out, "Low:%d\n", day.low);
        add(out, "Icon:%s\n", day.icon.c_str());
    }
}

// Personal station number n ends its identifier in three digits; a
// favourite may name a station beyond this run's station count.
std::vector<StationSite> wanted_sites(const Place& place, const FeedSections& sections,
                                      int stations) {
    bool filtered = !sections.station.empty() || !sections.personal_station.empty();
    std::vector<StationSite> all = station_sites(place, filtered ? 200 : stations);
    std::vector<StationSite> wanted;
    for (const StationSite& site : all) {
        bool keep = site.airport ? sections.metar : sections.personal;
        if (filtered)
            keep = keep && (site.airport ? site.id == sections.station
                                         : site.id == sections.personal_station);
        if (keep) wanted.push_back(site);
    }
    return wanted;
}

} // namespace

std::string conditions_feed(const Place& place, const FeedSections& sections,
                            const ServiceSettings& settings, const std::string& host,
                            std::time_t now) {
    std::string out;
    add_location(out, place);
    out += std::string(kMetar_marker) + "\n";
    add(out, "Icon:%s\n", current_icon(place, settings.seed, now).c_str());
    for (const StationSite& site : wanted_sites(place, sections, settings.stations))
        add_station(out, place, site, settings, host, now);
    if (sections.almanac) add_almanac(out, place, settings, now);
    if (sections.forecast) add_forecast(out, place, settings, now);
    return out;
}

std::string candidate_list(const std::vector<Place>& places) {
    std::string out = "RESULTS=list\n";
    int n = 0;
    for (const Place& p : places) {
        // Values are read as one word, so blanks become "_" in both names.
        add(out, "DB.%d.city.underscore=%s\n", n, underscored(p.city).c_str());
        add(out, "DB.%d.city=%s\n", n, underscored(p.city).c_str());
        add(out, "DB.%d.state=%s\n", n, p.state.c_str());
        add(out, "DB.%d.country=%s\n", n, p.country.c_str());
        add(out, "DB.%d.zip=%s\n", n, p.zip.empty() ? "00000" : p.zip.c_str());
        add(out, "DB.%d.wmo=%s\n", n, p.zip.empty() ? p.wmo.c_str() : "99999");
        ++n;
    }
    return out;
}

std::string html_page(const std::string& title, const std::string& body) {
    return "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
           "charset=utf-8\">\n<title>" +
           title + "</title>\n</head>\n<body>\n" + body + "\n</body>\n</html>\n";
}

std::string city_not_found_page() {
    return html_page("Search", "<p>Sorry, city not found. Check the spelling or try a zip "
                               "code.</p>");
}

std::string region_page(const std::string& region) {
    return html_page("Search", "<p>More than one place matches. Choose a city in <a "
                               "href=\"/US/Region/" +
                                   region + "/Temperature.html\">" + region + "</a>.</p>");
}

std::string server_error_page() {
    return html_page("500 Internal Server Error",
                     "<h1>Internal Server Error</h1>\n<p>The server could not answer the "
                     "request.</p>");
}

std::string promo_page(const Place& place, const ServiceSettings& settings, std::time_t now) {
    Observation o = observe(place, station_sites(place, 0)[0], settings.seed, now);
    std::string body;
    add(body,
        "<img src=\"/Pelu/images/linkicon.gif\" alt=\"\"> "
        "<span style=\"font:12px sans-serif\"><b>%s</b><br>%.0f&deg;F, %s</span>",
        place.city.c_str(), o.temp_f.value_or(0), current_icon(place, settings.seed, now).c_str());
    return html_page("Pelu", body);
}

std::string hourly_feed(const Place& place, const ServiceSettings& settings, std::time_t now) {
    return hourly_text("Pelu demo weather (invented)",
                       hourly_forecast(place, settings.seed, now, kHourly_hours), now,
                       kHourly_hours);
}

} // namespace feedserver
