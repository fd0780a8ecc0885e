#include "tools/feedserver/link_pages.h"

#include <cctype>
#include <map>
#include <vector>

#include "tools/feedserver/feeds.h"

namespace feedserver {

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::vector<std::string> parts_of(const std::string& path) {
    std::vector<std::string> parts;
    size_t at = 1;
    while (at <= path.size()) {
        size_t slash = path.find('/', at);
        if (slash == std::string::npos) slash = path.size();
        if (slash > at) parts.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return parts;
}

std::string value_of(const Query& query, const char* key) {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

std::string without(std::string name, const std::string& tail) {
    if (name.size() > tail.size() &&
        name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
        name.resize(name.size() - tail.size());
    return name;
}

std::string page(const std::string& title, const std::string& text) {
    return html_page(escaped(title), "<h1>" + escaped(title) + "</h1>\n<p>" + escaped(text) +
                                         "</p>\n<p><a href=\"/\">Demo data service</a></p>");
}

bool is_state(const std::string& s) {
    return s.size() == 2 && std::isupper(static_cast<unsigned char>(s[0])) &&
           std::isupper(static_cast<unsigned char>(s[1]));
}

// "Sun_City.html" -> "Sun City".
std::string city_of(const std::string& file) {
    std::string city = without(file, ".html");
    for (char& c : city)
        if (c == '_') c = ' ';
    return city;
}

std::optional<std::string> forecast_page(const std::vector<std::string>& p) {
    if (p.size() == 3 && p[0] == "US" && is_state(p[1]))
        return page("Forecast for " + city_of(p[2]) + ", " + p[1],
                    "The five-day forecast of the place.");
    if (p.size() == 2 && is_state(p[0]))
        return page("Forecast for " + city_of(p[1]) + ", " + p[0],
                    "The five-day forecast of the place.");
    if (p.size() == 3 && p[0] == "global" && p[1] == "stations")
        return page("Forecast for station " + without(p[2], ".html"),
                    "The forecast of an international station.");
    return std::nullopt;
}

} // namespace

std::optional<std::string> link_page(const std::string& path, const Query& query) {
    static const std::map<std::string, std::pair<const char*, const char*>> fixed = {
        {"/", {"Pelu demo data service", "Feeds, maps and pages for Pelu, played on loopback."}},
        {"/severe.asp", {"Severe weather", "Current severe weather across the country."}},
        {"/severetoday.asp", {"Severe weather outlook for today", "Where storms may form today."}},
        {"/severetomorrow.asp",
         {"Severe weather outlook for tomorrow", "Where storms may form tomorrow."}},
        {"/stormreport.asp", {"Storm reports", "Reports of hail, wind and tornadoes today."}},
        {"/tropical/", {"Tropical weather", "Tropical storms and hurricanes."}},
        {"/radar/map.asp", {"Radar maps", "Radar loops of every station and region."}},
        {"/radar/help.asp",
         {"Radar help", "How to read the radar loops: colours show the strength of the echoes."}},
        {"/US/Region/US/Temperature.html", {"Temperature maps", "Maps of the whole country."}},
        {"/US/Region/Temperature.html", {"Temperature maps", "Maps of the whole country."}},
        {"/autoasp/korvale/PeluFAQ.asp",
         {"Frequently asked questions", "Answers to the questions people ask about Pelu."}},
    };
    if (auto it = fixed.find(path); it != fixed.end())
        return page(it->second.first, it->second.second);

    const std::vector<std::string> p = parts_of(path);
    if (p.size() == 7 && p[0] == "history" && p[1] == "airport" && p[6] == "DailyHistory.html")
        return page("History for " + p[2] + " on " + p[3] + "-" + p[4] + "-" + p[5],
                    "The observations of the airport station that day.");
    if (path == "/weatherstation/WXDailyHistory.asp")
        return page("History of weather station " + value_of(query, "ID"),
                    "The observations of the personal weather station.");
    if (path == "/sky/ShowSky.asp")
        return page("Sky chart for " + value_of(query, "TheLat") + ", " + value_of(query, "TheLon"),
                    "The stars and planets tonight (" + value_of(query, "TimeZoneName") + ").");
    return forecast_page(p);
}

} // namespace feedserver
