// Background jobs: one pool per job kind, created when a job starts and
// discarded by its completion step, which runs on the user-interface thread
// after the worker has returned. A file is therefore never written and parsed
// at once.
#include <memory>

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
#include "shell/startup.h"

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

// Whether the kind's function is still scheduled, running, or done with its
// completion not yet run. A pool handle of 0 fails the query: no job.
bool Job_in_flight(int pool, int function_id) {
    int status = -1;
    CmtGetThreadPoolFunctionAttribute(pool, function_id, ThreadFunctionAttr::ExecutionStatus,
                                      status);
    return status >= 0;
}

// The worker gets its URL as its data, taken here on the user-interface
// thread: later changes of the location do not reach a running download.
void Start_job(int& pool, int& function_id, ThreadFunctionPtr worker,
               ThreadCompletionPtr completion, const std::string& url) {
    CmtNewThreadPool(1, pool);
    auto* data = new std::string(url);
    if (CmtScheduleThreadPoolFunctionAdv(pool, worker, data, completion, nullptr,
                                         CmtGetCurrentThreadID(), function_id) < 0) {
        delete data;
        CmtDiscardThreadPool(pool);
        pool = 0;
    }
}

std::unique_ptr<std::string> Job_url(void* data) {
    return std::unique_ptr<std::string>(static_cast<std::string*>(data));
}

int Job_finish() {
    Delay(0.1);
    return 0;
}

void End_job(int& pool) {
    CmtDiscardThreadPool(pool);
    pool = 0;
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
    auto url = Job_url(data);
    PostToUserInterfaceThread(Busy_on, nullptr);
    Download_metar(*url);
    PostToUserInterfaceThread(Busy_off, nullptr);
    return Job_finish();
}

void Metar_thread_function_callback(int, int, int, void*) {
    End_job(PoolMetar);
    Metar_err = Process_metar_data() == 0 ? 1 : 0;
    Update_metar_flag = 0;
    New_location_flag = 0;
}

int Warning_thread_function(void* data) {
    Download_warning(*Job_url(data));
    return Job_finish();
}

void Warning_thread_function_callback(int, int, int, void*) {
    End_job(PoolWarning);
    Update_warning_data(); // clears Update_warning_flag once the result is shown
}

int Upgrade_thread_function(void* data) {
    Download_upgrade(*Job_url(data));
    return Job_finish();
}

void Upgrade_thread_function_callback(int, int, int, void*) {
    End_job(PoolUpgrade);
    Process_upgrade();
}

int Sponsor_thread_function(void* data) {
    Download_sponsor(*Job_url(data));
    return Job_finish();
}

void Sponsor_thread_function_callback(int, int, int, void*) {
    End_job(PoolSponsor);
    Sponsor_update_flag = 1;
    Process_branding_data();
}

int Fav_thread_function(int i, void* data) {
    Download_fav(i, *Job_url(data));
    return Job_finish();
}

// The address each favourite's last job downloaded (entries 1 to 8).
std::string Fav_job_url[9];

void Fav_thread_function_callback(int i) {
    End_job(PoolFav[i]);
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
// finds a job in flight leaves it at 1 and the job's completion clears it.
void Update_metar() {
    Update_metar_flag = 1;
    if (Job_in_flight(PoolMetar, Pool_metar_id)) return;
    // A search answers with a new location: the flag is raised here, not on
    // the worker, and the completion lowers it.
    if (Search_location_flag) New_location_flag = 1;
    Start_job(PoolMetar, Pool_metar_id, Metar_thread_function, Metar_thread_function_callback,
              Conditions_request_url());
}

void Update_warning() {
    Update_warning_flag = 1;
    if (Job_in_flight(PoolWarning, Pool_warning_id)) return;
    Start_job(PoolWarning, Pool_warning_id, Warning_thread_function,
              Warning_thread_function_callback, Advisory_request_url());
}

void Get_latest_version() {
    if (!InternetGetConnectedState()) return;
    if (Job_in_flight(PoolUpgrade, Pool_upgrade_id)) return;
    Start_job(PoolUpgrade, Pool_upgrade_id, Upgrade_thread_function,
              Upgrade_thread_function_callback, Upgrade_request_url());
}

void Download_favorites(int i) {
    if (i < 1 || i > 8) return;
    Update_fav_flag[i] = 1;
    if (Job_in_flight(PoolFav[i], Pool_fav_id[i])) return;
    Fav_job_url[i] = Favorite_request_url(i);
    Start_job(PoolFav[i], Pool_fav_id[i], kFavWorkers[i], kFavCompletions[i], Fav_job_url[i]);
}

void Get_sponsor_code() {
    if (Sponsor_code[0] == '\0') return;
    if (Job_in_flight(PoolSponsor, Pool_sponsor_id)) return;
    Start_job(PoolSponsor, Pool_sponsor_id, Sponsor_thread_function,
              Sponsor_thread_function_callback, Brand_request_url());
}

void Reset_fetch_state() {
    for (int* pool : {&PoolMetar, &PoolWarning, &PoolUpgrade, &PoolSponsor})
        End_job(*pool);
    for (int i = 0; i < 9; ++i) {
        End_job(PoolFav[i]);
        Pool_fav_id[i] = Update_fav_flag[i] = Fav_bytes[i] = 0;
        Fav_job_url[i].clear();
    }
    Pool_metar_id = Pool_warning_id = Pool_upgrade_id = Pool_sponsor_id = 0;
    Update_metar_flag = Metar_err = Update_warning_flag = Warning_bytes = 0;
    Process_warning_flag = Sponsor_update_flag = 0;
    Timeout = 10000;
}
