// Today's date and time as the program last read them: every tick reads the
// clock once, so all that a tick does sees the same minute.
#pragma once

extern int Month, Day, Yyyy, Hour, Minute, Second; // local date and time of the last read

// Reads the local date and time into the globals above.
void Read_date_and_time();
