// Background jobs: one pool per job kind (per favourite slot), created when a
// job starts and discarded by its completion step, which runs on the
// user-interface thread after the worker has returned. A file is therefore
// never written and parsed at once. What to download and what to do with it
// comes from the kind's registered client.
#include <ctime>
#include <string>

#include "core/options.h"
#include "fetch/fetch.h"
#include "fetch/update_status.h"
#include "platform/os/network.h"
#include "platform/os/system.h"
#include "platform/os/threads.h"

int PoolMetar, Pool_metar_id;             // conditions job
int PoolWarning, Pool_warning_id;         // advisory job
int PoolUpgrade, Pool_upgrade_id;         // version check
int PoolFav[9], Pool_fav_id[9];           // favourite jobs 1 to 8
int PoolSponsor, Pool_sponsor_id;         // brand-file job
int PoolHourly, Pool_hourly_id;           // hourly forecast job
std::atomic<int> Update_metar_flag{0};    // conditions request in flight
std::atomic<int> Metar_err{0};            // last conditions file did not parse
std::atomic<int> Update_warning_flag{0};  // advisory request in flight
std::atomic<int> Warning_bytes{0};        // bytes of the last advisory download
std::atomic<int> Process_warning_flag{0}; // last advisory answer held the marker
std::atomic<int> Update_fav_flag[9];      // favourite request in flight, per favourite
std::atomic<int> Fav_bytes[9];            // bytes of each favourite's last download
std::atomic<int> Sponsor_update_flag{0};  // a brand-file job has completed
std::atomic<int> Update_hourly_flag{0};   // hourly request in flight
std::atomic<int> Timeout{10000};          // milliseconds: connect and stall limit

namespace {

constexpr int kFavoriteSlots = 8;
constexpr int kJobSlots = Fetch_favorite + kFavoriteSlots;

// What the scheduler and the completion step of one job share: the address
// of the job in flight and how its download ended (written by the worker,
// read by the completion after the worker has been joined), and the last
// address that arrived whole, for the repeat rule.
struct Job_slot {
    Fetch_job_kind kind = Fetch_conditions;
    int index = 0; // the favourite, 1 to 8; 0 for the other kinds
    std::string url;
    Fetch_outcome outcome;
    std::string ok_url;
    time_t ok_at = 0;
    bool repeat_allowed = false;
    void (*show_busy)(int on) = nullptr; // taken from the client when the job starts
};
Job_slot g_jobs[kJobSlots];
Fetch_job_client g_clients[Fetch_job_kinds];

Job_slot& Job_of(Fetch_job_kind kind, int i) {
    const int n = kind == Fetch_favorite ? Fetch_favorite + i - 1 : kind;
    Job_slot& job = g_jobs[n];
    // Named once (again after a reset): a worker may be reading them.
    const int index = kind == Fetch_favorite ? i : 0;
    if (job.kind != kind || job.index != index) {
        job.kind = kind;
        job.index = index;
    }
    return job;
}

// The pool handle and function id of a slot's job: the globals of fetch.h.
struct Job_handles {
    int& pool;
    int& function_id;
};
Job_handles Handles_of(const Job_slot& job) {
    switch (job.kind) {
    case Fetch_conditions:
        return {PoolMetar, Pool_metar_id};
    case Fetch_advisories:
        return {PoolWarning, Pool_warning_id};
    case Fetch_version:
        return {PoolUpgrade, Pool_upgrade_id};
    case Fetch_brand:
        return {PoolSponsor, Pool_sponsor_id};
    case Fetch_hourly:
        return {PoolHourly, Pool_hourly_id};
    default:
        return {PoolFav[job.index], Pool_fav_id[job.index]};
    }
}

// The flag that says a request of this kind waits for its job; the version
// and brand jobs have none.
std::atomic<int>* In_flight_flag(const Job_slot& job) {
    switch (job.kind) {
    case Fetch_conditions:
        return &Update_metar_flag;
    case Fetch_advisories:
        return &Update_warning_flag;
    case Fetch_favorite:
        return &Update_fav_flag[job.index];
    case Fetch_hourly:
        return &Update_hourly_flag;
    default:
        return nullptr;
    }
}

Fetch_outcome Download_for(const Job_slot& job) {
    switch (job.kind) {
    case Fetch_conditions:
        return Download_metar(job.url);
    case Fetch_advisories:
        return Download_warning(job.url);
    case Fetch_version:
        return Download_upgrade(job.url);
    case Fetch_brand:
        return Download_sponsor(job.url);
    case Fetch_hourly:
        return Download_hourly(job.url);
    default:
        return Download_fav(job.index, job.url);
    }
}

// Whether the kind's function is still scheduled, running, or done with its
// completion not yet run. A pool handle of 0 fails the query: no job.
bool Job_in_flight(const Job_slot& job) {
    int status = -1;
    const Job_handles h = Handles_of(job);
    CmtGetThreadPoolFunctionAttribute(h.pool, h.function_id, ThreadFunctionAttr::ExecutionStatus,
                                      status);
    return status >= 0;
}

// The same address arrived whole a moment ago: asking again would only load
// the data service (every start used to fetch the same feed three times).
bool Job_recently_done(const Job_slot& job, const std::string& url) {
    if (job.repeat_allowed || job.ok_at == 0 || job.ok_url != url) return false;
    const time_t age = CurrentTime() - job.ok_at;
    return age >= 0 && age < kFetch_repeat_seconds;
}

// Widgets belong to the user-interface thread: the worker asks it to switch
// the busy indicator. The slot may have been reset (tests) by the time the
// request is run.
void Show_busy(void* data, int on) {
    if (auto show = static_cast<Job_slot*>(data)->show_busy) show(on);
}
void Busy_on(void* data) {
    Show_busy(data, 1);
}
void Busy_off(void* data) {
    Show_busy(data, 0);
}

int Job_worker(void* data) {
    Job_slot& job = *static_cast<Job_slot*>(data);
    if (job.show_busy) PostToUserInterfaceThread(Busy_on, &job);
    job.outcome = Download_for(job);
    if (job.show_busy) PostToUserInterfaceThread(Busy_off, &job);
    Delay(0.1);
    return 0;
}

void Job_completion(int, int, int, void* data);

// The worker gets its slot as its data; the URL is taken here on the
// user-interface thread: later changes of the location do not reach a
// running download.
void Start_job(Job_slot& job, const std::string& url) {
    job.repeat_allowed = false;
    job.url = url;
    job.outcome = Fetch_outcome{};
    job.show_busy = g_clients[job.kind].show_busy;
    const Job_handles h = Handles_of(job);
    int& pool = h.pool;
    CmtNewThreadPool(1, pool);
    if (CmtScheduleThreadPoolFunctionAdv(pool, Job_worker, &job, Job_completion, &job,
                                         CmtGetCurrentThreadID(), h.function_id) < 0) {
        CmtDiscardThreadPool(pool);
        pool = 0;
    }
}

// After the worker has been joined: its outcome is safe to read.
void End_job(Job_slot& job) {
    int& pool = Handles_of(job).pool;
    CmtDiscardThreadPool(pool);
    pool = 0;
    if (job.outcome.ok) {
        job.ok_url = job.url;
        job.ok_at = CurrentTime();
    }
}

int Read_arrival(const Job_slot& job) {
    const Fetch_job_client& client = g_clients[job.kind];
    return client.completion ? client.completion(job.index) : 0;
}

void Job_completion(int, int, int, void* data) {
    Job_slot& job = *static_cast<Job_slot*>(data);
    End_job(job);
    const Fetch_job_client& client = g_clients[job.kind];
    switch (job.kind) {
    case Fetch_conditions:
        Update_status_download(job.outcome);
        Metar_err = Read_arrival(job) == 0 ? 1 : 0;
        Update_metar_flag = 0;
        break;
    case Fetch_brand:
        Sponsor_update_flag = 1;
        Read_arrival(job);
        break;
    case Fetch_favorite:
        // The list moved while the job ran: its file holds the row's previous
        // favourite, so the row's own favourite is fetched instead of shown.
        if (client.refetch_when_moved && job.url != client.address(job.index)) {
            Update_fav_flag[job.index] = 0;
            Download_favorites(job.index);
            return;
        }
        Read_arrival(job);
        Update_fav_flag[job.index] = 0;
        break;
    case Fetch_hourly:
        Read_arrival(job);
        Update_hourly_flag = 0;
        break;
    default: // the advisory client clears its flag once the result is shown
        Read_arrival(job);
    }
}

// The in-flight flag is set before the already-running test: a request that
// finds a job in flight leaves it at 1 and the job's completion clears it. A
// request the repeat rule turns away leaves the flags as they were.
void Request_job(Fetch_job_kind kind, int i) {
    const Fetch_job_client& client = g_clients[kind];
    if (!client.address || (client.wanted && !client.wanted())) return;
    Job_slot& job = Job_of(kind, i);
    const std::string url = client.address(i);
    if (Job_recently_done(job, url)) return;
    if (std::atomic<int>* flag = In_flight_flag(job)) *flag = 1;
    if (Job_in_flight(job)) return;
    if (client.started) client.started();
    Start_job(job, url);
}

} // namespace

