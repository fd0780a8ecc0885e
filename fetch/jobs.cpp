// Background jobs: one pool per job kind, created when a job starts and
// discarded by its completion step, which runs on the user-interface thread
// after the worker has returned. A file is therefore never written and parsed
// at once.
#include <ctime>
#include <string>

#include "about/about.h"
#include "advisories/advisories.h"
#include "branding/branding.h"
#include "favorites/favorites.h"
#include "feed/feed.h"
#include "fetch/fetch.h"
#include "live/live_display.h"
#include "location/location.h"
#include "platform/system.h"
#include "platform/threads.h"
#include "shell/refresh.h"
#include "shell/startup.h"
#include "shell/update_status.h"

int PoolMetar, Pool_metar_id;             // conditions job
int PoolWarning, Pool_warning_id;         // advisory job
int PoolUpgrade, Pool_upgrade_id;         // version check
int PoolFav[9], Pool_fav_id[9];           // favourite jobs 1 to 8
int PoolSponsor, Pool_sponsor_id;         // brand-file job
std::atomic<int> Update_metar_flag{0};    // conditions request in flight
std::atomic<int> Metar_err{0};            // last conditions file did not parse
std::atomic<int> Update_warning_flag{0};  // advisory request in flight
std::atomic<int> Warning_bytes{0};        // bytes of the last advisory download
std::atomic<int> Process_warning_flag{0}; // last advisory answer held the marker
std::atomic<int> Update_fav_flag[9];      // favourite request in flight, per favourite
std::atomic<int> Fav_bytes[9];            // bytes of each favourite's last download
std::atomic<int> Sponsor_update_flag{0};  // a brand-file job has completed
std::atomic<int> Timeout{10000};          // milliseconds: connect and stall limit

