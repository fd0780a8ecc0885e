// What the program does when a conditions file has arrived: the parse's
// location section goes to the location and its dialog, an error page or a
// search's answer to the search, and the records to every display that shows
// them (live view, station table, condition pictures, almanac), then the
// alarms and the next downloads. The shell sequences these subsystems; none
// of them calls another for it.
#pragma once

#include <string>

// What a conditions download asked for, taken when it starts, so that its
// answer is read as the answer to that request.
struct Conditions_request {
    std::string url;           // the address asked
    bool searching = false;    // the place was being established: the answer is read as a search's
    bool new_location = false; // it asks the data service's search: the answer is a new location
    int favorite = 0;          // the favourite (1 to 8) whose station the answer shows; 0: none
};
// What the active place asks for now.
Conditions_request Conditions_request_now();

// Reads Directory_data/metar.txt as the answer to `asked` and acts on it.
// Returns 1 when the feed held conditions, 0 when the file is missing, a
// candidate list, a found search location or a feed without conditions, -1
// on an error page.
int Process_metar_data(const Conditions_request& asked = Conditions_request_now());
// The same for any file (pelu-inspect and tests name the file).
int Process_metar_file(const char* path,
                       const Conditions_request& asked = Conditions_request_now());
