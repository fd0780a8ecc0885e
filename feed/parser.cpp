// The conditions feed parser: error pages, the location section, the current
// condition, the almanac and the forecast; station blocks go to stations.cpp.
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "branding/branding.h"
#include "favorites/favorites.h"
#include "feed/feed.h"
#include "feed/feed_internal.h"
#include "fetch/fetch.h"
#include "live/live_display.h"
#include "live/units.h"
#include "location/location.h"
#include "location/results_list.h"
#include "maps/maps.h"
#include "neighborhood/neighborhood.h"
#include "platform/popup.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "shell/refresh.h"
#include "shell/startup.h"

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
    Copy_text(word, size, std::string_view(text, static_cast<size_t>(end - text)));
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

template <size_t N> void Feed_format(char (&text)[N], int param, float value) {
    std::snprintf(text, N, "%0.*f", Units_decimals(param), Units_convert(param, value));
}

// ---- Error pages --------------------------------------------------------------

int Feed_search_error(const char* title, const char* text) {
    Find_location_flag = 0;
    MessagePopup(title, text);
    Go_home_function();
    return -1;
}

int Feed_server_error() {
    SetCtrlVal(PanelStatus, STATUS_MESSAGE, "Server Error. Please try again later.");
    Find_location_flag = 0;
    Go_home_function();
    return -1;
}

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

// The answer for an error page or the candidate list, or 2 to read on.
int Feed_error_line(const char* line) {
    if (Find_location_flag && std::strstr(line, "city not found"))
        return Feed_search_error("City Error", "Location not found. Select another city...");
    if (Find_location_flag && std::strstr(line, "/Region/"))
        return Feed_search_error(
            "Region Error", "Location not specific enough for search. Select a specific city...");
    if (Feed_contains_server_error(line) ||
        (Find_location_flag && std::strstr(line, "The page cannot be displayed")))
        return Feed_server_error();
    if (Feed_contains_list_marker(line)) return 0;
    return 2;
}

// ---- Location section ---------------------------------------------------------

// The held coordinate stays when the home location is active and it is set.
void Feed_coordinate(const char* line, size_t key_length, float& held, int control) {
    if (Lock_lon_lat) return;
    const float v = Feed_decimal(line + key_length);
    if (!Home_flag || held == 0) held = v;
    SetCtrlVal(PanelSettings, control, static_cast<double>(held));
}

// "City:" keeps the whole rest of the line, with "_" standing for blanks.
void Feed_city(const char* line) {
    char text[kFeedLineBytes];
    Feed_copy(text, line + 5);
    char* city = Feed_trim(text);
    for (char* p = city; *p; p++)
        if (*p == '_') *p = ' ';
    Feed_copy(City, city);
    SetCtrlVal(PanelSettings, SETTINGS_CITY, City);
}

