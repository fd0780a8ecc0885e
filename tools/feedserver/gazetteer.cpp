#include "tools/feedserver/gazetteer.h"

#include "tools/feedserver/hashing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace feedserver {

namespace {

using D = DstRule;

// clang-format off
const std::vector<Place> kPlaces = {
    // zip, city, state, country, lat, lon, tz name, tz, dst, metar, wmo, nexrad, radregion, rh
    {"10001", "New York", "NY", "US", 40.7506, -73.9972, "America/New_York", -5, D::UnitedStates, "KNYC", "72503", "OKX", "ne", 63},
    {"85048", "Phoenix", "AZ", "US", 33.3197, -112.0490, "America/Phoenix", -7, D::None, "KPHX", "72278", "IWA", "sw", 28},
    {"85001", "Phoenix", "AZ", "US", 33.4484, -112.0740, "America/Phoenix", -7, D::None, "KPHX", "72278", "IWA", "sw", 28},
    {"90001", "Los Angeles", "CA", "US", 33.9731, -118.2479, "America/Los_Angeles", -8, D::UnitedStates, "KLAX", "72295", "VTX", "sw", 62},
    {"94102", "San Francisco", "CA", "US", 37.7793, -122.4193, "America/Los_Angeles", -8, D::UnitedStates, "KSFO", "72494", "MUX", "sw", 72},
    {"92101", "San Diego", "CA", "US", 32.7157, -117.1611, "America/Los_Angeles", -8, D::UnitedStates, "KSAN", "72290", "NKX", "sw", 66},
    {"60601", "Chicago", "IL", "US", 41.8858, -87.6181, "America/Chicago", -6, D::UnitedStates, "KORD", "72530", "LOT", "mw", 68},
    {"62701", "Springfield", "IL", "US", 39.8017, -89.6436, "America/Chicago", -6, D::UnitedStates, "KSPI", "72439", "ILX", "mw", 70},
    {"65801", "Springfield", "MO", "US", 37.2090, -93.2923, "America/Chicago", -6, D::UnitedStates, "KSGF", "72440", "SGF", "sc", 68},
    {"01103", "Springfield", "MA", "US", 42.1015, -72.5898, "America/New_York", -5, D::UnitedStates, "KCEF", "74491", "ENX", "ne", 68},
    {"97477", "Springfield", "OR", "US", 44.0462, -123.0220, "America/Los_Angeles", -8, D::UnitedStates, "KEUG", "72693", "RTX", "nw", 74},
    {"45502", "Springfield", "OH", "US", 39.9242, -83.8088, "America/New_York", -5, D::UnitedStates, "KSGH", "72429", "ILN", "mw", 71},
    {"22150", "Springfield", "VA", "US", 38.7893, -77.1872, "America/New_York", -5, D::UnitedStates, "KDCA", "72405", "LWX", "ne", 66},
    {"97201", "Portland", "OR", "US", 45.5152, -122.6784, "America/Los_Angeles", -8, D::UnitedStates, "KPDX", "72698", "RTX", "nw", 73},
    {"04101", "Portland", "ME", "US", 43.6591, -70.2568, "America/New_York", -5, D::UnitedStates, "KPWM", "72606", "GYX", "ne", 72},
    {"43215", "Columbus", "OH", "US", 39.9612, -82.9988, "America/New_York", -5, D::UnitedStates, "KCMH", "72428", "ILN", "mw", 70},
    {"31901", "Columbus", "GA", "US", 32.4610, -84.9877, "America/New_York", -5, D::UnitedStates, "KCSG", "72255", "FFC", "se", 71},
    {"75460", "Paris", "TX", "US", 33.6609, -95.5555, "America/Chicago", -6, D::UnitedStates, "KPRX", "72258", "FWS", "sc", 68},
    {"40741", "London", "KY", "US", 37.1290, -84.0833, "America/New_York", -5, D::UnitedStates, "KLOZ", "72432", "JKL", "se", 72},
    {"77002", "Houston", "TX", "US", 29.7589, -95.3677, "America/Chicago", -6, D::UnitedStates, "KIAH", "72243", "HGX", "sc", 75},
    {"75201", "Dallas", "TX", "US", 32.7876, -96.7994, "America/Chicago", -6, D::UnitedStates, "KDFW", "72259", "FWS", "sc", 62},
    {"33101", "Miami", "FL", "US", 25.7791, -80.1978, "America/New_York", -5, D::UnitedStates, "KMIA", "72202", "AMX", "se", 75},
    {"30303", "Atlanta", "GA", "US", 33.7529, -84.3925, "America/New_York", -5, D::UnitedStates, "KATL", "72219", "FFC", "se", 68},
    {"98101", "Seattle", "WA", "US", 47.6101, -122.3344, "America/Los_Angeles", -8, D::UnitedStates, "KSEA", "72793", "ATX", "nw", 74},
    {"80202", "Denver", "CO", "US", 39.7528, -104.9992, "America/Denver", -7, D::UnitedStates, "KDEN", "72565", "FTG", "mw", 50},
    {"02108", "Boston", "MA", "US", 42.3576, -71.0684, "America/New_York", -5, D::UnitedStates, "KBOS", "72509", "BOX", "ne", 66},
    {"20001", "Washington", "DC", "US", 38.9109, -77.0177, "America/New_York", -5, D::UnitedStates, "KDCA", "72405", "LWX", "ne", 64},
    {"99501", "Anchorage", "AK", "US", 61.2167, -149.8766, "America/Anchorage", -9, D::UnitedStates, "PANC", "70273", "AHG", "ak", 68},
    {"96813", "Honolulu", "HI", "US", 21.3104, -157.8584, "Pacific/Honolulu", -10, D::None, "PHNL", "91182", "HKI", "hi", 64},
    {"", "London", "", "GB", 51.4780, -0.4610, "Europe/London", 0, D::Europe, "EGLL", "03772", "", "eu", 76},
    {"", "Manchester", "", "GB", 53.3537, -2.2750, "Europe/London", 0, D::Europe, "EGCC", "03334", "", "eu", 80},
    {"", "Edinburgh", "", "GB", 55.9500, -3.3725, "Europe/London", 0, D::Europe, "EGPH", "03160", "", "eu", 80},
    {"", "Paris", "", "FR", 48.9694, 2.4414, "Europe/Paris", 1, D::Europe, "LFPB", "07150", "", "eu", 74},
    {"", "Berlin", "", "DE", 52.4675, 13.4021, "Europe/Berlin", 1, D::Europe, "EDDT", "10384", "", "eu", 74},
    {"", "K\xC3\xB6ln", "", "DE", 50.8659, 7.1427, "Europe/Berlin", 1, D::Europe, "EDDK", "10513", "", "eu", 76},
    {"", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "", "PL", 51.7219, 19.3981, "Europe/Warsaw", 1, D::Europe, "EPLL", "12465", "", "eu", 80},
    {"", "Tokyo", "", "JP", 35.6895, 139.6917, "Asia/Tokyo", 9, D::None, "RJTD", "47662", "", "as", 66},
    {"", "Sydney", "", "AU", -33.9461, 151.1772, "Australia/Sydney", 10, D::None, "YSSY", "94767", "", "au", 68},
    {"", "Mexico City", "", "MX", 19.4363, -99.0721, "America/Mexico_City", -6, D::None, "MMMX", "76679", "", "mx", 55},
};

struct ZipRange {
    int lo, hi; // first three digits
    const char* state;
    double lat, lon;
    int tz;
    DstRule dst;
    const char* tz_name;
    const char* nexrad;
    const char* radregion;
    double humidity;
};

// Rough centres of the states by zip prefix, for places the table does not know.
const ZipRange kZipRanges[] = {
    {10, 27, "MA", 42.3, -71.8, -5, D::UnitedStates, "America/New_York", "BOX", "ne", 68},
    {28, 29, "RI", 41.7, -71.5, -5, D::UnitedStates, "America/New_York", "BOX", "ne", 68},
    {30, 38, "NH", 43.4, -71.6, -5, D::UnitedStates, "America/New_York", "GYX", "ne", 70},
    {39, 49, "ME", 45.0, -69.2, -5, D::UnitedStates, "America/New_York", "GYX", "ne", 72},
    {50, 59, "VT", 44.0, -72.7, -5, D::UnitedStates, "America/New_York", "CXX", "ne", 70},
    {60, 69, "CT", 41.6, -72.7, -5, D::UnitedStates, "America/New_York", "OKX", "ne", 68},
    {70, 89, "NJ", 40.2, -74.6, -5, D::UnitedStates, "America/New_York", "DIX", "ne", 67},
    {100, 149, "NY", 42.9, -75.5, -5, D::UnitedStates, "America/New_York", "BGM", "ne", 68},
    {150, 196, "PA", 40.9, -77.8, -5, D::UnitedStates, "America/New_York", "CCX", "ne", 68},
    {197, 199, "DE", 39.0, -75.5, -5, D::UnitedStates, "America/New_York", "DOX", "ne", 68},
    {200, 205, "DC", 38.9, -77.0, -5, D::UnitedStates, "America/New_York", "LWX", "ne", 64},
    {206, 219, "MD", 39.0, -76.8, -5, D::UnitedStates, "America/New_York", "LWX", "ne", 66},
    {220, 246, "VA", 37.5, -78.8, -5, D::UnitedStates, "America/New_York", "FCX", "ne", 68},
    {247, 268, "WV", 38.6, -80.6, -5, D::UnitedStates, "America/New_York", "RLX", "ne", 70},
    {270, 289, "NC", 35.6, -79.4, -5, D::UnitedStates, "America/New_York", "RAX", "se", 70},
    {290, 299, "SC", 33.9, -80.9, -5, D::UnitedStates, "America/New_York", "CAE", "se", 70},
    {300, 319, "GA", 32.7, -83.4, -5, D::UnitedStates, "America/New_York", "FFC", "se", 70},
    {320, 349, "FL", 28.6, -82.4, -5, D::UnitedStates, "America/New_York", "TBW", "se", 74},
    {350, 369, "AL", 32.8, -86.8, -6, D::UnitedStates, "America/Chicago", "BMX", "se", 71},
    {370, 385, "TN", 35.9, -86.4, -6, D::UnitedStates, "America/Chicago", "OHX", "se", 70},
    {386, 397, "MS", 32.7, -89.7, -6, D::UnitedStates, "America/Chicago", "JAN", "se", 73},
    {400, 427, "KY", 37.5, -85.3, -5, D::UnitedStates, "America/New_York", "LVX", "se", 70},
    {430, 458, "OH", 40.3, -82.8, -5, D::UnitedStates, "America/New_York", "ILN", "mw", 70},
    {460, 479, "IN", 39.9, -86.3, -5, D::UnitedStates, "America/Indiana/Indianapolis", "IND", "mw", 71},
    {480, 499, "MI", 43.3, -84.5, -5, D::UnitedStates, "America/Detroit", "GRR", "mw", 71},
    {500, 528, "IA", 42.0, -93.5, -6, D::UnitedStates, "America/Chicago", "DMX", "mw", 70},
    {530, 549, "WI", 44.6, -89.9, -6, D::UnitedStates, "America/Chicago", "GRB", "mw", 71},
    {550, 567, "MN", 46.3, -94.3, -6, D::UnitedStates, "America/Chicago", "MPX", "mw", 69},
    {570, 577, "SD", 44.4, -100.2, -6, D::UnitedStates, "America/Chicago", "ABR", "mw", 64},
    {580, 588, "ND", 47.5, -100.5, -6, D::UnitedStates, "America/Chicago", "BIS", "mw", 66},
    {590, 599, "MT", 47.0, -109.6, -7, D::UnitedStates, "America/Denver", "TFX", "nw", 58},
    {600, 629, "IL", 40.0, -89.2, -6, D::UnitedStates, "America/Chicago", "ILX", "mw", 70},
    {630, 658, "MO", 38.4, -92.5, -6, D::UnitedStates, "America/Chicago", "LSX", "sc", 69},
    {660, 679, "KS", 38.5, -98.4, -6, D::UnitedStates, "America/Chicago", "ICT", "sc", 62},
    {680, 693, "NE", 41.5, -99.8, -6, D::UnitedStates, "America/Chicago", "UEX", "mw", 63},
    {700, 714, "LA", 31.0, -92.0, -6, D::UnitedStates, "America/Chicago", "LCH", "sc", 75},
    {716, 729, "AR", 34.9, -92.4, -6, D::UnitedStates, "America/Chicago", "LZK", "sc", 71},
    {730, 749, "OK", 35.6, -97.5, -6, D::UnitedStates, "America/Chicago", "TLX", "sc", 64},
    {750, 799, "TX", 31.1, -97.6, -6, D::UnitedStates, "America/Chicago", "GRK", "sc", 64},
    {800, 816, "CO", 39.0, -105.5, -7, D::UnitedStates, "America/Denver", "FTG", "mw", 50},
    {820, 831, "WY", 43.0, -107.5, -7, D::UnitedStates, "America/Denver", "RIW", "nw", 52},
    {832, 838, "ID", 44.4, -114.6, -7, D::UnitedStates, "America/Boise", "SFX", "nw", 52},
    {840, 847, "UT", 39.3, -111.7, -7, D::UnitedStates, "America/Denver", "MTX", "sw", 45},
    {850, 865, "AZ", 34.2, -111.7, -7, D::None, "America/Phoenix", "FSX", "sw", 32},
    {870, 884, "NM", 34.4, -106.1, -7, D::UnitedStates, "America/Denver", "ABX", "sw", 40},
    {889, 898, "NV", 39.3, -116.6, -8, D::UnitedStates, "America/Los_Angeles", "LRX", "sw", 35},
    {900, 961, "CA", 36.8, -119.7, -8, D::UnitedStates, "America/Los_Angeles", "HNX", "sw", 60},
    {967, 968, "HI", 20.8, -156.3, -10, D::None, "Pacific/Honolulu", "HKI", "hi", 66},
    {970, 979, "OR", 44.0, -120.5, -8, D::UnitedStates, "America/Los_Angeles", "RTX", "nw", 70},
    {980, 994, "WA", 47.4, -120.5, -8, D::UnitedStates, "America/Los_Angeles", "ATX", "nw", 70},
    {995, 999, "AK", 61.4, -150.0, -9, D::UnitedStates, "America/Anchorage", "AHG", "ak", 68},
};

const char* kNameStarts[] = {"Oak", "Maple", "Cedar", "River", "Lake", "Pine", "Fair",
                             "Green", "Spring", "Ash", "Willow", "Elm", "Stone", "Clear",
                             "Bright", "Mill", "Brook", "Glen", "Red", "Silver"};
const char* kNameEnds[] = {"ville", "ton", "field", "dale", "wood", "ford", " Falls",
                           " Creek", " Heights", " Park", "port", "view"};

// Country names a search understands, with their codes.
const struct {
    const char* name;
    const char* code;
} kCountries[] = {{"united kingdom", "GB"}, {"uk", "GB"},      {"england", "GB"},
                  {"great britain", "GB"},  {"france", "FR"},  {"germany", "DE"},
                  {"poland", "PL"},         {"japan", "JP"},   {"australia", "AU"},
                  {"mexico", "MX"}};

const struct {
    const char* name;
    const char* code;
} kStates[] = {{"arizona", "AZ"},  {"california", "CA"}, {"texas", "TX"},  {"illinois", "IL"},
               {"florida", "FL"},  {"ohio", "OH"},       {"oregon", "OR"}, {"georgia", "GA"},
               {"missouri", "MO"}, {"colorado", "CO"},   {"alaska", "AK"}, {"hawaii", "HI"}};
// clang-format on

std::string normalized(std::string_view text) {
    std::string out;
    bool blank = false;
    for (unsigned char c : text) {
        if (c == '_' || c == '+' || c == ',' || std::isspace(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += char(std::tolower(c));
    }
    return out;
}

bool is_digits(std::string_view s, size_t n) {
    return s.size() == n &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool same_text(std::string_view a, std::string_view b) {
    return normalized(a) == normalized(b);
}

// Weekday of a civil date (0 = Sunday), for the daylight saving rules.
int weekday(int y, int m, int d) {
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

int nth_sunday(int y, int m, int n) {
    int first = 1 + (7 - weekday(y, m, 1)) % 7;
    return first + 7 * (n - 1);
}

int last_sunday(int y, int m, int days) {
    return days - weekday(y, m, days);
}

std::time_t utc_time(int y, int m, int d, int h) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    return timegm(&tm);
}

bool in_daylight_saving(const Place& place, std::time_t t) {
    std::tm utc{};
    gmtime_r(&t, &utc);
    int y = utc.tm_year + 1900;
    if (place.dst == DstRule::UnitedStates) {
        // 2:00 local standard time, second Sunday of March to first Sunday of November.
        std::time_t start = utc_time(y, 3, nth_sunday(y, 3, 2), 2 - place.tz_hours);
        std::time_t end = utc_time(y, 11, nth_sunday(y, 11, 1), 1 - place.tz_hours);
        return t >= start && t < end;
    }
    if (place.dst == DstRule::Europe) {
        std::time_t start = utc_time(y, 3, last_sunday(y, 3, 31), 1);
        std::time_t end = utc_time(y, 10, last_sunday(y, 10, 31), 1);
        return t >= start && t < end;
    }
    return false;
}

Place made_up_place(std::string_view zip) {
    int prefix = std::stoi(std::string(zip.substr(0, 3)));
    const ZipRange* range = &kZipRanges[0];
    for (const ZipRange& r : kZipRanges)
        if (prefix >= r.lo && prefix <= r.hi) range = &r;
    uint64_t h = hash_text(zip);
    Place p;
    p.zip = std::string(zip);
    p.city = std::string(kNameStarts[h % std::size(kNameStarts)]) +
             kNameEnds[(h >> 8) % std::size(kNameEnds)];
    p.state = range->state;
    p.country = "US";
    // Zips that share a town name are one town: position and stations come
    // from the name, so the town's zip and its city-and-state requests agree.
    uint64_t town = hash_text(p.state + "|" + p.city);
    p.lat = range->lat + (unit_of(town, 1) - 0.5) * 2.0;
    p.lon = range->lon + (unit_of(town, 2) - 0.5) * 3.0;
    p.tz_name = range->tz_name;
    p.tz_hours = range->tz;
    p.dst = range->dst;
    // The first letter after "K" is one no state code starts with, so the
    // airport code never shows up inside a personal station's identifier.
    static const char kFirst[] = "BEJQXYZ";
    p.metar = "K";
    p.metar += kFirst[(town >> 16) % 7];
    p.metar += char('A' + (town >> 24) % 26);
    p.metar += char('A' + (town >> 32) % 26);
    char wmo[8];
    std::snprintf(wmo, sizeof wmo, "7%04d", int((town >> 40) % 10000));
    p.wmo = wmo;
    p.nexrad = range->nexrad;
    p.radregion = range->radregion;
    p.humidity = range->humidity;
    return p;
}

std::optional<Place> made_up_place_named(std::string_view state, std::string_view city) {
    for (const ZipRange& r : kZipRanges) {
        if (!same_text(r.state, state)) continue;
        for (int zip = r.lo * 100; zip <= r.hi * 100 + 99; ++zip) {
            char text[8];
            std::snprintf(text, sizeof text, "%05d", zip);
            uint64_t h = hash_text(text);
            std::string name = std::string(kNameStarts[h % std::size(kNameStarts)]) +
                               kNameEnds[(h >> 8) % std::size(kNameEnds)];
            if (same_text(name, city)) return made_up_place(text);
        }
    }
    return std::nullopt;
}

std::vector<Place> places_named(std::string_view city) {
    std::vector<Place> found;
    for (const Place& p : kPlaces) {
        if (!same_text(p.city, city)) continue;
        // One entry per place: Phoenix has two zips.
        bool seen = std::any_of(found.begin(), found.end(), [&](const Place& f) {
            return f.state == p.state && f.country == p.country;
        });
        if (!seen) found.push_back(p);
    }
    return found;
}

const char* state_named(std::string_view text) {
    for (const auto& s : kStates)
        if (same_text(s.name, text) || same_text(s.code, text)) return s.code;
    return nullptr;
}

SearchResult answer_with(std::vector<Place> places) {
    SearchResult r;
    if (places.empty()) return r;
    r.kind = places.size() == 1 ? SearchResult::Kind::Direct : SearchResult::Kind::List;
    r.places = std::move(places);
    return r;
}

} // namespace

int utc_offset_hours(const Place& place, std::time_t t) {
    return place.tz_hours + (in_daylight_saving(place, t) ? 1 : 0);
}

const std::vector<Place>& known_places() {
    return kPlaces;
}

std::optional<Place> place_by_zip(std::string_view zip) {
    if (!is_digits(zip, 5)) return std::nullopt;
    for (const Place& p : kPlaces)
        if (p.zip == zip) return p;
    // A search for a WMO number such as 03772 leaves it in the program's zip,
    // so the zip request must find the same station the search found.
    if (auto p = place_by_wmo(zip); p && p->zip.empty()) return p;
    return made_up_place(zip);
}

std::optional<Place> place_by_city_state(std::string_view state, std::string_view city) {
    for (const Place& p : kPlaces)
        if (!p.state.empty() && same_text(p.state, state) && same_text(p.city, city)) return p;
    return made_up_place_named(state, city);
}

std::optional<Place> place_by_wmo(std::string_view wmo) {
    for (const Place& p : kPlaces)
        if (p.wmo == wmo) return p;
    return std::nullopt;
}

SearchResult search_places(std::string_view text) {
    std::string query = normalized(text);
    if (query.empty()) return {};
    std::string upper = query;
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));

    if (is_digits(query, 5)) {
        return answer_with({*place_by_zip(query)});
    }
    for (const Place& p : kPlaces)
        if (p.metar == upper) return answer_with({p});
    if (auto named = places_named(query); !named.empty()) return answer_with(named);

    // "City ST" or "City CC": the last word narrows the city down.
    size_t cut = query.rfind(' ');
    if (cut != std::string::npos) {
        std::string city = query.substr(0, cut), last = query.substr(cut + 1);
        std::vector<Place> narrowed;
        for (const Place& p : places_named(city))
            if (same_text(p.state, last) || same_text(p.country, last)) narrowed.push_back(p);
        if (!narrowed.empty()) return answer_with(narrowed);
        if (const char* st = state_named(last))
            if (auto p = place_by_city_state(st, city)) return answer_with({*p});
    }
    for (const auto& c : kCountries) {
        if (query != c.name) continue;
        std::vector<Place> in_country;
        for (const Place& p : kPlaces)
            if (p.country == c.code) in_country.push_back(p);
        return answer_with(in_country);
    }
    if (const char* st = state_named(query)) {
        SearchResult r;
        r.kind = SearchResult::Kind::TooBroad;
        r.region = st;
        return r;
    }
    return {};
}

} // namespace feedserver
