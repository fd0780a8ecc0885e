// Downloads and background jobs: every feed is fetched into one file of the
// data folder on a worker thread of its own pool, at most one job per kind at a
// time, and parsed afterwards on the user-interface thread.
#pragma once

#include <atomic>
#include <string>

// Pool handles and function ids, user-interface thread only; a pool handle of
// 0 means no job of that kind exists. The favourite arrays use entries 1 to 8.
extern int PoolMetar, Pool_metar_id;
extern int PoolWarning, Pool_warning_id;
extern int PoolUpgrade, Pool_upgrade_id;
extern int PoolFav[9], Pool_fav_id[9];
extern int PoolSponsor, Pool_sponsor_id;
extern int PoolHourly, Pool_hourly_id;

// Flags and counters. Workers write the byte counters and the advisory marker
// while the three-second timer reads them, so all of them are atomic.
extern std::atomic<int> Update_metar_flag;    // 1 from a conditions request to its completion
extern std::atomic<int> Metar_err;            // 1: the last conditions file did not parse
extern std::atomic<int> Update_warning_flag;  // 1 from an advisory request until it is shown
extern std::atomic<int> Warning_bytes;        // bytes of the last advisory download
extern std::atomic<int> Process_warning_flag; // 1: the last advisory answer held "WarningType:"
extern std::atomic<int> Update_fav_flag[9];   // 1 from a favourite's request to its completion
extern std::atomic<int> Fav_bytes[9];         // bytes of each favourite's last download
extern std::atomic<int> Sponsor_update_flag;  // 1 once a brand-file job has completed
extern std::atomic<int> Update_hourly_flag;   // 1 from an hourly request to its completion
extern std::atomic<int> Timeout; // milliseconds to connect, and for a transfer that stalls

// The largest answer a download accepts: a feed of 200 stations is far below
// it; anything bigger is refused and the old file kept.
inline constexpr size_t kFetch_max_bytes = 4u << 20;

// How a download ended. Only a complete answer replaces the file.
struct Fetch_outcome {
    bool ok = false;
    int http_status = 0;      // 0 when no answer arrived
    bool unreachable = false; // no connection to the service could be made
    char error[96] = "";      // why it failed, one line in plain words
};

// One URL into one file of the data folder. An empty URL fails quietly, as
// when offline. Run on worker threads; the URL is taken by the scheduler.
Fetch_outcome Download_metar(const std::string& url);      // metar.txt
Fetch_outcome Download_warning(const std::string& url);    // warning.txt, counts Warning_bytes
Fetch_outcome Download_upgrade(const std::string& url);    // upgrade.txt
Fetch_outcome Download_fav(int i, const std::string& url); // fav<i>.txt, counts Fav_bytes[i]
Fetch_outcome Download_sponsor(const std::string& url);    // brand.txt
Fetch_outcome Download_hourly(const std::string& url);     // hourly.txt
// What Download_warning does with an answer already in hand (pelu-inspect):
// warning.txt, Warning_bytes and the marker flag; an empty answer is one
// that received nothing.
void Store_warning_answer(const std::string& data);

// The clients of the download jobs. Each kind of job has one client, which
// the shell registers at start: it builds the address to download and reads
// the file once it has arrived. This folder includes none of them.
enum Fetch_job_kind : int {
    Fetch_conditions, // metar.txt: the conditions feed
    Fetch_advisories, // warning.txt
    Fetch_version,    // upgrade.txt
    Fetch_brand,      // brand.txt
    Fetch_hourly,     // hourly.txt: the next 48 hours
    Fetch_favorite,   // fav<i>.txt, slots 1 to 8
    Fetch_job_kinds
};
struct Fetch_job_client {
    // The address to download now; `slot` is the favourite (1 to 8), else 0.
    std::string (*address)(int slot) = nullptr;
    // Reads what arrived, on the user-interface thread, after the worker has
    // returned. For the conditions its status sets Metar_err (0: no conditions).
    int (*completion)(int slot) = nullptr;
    // Asked first: false starts no job (no brand code, no network).
    bool (*wanted)() = nullptr;
    // A new job is about to start.
    void (*started)() = nullptr;
    // Switches a busy indicator while the download runs.
    void (*show_busy)(int on) = nullptr;
    // The address changed while the job ran: fetch the new one instead of
    // reading what arrived (a favourite row whose list entry moved).
    bool refetch_when_moved = false;
};
void Fetch_register(Fetch_job_kind kind, const Fetch_job_client& client);

// Start the job of a kind unless one is in flight; user-interface thread only.
// An address that was downloaded successfully in the last
// kFetch_repeat_seconds is not asked for again (a changed location changes
// the address) unless Fetch_allow_repeat was called since.
void Update_metar();
void Update_warning();
void Get_latest_version();      // only when connected
void Download_favorites(int i); // i from 1 to 8
void Get_sponsor_code();        // only with a brand code
void Update_hourly();

// Whether the data service can be reached: the computer is on a network, or
// the service runs on this machine (the demo, a local bridge).
int Connected_to_the_internet();

inline constexpr int kFetch_repeat_seconds = 30;
// The user asked for fresh data: the next request of every kind goes out.
void Fetch_allow_repeat();
