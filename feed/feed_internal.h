// Shared by the parts of the conditions feed parser; not for other subsystems.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ctime>

#include "feed/feed.h"
#include "feed/stations.h"
#include "platform/ui/text.h"

// What one parse knows about where it is in the feed.
struct Feed_parse_state {
    bool location_open = true;         // until the "RADREGION:" line
    bool metar = false;                // a "METAR:" line was seen
    bool forecast = false;             // inside the forecast section
    bool icon_seen = false;            // the current condition's icon was read
    bool almanac = false;              // an "AverageHigh:" line was seen
    bool reuse = false;                // the next block overwrites the current record
    int days = 0;                      // "DayFull:" lines read
    StationRecord* record = nullptr;   // where station keys write
    time_t now = 0;                    // the time of parsing
    const Feed_input* input = nullptr; // what the program told the parse
    float lat = 0, lon = 0; // the location's coordinates, as the location section leaves them
    Feed_result* result = nullptr; // where the location section and the outcome go
};

// Reads a file line by line as fgets does into a buffer of `size` bytes: a
// line longer than size - 1 bytes arrives in parts, the line end included.
// The file is read in large blocks, and nothing is allocated per line.
struct Feed_line_reader {
    FILE* file = nullptr;
    size_t pos = 0, length = 0;
    char block[16384];
    bool Next(char* line, size_t size);
};

// Bounded copies into a record's fields (cut to fit, always terminated). The
// records keep UTF-8: a feed text that is not valid UTF-8 is read as Latin-1
// (older feeds, the degree sign 0xB0).
void Feed_copy_text(char* dest, size_t size, std::string_view text);
template <size_t N> void Feed_copy(char (&dest)[N], const char* text, size_t length) {
    Feed_copy_text(dest, N, std::string_view(text, length));
}
template <size_t N> void Feed_copy(char (&dest)[N], const char* text) {
    Feed_copy_text(dest, N, text);
}

bool Feed_is_blank(char c);
// Removes the surrounding white space of a line in place; returns its new start.
char* Feed_trim(char* line);
// A leading decimal number (blanks before it allowed); false when there is none.
bool Feed_read_decimal(const char* text, float& value);
// A leading decimal number, or 0 when there is none.
float Feed_decimal(const char* text);
// A leading integer (blanks before it allowed); false when there is none.
bool Feed_read_integer(const char* text, long long& value);

// Station keys: true when the line was one of them (it may be changed in place).
bool Feed_station_line(char* line, Feed_parse_state& state);
// Empties the station records and the record the ignored blocks go to.
void Feed_reset_station_records();
