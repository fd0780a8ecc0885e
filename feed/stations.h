// The station records the conditions feed fills: one per station block, the
// airport station first, then the personal stations around the location.
#pragma once

#include <ctime>
#include <string>

// A value the feed marks as missing (or a pressure out of range) is stored as
// this in both members of its pair; readers show "---" at or below it.
inline constexpr float kMissingValue = -999.0f;
// MesoData holds records 1 to 200; record 0 is no station.
inline constexpr int kMaxStations = 200;

struct StationRecord {
    char StationID[20]; // station identifier; "----" for an empty "Station:" line
    char DateText[20];  // observation date, formatted by Date_format
    char TimeText[20];  // observation time, formatted by Time_format
    time_t Observed;    // the moment those two texts show, UTC seconds; 0: none
    char City[250];     // city or area name
    char Neighborhood[250];
    char URL[260];        // the station's web page
    char URLText[80];     // label for that page
    float Lon;            // degrees
    float Lat;            // degrees
    float DistanceDisp;   // from the home location, user's distance unit
    float DistanceMiles;  // great-circle distance from the home location, statute miles
    float TempDisp;       // user's temperature unit
    float TempF;          // °F
    float DewpointDisp;   // user's temperature unit
    float DewpointF;      // °F
    float HumidityDisp;   // percent
    float Humidity;       // percent
    char WindDir[20];     // wind direction as the feed writes it
    float WindDirOctant;  // eighths of a turn from north, in steps of 0.5
    float WindDisp;       // user's wind unit
    float WindMPH;        // mph
    float WindGustDisp;   // user's wind unit
    float WindGustMPH;    // mph
    float PressureDisp;   // user's barometer unit
    float PressureIn;     // inches of mercury
    float PrecipRateDisp; // user's rain-rate unit
    float PrecipRate;     // inches per hour
    float WindChillDisp;  // user's temperature unit; the live display writes it
    float HeatIndexDisp;  // user's temperature unit; the live display writes it
    float TZOffset;       // hours west of UTC, 0 up to but not including 24
    float AgeHours;       // hours from the observation to the parse
};

extern StationRecord MesoData[kMaxStations + 1]; // records 1 to No_rows: the last feed's stations
extern int No_rows;                              // number of station records filled
extern char Csv_datestr[20]; // observation date of the live station's block, "%Y,%m,%d"
extern char Csv_timestr[20]; // its time, "%H,%M,%S"

double deg2rad(float deg);
double rad2deg(float rad);
// Great-circle distance in statute miles between two points in degrees.
float Distance(float lat1, float lon1, float lat2, float lon2);
// A station's wind direction as the user reads it: the feeds' fixed English
// words in the program's language, any other text as the feed wrote it.
std::string Wind_direction_text(const char* feed_text);
// A station's observation time and date as the screen shows them: its texts
// in the forms the user chose in the units dialog (the 24-hour clock, day
// first), else the locale's short forms ("22:13" and "14.11.23" in de_DE,
// "10:13 PM" and "11/14/23" in en_US).
std::string Observation_time_text(const StationRecord& r);
std::string Observation_date_text(const StationRecord& r);
