// Units of every quantity: the parameter and unit tables and the user's unit
// per unit group (the units dialog of the live view edits them).
//
// Feeds deliver US units (unit 0 of every group). A value shown or stored in
// the user's unit is v * Gain_list[g][u] + Offset_list[g][u], written with
// Prec_list[g][u] decimals and the label Unit_list[g][u], where g is the
// parameter's unit group and u = Conversions[g].
#pragma once

// Parameter numbers: the index into Param_list everywhere in the program.
enum Param_no : int {
    PARAM_NONE = 0,
    PARAM_WIND_DIR = 1,
    PARAM_WIND_SPEED = 2,
    PARAM_WIND_GUST = 3,
    PARAM_HUMIDITY = 4,
    PARAM_TEMPERATURE = 5,
    PARAM_BAROMETER = 6,
    PARAM_RAIN_RATE = 7,
    PARAM_DEWPOINT = 8,
    PARAM_WIND_CHILL = 9,
    PARAM_HEAT_INDEX = 10,
    PARAM_TEMP_RATE = 11,
    PARAM_DISTANCE = 12,
    PARAM_RAINFALL = 13,
};

inline constexpr int kParamCount = 14;
inline constexpr int kUnitGroups = 25;
inline constexpr int kUnitsPerGroup = 4;

struct Param_entry {
    const char* Full_name;  // "Wind Speed"
    const char* Short_name; // "Wind Spd"; empty for "None"
    int Unit_group;         // row of the unit tables
};

extern const Param_entry Param_list[kParamCount]; // every parameter by its number
// Unit labels (UTF-8, like every text of the program), by [group][unit].
extern const char Unit_list[kUnitGroups][kUnitsPerGroup][20];
extern const float Gain_list[kUnitGroups][kUnitsPerGroup];   // multiplier from the US unit
extern const float Offset_list[kUnitGroups][kUnitsPerGroup]; // added after the gain
extern const int Prec_list[kUnitGroups][kUnitsPerGroup];     // decimals shown

extern int Conversions[kUnitGroups]; // the user's unit (0 to 3) per unit group
extern int Date_format;              // non-zero: dates day first ("%d/%m/%y")
extern int Time_format;              // non-zero: 24-hour clock texts ("%X")

// The conversion rule for parameter `param` with the units in force.
float Units_convert(int param, float value);
int Units_decimals(int param);
// The unit's label as the screen shows it ("mph", "°F"; the words "miles"
// and "kts" in the reader's language); valid until this thread's next call.
const char* Units_label(int param);

// Wind chill and heat index in °F from unconverted values; the first
// argument (the live station's index) is not used.
float Calc_windchill(int stationIndex, float tempF, float windMph);
float HeatStressCalc(int stationIndex, float tempF, float humidityPct);
