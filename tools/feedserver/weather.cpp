#include "tools/feedserver/weather.h"

#include "tools/feedserver/hashing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace feedserver {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;

const char* kNeighborhoods[] = {
    "Downtown",      "Old Town",           "Riverside",   "Hillcrest",     "Lakeview",
    "Northgate",     "Southpark",          "West End",    "East Village",  "Mill District",
    "Country Club",  "University Heights", "Cedar Grove", "Maple Ridge",   "Sunnyslope",
    "Harbor Point",  "Meadowbrook",        "Brookside",   "Fairview",      "Oak Hollow",
    "Pleasant Hill", "Willow Creek",       "Stonegate",   "Highland Park", "Forest Glen",
    "Canyon Vista",  "Prairie View",       "Bayshore",    "Midtown",       "Garden District",
    "Rolling Hills", "Pine Valley",        "Shady Acres", "Eastgate",      "Westwood",
    "Northridge",    "Southgate",          "Crestview",   "Elm Heights",   "Quarry Row"};
const char* kQuarters[] = {"", " North", " South", " East", " West"};

const char* kDirections[] = {"North", "NNE", "NE", "ENE", "East", "ESE", "SE", "SSE",
                             "South", "SSW", "SW", "WSW", "West", "WNW", "NW", "NNW"};

const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                           "Thursday", "Friday", "Saturday"};

uint64_t place_key(const Place& place) {
    return hash_text(place.metar + "|" + place.city + "|" + place.state + "|" + place.country);
}

struct LocalTime {
    double hour; // 0 to 24
    int yday;    // 0 to 365
    int mday, month, year, wday;
};

LocalTime local_time(const Place& place, std::time_t t) {
    std::time_t local = t + std::time_t(utc_offset_hours(place, t)) * 3600;
    std::tm tm{};
    gmtime_r(&local, &tm);
    return {tm.tm_hour + tm.tm_min / 60.0 + tm.tm_sec / 3600.0,
            tm.tm_yday,
            tm.tm_mday,
            tm.tm_mon + 1,
            tm.tm_year + 1900,
            tm.tm_wday};
}

// Yearly mean and the seasonal swing around it, by latitude.
double seasonal_mean_f(const Place& place, int yday) {
    double lat = std::fabs(place.lat);
    double mean = std::clamp(85.0 - (lat - 18.0), 30.0, 82.0);
    double swing = std::clamp(6.0 + 0.45 * (lat - 18.0), 4.0, 24.0);
    double season = -std::cos(2 * kPi * (yday - 20) / 365.25);
    if (place.lat < 0) season = -season;
    return mean + swing * season;
}

double diurnal_range_f(const Place& place, double cloud) {
    return (8.0 + 20.0 * (1.0 - place.humidity / 100.0)) * (1.0 - 0.6 * cloud);
}

// The weather of the whole area at one moment; stations add their own bits.
struct AreaState {
    double cloud;    // 0 clear to 1 overcast; rain above 0.78
    double temp_f;   // at the place's centre
    double humidity; // percent
    double wind_mph;
    double wind_deg;
    double pressure_in;
};

double cloud_cover(uint64_t key, std::time_t t) {
    return 0.7 * smooth_noise(hash_combine(key, 11), t / (7 * kHour)) +
           0.3 * smooth_noise(hash_combine(key, 12), t / (2 * kHour));
}

double anomaly_f(uint64_t key, std::time_t t) {
    return (smooth_noise(hash_combine(key, 13), t / (2.5 * kDay)) - 0.5) * 14.0;
}

