#include "tools/feedserver/live/upstream.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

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
    case Kind::Archive:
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
    case Kind::Grid:
        return hours(1);
    case Kind::Reports:
        return minutes(30);
    }
    return minutes(5);
}

struct Upstream::Entry {
    Fetched last;                 // the last good answer
    std::string etag, modified;   // its validators, for a conditional request
    Clock::time_point good_until; // fresh until then
    Clock::time_point retry_at;   // no request before then (back-off)
    int failures = 0;
    bool busy = false;            // a request for it is on its way
    bool picture = false;         // counted in the picture budget
    Clock::time_point last_asked; // for the budget: the least recently asked go first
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
    std::string content_type, etag, modified;
    size_t max_bytes = kMaxBody;
    bool too_large = false;
};

size_t collect(char* data, size_t size, size_t n, void* user) {
    auto* r = static_cast<Reply*>(user);
    if (r->body.size() + size * n > r->max_bytes) {
        r->too_large = true;
        return 0;
    }
    r->body.append(data, size * n);
    return size * n;
}

std::string header_of(CURL* curl, const char* name) {
    curl_header* h = nullptr;
    if (curl_easy_header(curl, name, 0, CURLH_HEADER, -1, &h) != CURLHE_OK || !h) return "";
    return h->value;
}

// The validators of the kept answer make the request conditional.
Reply http_get(const std::string& url, const UpstreamSettings& s, const char* accept,
               size_t max_bytes, const std::string& etag, const std::string& modified) {
    Reply r;
    r.max_bytes = max_bytes;
    CURL* curl = curl_easy_init();
    if (!curl) return r;
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, (std::string("Accept: ") + accept).c_str());
    if (!etag.empty()) headers = curl_slist_append(headers, ("If-None-Match: " + etag).c_str());
    if (!modified.empty())
        headers = curl_slist_append(headers, ("If-Modified-Since: " + modified).c_str());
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
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r);
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        curl_off_t after = -1;
        if (curl_easy_getinfo(curl, CURLINFO_RETRY_AFTER, &after) == CURLE_OK && after >= 0)
            r.retry_after = long(after);
        r.content_type = header_of(curl, "Content-Type");
        r.etag = header_of(curl, "ETag");
        r.modified = header_of(curl, "Last-Modified");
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

bool is_picture(const std::string& b) {
    return b.rfind("GIF8", 0) == 0 || b.rfind("\x89PNG\r\n\x1a\n", 0) == 0 ||
           b.rfind("\xFF\xD8\xFF", 0) == 0;
}

// Why an answer is no good, in a few words for the picture that says so.
std::string problem_of(const Reply& r, bool good_status) {
    if (r.too_large) return "the picture is too large";
    if (r.status == 0) return "no answer";
    if (good_status) return "the answer is not a picture";
    return "HTTP " + std::to_string(r.status);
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
    return get(url, lifetime(kind), Expect::Json, kMaxBody);
}

Fetched Upstream::linked_data(const std::string& url, Kind kind) {
    return get(url, lifetime(kind), Expect::LinkedData, kMaxBody);
}

Fetched Upstream::bytes(const std::string& url, Kind kind) {
    return get(url, lifetime(kind), Expect::Bytes, kMaxBody);
}

Fetched Upstream::picture(const std::string& url, const PictureRequest& request) {
    return get(url, request.lifetime, Expect::Picture, std::min(request.max_bytes, kMaxBody));
}

void Upstream::forget(const std::string& url) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(url);
    if (it == entries_.end() || it->second->busy) return;
    if (it->second->picture && it->second->last.body)
        picture_bytes_ -= it->second->last.body->size();
    entries_.erase(it);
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

size_t Upstream::picture_bytes() {
    std::lock_guard lock(mutex_);
    return picture_bytes_;
}

