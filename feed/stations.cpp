// Station blocks of the conditions feed: each block fills one StationRecord,
// every value stored as delivered and converted to the user's unit.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/units.h"
#include "feed/feed_internal.h"
#include "feed/stations.h"
#include "platform/os/screen_forms.h"
#include "platform/os/translate.h"

StationRecord MesoData[kMaxStations + 1]; // records 1 to No_rows: the last feed's stations
int No_rows;                              // station records filled by the last feed
char Csv_datestr[20];                     // observation date of the live station's block
char Csv_timestr[20];                     // observation time of the live station's block

namespace {

// Blocks beyond the 200th are read into this record, which nothing shows.
StationRecord Feed_ignored_block;

// The station keys in the order they are tried; the first contained in the
// line decides. Keys of one row ("WindMPH:" or "Wind:") stand side by side.
enum Feed_station_key : int {
    KEY_STATION,
    KEY_TZOFFSET,
    KEY_STATIONID,
    KEY_TIME,
    KEY_DATE,
    KEY_CITY,
    KEY_NEIGHBORHOOD,
    KEY_URL,
    KEY_URLTEXT,
    KEY_LON,
    KEY_LAT,
    KEY_TEMPF,
    KEY_DEWPOINTF,
    KEY_HUMIDITY,
    KEY_WINDDIR,
    KEY_WINDMPH,
    KEY_WIND,
    KEY_WINDGUSTMPH,
    KEY_WINDGUST,
    KEY_PRESSUREIN,
    KEY_PRESSURE,
    KEY_PRECIPRATE,
    KEY_NONE
};

struct Feed_key_text {
    const char* text;
    size_t length;
};

#define FEED_KEY(k)                                                                                \
    { k, sizeof(k) - 1 }
const Feed_key_text kFeedStationKeys[KEY_NONE] = {
    FEED_KEY("Station:"),      FEED_KEY("TZOFFSET:"),   FEED_KEY("StationID:"),
    FEED_KEY("Time:"),         FEED_KEY("Date:"),       FEED_KEY("City:"),
    FEED_KEY("Neighborhood:"), FEED_KEY("URL:"),        FEED_KEY("URLText:"),
    FEED_KEY("Lon:"),          FEED_KEY("Lat:"),        FEED_KEY("TempF:"),
    FEED_KEY("DewpointF:"),    FEED_KEY("Humidity:"),   FEED_KEY("WindDir:"),
    FEED_KEY("WindMPH:"),      FEED_KEY("Wind:"),       FEED_KEY("WindGustMPH:"),
    FEED_KEY("WindGust:"),     FEED_KEY("PressureIn:"), FEED_KEY("Pressure:"),
    FEED_KEY("PrecipRate:"),
};
#undef FEED_KEY

// Every key ends in its only colon, so a key occurs in the line exactly when
// it ends at one of the line's colons: looking back from each colon finds the
// first key in table order without searching the line once per key.
int Feed_find_station_key(const char* line, bool metar) {
    const int first = metar ? KEY_STATION : KEY_TZOFFSET; // "Station:" needs "METAR:"
    int best = KEY_NONE;
    for (const char* colon = std::strchr(line, ':'); colon && best > first;
         colon = std::strchr(colon + 1, ':')) {
        const size_t end = static_cast<size_t>(colon - line) + 1;
        for (int k = first; k < best; k++) {
            const Feed_key_text& key = kFeedStationKeys[k];
            if (key.length <= end && colon[-1] == key.text[key.length - 2] &&
                std::memcmp(colon + 1 - key.length, key.text, key.length) == 0) {
                best = k;
                break;
            }
        }
    }
    return best;
}

struct Feed_direction {
    const char* text;
    float octant;
};

// The feeds write their wind directions in English from a fixed set; the
// user reads them in the program's language.
const Feed_direction kFeedDirections[] = {
    //: A wind direction; keep the abbreviations (NNE, ...) as short as these
    {TR_NOOP("Wind direction", "North"), 0}, {TR_NOOP("Wind direction", "NNE"), 0.5f},
    {TR_NOOP("Wind direction", "NE"), 1},    {TR_NOOP("Wind direction", "ENE"), 1.5f},
    {TR_NOOP("Wind direction", "East"), 2},  {TR_NOOP("Wind direction", "ESE"), 2.5f},
    {TR_NOOP("Wind direction", "SE"), 3},    {TR_NOOP("Wind direction", "SSE"), 3.5f},
    {TR_NOOP("Wind direction", "South"), 4}, {TR_NOOP("Wind direction", "SSW"), 4.5f},
    {TR_NOOP("Wind direction", "SW"), 5},    {TR_NOOP("Wind direction", "WSW"), 5.5f},
    {TR_NOOP("Wind direction", "West"), 6},  {TR_NOOP("Wind direction", "WNW"), 6.5f},
    {TR_NOOP("Wind direction", "NW"), 7},    {TR_NOOP("Wind direction", "NNW"), 7.5f},
};
// The rest of the set: winds without a direction of their own.
const char* const kFeedUndirectedWinds[] = {TR_NOOP("Wind direction", "Calm"),
                                            TR_NOOP("Wind direction", "Variable")};

// A value the feed marks as not available.
bool Feed_is_missing(const char* value) {
    for (const char* n = std::strchr(value, 'N'); n; n = std::strchr(n + 1, 'N'))
        if (n[1] == 'A' || (n[1] == '/' && n[2] == 'A')) return true;
    return false;
}

// Stores a pair: the value as read and converted for `param`, or the
// missing mark in both. Returns false for a missing value.
bool Feed_pair(const char* value, int param, float& delivered, float& shown) {
    if (Feed_is_missing(value)) {
        delivered = shown = kMissingValue;
        return false;
    }
    delivered = Feed_decimal(value);
    shown = Units_convert(param, delivered);
    return true;
}

void Feed_open_block(StationRecord*& record, int key, const char* value, Feed_parse_state& state) {
    if (!state.reuse) {
        if (No_rows < kMaxStations) {
            No_rows++;
            record = &MesoData[No_rows];
        } else {
            record = &Feed_ignored_block;
        }
    }
    if (key == KEY_STATION) {
        record->PrecipRate = record->PrecipRateDisp = 0;
        record->City[0] = record->Neighborhood[0] = record->URL[0] = record->URLText[0] = '\0';
        Feed_copy(record->StationID, *value ? value : "----");
    } else {
        Feed_copy(record->StationID, value);
    }
}

// Two digits of a clock or calendar number.
char* Feed_put2(char* out, int n) {
    n = n < 0 ? -n : n;
    out[0] = static_cast<char>('0' + (n / 10) % 10);
    out[1] = static_cast<char>('0' + n % 10);
    return out + 2;
}

// The observation date and time texts, as strftime would write them in the
// C locale ("%d/%m/%y" or "%m/%d/%y"; "%X" or "%I:%M:%S %p").
void Feed_time_texts(const tm& local, char (&date)[20], char (&time)[20]) {
    const int year2 = ((local.tm_year + 1900) % 100 + 100) % 100;
    const int first = Date_format ? local.tm_mday : local.tm_mon + 1;
    const int second = Date_format ? local.tm_mon + 1 : local.tm_mday;
    char* p = Feed_put2(date, first);
    *p++ = '/';
    p = Feed_put2(p, second);
    *p++ = '/';
    *Feed_put2(p, year2) = '\0';
    const int hour = Time_format ? local.tm_hour : (local.tm_hour + 11) % 12 + 1;
    p = Feed_put2(time, hour);
    *p++ = ':';
    p = Feed_put2(p, local.tm_min);
    *p++ = ':';
    p = Feed_put2(p, local.tm_sec);
    if (!Time_format) std::memcpy(p, local.tm_hour < 12 ? " AM" : " PM", 3), p += 3;
    *p = '\0';
}

void Feed_csv_texts(const tm& local) {
    const int year = local.tm_year + 1900;
    char* p = Feed_put2(Feed_put2(Csv_datestr, year / 100), year % 100);
    *p++ = ',';
    p = Feed_put2(p, local.tm_mon + 1);
    *p++ = ',';
    *Feed_put2(p, local.tm_mday) = '\0';
    p = Feed_put2(Csv_timestr, local.tm_hour);
    *p++ = ',';
    p = Feed_put2(p, local.tm_min);
    *p++ = ',';
    *Feed_put2(p, local.tm_sec) = '\0';
}

// "Time:" and "Date:"; a "Date:" of a station more than twelve hours west
// of UTC is a day behind.
void Feed_observation_time(StationRecord& r, int key, const char* value,
                           const Feed_parse_state& state) {
    long long seconds = 0;
    Feed_read_integer(value, seconds);
    time_t t = static_cast<time_t>(seconds);
    tm local{};
    if (!localtime_r(&t, &local)) return;
    if (key == KEY_DATE && r.TZOffset > 12) {
        local.tm_mday += 1;
        local.tm_isdst = -1;
        t = mktime(&local);
        if (t == static_cast<time_t>(-1) || !localtime_r(&t, &local)) return;
    }
    r.AgeHours = static_cast<float>(static_cast<double>(state.now - t) / 3600.0);
    r.Observed = t;
    Feed_time_texts(local, r.DateText, r.TimeText);
    if (&r == &MesoData[No_rows] && No_rows == state.input->live_station_no) Feed_csv_texts(local);
}

void Feed_wind_direction(StationRecord& r, const char* value) {
    Feed_copy(r.WindDir, value);
    for (const Feed_direction& d : kFeedDirections)
        if (std::strcmp(d.text, value) == 0) r.WindDirOctant = d.octant;
}

void Feed_longitude(StationRecord& r, const char* value, const Feed_parse_state& state) {
    r.Lon = Feed_decimal(value);
    r.DistanceMiles = Distance(r.Lat, r.Lon, state.lat, state.lon);
    r.DistanceDisp = Units_convert(PARAM_DISTANCE, r.DistanceMiles);
}

void Feed_gust(StationRecord& r, const char* value) {
    if (Feed_pair(value, PARAM_WIND_SPEED, r.WindGustMPH, r.WindGustDisp) &&
        r.WindDisp > r.WindGustDisp)
        r.WindGustDisp = r.WindDisp;
}

// Pressures outside 26 to 34 inHg (both excluded) are not believed.
void Feed_pressure(StationRecord& r, const char* value) {
    if (Feed_pair(value, PARAM_BAROMETER, r.PressureIn, r.PressureDisp) &&
        !(r.PressureIn > 26 && r.PressureIn < 34))
        r.PressureIn = r.PressureDisp = kMissingValue;
}

// Keys whose value is the trimmed text after the key.
bool Feed_text_key(int key) {
    return key == KEY_STATION || key == KEY_STATIONID || key == KEY_CITY ||
           key == KEY_NEIGHBORHOOD || key == KEY_URL || key == KEY_URLTEXT || key == KEY_WINDDIR;
}

void Feed_text_value(int key, const char* v, Feed_parse_state& state) {
    StationRecord*& record = state.record;
    switch (key) {
    case KEY_STATION:
    case KEY_STATIONID:
        Feed_open_block(record, key, v, state);
        break;
    case KEY_CITY:
        Feed_copy(record->City, v);
        state.reuse = record->StationID[0] == '\0';
        break;
    case KEY_NEIGHBORHOOD:
        Feed_copy(record->Neighborhood, v);
        break;
    case KEY_URL:
        Feed_copy(record->URL, v);
        break;
    case KEY_URLTEXT:
        Feed_copy(record->URLText, v);
        break;
    default:
        Feed_wind_direction(*record, v);
        break;
    }
}

void Feed_station_number(int key, const char* v, Feed_parse_state& state) {
    StationRecord& r = *state.record;
    switch (key) {
    case KEY_TZOFFSET: {
        const float hours = Feed_decimal(v);
        r.TZOffset = hours <= 0 ? -hours : 24 - hours;
        break;
    }
    case KEY_TIME:
    case KEY_DATE:
        Feed_observation_time(r, key, v, state);
        break;
    case KEY_LON:
        Feed_longitude(r, v, state);
        break;
    case KEY_LAT:
        r.Lat = Feed_decimal(v);
        break;
    case KEY_TEMPF:
        Feed_pair(v, PARAM_TEMPERATURE, r.TempF, r.TempDisp);
        break;
    case KEY_DEWPOINTF:
        Feed_pair(v, PARAM_TEMPERATURE, r.DewpointF, r.DewpointDisp);
        break;
    case KEY_HUMIDITY:
        Feed_pair(v, PARAM_HUMIDITY, r.Humidity, r.HumidityDisp);
        break;
    case KEY_WINDMPH:
    case KEY_WIND:
        Feed_pair(v, PARAM_WIND_SPEED, r.WindMPH, r.WindDisp);
        break;
    case KEY_WINDGUSTMPH:
    case KEY_WINDGUST:
        Feed_gust(r, v);
        break;
    case KEY_PRESSUREIN:
    case KEY_PRESSURE:
        Feed_pressure(r, v);
        break;
    default:
        Feed_pair(v, PARAM_RAIN_RATE, r.PrecipRate, r.PrecipRateDisp);
        break;
    }
}

} // namespace