AreaState area_state(const Place& place, uint64_t seed, std::time_t t) {
    uint64_t key = hash_combine(seed, place_key(place));
    LocalTime lt = local_time(place, t);
    AreaState s{};
    s.cloud = cloud_cover(key, t);
    double range = diurnal_range_f(place, s.cloud);
    double diurnal = range / 2 * std::cos(2 * kPi * (lt.hour - 15.0) / 24.0);
    s.temp_f = seasonal_mean_f(place, lt.yday) + diurnal + anomaly_f(key, t);
    s.humidity = std::clamp(place.humidity + 30.0 * (s.cloud - 0.5) - 1.2 * diurnal, 5.0, 100.0);
    if (s.cloud > 0.78) s.humidity = std::max(s.humidity, 88.0);
    s.wind_mph = 2.0 + 14.0 * smooth_noise(hash_combine(key, 14), t / (5 * kHour)) + 6.0 * s.cloud;
    s.wind_deg = 360.0 * smooth_noise(hash_combine(key, 15), t / (9 * kHour));
    s.pressure_in = 29.92 + (smooth_noise(hash_combine(key, 16), t / (30 * kHour)) - 0.5) * 0.9 -
                    0.2 * (s.cloud - 0.5);
    return s;
}

double dewpoint_f(double temp_f, double humidity) {
    double c = (temp_f - 32.0) * 5.0 / 9.0;
    double g = std::log(std::max(humidity, 1.0) / 100.0) + 17.625 * c / (243.04 + c);
    return (243.04 * g / (17.625 - g)) * 9.0 / 5.0 + 32.0;
}

double round_to(double v, double step) {
    return std::round(v / step) * step;
}

std::string id_letters(const std::string& city, size_t n) {
    std::string out;
    for (unsigned char c : city)
        if (std::isalpha(c) && out.size() < n) out += char(std::toupper(c));
    while (out.size() < n)
        out += 'X';
    return out;
}

StationSite personal_site(const Place& place, int number) {
    uint64_t h = hash_combine(place_key(place), uint64_t(number));
    StationSite s;
    // Same length for every personal station, so no identifier is part of another.
    std::string prefix =
        place.state.empty() ? "I" + id_letters(place.country, 2) : "K" + place.state;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    s.id = prefix + id_letters(place.city, 5) + digits;
    s.city = place.city;
    int n = int(std::size(kNeighborhoods));
    s.neighborhood = std::string(kNeighborhoods[(number - 1 + int(h % 7)) % n]) +
                     kQuarters[((number - 1) / n) % std::size(kQuarters)];
    s.url_text = s.neighborhood + " weather";
    // The first station stands close by; the others spread evenly over the area.
    double miles = number == 1 ? 1.5 * unit_of(h, 1) : 30.0 * std::sqrt(unit_of(h, 1));
    double bearing = 2 * kPi * unit_of(h, 2);
    s.lat = place.lat + miles * std::cos(bearing) / 69.0;
    s.lon = place.lon + miles * std::sin(bearing) / (69.0 * std::cos(place.lat * kPi / 180.0));
    return s;
}

StationSite airport_site(const Place& place) {
    uint64_t h = place_key(place);
    StationSite s;
    s.id = place.metar;
    s.city = place.city;
    s.neighborhood = place.city + " Airport";
    s.url_text = place.metar + " observations";
    s.airport = true;
    double miles = 2.0 + 8.0 * unit_of(h, 3);
    double bearing = 2 * kPi * unit_of(h, 4);
    s.lat = place.lat + miles * std::cos(bearing) / 69.0;
    s.lon = place.lon + miles * std::sin(bearing) / (69.0 * std::cos(place.lat * kPi / 180.0));
    return s;
}

// Airports report at ten to the hour; personal stations every few minutes,
// and now and then one has been silent for hours.
std::time_t observation_time(const StationSite& site, uint64_t seed, std::time_t now) {
    if (site.airport) return (now - 51 * 60) / 3600 * 3600 + 51 * 60;
    uint64_t h = hash_combine(seed, hash_text(site.id));
    if (h % 25 == 0) return now - 7200 - std::time_t(h % 86400);
    return now - std::time_t((h >> 8) % 600);
}

bool sensor_missing(const StationSite& site, uint64_t seed, int sensor, std::time_t t) {
    if (site.airport) return false;
    uint64_t h = hash_combine(hash_combine(seed, hash_text(site.id)), uint64_t(sensor));
    return unit_of(h, t / 3600) < 0.03;
}