// Forgets the least recently asked pictures (never `keep`, never one on its
// way) until the kept pictures fit the budget again.
void Upstream::keep_within_budget(const Entry* keep) {
    std::vector<Entry*> kept;
    for (auto& [url, e] : entries_)
        if (e->picture && e->last.body && !e->busy && e.get() != keep) kept.push_back(e.get());
    std::sort(kept.begin(), kept.end(),
              [](const Entry* a, const Entry* b) { return a->last_asked < b->last_asked; });
    for (Entry* e : kept) {
        if (picture_bytes_ <= settings_.picture_budget) break;
        picture_bytes_ -= e->last.body->size();
        e->last = Fetched{};
        e->etag.clear();
        e->modified.clear();
        e->good_until = Clock::time_point();
    }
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

Fetched Upstream::get(const std::string& url, std::chrono::seconds fresh_for, Expect expect,
                      size_t max_bytes) {
    const bool want_json = expect == Expect::Json || expect == Expect::LinkedData;
    const char* accept = expect == Expect::Json         ? "application/geo+json, application/json"
                         : expect == Expect::LinkedData ? "application/ld+json"
                                                        : "*/*";
    std::unique_lock lock(mutex_);
    if (entries_.size() > kMaxEntries) {
        Clock::time_point stale = Clock::now() - std::chrono::hours(24);
        for (auto it = entries_.begin(); it != entries_.end();) {
            const Entry& e = *it->second;
            bool idle = !e.busy && e.good_until < stale && e.retry_at < stale;
            if (!idle || it->second.use_count() != 1) {
                ++it;
                continue;
            }
            if (e.picture && e.last.body) picture_bytes_ -= e.last.body->size();
            it = entries_.erase(it);
        }
    }
    std::shared_ptr<Entry>& slot = entries_[url];
    if (!slot) slot = std::make_shared<Entry>();
    std::shared_ptr<Entry> e = slot;
    e->picture = expect == Expect::Picture;
    e->last_asked = Clock::now();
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
    const bool kept = e->last.body != nullptr;
    const std::string etag = kept ? e->etag : "", modified = kept ? e->modified : "";
    lock.unlock();

    slots_.acquire();
    requests_++;
    auto started = Clock::now();
    Reply reply = http_get(url, settings_, accept, max_bytes, etag, modified);
    long ms =
        long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
    slots_.release();
    log(url, reply.status, reply.body.size(), ms);

    std::shared_ptr<const nlohmann::json> parsed;
    bool good = reply.status == 200;
    const bool unchanged = reply.status == 304 && kept;
    if (good && expect == Expect::Picture) good = is_picture(reply.body);
    if (good && want_json) {
        auto j = nlohmann::json::parse(reply.body, nullptr, false);
        good = !j.is_discarded() && (j.is_object() || j.is_array());
        if (good) parsed = std::make_shared<const nlohmann::json>(std::move(j));
    }

    lock.lock();
    Clock::time_point now = Clock::now();
    e->busy = false;
    if (unchanged) {
        e->good_until = now + fresh_for;
        e->failures = 0;
    } else if (good) {
        reply.body.shrink_to_fit(); // kept for long: no room left over from growing
        if (e->picture)
            picture_bytes_ += reply.body.size() - (e->last.body ? e->last.body->size() : 0);
        e->last.body = std::make_shared<const std::string>(std::move(reply.body));
        e->last.json = parsed;
        e->last.missing = false;
        e->last.content_type = reply.content_type;
        e->etag = reply.etag;
        e->modified = reply.modified;
        e->good_until = now + fresh_for;
        e->failures = 0;
    } else if (reply.status == 404) {
        if (e->picture && e->last.body) picture_bytes_ -= e->last.body->size();
        e->last = Fetched{};
        e->last.missing = true;
        e->etag.clear();
        e->modified.clear();
        e->good_until = now + fresh_for;
        e->failures = 0;
    } else {
        e->last.problem = problem_of(reply, reply.status == 200);
        e->failures++;
        auto wait = backoff(e->failures);
        if (reply.status == 429) {
            auto asked = std::chrono::seconds(std::clamp(reply.retry_after, 0L, 3600L));
            host_retry_at_[host] = now + std::max(wait, asked);
        }
        e->retry_at = now + wait;
    }
    if (e->picture && picture_bytes_ > settings_.picture_budget) keep_within_budget(e.get());
    Fetched f = e->last;
    f.fresh = good || unchanged || reply.status == 404;
    if (f.fresh) {
        e->last.problem.clear();
        f.problem.clear();
    }
    if (t_answer) t_answer->add(f.fresh ? e->good_until : next_try(*e, host));
    done_.notify_all();
    return f;
}

} // namespace feedserver::live
