// The demo service's small gazetteer: US places by zip, by city and state,
// international places by WMO station number, and the free-text search.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace feedserver {

enum class DstRule { None, UnitedStates, Europe };

struct Place {
    std::string zip;         // 5 digits, empty outside the US
    std::string city;        // with blanks ("New York")
    std::string state;       // two letters, empty outside the US
    std::string country;     // two letters ("US", "GB")
    double lat = 0, lon = 0; // degrees, east and north positive
    std::string tz_name;     // "America/New_York"
    int tz_hours = 0;        // standard offset from UTC, hours east
    DstRule dst = DstRule::None;
    std::string metar;     // airport station, 4 characters
    std::string wmo;       // WMO station number, 5 digits
    std::string nexrad;    // radar station code
    std::string radregion; // radar region code, never empty: it closes the location section
    double humidity = 55;  // typical relative humidity, percent
};

// Offset from UTC in hours east at time t, daylight saving included.
int utc_offset_hours(const Place& place, std::time_t t);

const std::vector<Place>& known_places();

// Known zip, else a made-up place for any other 5-digit zip; nothing for
// anything that is not 5 digits.
std::optional<Place> place_by_zip(std::string_view zip);
// City compared without case, "_" and "+" taken as blanks.
std::optional<Place> place_by_city_state(std::string_view state, std::string_view city);
std::optional<Place> place_by_wmo(std::string_view wmo);

struct SearchResult {
    enum class Kind { Direct, List, NotFound, TooBroad };
    Kind kind = Kind::NotFound;
    std::vector<Place> places; // one for Direct, several for List
    std::string region;        // the state or country named by a TooBroad search
};

// Free text as the program sends it: words split by blanks, "+" or commas.
SearchResult search_places(std::string_view text);

} // namespace feedserver
