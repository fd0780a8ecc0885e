// Connects the subsystems at start: fills the table of calls that lower
// layers make into the shell, and gives every kind of download job its
// client (the address to fetch and what to do with the file).
#pragma once

void Connect_subsystems();

// A request for a new location waits for its answer: the active place is
// asked for by a search whose answer has not been read.
bool Conditions_new_location_pending();

// The location settings' coordinate fields: the home place read again, the
// sun and moon computed again, and the conditions file on disk shown again.
int Zone_callback(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