std::string icon_for(const AreaState& s, double hour, bool forecast) {
    bool day = hour >= 6.5 && hour < 19.5;
    if (s.cloud > 0.78) {
        if (s.temp_f <= 32) return "snow";
        return s.temp_f > 78 ? "tstorms" : "rain";
    }
    if (forecast && s.cloud > 0.7) {
        if (s.temp_f <= 32) return "chancesnow";
        return s.temp_f > 78 ? "chancetstorms" : "chancerain";
    }
    if (!forecast && s.humidity > 94 && hour >= 4 && hour < 10) return "fog";
    if (s.cloud > 0.7) return "cloudy";
    if (s.cloud > 0.55) return "mostlycloudy";
    if (s.cloud > 0.4) return "partlycloudy";
    if (!forecast && s.humidity < 25 && s.temp_f > 90) return "hazy";
    if (s.cloud > 0.25) return day || forecast ? "mostlysunny" : "partlycloudy";
    return day || forecast ? "sunny" : "clear";
}

} // namespace

std::vector<StationSite> station_sites(const Place& place, int personal) {
    std::vector<StationSite> sites{airport_site(place)};
    for (int i = 1; i <= personal; ++i)
        sites.push_back(personal_site(place, i));
    return sites;
}

Observation observe(const Place& place, const StationSite& site, uint64_t seed, std::time_t now) {
    Observation o;
    o.time = observation_time(site, seed, now);
    std::time_t t = o.time;
    AreaState s = area_state(place, seed, t);
    uint64_t k = hash_combine(seed, hash_text(site.id));
    double offset = site.airport ? 0.0 : (unit_of(k, 1) - 0.5) * 4.0;
    double drift = (smooth_noise(hash_combine(k, 2), t / 1200.0) - 0.5) * 3.0;
    double temp = s.temp_f + offset + drift;
    double rh = std::clamp(s.humidity + (unit_of(k, 3) - 0.5) * 10.0 - drift, 5.0, 100.0);
    double wind = std::max(0.0, s.wind_mph * (0.6 + 0.6 * unit_of(k, 4)) +
                                    (smooth_noise(hash_combine(k, 5), t / 300.0) - 0.5) * 4.0);
    double gust = wind + 1.0 + 9.0 * smooth_noise(hash_combine(k, 6), t / 300.0);
    double deg = s.wind_deg + (unit_of(k, 7) - 0.5) * 50.0 +
                 (smooth_noise(hash_combine(k, 8), t / 600.0) - 0.5) * 30.0;
    double pressure = s.pressure_in + (unit_of(k, 9) - 0.5) * 0.08;
    double rain = s.cloud > 0.78 ? (s.cloud - 0.78) * 2.5 * (0.5 + unit_of(k, t / 600)) : 0.0;

    if (site.airport) temp = std::round((temp - 32) * 5 / 9) * 9 / 5 + 32; // whole degrees C
    o.temp_f = round_to(temp, 0.1);
    o.humidity = std::round(rh);
    o.dewpoint_f = round_to(dewpoint_f(temp, rh), 0.1);
    o.wind_mph = std::round(wind);
    o.gust_mph = std::round(gust);
    o.pressure_in = round_to(pressure, 0.01);
    o.precip_rate = round_to(rain, 0.01);
    int octant = int(std::lround(std::fmod(deg + 720.0, 360.0) / 22.5)) % 16;
    o.wind_dir = kDirections[octant];

    // Airports name a gust only when there is one; personal stations lose a
    // reading now and then.
    if (site.airport && gust - wind < 5) o.gust_mph.reset();
    std::optional<double>* sensors[] = {&o.temp_f,   &o.dewpoint_f,  &o.humidity,   &o.wind_mph,
                                        &o.gust_mph, &o.pressure_in, &o.precip_rate};
    for (int i = 0; i < int(std::size(sensors)); ++i)
        if (sensor_missing(site, seed, i, t)) sensors[i]->reset();
    return o;
}

std::string current_icon(const Place& place, uint64_t seed, std::time_t now) {
    return icon_for(area_state(place, seed, now), local_time(place, now).hour, false);
}

