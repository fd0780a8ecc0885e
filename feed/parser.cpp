// The conditions feed parser: error pages, the location section, the current
// condition, the almanac and the forecast; station blocks go to stations.cpp.
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "core/units.h"
#include "feed/feed.h"
#include "feed/feed_internal.h"
#include "feed/feed_sections.h"
#include "feed/hourly.h"
#include "platform/os/screen_forms.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"

char Cicon[20];            // icon word of the current condition
char Cconds[20];           // display text of the current condition
int Ciconno;               // number of the current condition, 1 to 19
char Fday[6][20];          // forecast day names, slots 1 to 5
char Fhi[6][20];           // forecast highs, user's temperature unit, formatted
char Flo[6][20];           // forecast lows, user's temperature unit, formatted
char Ficon[6][20];         // forecast icon words
char Fconds[6][100];       // forecast condition texts
ClimateRecord ClimateData; // the almanac, temperatures in the user's unit
time_t Feed_read_time;     // when the last parse read its file
char Almanac_source[80];   // where the last feed's almanac comes from, or empty

namespace {

constexpr int kForecastSlots = 5;
int Feed_days_read; // forecast days of the last parse, 0 to 5

// A line of the feed is read into this many bytes: longer lines arrive in parts.
constexpr int kFeedLineBytes = 200;

struct Feed_condition {
    const char* icon;
    const char* text;
    int number;
    bool forecast; // the forecast knows this word too
};

const Feed_condition kFeedConditions[] = {
    {"chancetstorms", "Chance T-storms", 1, true},
    {"chanceflurries", "Chance Flurries", 2, true},
    {"chancerain", "Chance Rain", 3, true},
    {"chancesleat", "Chance Sleat", 4, true},
    {"clear", "Clear", 5, true},
    {"cloudy", "Cloudy", 6, true},
    {"fog", "Fog", 6, false},
    {"flurries", "Flurries", 7, true},
    {"hazy", "Hazy", 8, true},
    {"mostlycloudy", "Mostly Cloudy", 9, true},
    {"mostlysunny", "Mostly Sunny", 10, true},
    {"partlycloudy", "Partly Cloudy", 11, true},
    {"partlysunny", "Partly Sunny", 12, true},
    {"rain", "Rain", 13, true},
    {"sleat", "Sleat", 14, true},
    {"snow", "Snow", 15, true},
    {"sunny", "Sunny", 16, true},
    {"thunderstorms", "T-storms", 17, false},
    {"tstorms", "T-storms", 17, true},
    {"chancesnow", "Chance Snow", 18, true},
};

const Feed_condition* Feed_find_condition(const char* icon, bool forecast) {
    for (const Feed_condition& c : kFeedConditions)
        if ((c.forecast || !forecast) && std::strcmp(c.icon, icon) == 0) return &c;
    return nullptr;
}

// Keys are compared with their length known at compile time; the line is a
// whole read buffer, so comparing past its end stays inside the buffer.
template <size_t N> bool Feed_begins(const char* line, const char (&key)[N]) {
    return std::memcmp(line, key, N - 1) == 0;
}

// The first word of `text` (blanks before it skipped), cut to fit `size`;
// false when there is none.
bool Feed_first_word(const char* text, char* word, size_t size) {
    while (Feed_is_blank(*text))
        text++;
    const char* end = text;
    while (*end && !Feed_is_blank(*end))
        end++;
    if (end == text) return false;
    Feed_copy_text(word, size, std::string_view(text, static_cast<size_t>(end - text)));
    return true;
}

// A word key: the line begins with the key and a word follows.
template <size_t N, size_t M>
bool Feed_word(const char* line, const char (&key)[N], char (&word)[M]) {
    return Feed_begins(line, key) && Feed_first_word(line + N - 1, word, M);
}

// A number key: the line begins with the key and a decimal number follows.
template <size_t N> bool Feed_number(const char* line, const char (&key)[N], float& value) {
    return Feed_begins(line, key) && Feed_read_decimal(line + N - 1, value);
}

template <size_t N> bool Feed_year(const char* line, const char (&key)[N], int& year) {
    long long v = 0;
    if (!Feed_begins(line, key) || !Feed_read_integer(line + N - 1, v)) return false;
    year = v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
    return true;
}

// A value converted to the user's unit, as the screen shows it.
template <size_t N> void Feed_format(char (&text)[N], int param, float value) {
    Feed_copy(text, Screen_number(Units_convert(param, value), Units_decimals(param)).c_str());
}

// ---- Error pages --------------------------------------------------------------

// Every line is tested for these two texts, so the tests look only where a
// line holds their rarer characters ("Server Error", "=list").
bool Feed_contains_server_error(const char* line) {
    for (const char* e = std::strchr(line, 'E'); e; e = std::strchr(e + 1, 'E'))
        if (e - line >= 16 && std::strncmp(e, "Error", 5) == 0 &&
            std::memcmp(e - 16, "Internal Server ", 16) == 0)
            return true;
    return false;
}

bool Feed_contains_list_marker(const char* line) {
    for (const char* eq = std::strchr(line, '='); eq; eq = std::strchr(eq + 1, '='))
        if (eq - line >= 7 && std::strncmp(eq, "=list", 5) == 0 &&
            std::memcmp(eq - 7, "RESULTS", 7) == 0)
            return true;
    return false;
}

// The answer of an error page or the candidate list; nothing to read on.
std::optional<Feed_answer> Feed_error_line(const char* line, bool searching) {
    if (searching && std::strstr(line, "city not found")) return Feed_answer::City_not_found;
    if (searching && std::strstr(line, "/Region/")) return Feed_answer::Region_too_wide;
    if (Feed_contains_server_error(line) ||
        (searching && std::strstr(line, "The page cannot be displayed")))
        return Feed_answer::Server_error;
    if (Feed_contains_list_marker(line)) return Feed_answer::Candidate_list;
    return std::nullopt;
}

// ---- Location section ---------------------------------------------------------

// The held coordinate stays when the home location is active and it is set.
void Feed_coordinate(const char* line, size_t key_length, const Feed_input& input, float& held,
                     std::optional<float>& kept) {
    if (input.lock_coordinates) return;
    const float v = Feed_decimal(line + key_length);
    if (!input.keep_held_coordinates || held == 0) held = v;
    kept = held;
}

// "City:" keeps the whole rest of the line, with "_" standing for blanks.
std::string Feed_city(const char* line) {
    char text[kFeedLineBytes];
    Feed_copy(text, line + 5);
    char* city = Feed_trim(text);
    for (char* p = city; *p; p++)
        if (*p == '_') *p = ' ';
    return city;
}

// A word key of the location section into its field.
template <size_t N>
bool Feed_location_word(const char* line, const char (&key)[N], std::optional<std::string>& field) {
    char word[kFeedLineBytes];
    if (!Feed_word(line, key, word)) return false;
    field = word;
    return true;
}

// True when the line closed the location section.
bool Feed_location_line(const char* line, Feed_parse_state& state) {
    Feed_location& l = state.result->location;
    char word[kFeedLineBytes];
    if (Feed_word(line, "City:", word)) {
        l.City = Feed_city(line);
    } else if (Feed_location_word(line, "State:", l.State) ||
               Feed_location_word(line, "Country:", l.Ctry)) {
    } else if (std::strstr(line, "Lon:")) {
        Feed_coordinate(line, 4, *state.input, state.lon, l.Lon);
    } else if (std::strstr(line, "Lat:")) {
        Feed_coordinate(line, 4, *state.input, state.lat, l.Lat);
    } else if (Feed_location_word(line, "TZName:", l.TZName) ||
               Feed_location_word(line, "WMO:", l.International) ||
               Feed_location_word(line, "NEXRAD:", l.Nexrad)) {
    } else if (Feed_location_word(line, "RADREGION:", l.Radregion)) {
        return true;
    }
    return false;
}

// ---- Body ---------------------------------------------------------------------

void Feed_current_icon(Feed_parse_state& state) {
    state.icon_seen = true;
    const Feed_condition* c = Feed_find_condition(Cicon, false);
    Feed_copy(Cconds, c ? c->text : "unknown");
    Ciconno = c ? c->number : 19;
}

// Precipitation to date: "NA..." is not available.
void Feed_precip(const char* word, char (&text)[20]) {
    if (Feed_begins(word, "NA"))
        Feed_copy(text, "---");
    else
        Feed_format(text, PARAM_RAIN_RATE, Feed_decimal(word));
}

// The forecast slot of the day being read; days after the fifth have none.
int Feed_slot(const Feed_parse_state& state) {
    return state.days <= kForecastSlots ? state.days : -1;
}

bool Feed_almanac_line(const char* line, Feed_parse_state& state) {
    ClimateRecord& a = ClimateData;
    float v = 0;
    char word[kFeedLineBytes];
    if (Feed_number(line, "AverageHigh:", v)) {
        a.AverageHigh = Units_convert(PARAM_TEMPERATURE, v);
        state.almanac = true;
    } else if (Feed_number(line, "AverageLow:", v)) {
        a.AverageLow = Units_convert(PARAM_TEMPERATURE, v);
    } else if (Feed_number(line, "RecordHigh:", v)) {
        a.RecordHigh = Units_convert(PARAM_TEMPERATURE, v);
    } else if (Feed_number(line, "RecordLow:", v)) {
        a.RecordLow = Units_convert(PARAM_TEMPERATURE, v);
    } else if (Feed_year(line, "RecordLowYear:", a.RecordLowYear)) {
    } else if (Feed_year(line, "RecordHighYear:", a.RecordHighYear)) {
    } else if (Feed_word(line, "MonthToDatePrecip:", word)) {
        Feed_precip(word, a.MonthToDatePrecip);
    } else if (Feed_word(line, "YearToDatePrecip:", word)) {
        Feed_precip(word, a.YearToDatePrecip);
    } else if (Feed_begins(line, "AlmanacSource:")) {
        Feed_copy_text(word, sizeof word, line + sizeof("AlmanacSource:") - 1);
        Feed_copy_text(Almanac_source, sizeof Almanac_source, Feed_trim(word));
    } else {
        return false;
    }
    return true;
}

bool Feed_forecast_line(const char* line, Feed_parse_state& state) {
    char word[kFeedLineBytes];
    float v = 0;
    if (Feed_word(line, "DayFull:", word)) {
        state.days++;
        if (Feed_slot(state) >= 0) Feed_copy(Fday[state.days], word);
    } else if (Feed_number(line, "High:", v)) {
        if (Feed_slot(state) >= 0) Feed_format(Fhi[state.days], PARAM_TEMPERATURE, v);
    } else if (Feed_number(line, "Low:", v)) {
        if (Feed_slot(state) >= 0) Feed_format(Flo[state.days], PARAM_TEMPERATURE, v);
    } else if (state.forecast && Feed_word(line, "Icon:", word)) {
        const int slot = Feed_slot(state);
        if (slot < 0) return true;
        Feed_copy(Ficon[slot], word);
        const Feed_condition* c = Feed_find_condition(word, true);
        Feed_copy(Fconds[slot], c ? c->text : "Unknown");
    } else {
        return false;
    }
    return true;
}

void Feed_body_line(char* line, Feed_parse_state& state) {
    if (Feed_begins(line, kMetar_marker)) {
        state.metar = true;
        state.forecast = false;
    } else if (Feed_begins(line, kForecast_marker)) {
        state.forecast = true;
    } else if (state.metar && !state.icon_seen && Feed_word(line, "Icon:", Cicon)) {
        Feed_current_icon(state);
    } else if (!Feed_almanac_line(line, state) && !Feed_forecast_line(line, state)) {
        Feed_station_line(line, state);
    }
}

void Feed_start(Feed_parse_state& state, const Feed_input& input, Feed_result& result) {
    No_rows = 0;
    Cicon[0] = '\0';
    for (int i = 1; i <= kForecastSlots; i++)
        Ficon[i][0] = '\0';
    state = Feed_parse_state{};
    state.input = &input;
    state.result = &result;
    state.lat = input.lat;
    state.lon = input.lon;
    state.record = &MesoData[0];
    state.now = CurrentTime();
    Feed_read_time = state.now;
    Almanac_source[0] = '\0'; // a feed that does not name it leaves none of an older one
}

} // namespace

