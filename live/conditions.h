// What the program does when a conditions file has arrived: the parse's
// location section goes to the location and its dialog, an error page or a
// search's answer to the search, and the records to every display that shows
// them (live view, station table, condition pictures, almanac).
#pragma once

// Reads Directory_data/metar.txt and acts on it. Returns 1 when the feed held
// conditions, 0 when the file is missing, a candidate list, a found search
// location or a feed without conditions, -1 on an error page.
int Process_metar_data();
// The same for any file (pelu-inspect and tests name the file).
int Process_metar_file(const char* path);
