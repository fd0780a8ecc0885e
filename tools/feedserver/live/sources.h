// Readers of the public sources' answers, each into the few values the feeds
// carry: the NWS points, station list, latest observation, forecast and
// alerts; Open-Meteo's places and model weather; the METAR data service.
#pragma once

#include <nlohmann/json.hpp>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace feedserver::live {

using nlohmann::json;

// A member's text ("" when it is missing or not text), and a member's number
// (nothing when it is missing, not a number or not finite).
std::string json_text(const json& j, const char* key);
std::optional<double> json_number(const json& j, const char* key);

// One station's latest values in the feed's units; empty when not reported.
struct StationReport {
    std::string id;
    std::string city, neighborhood; // from the station's name
    double lat = 0, lon = 0;
    double miles = 0; // from the place
    std::time_t time = 0;
    std::optional<double> temp_f, dewpoint_f, humidity, wind_mph, gust_mph, pressure_in, rain_in;
    std::string wind_dir; // "North" ... "NNW", "Calm", "Variable", or empty
    std::string icon;     // the condition word of the observation, or empty
};

struct PointInfo {
    std::string city, state, time_zone, radar;
    std::string forecast_path, stations_path; // paths on the NWS host
    std::string hourly_path;                  // the hourly forecast's path
    double lat = 0, lon = 0;
};
std::optional<PointInfo> read_points(const json& j);

struct Site {
    std::string id, name;
    double lat = 0, lon = 0, miles = 0;
};
// Nearest first from (lat, lon).
std::vector<Site> read_station_list(const json& j, double lat, double lon);

// An observation ("/observations/latest" or a one-item collection).
std::optional<StationReport> read_observation(const json& j, const Site& site);

struct Day {
    std::string name; // "Monday"
    std::optional<int> high, low;
    std::string icon;
};
// Periods folded into days: the daytime period gives the name, the high and
// the icon, the night after it the low. A leading night is left out.
std::vector<Day> read_nws_forecast(const json& j, size_t days);

struct Alert {
    std::string event, headline, nws_headline, description, instruction, severity;
    std::string effective, ends; // ISO 8601 with the issuer's offset
    std::string code;            // the program's advisory code; empty: by event and severity
};
std::vector<Alert> read_alerts(const json& j);

struct Found {
    std::string name, admin1, country, country_code, zip, time_zone;
    std::string admin2, admin3, admin4; // the smaller areas the place lies in
    std::string feature_code;           // "PPL" a town, "ADM1" a state, "PCLI" a country ...
    double lat = 0, lon = 0;
    bool region() const {
        return feature_code.rfind("ADM", 0) == 0 || feature_code.rfind("PCL", 0) == 0;
    }
};
std::vector<Found> read_places(const json& j);

// Open-Meteo's model weather for a point: current values (as a station
// report with no identifier) and days, new ("current", "weather_code") or
// legacy ("current_weather", "weathercode") names.
struct ModelWeather {
    std::optional<StationReport> now;
    std::vector<Day> days;
    long utc_offset = 0; // seconds east
    std::string time_zone;
};
ModelWeather read_model(const json& j);

// The first report of the METAR data service's JSON answer; every report of
// it; one report (an element of the answer).
std::optional<StationReport> read_awc_metar(const json& j);
std::vector<StationReport> read_awc_metars(const json& j);
std::optional<StationReport> read_awc_report(const json& m);

// "Birmingham, Birmingham International Airport": the town, then the site.
void split_station_name(const std::string& name, std::string& city, std::string& area);

// Great-circle distance in statute miles.
double miles_between(double lat1, double lon1, double lat2, double lon2);

// The path (and query) of an absolute address, so that requests stay on the
// configured host; empty for anything else.
std::string path_of(const std::string& url);

} // namespace feedserver::live