// True when the line closed the location section.
bool Feed_location_line(const char* line) {
    char word[kFeedLineBytes];
    if (Feed_word(line, "City:", word)) {
        Feed_city(line);
    } else if (Feed_word(line, "State:", State)) {
        SetCtrlVal(PanelSettings, SETTINGS_STATE, State);
    } else if (Feed_word(line, "Country:", Ctry)) {
    } else if (std::strstr(line, "Lon:")) {
        Feed_coordinate(line, 4, Lon, SETTINGS_LON);
    } else if (std::strstr(line, "Lat:")) {
        Feed_coordinate(line, 4, Lat, SETTINGS_LAT);
    } else if (Feed_word(line, "TZName:", TZName)) {
    } else if (Feed_word(line, "WMO:", International)) {
    } else if (Feed_word(line, "NEXRAD:", Nexrad)) {
        Show_radar_location();
    } else if (Feed_word(line, "RADREGION:", Radregion)) {
        Show_radar_location();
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
    if (Feed_begins(line, "METAR:")) {
        state.metar = true;
        state.forecast = false;
    } else if (Feed_begins(line, "FORECAST:")) {
        state.forecast = true;
    } else if (state.metar && !state.icon_seen && Feed_word(line, "Icon:", Cicon)) {
        Feed_current_icon(state);
    } else if (!Feed_almanac_line(line, state) && !Feed_forecast_line(line, state)) {
        Feed_station_line(line, state);
    }
}

// ---- End of the feed ----------------------------------------------------------

void Feed_show_almanac(bool present) {
    Almanac_texts texts;
    Feed_almanac_texts(present, texts);
    Live_show_almanac(texts);
}

// A favourite chosen before this feed: its station becomes the live station.
void Feed_select_pending_favorite() {
    const int k = Fav_callback_flag;
    if (k < 1 || k > 8) return;
    for (int i = 1; i <= No_rows; i++) {
        if (!Favorite_names_station(k, MesoData[i].StationID)) continue;
        Live_select_station(i - 1);
        Fav_callback_flag = 0;
        Get_station_id();
        return;
    }
}

int Feed_finish(const Feed_parse_state& state) {
    Feed_show_almanac(state.almanac);
    Feed_days_read = state.days < kForecastSlots ? state.days : kForecastSlots;
    if (state.metar) {
        Find_location_flag = 0;
        Update_icons(Feed_days_read);
        Update_meso_table();
        Update_station_list();
        // The chosen favourite's station shows with this feed, not the next.
        Feed_select_pending_favorite();
        Update_live_display();
    } else if (Search_location_flag) {
        Search_location_flag = 0;
    }
    if (!state.metar) Feed_select_pending_favorite();
    return state.metar ? 1 : 0;
}

// The location of a search has been found: the next downloads fetch its data.
int Feed_location_found(FILE* file) {
    Warning_flag = 0;
    Alarm_flag = 0;
    Find_location_flag = 0;
    // The searched place is known now: from here on the requests ask for it
    // by its own address, not by the search text.
    Search_location_flag = 0;
    std::fclose(file);
    Get_metar_string();
    // The place's own feed comes next, even where its address is the one
    // that has just answered with the location alone.
    Fetch_allow_repeat();
    Update_all();
    Alarm_update();
    return 0;
}

void Feed_start(Feed_parse_state& state) {
    No_rows = 0;
    Cicon[0] = '\0';
    for (int i = 1; i <= kForecastSlots; i++)
        Ficon[i][0] = '\0';
    state = Feed_parse_state{};
    state.record = &MesoData[0];
    state.now = CurrentTime();
    Feed_read_time = state.now;
}

} // namespace

int Feed_parse_file(const char* path, Feed_after_parse after) {
    Feed_parse_state state;
    Feed_start(state);
    FILE* file = std::fopen(path, "rb");
    if (!file) return 0;
    Feed_line_reader reader;
    reader.file = file;
    char line[kFeedLineBytes] = {};
    while (reader.Next(line, sizeof line)) {
        const int answer = Feed_error_line(line);
        if (answer != 2) {
            std::fclose(file);
            if (answer == 0) Generate_list_data();
            return answer;
        }
        if (!state.location_open) {
            Feed_body_line(line, state);
        } else if (Feed_location_line(line)) {
            state.location_open = false;
            if (Find_location_flag) return Feed_location_found(file);
        }
    }
    std::fclose(file);
    if (after == Feed_after_parse::Records_only) return state.metar ? 1 : 0;
    return Feed_finish(state);
}

int Process_metar_data() {
    const std::string path = std::string(Directory_data) + "/metar.txt";
    return Feed_parse_file(path.c_str());
}

int Feed_forecast_days() {
    return Feed_days_read;
}

bool Feed_known_icon(const char* icon) {
    return Feed_find_condition(icon, false) != nullptr;
}

void Feed_almanac_texts(bool present, Almanac_texts& t) {
    if (!present) {
        for (char* field : {t.AverageHigh, t.AverageLow, t.RecordHigh, t.RecordLow, t.RecordLowYear,
                            t.RecordHighYear})
            std::snprintf(field, sizeof t.AverageHigh, "---");
        Feed_copy(t.MonthToDatePrecip, "---");
        Feed_copy(t.YearToDatePrecip, "---");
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
    Feed_days_read = 0;
    Feed_reset_station_records();
}
