#include "tools/feedserver/live/upstream.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace feedserver::live {

using Clock = std::chrono::steady_clock;

namespace {
thread_local AnswerLifetime* t_answer = nullptr;
} // namespace

void AnswerLifetime::add(Clock::time_point until) {
    std::lock_guard lock(mutex_);
    if (!any_ || until < until_) until_ = until;
    any_ = true;
}

long AnswerLifetime::seconds_left(Clock::time_point now) const {
    std::lock_guard lock(mutex_);
    if (!any_) return -1;
    if (until_ <= now) return 0;
    return long(std::chrono::duration_cast<std::chrono::seconds>(until_ - now).count());
}

AnswerScope::AnswerScope(AnswerLifetime* lifetime) : previous_(t_answer) {
    t_answer = lifetime;
}

AnswerScope::~AnswerScope() {
    t_answer = previous_;
}

AnswerLifetime* AnswerScope::current() {
    return t_answer;
}

std::chrono::seconds lifetime(Kind kind) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    switch (kind) {
    case Kind::Place:
    case Kind::Points:
    case Kind::Stations:
        return hours(24);
    case Kind::Observation:
    case Kind::Metar:
    case Kind::Radar:
        return minutes(5);
    case Kind::Forecast:
        return hours(1);
    case Kind::Climate:
        return hours(6);
    case Kind::Alerts:
        return minutes(2);
    case Kind::Model:
        return minutes(15);
    }
    return minutes(5);
}

struct Upstream::Entry {
    Fetched last;                 // the last good answer
    Clock::time_point good_until; // fresh until then
    Clock::time_point retry_at;   // no request before then (back-off)
    int failures = 0;
    bool busy = false; // a request for it is on its way
};

namespace {

constexpr size_t kMaxBody = 16u << 20;
// Searches name new addresses all the time: past this many cached answers,
// those idle for a day are dropped.
constexpr size_t kMaxEntries = 4096;

struct Reply {
    long status = 0; // 0: no answer (refused, timed out, cut short)
    std::string body;
    long retry_after = -1;
};

size_t collect(char* data, size_t size, size_t n, void* user) {
    auto* body = static_cast<std::string*>(user);
    if (body->size() + size * n > kMaxBody) return 0;
    body->append(data, size * n);
    return size * n;
}

Reply http_get(const std::string& url, const UpstreamSettings& s, bool want_json) {
    Reply r;
    CURL* curl = curl_easy_init();
    if (!curl) return r;
    curl_slist* headers = nullptr;
    headers = curl_slist_append(
        headers, want_json ? "Accept: application/geo+json, application/json" : "Accept: */*");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, s.user_agent.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(s.timeout_ms));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(s.timeout_ms, 10000)));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        curl_off_t after = -1;
        if (curl_easy_getinfo(curl, CURLINFO_RETRY_AFTER, &after) == CURLE_OK && after >= 0)
            r.retry_after = long(after);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return r;
}

std::string host_of(const std::string& url) {
    size_t scheme = url.find("://");
    size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    return url.substr(0, url.find('/', start));
}

// 15 s, 30 s, 1 min ... up to 10 min after successive failures.
std::chrono::seconds backoff(int failures) {
    return std::chrono::seconds(std::min(600, 15 << std::min(failures - 1, 6)));
}

} // namespace

