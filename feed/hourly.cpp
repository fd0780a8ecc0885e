// The hourly section's reader: one line per hour, every key in its place, or
// the line is no hour.
#include "feed/hourly.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/units.h"
#include "feed/feed_internal.h"
#include "feed/stations.h"

HourRecord HourlyData[kHourly_hours]; // the hours of the last hourly section, oldest first
int No_hours;                         // records of HourlyData filled
char Hourly_source[80];               // the section's credit line

namespace {

constexpr int kHourlyLineBytes = 200; // as the conditions feed: longer lines arrive in parts
// Offsets of real time zones lie within a day's quarter either side of UTC.
constexpr long long kMaxOffsetSeconds = 18 * 3600;

// The value of each key of a line, as text.
struct Hour_line {
    std::string_view values[Hourly_key_count];
};

// Splits "Hour:... Offset:... ..." into its values; false when a key is
// missing, out of order, or followed by more words.
bool Hourly_split(const char* line, Hour_line& out) {
    const char* p = line;
    for (int k = 0; k < Hourly_key_count; ++k) {
        while (*p == ' ' || *p == '\t')
            p++;
        const size_t key_length = std::strlen(kHourly_keys[k]);
        if (std::strncmp(p, kHourly_keys[k], key_length) != 0) return false;
        p += key_length;
        const char* end = p;
        while (*end && !Feed_is_blank(*end))
            end++;
        if (end == p) return false;
        out.values[k] = std::string_view(p, static_cast<size_t>(end - p));
        p = end;
    }
    while (Feed_is_blank(*p))
        p++;
    return *p == '\0';
}

// A number of the section: "N/A" is kMissingValue, and so is a value no
// weather has (a broken source must not stretch the view's scale); anything
// that is not a number makes the line no hour.
bool Hourly_number(std::string_view text, float low, float high, float& value) {
    if (text == kHourly_missing) {
        value = kMissingValue;
        return true;
    }
    char buffer[32];
    // The whole word must be the number: "12abc" and "0x10" are none.
    if (text.size() >= sizeof buffer || text.find_first_not_of("0123456789.+-eE") != text.npos)
        return false;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    float v = 0;
    if (!Feed_read_decimal(buffer, v)) return false;
    value = std::isfinite(v) && v >= low && v <= high ? v : kMissingValue;
    return true;
}

bool Hourly_integer(std::string_view text, long long low, long long high, long long& value) {
    const size_t digits = text.substr(0, 1) == "-" ? 1 : 0;
    if (text.size() <= digits || text.size() > 19 ||
        text.find_first_not_of("0123456789", digits) != text.npos)
        return false;
    char buffer[24];
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return Feed_read_integer(buffer, value) && value >= low && value <= high;
}

// A value and its converted twin; the missing mark stays in both.
void Hourly_pair(float value, int param, float& delivered, float& shown) {
    delivered = value;
    shown = value <= kMissingValue ? kMissingValue : Units_convert(param, value);
}

bool Hourly_record(const Hour_line& l, HourRecord& r) {
    long long time = 0, offset = 0, day = 0;
    float v[Hourly_key_count] = {};
    // Limits far beyond any weather: only nonsense is dropped.
    struct Range {
        Hourly_key key;
        float low, high;
    };
    static const Range kRanges[] = {
        {Hourly_temp, -150, 150},  {Hourly_feels, -200, 200},      {Hourly_dewpoint, -150, 150},
        {Hourly_humidity, 0, 100}, {Hourly_precip_chance, 0, 100}, {Hourly_precip, 0, 50},
        {Hourly_wind, 0, 400},     {Hourly_gust, 0, 400},          {Hourly_wind_deg, 0, 360},
    };
    if (!Hourly_integer(l.values[Hourly_hour], 1, 1LL << 40, time) ||
        !Hourly_integer(l.values[Hourly_offset], -kMaxOffsetSeconds, kMaxOffsetSeconds, offset) ||
        !Hourly_integer(l.values[Hourly_day], 0, 1, day))
        return false;
    for (const Range& range : kRanges)
        if (!Hourly_number(l.values[range.key], range.low, range.high, v[range.key])) return false;
    r = HourRecord{};
    r.Time = static_cast<time_t>(time);
    r.Offset = static_cast<int>(offset);
    r.Daylight = static_cast<int>(day);
    Hourly_pair(v[Hourly_temp], PARAM_TEMPERATURE, r.TempF, r.TempDisp);
    Hourly_pair(v[Hourly_feels], PARAM_TEMPERATURE, r.FeelsF, r.FeelsDisp);
    Hourly_pair(v[Hourly_dewpoint], PARAM_DEWPOINT, r.DewpointF, r.DewpointDisp);
    r.Humidity = v[Hourly_humidity];
    r.PrecipChance = v[Hourly_precip_chance];
    Hourly_pair(v[Hourly_precip], PARAM_RAINFALL, r.PrecipIn, r.PrecipDisp);
    Hourly_pair(v[Hourly_wind], PARAM_WIND_SPEED, r.WindMPH, r.WindDisp);
    Hourly_pair(v[Hourly_gust], PARAM_WIND_GUST, r.WindGustMPH, r.WindGustDisp);
    r.WindDeg = v[Hourly_wind_deg];
    Feed_copy(r.Icon, l.values[Hourly_icon].data(), l.values[Hourly_icon].size());
    return true;
}

} // namespace

int Feed_parse_hourly_file(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return 0;
    Feed_line_reader reader;
    reader.file = file;
    char line[kHourlyLineBytes] = {};
    bool section = false;
    char source[sizeof Hourly_source] = "";
    static HourRecord hours[kHourly_hours]; // filled before the last section is replaced
    int count = 0;
    while (reader.Next(line, sizeof line)) {
        char* text = Feed_trim(line);
        if (std::strcmp(text, kHourly_marker) == 0) {
            section = true;
        } else if (!section) {
            continue; // an error page, or a section of another kind
        } else if (std::strncmp(text, kHourly_source_key, sizeof kHourly_source_key - 1) == 0) {
            Feed_copy(source, Feed_trim(text + sizeof kHourly_source_key - 1));
        } else if (Hour_line l; count < kHourly_hours && Hourly_split(text, l)) {
            HourRecord r;
            // Hours go forward: a line that goes back (or repeats) is no hour.
            if (Hourly_record(l, r) && (count == 0 || r.Time > hours[count - 1].Time))
                hours[count++] = r;
        }
    }
    std::fclose(file);
    if (!section || count == 0) return 0;
    std::memcpy(HourlyData, hours, sizeof(HourRecord) * count);
    No_hours = count;
    Feed_copy(Hourly_source, source);
    return count;
}

void Hourly_local_time(const HourRecord& r, struct tm& local) {
    const time_t t = r.Time + r.Offset;
    local = tm{};
    gmtime_r(&t, &local);
}

void Reset_hourly_state() {
    std::memset(HourlyData, 0, sizeof HourlyData);
    No_hours = 0;
    Hourly_source[0] = '\0';
}
