// The status strip's honest account of the data: when the conditions last
// arrived whole, and while updates fail, since when and why ("Offline since
// 10:42, showing data from 10:40").
#pragma once

#include <ctime>
#include <string>

struct Fetch_outcome;

extern time_t Last_update_time; // when the conditions feed last arrived whole; 0: never
extern time_t Failing_since;    // first failed update since then; 0: updates work
extern int Failing_offline;     // 1: the service could not be reached at all
extern char Failure_text[96];   // why the last update failed, in plain words
// Why the program's own data service could not start, in plain words; "" when
// it started or was not needed. Until data arrives the strip shows this.
extern char Data_service_error[300];

// The conditions download has ended (user-interface thread).
void Update_status_download(const Fetch_outcome& outcome);
// A refresh tick found no network.
void Update_status_offline();
// The program's own data service could not start (`why`), or "" when it did.
void Update_status_data_service(const std::string& why);
// The strip's text for the state above; empty before the first update.
void Update_status_text(char* text, int size);
// Writes that text into the status strip's message line.
void Update_status_show();
// Each refresh tick: shows the text again when the data's age in it has
// changed (data older than the refresh interval says how old it is).
void Update_status_age();