Upstream::Upstream(UpstreamSettings settings)
    : settings_(std::move(settings)), slots_(std::clamp(settings_.max_in_flight, 1, 64)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Upstream::~Upstream() = default;

Fetched Upstream::json(const std::string& url, Kind kind) {
    return get(url, kind, true);
}

Fetched Upstream::bytes(const std::string& url, Kind kind) {
    return get(url, kind, false);
}

void Upstream::age_all() {
    std::lock_guard lock(mutex_);
    for (auto& [url, e] : entries_)
        e->good_until = Clock::time_point();
}

void Upstream::age_by(std::chrono::seconds by) {
    std::lock_guard lock(mutex_);
    for (auto& [url, e] : entries_) {
        e->good_until -= by;
        e->retry_at -= by;
    }
    for (auto& [host, at] : host_retry_at_)
        at -= by;
}

Clock::time_point Upstream::next_try(const Entry& e, const std::string& host) {
    return std::max(e.retry_at, host_retry_at_[host]);
}

void Upstream::forgive_all() {
    std::lock_guard lock(mutex_);
    for (auto& [url, e] : entries_) {
        e->retry_at = Clock::time_point();
        e->failures = 0;
    }
    host_retry_at_.clear();
}

void Upstream::log(const std::string& url, long status, size_t bytes, long ms) const {
    if (settings_.quiet) return;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &tm);
    std::string answer = status ? std::to_string(status) : "no answer";
    std::fprintf(stderr, "%s upstream GET %s -> %s %zu bytes %ld ms\n", when, url.c_str(),
                 answer.c_str(), bytes, ms);
}

Fetched Upstream::get(const std::string& url, Kind kind, bool want_json) {
    std::unique_lock lock(mutex_);
    if (entries_.size() > kMaxEntries) {
        Clock::time_point stale = Clock::now() - std::chrono::hours(24);
        for (auto it = entries_.begin(); it != entries_.end();) {
            const Entry& e = *it->second;
            bool idle = !e.busy && e.good_until < stale && e.retry_at < stale;
            it = idle && it->second.use_count() == 1 ? entries_.erase(it) : std::next(it);
        }
    }
    std::shared_ptr<Entry>& slot = entries_[url];
    if (!slot) slot = std::make_shared<Entry>();
    std::shared_ptr<Entry> e = slot;
    const std::string host = host_of(url);
    for (;;) {
        Clock::time_point now = Clock::now();
        if ((e->last.body || e->last.missing) && now < e->good_until) {
            Fetched f = e->last;
            f.fresh = true;
            if (t_answer) t_answer->add(e->good_until);
            return f;
        }
        if (now < e->retry_at || now < host_retry_at_[host]) {
            if (t_answer) t_answer->add(next_try(*e, host));
            return e->last;
        }
        if (!e->busy) break;
        done_.wait(lock); // one request per address: wait for the one on its way
    }
    e->busy = true;
    lock.unlock();

    slots_.acquire();
    requests_++;
    auto started = Clock::now();
    Reply reply = http_get(url, settings_, want_json);
    long ms =
        long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
    slots_.release();
    log(url, reply.status, reply.body.size(), ms);

    std::shared_ptr<const nlohmann::json> parsed;
    bool good = reply.status == 200;
    if (good && want_json) {
        auto j = nlohmann::json::parse(reply.body, nullptr, false);
        good = !j.is_discarded() && (j.is_object() || j.is_array());
        if (good) parsed = std::make_shared<const nlohmann::json>(std::move(j));
    }

    lock.lock();
    Clock::time_point now = Clock::now();
    e->busy = false;
    if (good) {
        e->last.body = std::make_shared<const std::string>(std::move(reply.body));
        e->last.json = parsed;
        e->last.missing = false;
        e->good_until = now + lifetime(kind);
        e->failures = 0;
    } else if (reply.status == 404) {
        e->last = Fetched{};
        e->last.missing = true;
        e->good_until = now + lifetime(kind);
        e->failures = 0;
    } else {
        e->failures++;
        auto wait = backoff(e->failures);
        if (reply.status == 429) {
            auto asked = std::chrono::seconds(std::clamp(reply.retry_after, 0L, 3600L));
            host_retry_at_[host] = now + std::max(wait, asked);
        }
        e->retry_at = now + wait;
    }
    Fetched f = e->last;
    f.fresh = good || reply.status == 404;
    if (t_answer) t_answer->add(f.fresh ? e->good_until : next_try(*e, host));
    done_.notify_all();
    return f;
}

} // namespace feedserver::live