Feed_result Feed_parse_file(const char* path, const Feed_input& input) {
    Feed_result result;
    Feed_parse_state state;
    Feed_start(state, input, result);
    FILE* file = std::fopen(path, "rb");
    if (!file) return result;
    Feed_line_reader reader;
    reader.file = file;
    char line[kFeedLineBytes] = {};
    while (reader.Next(line, sizeof line)) {
        if (auto answer = Feed_error_line(line, input.searching)) {
            std::fclose(file);
            result.answer = *answer;
            return result;
        }
        if (!state.location_open) {
            Feed_body_line(line, state);
        } else if (Feed_location_line(line, state)) {
            state.location_open = false;
            if (input.searching) {
                std::fclose(file);
                result.answer = Feed_answer::Location_found;
                return result;
            }
        }
    }
    std::fclose(file);
    Feed_days_read = state.days < kForecastSlots ? state.days : kForecastSlots;
    result.almanac = state.almanac;
    result.answer = state.metar ? Feed_answer::Conditions : Feed_answer::No_conditions;
    return result;
}

int Feed_forecast_days() {
    return Feed_days_read;
}

bool Feed_known_icon(const char* icon) {
    return Feed_find_condition(icon, false) != nullptr;
}

const char* Feed_condition_text(const char* icon) {
    const Feed_condition* c = Feed_find_condition(icon, false);
    return c ? c->text : "unknown";
}