Almanac almanac(const Place& place, uint64_t seed, std::time_t now) {
    LocalTime lt = local_time(place, now);
    uint64_t key = hash_combine(place_key(place), uint64_t(lt.yday));
    double mean = seasonal_mean_f(place, lt.yday);
    double half_range = diurnal_range_f(place, 0.45) / 2;
    Almanac a;
    a.average_high = int(std::lround(mean + half_range));
    a.average_low = int(std::lround(mean - half_range));
    a.record_high = a.average_high + 12 + int(10 * unit_of(key, 1));
    a.record_low = a.average_low - 12 - int(14 * unit_of(key, 2));
    a.record_high_year = 1895 + int(125 * unit_of(key, 3));
    a.record_low_year = 1895 + int(125 * unit_of(key, 4));
    double yearly_in = std::max(4.0, place.humidity - 20.0);
    uint64_t month_key = hash_combine(hash_combine(seed, place_key(place)), uint64_t(lt.month));
    if (unit_of(hash_combine(seed, key), 5) >= 0.08)
        a.month_precip =
            round_to(yearly_in / 365 * lt.mday * (0.3 + 1.4 * unit_of(month_key, 6)), 0.01);
    a.year_precip =
        round_to(yearly_in / 365 * (lt.yday + 1) * (0.7 + 0.6 * unit_of(month_key, 7)), 0.01);
    return a;
}

std::vector<ForecastDay> forecast(const Place& place, uint64_t seed, std::time_t now) {
    std::vector<ForecastDay> days;
    LocalTime today = local_time(place, now);
    // Local noon of each day, in UTC seconds.
    std::time_t noon = now + std::time_t((12.0 - today.hour) * kHour);
    for (int d = 0; d < 5; ++d) {
        std::time_t t = noon + std::time_t(d) * 86400;
        AreaState s = area_state(place, seed, t);
        LocalTime lt = local_time(place, t);
        double mean = seasonal_mean_f(place, lt.yday);
        uint64_t key = hash_combine(seed, place_key(place));
        double half_range = diurnal_range_f(place, s.cloud) / 2;
        ForecastDay day;
        day.day = kWeekdays[lt.wday];
        day.high = int(std::lround(mean + half_range + anomaly_f(key, t + 3 * 3600)));
        day.low = int(std::lround(mean - half_range + anomaly_f(key, t + 18 * 3600)));
        day.low = std::min(day.low, day.high - 3);
        day.icon = icon_for(s, 12.0, true);
        days.push_back(day);
    }
    return days;
}

std::vector<ForecastHour> hourly_forecast(const Place& place, uint64_t seed, std::time_t now,
                                          int hours) {
    std::vector<ForecastHour> out;
    const std::time_t first = now - now % 3600;
    for (int i = 0; i < hours; ++i) {
        ForecastHour h;
        h.time = first + std::time_t(i) * 3600;
        // The middle of the hour stands for the whole hour.
        const std::time_t mid = h.time + 1800;
        const AreaState s = area_state(place, seed, mid);
        const double local_hour = local_time(place, mid).hour;
        h.offset = long(utc_offset_hours(place, h.time)) * 3600;
        h.day = local_hour >= 6.5 && local_hour < 19.5;
        h.temp_f = std::round(s.temp_f);
        h.humidity = std::round(s.humidity);
        h.dewpoint_f = round_to(dewpoint_f(s.temp_f, s.humidity), 0.1);
        h.wind_mph = std::round(s.wind_mph);
        h.gust_mph = std::round(s.wind_mph * 1.5 + 3);
        h.wind_deg = std::round(std::fmod(s.wind_deg + 360.0, 360.0));
        h.feels_f = feels_like_f(h.temp_f, h.wind_mph, h.humidity).value();
        // Showers once the cloud passes 0.78 (as the stations measure them),
        // their chance rising with the cloud before.
        h.precip_chance = std::round(std::clamp((s.cloud - 0.55) / 0.3, 0.0, 1.0) * 10) * 10;
        h.precip_in = s.cloud > 0.78 ? round_to((s.cloud - 0.78) * 2.5 * 0.75, 0.01) : 0.0;
        h.icon = icon_for(s, local_hour, false);
        out.push_back(h);
    }
    return out;
}

} // namespace feedserver
