#include "tools/feedserver/live/places.h"

#include "tools/feedserver/live/sources.h"

#include <cctype>
#include <iterator>

namespace feedserver::live {

namespace {

const UsState kStates[] = {
    {"AL", "Alabama", "se"},
    {"AK", "Alaska", "ak"},
    {"AZ", "Arizona", "sw"},
    {"AR", "Arkansas", "sc"},
    {"CA", "California", "sw"},
    {"CO", "Colorado", "mw"},
    {"CT", "Connecticut", "ne"},
    {"DE", "Delaware", "ne"},
    {"DC", "District of Columbia", "ne"},
    {"FL", "Florida", "se"},
    {"GA", "Georgia", "se"},
    {"HI", "Hawaii", "hi"},
    {"ID", "Idaho", "nw"},
    {"IL", "Illinois", "mw"},
    {"IN", "Indiana", "mw"},
    {"IA", "Iowa", "mw"},
    {"KS", "Kansas", "sc"},
    {"KY", "Kentucky", "se"},
    {"LA", "Louisiana", "sc"},
    {"ME", "Maine", "ne"},
    {"MD", "Maryland", "ne"},
    {"MA", "Massachusetts", "ne"},
    {"MI", "Michigan", "mw"},
    {"MN", "Minnesota", "mw"},
    {"MS", "Mississippi", "se"},
    {"MO", "Missouri", "sc"},
    {"MT", "Montana", "nw"},
    {"NE", "Nebraska", "mw"},
    {"NV", "Nevada", "sw"},
    {"NH", "New Hampshire", "ne"},
    {"NJ", "New Jersey", "ne"},
    {"NM", "New Mexico", "sw"},
    {"NY", "New York", "ne"},
    {"NC", "North Carolina", "se"},
    {"ND", "North Dakota", "mw"},
    {"OH", "Ohio", "mw"},
    {"OK", "Oklahoma", "sc"},
    {"OR", "Oregon", "nw"},
    {"PA", "Pennsylvania", "ne"},
    {"RI", "Rhode Island", "ne"},
    {"SC", "South Carolina", "se"},
    {"SD", "South Dakota", "mw"},
    {"TN", "Tennessee", "se"},
    {"TX", "Texas", "sc"},
    {"UT", "Utah", "sw"},
    {"VT", "Vermont", "ne"},
    {"VA", "Virginia", "ne"},
    {"WA", "Washington", "nw"},
    {"WV", "West Virginia", "ne"},
    {"WI", "Wisconsin", "mw"},
    {"WY", "Wyoming", "nw"},
    {"PR", "Puerto Rico", "se"},
};

// clang-format off
const WmoStation kStations[] = {
    {"03772", "EGLL", "London", "GB", 51.4780, -0.4610, "Europe/London", "eu"},
    {"03334", "EGCC", "Manchester", "GB", 53.3537, -2.2750, "Europe/London", "eu"},
    {"03160", "EGPH", "Edinburgh", "GB", 55.9500, -3.3725, "Europe/London", "eu"},
    {"03969", "EIDW", "Dublin", "IE", 53.4213, -6.2701, "Europe/Dublin", "eu"},
    {"07150", "LFPB", "Paris", "FR", 48.9694, 2.4414, "Europe/Paris", "eu"},
    {"07157", "LFPG", "Paris-Charles de Gaulle", "FR", 49.0097, 2.5479, "Europe/Paris", "eu"},
    {"07481", "LFLL", "Lyon", "FR", 45.7256, 5.0811, "Europe/Paris", "eu"},
    {"07510", "LFBD", "Bordeaux", "FR", 44.8283, -0.7156, "Europe/Paris", "eu"},
    {"06240", "EHAM", "Amsterdam", "NL", 52.3086, 4.7639, "Europe/Amsterdam", "eu"},
    {"06290", "EHTW", "Enschede", "NL", 52.2758, 6.8892, "Europe/Amsterdam", "eu"},
    {"06180", "EKCH", "Copenhagen", "DK", 55.6179, 12.6560, "Europe/Copenhagen", "eu"},
    {"06670", "LSZH", "Zurich", "CH", 47.4647, 8.5492, "Europe/Zurich", "eu"},
    {"06700", "LSGG", "Geneva", "CH", 46.2381, 6.1089, "Europe/Zurich", "eu"},
    {"10384", "EDDT", "Berlin", "DE", 52.4675, 13.4021, "Europe/Berlin", "eu"},
    {"10147", "EDDH", "Hamburg", "DE", 53.6304, 9.9882, "Europe/Berlin", "eu"},
    {"11036", "LOWW", "Vienna", "AT", 48.1103, 16.5697, "Europe/Vienna", "eu"},
    {"01384", "ENGM", "Oslo", "NO", 60.1939, 11.1004, "Europe/Oslo", "eu"},
    {"02974", "EFHK", "Helsinki", "FI", 60.3172, 24.9633, "Europe/Helsinki", "eu"},
    {"08221", "LEMD", "Madrid", "ES", 40.4719, -3.5626, "Europe/Madrid", "eu"},
    {"16242", "LIRF", "Rome", "IT", 41.8003, 12.2389, "Europe/Rome", "eu"},
    {"71624", "CYYZ", "Toronto", "CA", 43.6772, -79.6306, "America/Toronto", "ca"},
    {"71627", "CYUL", "Montreal", "CA", 45.4706, -73.7408, "America/Toronto", "ca"},
    {"71892", "CYVR", "Vancouver", "CA", 49.1939, -123.1844, "America/Vancouver", "ca"},
    {"76679", "MMMX", "Mexico City", "MX", 19.4363, -99.0721, "America/Mexico_City", "mx"},
    {"47662", "RJTD", "Tokyo", "JP", 35.6895, 139.6917, "Asia/Tokyo", "as"},
    {"48698", "WSSS", "Singapore", "SG", 1.3592, 103.9894, "Asia/Singapore", "as"},
    {"42182", "VIDP", "Delhi", "IN", 28.5665, 77.1031, "Asia/Kolkata", "as"},
    {"63740", "HKJK", "Nairobi", "KE", -1.3192, 36.9278, "Africa/Nairobi", "af"},
    {"94767", "YSSY", "Sydney", "AU", -33.9461, 151.1772, "Australia/Sydney", "au"},
};
// clang-format on

bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

const UsState* state_by_code(std::string_view code) {
    for (const UsState& s : kStates)
        if (same_text(s.code, code)) return &s;
    return nullptr;
}

const UsState* state_by_name(std::string_view name) {
    for (const UsState& s : kStates)
        if (same_text(s.name, name)) return &s;
    return nullptr;
}

const WmoStation* station_by_wmo(std::string_view wmo) {
    for (const WmoStation& s : kStations)
        if (wmo == s.wmo) return &s;
    return nullptr;
}

const WmoStation* station_by_icao(std::string_view icao) {
    for (const WmoStation& s : kStations)
        if (icao == s.icao) return &s;
    return nullptr;
}

const WmoStation* nearest_station(double lat, double lon, double max_miles) {
    const WmoStation* best = nullptr;
    double best_miles = max_miles;
    for (const WmoStation& s : kStations) {
        double d = miles_between(lat, lon, s.lat, s.lon);
        if (d <= best_miles) {
            best = &s;
            best_miles = d;
        }
    }
    return best;
}

} // namespace feedserver::live