namespace {

// What the scheduler and the completion step of one job kind share: the
// address of the job in flight and how its download ended (written by the
// worker, read by the completion after the worker has been joined), and the
// last address that arrived whole, for the repeat rule.
struct Job_slot {
    std::string url;
    Fetch_outcome outcome;
    std::string ok_url;
    time_t ok_at = 0;
    bool repeat_allowed = false;
};
enum Job_kind {
    kJobMetar,
    kJobWarning,
    kJobUpgrade,
    kJobSponsor,
    kJobFav1,
    kJobKinds = kJobFav1 + 8
};
Job_slot g_jobs[kJobKinds];

// Whether the kind's function is still scheduled, running, or done with its
// completion not yet run. A pool handle of 0 fails the query: no job.
bool Job_in_flight(int pool, int function_id) {
    int status = -1;
    CmtGetThreadPoolFunctionAttribute(pool, function_id, ThreadFunctionAttr::ExecutionStatus,
                                      status);
    return status >= 0;
}

// The same address arrived whole a moment ago: asking again would only load
// the data service (every start used to fetch the same feed three times).
bool Job_recently_done(Job_kind kind, const std::string& url) {
    const Job_slot& job = g_jobs[kind];
    if (job.repeat_allowed || job.ok_at == 0 || job.ok_url != url) return false;
    const time_t age = CurrentTime() - job.ok_at;
    return age >= 0 && age < kFetch_repeat_seconds;
}

// The worker gets its slot as its data; the URL is taken here on the
// user-interface thread: later changes of the location do not reach a
// running download.
void Start_job(Job_kind kind, int& pool, int& function_id, ThreadFunctionPtr worker,
               ThreadCompletionPtr completion, const std::string& url) {
    Job_slot& job = g_jobs[kind];
    job.repeat_allowed = false;
    job.url = url;
    job.outcome = Fetch_outcome{};
    CmtNewThreadPool(1, pool);
    if (CmtScheduleThreadPoolFunctionAdv(pool, worker, &job, completion, nullptr,
                                         CmtGetCurrentThreadID(), function_id) < 0) {
        CmtDiscardThreadPool(pool);
        pool = 0;
    }
}

Job_slot& Job_of(void* data) {
    return *static_cast<Job_slot*>(data);
}

int Job_finish() {
    Delay(0.1);
    return 0;
}

// After the worker has been joined: its outcome is safe to read.
void End_job(int& pool, Job_kind kind) {
    CmtDiscardThreadPool(pool);
    pool = 0;
    Job_slot& job = g_jobs[kind];
    if (job.outcome.ok) {
        job.ok_url = job.url;
        job.ok_at = CurrentTime();
    }
}

// Widgets belong to the user-interface thread: the worker asks it to switch
// the busy indicator.
void Busy_on(void*) {
    Set_busy_indicator(1);
}
void Busy_off(void*) {
    Set_busy_indicator(0);
}

int Metar_thread_function(void* data) {
    Job_slot& job = Job_of(data);
    PostToUserInterfaceThread(Busy_on, nullptr);
    job.outcome = Download_metar(job.url);
    PostToUserInterfaceThread(Busy_off, nullptr);
    return Job_finish();
}

void Metar_thread_function_callback(int, int, int, void*) {
    End_job(PoolMetar, kJobMetar);
    Update_status_download(g_jobs[kJobMetar].outcome);
    Metar_err = Process_metar_data() == 0 ? 1 : 0;
    Update_metar_flag = 0;
    New_location_flag = 0;
}

int Warning_thread_function(void* data) {
    Job_slot& job = Job_of(data);
    job.outcome = Download_warning(job.url);
    return Job_finish();
}

void Warning_thread_function_callback(int, int, int, void*) {
    End_job(PoolWarning, kJobWarning);
    Update_warning_data(); // clears Update_warning_flag once the result is shown
}

int Upgrade_thread_function(void* data) {
    Job_slot& job = Job_of(data);
    job.outcome = Download_upgrade(job.url);
    return Job_finish();
}

void Upgrade_thread_function_callback(int, int, int, void*) {
    End_job(PoolUpgrade, kJobUpgrade);
    Process_upgrade();
}

int Sponsor_thread_function(void* data) {
    Job_slot& job = Job_of(data);
    job.outcome = Download_sponsor(job.url);
    return Job_finish();
}

void Sponsor_thread_function_callback(int, int, int, void*) {
    End_job(PoolSponsor, kJobSponsor);
    Sponsor_update_flag = 1;
    Process_branding_data();
}

int Fav_thread_function(int i, void* data) {
    Job_slot& job = Job_of(data);
    job.outcome = Download_fav(i, job.url);
    return Job_finish();
}

// The address each favourite's last job downloaded (entries 1 to 8).
std::string Fav_job_url[9];

void Fav_thread_function_callback(int i) {
    End_job(PoolFav[i], Job_kind(kJobFav1 + i - 1));
    // The list moved while the job ran: its file holds the row's previous
    // favourite, so the row's own favourite is fetched instead of shown.
    if (Fav_job_url[i] != Favorite_request_url(i)) {
        Update_fav_flag[i] = 0;
        Download_favorites(i);
        return;
    }
    Process_fav_data(i);
    Update_fav_flag[i] = 0;
}

// clang-format off
int Fav_thread_function_1(void* data) { return Fav_thread_function(1, data); }
int Fav_thread_function_2(void* data) { return Fav_thread_function(2, data); }
int Fav_thread_function_3(void* data) { return Fav_thread_function(3, data); }
int Fav_thread_function_4(void* data) { return Fav_thread_function(4, data); }
int Fav_thread_function_5(void* data) { return Fav_thread_function(5, data); }
int Fav_thread_function_6(void* data) { return Fav_thread_function(6, data); }
int Fav_thread_function_7(void* data) { return Fav_thread_function(7, data); }
int Fav_thread_function_8(void* data) { return Fav_thread_function(8, data); }
void Fav_thread_function_1_callback(int, int, int, void*) { Fav_thread_function_callback(1); }
void Fav_thread_function_2_callback(int, int, int, void*) { Fav_thread_function_callback(2); }
void Fav_thread_function_3_callback(int, int, int, void*) { Fav_thread_function_callback(3); }
void Fav_thread_function_4_callback(int, int, int, void*) { Fav_thread_function_callback(4); }
void Fav_thread_function_5_callback(int, int, int, void*) { Fav_thread_function_callback(5); }
void Fav_thread_function_6_callback(int, int, int, void*) { Fav_thread_function_callback(6); }
void Fav_thread_function_7_callback(int, int, int, void*) { Fav_thread_function_callback(7); }
void Fav_thread_function_8_callback(int, int, int, void*) { Fav_thread_function_callback(8); }
// clang-format on

constexpr ThreadFunctionPtr kFavWorkers[9] = {
    nullptr,
    Fav_thread_function_1,
    Fav_thread_function_2,
    Fav_thread_function_3,
    Fav_thread_function_4,
    Fav_thread_function_5,
    Fav_thread_function_6,
    Fav_thread_function_7,
    Fav_thread_function_8,
};
constexpr ThreadCompletionPtr kFavCompletions[9] = {
    nullptr,
    Fav_thread_function_1_callback,
    Fav_thread_function_2_callback,
    Fav_thread_function_3_callback,
    Fav_thread_function_4_callback,
    Fav_thread_function_5_callback,
    Fav_thread_function_6_callback,
    Fav_thread_function_7_callback,
    Fav_thread_function_8_callback,
};

} // namespace