// A value is what follows the key's length from the start of the line (the
// key is expected there); text values come from the trimmed line.
bool Feed_station_line(char* line, Feed_parse_state& state) {
    const int key = Feed_find_station_key(line, state.metar);
    if (key == KEY_NONE) return false;
    const size_t length = kFeedStationKeys[key].length;
    if (Feed_text_key(key))
        Feed_text_value(key, Feed_trim(line) + length, state);
    else
        Feed_station_number(key, line + length, state);
    return true;
}

void Feed_reset_station_records() {
    std::memset(MesoData, 0, sizeof MesoData);
    std::memset(&Feed_ignored_block, 0, sizeof Feed_ignored_block);
    No_rows = 0;
    Csv_datestr[0] = Csv_timestr[0] = '\0';
}

double deg2rad(float deg) {
    return 3.141592653589793 * deg / 180.0;
}

double rad2deg(float rad) {
    return 180.0 * rad / 3.141592653589793;
}

// Sixty nautical miles per degree of arc, 1.1515 statute miles each. The
// cosine sum is kept within [-1, 1]: rounding can push it just above 1 for
// two coincident points, where acos would give no number.
float Distance(float lat1, float lon1, float lat2, float lon2) {
    // The central angle by the haversine form, in double precision: the
    // cosine sum rounded to a float cannot tell apart points less than about
    // a mile and a half apart, which would show near stations at 0 miles and
    // in the wrong order. Same sphere, same angle; coincident points give 0.
    const double dlat = deg2rad(lat1 - lat2), dlon = deg2rad(lon1 - lon2);
    const double a =
        std::sin(dlat / 2) * std::sin(dlat / 2) +
        std::cos(deg2rad(lat1)) * std::cos(deg2rad(lat2)) * std::sin(dlon / 2) * std::sin(dlon / 2);
    const double angle = 2.0 * std::asin(std::sqrt(std::min(1.0, a))) * 180.0 / M_PI;
    return static_cast<float>(angle * 60.0 * 1.1515);
}

std::string Wind_direction_text(const char* feed_text) {
    for (const Feed_direction& d : kFeedDirections)
        if (std::strcmp(d.text, feed_text) == 0) return Tr_text("Wind direction", d.text);
    for (const char* word : kFeedUndirectedWinds)
        if (std::strcmp(word, feed_text) == 0) return Tr_text("Wind direction", word);
    return feed_text;
}

std::string Observation_time_text(const StationRecord& r) {
    struct tm local;
    if (Time_format || r.Observed == 0 || !localtime_r(&r.Observed, &local)) return r.TimeText;
    return Screen_time(local.tm_hour, local.tm_min);
}

std::string Observation_date_text(const StationRecord& r) {
    struct tm local;
    if (Date_format || r.Observed == 0 || !localtime_r(&r.Observed, &local)) return r.DateText;
    return Screen_date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}