void Fetch_register(Fetch_job_kind kind, const Fetch_job_client& client) {
    if (kind >= 0 && kind < Fetch_job_kinds) g_clients[kind] = client;
}

void Update_metar() {
    Request_job(Fetch_conditions, 0);
}

void Update_warning() {
    Request_job(Fetch_advisories, 0);
}

void Get_latest_version() {
    Request_job(Fetch_version, 0);
}

void Download_favorites(int i) {
    if (i >= 1 && i <= kFavoriteSlots) Request_job(Fetch_favorite, i);
}

void Get_sponsor_code() {
    Request_job(Fetch_brand, 0);
}

void Update_hourly() {
    Request_job(Fetch_hourly, 0);
}

// A data service on this machine (the demo, a local bridge) is reachable
// without any other network.
int Connected_to_the_internet() {
    if (InternetGetConnectedState()) return 1;
    return NetworkOverride() != 0 && Host_is_loopback(Feed_host) ? 1 : 0;
}

void Fetch_allow_repeat() {
    for (Job_slot& job : g_jobs)
        job.repeat_allowed = true;
}

void Reset_fetch_state() {
    for (int* pool : {&PoolMetar, &PoolWarning, &PoolUpgrade, &PoolSponsor, &PoolHourly})
        CmtDiscardThreadPool(*pool), *pool = 0;
    for (int i = 0; i < 9; ++i) {
        CmtDiscardThreadPool(PoolFav[i]);
        PoolFav[i] = Pool_fav_id[i] = Update_fav_flag[i] = Fav_bytes[i] = 0;
    }
    for (Job_slot& job : g_jobs)
        job = Job_slot{};
    Pool_metar_id = Pool_warning_id = Pool_upgrade_id = Pool_sponsor_id = Pool_hourly_id = 0;
    Update_hourly_flag = 0;
    Update_metar_flag = Metar_err = Update_warning_flag = Warning_bytes = 0;
    Process_warning_flag = Sponsor_update_flag = 0;
    Timeout = 10000;
}