void Feed_almanac_texts(bool present, Almanac_texts& t) {
    if (!present) {
        for (char* field : {t.AverageHigh, t.AverageLow, t.RecordHigh, t.RecordLow, t.RecordLowYear,
                            t.RecordHighYear})
            std::snprintf(field, sizeof t.AverageHigh, "---");
        Feed_copy(t.MonthToDatePrecip, "---");
        Feed_copy(t.YearToDatePrecip, "---");
        t.Source[0] = '\0';
        return;
    }
    const ClimateRecord& a = ClimateData;
    const char* unit = Units_label(PARAM_TEMPERATURE);
    std::snprintf(t.AverageHigh, sizeof t.AverageHigh, "%.0f %s", a.AverageHigh, unit);
    std::snprintf(t.AverageLow, sizeof t.AverageLow, "%.0f %s", a.AverageLow, unit);
    std::snprintf(t.RecordHigh, sizeof t.RecordHigh, "%.0f %s", a.RecordHigh, unit);
    std::snprintf(t.RecordLow, sizeof t.RecordLow, "%.0f %s", a.RecordLow, unit);
    std::snprintf(t.RecordLowYear, sizeof t.RecordLowYear, "%d", a.RecordLowYear);
    std::snprintf(t.RecordHighYear, sizeof t.RecordHighYear, "%d", a.RecordHighYear);
    Feed_copy(t.MonthToDatePrecip, a.MonthToDatePrecip);
    Feed_copy(t.YearToDatePrecip, a.YearToDatePrecip);
    if (Almanac_source[0])
        //: %1 names where the almanac's values come from ("ERA5 reanalysis")
        Feed_copy(t.Source, Fill_in(Tr("Live view", "Almanac: %1"), {Almanac_source}).c_str());
    else
        t.Source[0] = '\0';
}

void Reset_feed_state() {
    Cicon[0] = Cconds[0] = '\0';
    Ciconno = 0;
    Feed_read_time = 0;
    std::memset(Fday, 0, sizeof Fday);
    std::memset(Fhi, 0, sizeof Fhi);
    std::memset(Flo, 0, sizeof Flo);
    std::memset(Ficon, 0, sizeof Ficon);
    std::memset(Fconds, 0, sizeof Fconds);
    ClimateData = ClimateRecord{};
    Almanac_source[0] = '\0';
    Feed_days_read = 0;
    Feed_reset_station_records();
}
