// Every request to the public sources goes through here: one cache entry per
// address with a lifetime by kind, one request per address at a time, a
// bounded number in flight, back-off after 429 and 5xx answers, a timeout,
// and the last good answer kept for when a source fails. A stale answer is
// asked for again with the ETag or Last-Modified its source gave (a 304
// keeps it). One log line per request that leaves the machine.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <utility>

namespace feedserver::live {

// How long an answer of each kind stays fresh.
enum class Kind {
    Place,
    Points,
    Stations,
    Observation,
    Forecast,
    Climate,
    Alerts,
    Metar,
    Model,
    Radar,
    Grid,    // a drawn map's model values
    Reports, // a drawn map's weather reports
    Archive  // published once and never changed: past hours' folders, documents, history
};
std::chrono::seconds lifetime(Kind kind);

struct UpstreamSettings {
    std::string user_agent;
    int timeout_ms = 15000;
    int max_in_flight = 4;
    bool quiet = false;
    // Pictures kept at most, in bytes: past it the least recently asked
    // pictures are forgotten (loops of several megabytes each add up).
    size_t picture_budget = 40u << 20;
};

// What a source answered. `body` and `json` stay empty when there is no
// good answer at all; `fresh` is false when a failure left the last good one.
struct Fetched {
    std::shared_ptr<const std::string> body;
    std::shared_ptr<const nlohmann::json> json;
    bool fresh = false;
    bool missing = false;     // the source said the resource does not exist (404)
    std::string content_type; // as the source gave it with the body
    std::string problem;      // when not fresh: why the last try failed ("HTTP 500")
};

// A picture: fresh for `lifetime`, refused when larger than `max_bytes` or
// when the answer is not a GIF, PNG or JPEG picture.
struct PictureRequest {
    std::chrono::seconds lifetime;
    size_t max_bytes;
};

// How long one answer of the service stays good: until the soonest moment
// any part it was made from may change (a fresh part's end of lifetime, or
// the next try of a part held back after a failure). Every fetch made on a
// thread bound to it by an AnswerScope counts, so an answer made from a new
// kind of resource needs no code of its own here.
class AnswerLifetime {
  public:
    void add(std::chrono::steady_clock::time_point until);
    // Whole seconds left at `now` (0 when past), or -1 when no part was fetched.
    long seconds_left(std::chrono::steady_clock::time_point now) const;

  private:
    mutable std::mutex mutex_;
    bool any_ = false;
    std::chrono::steady_clock::time_point until_{};
};

// Binds an AnswerLifetime to the current thread for the scope's life.
class AnswerScope {
  public:
    explicit AnswerScope(AnswerLifetime* lifetime);
    ~AnswerScope();
    AnswerScope(const AnswerScope&) = delete;
    AnswerScope& operator=(const AnswerScope&) = delete;
    static AnswerLifetime* current();

  private:
    AnswerLifetime* previous_;
};

// A thread that works on the current answer: its fetches count for it too.
template <class F> std::thread thread_for_answer(F f) {
    return std::thread([lifetime = AnswerScope::current(), f = std::move(f)]() mutable {
        AnswerScope scope(lifetime);
        f();
    });
}

class Upstream {
  public:
    explicit Upstream(UpstreamSettings settings);
    ~Upstream();
    Upstream(const Upstream&) = delete;
    Upstream& operator=(const Upstream&) = delete;

    // A JSON resource; an answer that does not parse counts as a failure.
    Fetched json(const std::string& url, Kind kind);
    // A JSON-LD resource (the NWS text products), asked for as such.
    Fetched linked_data(const std::string& url, Kind kind);
    // Any other resource (text products, images).
    Fetched bytes(const std::string& url, Kind kind);
    Fetched picture(const std::string& url, const PictureRequest& request);

    // Forgets the answer kept for `url` (a large one whose result the caller
    // keeps in a smaller form); a request on its way keeps it.
    void forget(const std::string& url);
    // Marks every cached answer as out of date (tests and benchmarks).
    void age_all();
    // Moves every cached answer's end of lifetime this much nearer (tests).
    void age_by(std::chrono::seconds by);
    // Forgets every back-off (tests).
    void forgive_all();
    long requests_made() const { return requests_.load(); }
    // Bytes of the pictures kept (benchmarks).
    size_t picture_bytes();

  private:
    struct Entry;
    enum class Expect { Json, LinkedData, Bytes, Picture };
    Fetched get(const std::string& url, std::chrono::seconds fresh_for, Expect expect,
                size_t max_bytes);
    // When a request for `e` may go out again after a failure (mutex_ held).
    std::chrono::steady_clock::time_point next_try(const Entry& e, const std::string& host);
    void log(const std::string& url, long status, size_t bytes, long ms) const;
    void keep_within_budget(const Entry* keep);

    UpstreamSettings settings_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
    std::map<std::string, std::chrono::steady_clock::time_point> host_retry_at_;
    std::counting_semaphore<64> slots_;
    std::atomic<long> requests_{0};
    size_t picture_bytes_ = 0; // the bodies of picture entries, under mutex_
};

} // namespace feedserver::live
