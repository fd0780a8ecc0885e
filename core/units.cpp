#include "core/units.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/os/translate.h"

// Every parameter by its number; the alarms offer parameters 2 to 10, under
// their full names in the reader's language.
const Param_entry Param_list[kParamCount] = {
    {"None", "", 0},
    {"Wind Direction", "Wind Dir", 1},
    //: A quantity an alarm watches, in the alarm rows and the status strip
    {TR_NOOP("Alarms", "Wind Speed"), "Wind Spd", 2},
    {TR_NOOP("Alarms", "Wind Gust"), "Wind Gust", 2},
    {TR_NOOP("Alarms", "Humidity"), "Humidity", 3},
    {TR_NOOP("Alarms", "Temperature"), "Temp", 4},
    {TR_NOOP("Alarms", "Barometer"), "Barom", 5},
    {TR_NOOP("Alarms", "Rain Rate"), "Rain Rate", 6},
    {TR_NOOP("Alarms", "Dewpoint"), "Dewpoint", 4},
    {TR_NOOP("Alarms", "Wind Chill"), "Windchill", 4},
    {TR_NOOP("Alarms", "Heat Index"), "HeatIndex", 4},
    {"Temp Rate", "TempRate", 9},
    {"Distance", "Distance", 7},
    {"Rainfall", "Rainfall", 8},
};

// Unit labels by [group][unit]; groups 10 to 24 are unused and stay empty.
const char Unit_list[kUnitGroups][kUnitsPerGroup][20] = {
    {"", "", "", ""},
    {"\xC2\xB0", "\xC2\xB0", "\xC2\xB0", "\xC2\xB0"},
    {"mph", "kts", "km/h", "m/s"},
    {"%", "%", "%", "%"},
    {"\xC2\xB0"
     "F",
     "\xC2\xB0"
     "C",
     "", ""},
    {"in", "mm", "mb", "hPa"},
    {"in/h", "mm/h", "", ""},
    {"miles", "km", "", ""},
    {"in", "mm", "", ""},
    {"\xC2\xB0"
     "F/h",
     "\xC2\xB0"
     "C/h",
     "", ""},
};

// Gains by [group][unit]. The used groups (0 to 9) default to 1; the rest are 0.
// The temperature-rate group (9) is never read by any display: it scales
// like a temperature difference.
const float Gain_list[kUnitGroups][kUnitsPerGroup] = {
    {1, 1, 1, 1},          {1, 1, 1, 1},          {1, 0.869f, 1.609f, 0.4469f},
    {1, 1, 1, 1},          {1, 0.5555556f, 1, 1}, {1, 25.4f, 33.865307f, 33.865307f},
    {1, 25.4f, 1, 1},      {1, 1.609344f, 1, 1},  {1, 25.4f, 1, 1},
    {1, 0.5555556f, 1, 1},
};

// Offsets by [group][unit]: only Celsius has one.
const float Offset_list[kUnitGroups][kUnitsPerGroup] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, -17.777779f, 0, 0},
};

// Decimals shown by [group][unit].
const int Prec_list[kUnitGroups][kUnitsPerGroup] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {2, 0, 0, 0}, {2, 0, 0, 0}, {2, 2, 2, 2}, {2, 0, 0, 0}, {1, 1, 0, 0},
};

int Conversions[kUnitGroups]; // the user's unit per group; 0 (US) until the settings are read
int Date_format;              // non-zero: day-first dates
int Time_format;              // non-zero: 24-hour clock texts

namespace {

int Units_group_of(int param) {
    return param >= 0 && param < kParamCount ? Param_list[param].Unit_group : 0;
}

int Units_unit_of(int group) {
    const int unit = Conversions[group];
    return unit >= 0 && unit < kUnitsPerGroup ? unit : 0;
}

} // namespace

float Units_convert(int param, float value) {
    const int g = Units_group_of(param);
    const int u = Units_unit_of(g);
    return value * Gain_list[g][u] + Offset_list[g][u];
}

int Units_decimals(int param) {
    const int g = Units_group_of(param);
    return Prec_list[g][Units_unit_of(g)];
}

const char* Units_label(int param) {
    const int g = Units_group_of(param);
    const char* label = Unit_list[g][Units_unit_of(g)];
    // Two labels are words, not symbols: they read in the reader's language
    // (kept per thread until its next call, as the table's are for good).
    static thread_local std::string word;
    if (std::strcmp(label, "miles") == 0)
        word = Tr("Units", "miles");
    else if (std::strcmp(label, "kts") == 0)
        //: knots, the unit of wind speed
        word = Tr("Units", "kts");
    else
        return label;
    return word.c_str();
}

// The US National Weather Service formula, never above the air temperature.
float Calc_windchill(int, float tempF, float windMph) {
    if (tempF <= -999.0f) return -999.0f;
    const double t = tempF;
    const double v16 = std::pow(static_cast<double>(windMph), 0.16);
    const double w = 35.74 + 0.6215 * t - 35.75 * v16 + 0.4275 * t * v16;
    return static_cast<float>(std::min(w, t));
}

namespace {

// The Rothfusz regression of the US National Weather Service.
double Units_heat_index(double t, double r) {
    return -42.379 + 2.04901523 * t + 10.14333127 * r - 0.22475541 * t * r - 0.00683783 * t * t -
           0.05481717 * r * r + 0.00122874 * t * t * r + 0.00085282 * t * r * r -
           0.00000199 * t * t * r * r;
}

} // namespace

// Below 80 °F the regression does not hold: the temperature is shifted by
// the excess the regression gives at 80 °F for the same humidity.
float HeatStressCalc(int, float tempF, float humidityPct) {
    const double t = tempF, r = humidityPct;
    const double hi = t < 80 ? t + (Units_heat_index(80, r) - 80) : Units_heat_index(t, r);
    return static_cast<float>(hi < t ? t : hi);
}
