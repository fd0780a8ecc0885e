// The place the feeds are asked for: the home place as the user entered it,
// the active place the requests name now, what the last conditions feed told
// of it, and why it is the active one. Location writes the record (the maps'
// rings write the country and region, a conditions feed what it told); every
// subsystem that builds a request or shows the place reads it.
#pragma once

// One place: what a request can name.
struct Place {
    char City[80];          // blanks replaced by "_"
    char State[20];         // two letters in the United States
    char Zip[20];           // zip code
    char International[20]; // WMO station number
    char Country[4];        // country code of the maps' country ring or of a search choice
    char Region[4];         // region code of the maps' region ring ("us", "ak", ...)
    float Lon, Lat;         // degrees; 0 stands for no value
};

// Why the active place is the one the requests name. A search and an entered
// place are being established: the answers to their requests are read as a
// search's (its error pages count, a location section tells the place).
enum class Place_mode : int {
    Home,         // the home place
    Search,       // a free-text search: the requests ask by its text until its place is known
    Favorite,     // a favourite's place
    Entered,      // a place entered or chosen from a search's list, until an answer tells it
    New_location, // a new place an answer has told
};

struct Location_record {
    Place Home;   // as entered in the location settings (no country or region)
    Place Active; // the requests name it
    // What the last conditions feed told of the active place.
    char Ctry[20];      // country
    char TZName[80];    // time-zone name
    char Nexrad[20];    // radar station identifier
    char Radregion[20]; // radar region
    int Lock_lon_lat;   // 1: the user fixed the coordinates; a feed's are ignored
    Place_mode Mode;    // why the active place is active
    // Mode Favorite: the favourite (1 to 8) whose station the first answer to
    // a request for its place shows; 0 once shown.
    int Favorite;
};

extern Location_record Location;

// The names the program reads the record by.
inline char (&Local_city)[80] = Location.Home.City;
inline char (&Local_state)[20] = Location.Home.State;
inline char (&Local_zip)[20] = Location.Home.Zip;
inline char (&Local_international)[20] = Location.Home.International;
inline float& Local_lon = Location.Home.Lon;
inline float& Local_lat = Location.Home.Lat;
inline char (&City)[80] = Location.Active.City;
inline char (&State)[20] = Location.Active.State;
inline char (&Zip)[20] = Location.Active.Zip;
inline char (&International)[20] = Location.Active.International;
inline char (&Country)[4] = Location.Active.Country;
inline char (&Region)[4] = Location.Active.Region;
inline float& Lon = Location.Active.Lon;
inline float& Lat = Location.Active.Lat;
inline char (&Ctry)[20] = Location.Ctry;
inline char (&TZName)[80] = Location.TZName;
inline char (&Nexrad)[20] = Location.Nexrad;
inline char (&Radregion)[20] = Location.Radregion;
inline int& Lock_lon_lat = Location.Lock_lon_lat;

// Every field empty, the active region "us".
void Reset_place_record();
