// The conditions feed: one text file (metar.txt in the data folder) with the
// location, the current condition, the almanac, the five-day forecast and the
// station blocks. The parser fills the globals below and the station records
// (feed/stations.h), then refreshes the displays that show them.
#pragma once

#include <ctime>

// Current condition.
extern char Cicon[20];  // icon word of the current condition, as the feed gives it
extern char Cconds[20]; // its display text ("Partly Cloudy")
extern int Ciconno;     // its number, 1 to 19

// Forecast, slots 1 to 5 (slot 0 takes values met before the first day).
extern char Fday[6][20];    // day names
extern char Fhi[6][20];     // highs, converted and formatted
extern char Flo[6][20];     // lows, converted and formatted
extern char Ficon[6][20];   // icon words
extern char Fconds[6][100]; // condition display texts

struct ClimateRecord {
    float RecordHigh;           // record high, user's temperature unit
    float RecordLow;            // record low, user's temperature unit
    float AverageHigh;          // normal high, user's temperature unit
    float AverageLow;           // normal low, user's temperature unit
    int RecordHighYear;         // year of the record high
    int RecordLowYear;          // year of the record low
    char MonthToDatePrecip[20]; // precipitation this month, formatted, or "---"
    char YearToDatePrecip[20];  // precipitation this year, formatted, or "---"
};
extern ClimateRecord ClimateData; // the almanac of the last feed

// When the last parse read its file: the stations' AgeHours count to it.
extern time_t Feed_read_time;

// Parses Directory_data/metar.txt. Returns 1 when the feed held conditions
// ("METAR:" seen), 0 when the file is missing, a candidate list, a found
// search location or a feed without conditions, -1 on an error page.
int Process_metar_data();
// What a parse does once the file is read: refresh every display that
// depends on it (the program), or fill the records only (the parse benchmark,
// which times the reading alone).
enum class Feed_after_parse { Refresh_displays, Records_only };
// The same parse of any file (pelu-inspect and tests name the file).
int Feed_parse_file(const char* path, Feed_after_parse after = Feed_after_parse::Refresh_displays);

// The almanac as the live panel shows it: whole degrees with the unit label,
// years, and the precipitation texts; "---" everywhere without an almanac.
struct Almanac_texts {
    char AverageHigh[32];
    char AverageLow[32];
    char RecordHigh[32];
    char RecordLow[32];
    char RecordLowYear[32];
    char RecordHighYear[32];
    char MonthToDatePrecip[20];
    char YearToDatePrecip[20];
};
void Feed_almanac_texts(bool present, Almanac_texts& texts);
// Whether an icon word is one of the condition tables' words ("sunny", "fog", ...).
bool Feed_known_icon(const char* icon);
// The number of forecast days the last parse read (0 to 5).
int Feed_forecast_days();

// Empties the condition, forecast, almanac and station records (tests).
void Reset_feed_state();