// The in-flight flag is set before the already-running test: a request that
// finds a job in flight leaves it at 1 and the job's completion clears it. A
// request the repeat rule turns away leaves the flags as they were.
void Update_metar() {
    const std::string url = Conditions_request_url();
    if (Job_recently_done(kJobMetar, url)) return;
    Update_metar_flag = 1;
    if (Job_in_flight(PoolMetar, Pool_metar_id)) return;
    // A search answers with a new location: the flag is raised here, not on
    // the worker, and the completion lowers it.
    if (Search_location_flag) New_location_flag = 1;
    Start_job(kJobMetar, PoolMetar, Pool_metar_id, Metar_thread_function,
              Metar_thread_function_callback, url);
}

void Update_warning() {
    const std::string url = Advisory_request_url();
    if (Job_recently_done(kJobWarning, url)) return;
    Update_warning_flag = 1;
    if (Job_in_flight(PoolWarning, Pool_warning_id)) return;
    Start_job(kJobWarning, PoolWarning, Pool_warning_id, Warning_thread_function,
              Warning_thread_function_callback, url);
}

void Get_latest_version() {
    if (!Connected_to_the_internet()) return;
    const std::string url = Upgrade_request_url();
    if (Job_recently_done(kJobUpgrade, url)) return;
    if (Job_in_flight(PoolUpgrade, Pool_upgrade_id)) return;
    Start_job(kJobUpgrade, PoolUpgrade, Pool_upgrade_id, Upgrade_thread_function,
              Upgrade_thread_function_callback, url);
}

void Download_favorites(int i) {
    if (i < 1 || i > 8) return;
    const Job_kind kind = Job_kind(kJobFav1 + i - 1);
    const std::string url = Favorite_request_url(i);
    if (Job_recently_done(kind, url)) return;
    Update_fav_flag[i] = 1;
    if (Job_in_flight(PoolFav[i], Pool_fav_id[i])) return;
    Fav_job_url[i] = url;
    Start_job(kind, PoolFav[i], Pool_fav_id[i], kFavWorkers[i], kFavCompletions[i], url);
}

void Get_sponsor_code() {
    if (Sponsor_code[0] == '\0') return;
    const std::string url = Brand_request_url();
    if (Job_recently_done(kJobSponsor, url)) return;
    if (Job_in_flight(PoolSponsor, Pool_sponsor_id)) return;
    Start_job(kJobSponsor, PoolSponsor, Pool_sponsor_id, Sponsor_thread_function,
              Sponsor_thread_function_callback, url);
}

void Fetch_allow_repeat() {
    for (Job_slot& job : g_jobs)
        job.repeat_allowed = true;
}

void Reset_fetch_state() {
    for (int* pool : {&PoolMetar, &PoolWarning, &PoolUpgrade, &PoolSponsor})
        CmtDiscardThreadPool(*pool), *pool = 0;
    for (int i = 0; i < 9; ++i) {
        CmtDiscardThreadPool(PoolFav[i]);
        PoolFav[i] = Pool_fav_id[i] = Update_fav_flag[i] = Fav_bytes[i] = 0;
        Fav_job_url[i].clear();
    }
    for (Job_slot& job : g_jobs)
        job = Job_slot{};
    Pool_metar_id = Pool_warning_id = Pool_upgrade_id = Pool_sponsor_id = 0;
    Update_metar_flag = Metar_err = Update_warning_flag = Warning_bytes = 0;
    Process_warning_flag = Sponsor_update_flag = 0;
    Timeout = 10000;
}
