// The conditions feed: one text file (metar.txt in the data folder) with the
// location, the current condition, the almanac, the five-day forecast and the
// station blocks. The parser fills the globals below and the station records
// (feed/stations.h) and returns the location section and what kind of answer
// the file was; what the program does with that is its callers' business.
#pragma once

#include <ctime>
#include <optional>
#include <string>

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
// Where the last feed's almanac comes from ("ERA5 reanalysis"); empty when the
// feed does not say.
extern char Almanac_source[80];

// When the last parse read its file: the stations' AgeHours count to it.
extern time_t Feed_read_time;

// What a parse needs to know of the program.
struct Feed_input {
    bool searching = false;             // a search waits for its answer: its error pages count
    float lat = 0, lon = 0;             // the location's coordinates before the parse
    bool lock_coordinates = false;      // the feed never changes the coordinates
    bool keep_held_coordinates = false; // non-zero coordinates stay (the home location)
    int live_station_no = 0;            // the live station: its block gives the CSV texts
};

// What kind of answer a conditions file was.
enum class Feed_answer {
    Missing,         // no file
    Conditions,      // a "METAR:" section was read
    No_conditions,   // a feed without conditions
    Candidate_list,  // the candidates of an ambiguous search ("RESULTS=list")
    Location_found,  // a search's answer: the location section of the place found
    City_not_found,  // a search's "city not found" page
    Region_too_wide, // a search's answer was a region, not a place
    Server_error,    // the service's error page
};

// The location section, each field only where the feed has its line. The
// coordinates are the ones the location keeps (Feed_input's rules applied).
struct Feed_location {
    std::optional<std::string> City, State, Ctry, TZName, International, Nexrad, Radregion;
    std::optional<float> Lat, Lon;
};

struct Feed_result {
    Feed_answer answer = Feed_answer::Missing;
    Feed_location location;
    bool almanac = false; // an almanac was read
};

// Parses a conditions file into the condition, forecast, almanac and station
// records. Station distances count from the coordinates as the file's
// location section leaves them.
Feed_result Feed_parse_file(const char* path, const Feed_input& input);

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
    char Source[100]; // "Almanac: ERA5 reanalysis", or empty
};
void Feed_almanac_texts(bool present, Almanac_texts& texts);
// Whether an icon word is one of the condition tables' words ("sunny", "fog", ...).
bool Feed_known_icon(const char* icon);
// The number of forecast days the last parse read (0 to 5).
int Feed_forecast_days();
