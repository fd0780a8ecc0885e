// Every request to the public sources goes through here: one cache entry per
// address with a lifetime by kind, one request per address at a time, a
// bounded number in flight, back-off after 429 and 5xx answers, a timeout,
// and the last good answer kept for when a source fails. One log line per
// request that leaves the machine.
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
    Radar
};
std::chrono::seconds lifetime(Kind kind);

struct UpstreamSettings {
    std::string user_agent;
    int timeout_ms = 15000;
    int max_in_flight = 4;
    bool quiet = false;
};

// What a source answered. `body` and `json` stay empty when there is no
// good answer at all; `fresh` is false when a failure left the last good one.
struct Fetched {
    std::shared_ptr<const std::string> body;
    std::shared_ptr<const nlohmann::json> json;
    bool fresh = false;
    bool missing = false; // the source said the resource does not exist (404)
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
    // Any other resource (text products, images).
    Fetched bytes(const std::string& url, Kind kind);

    // Marks every cached answer as out of date (tests and benchmarks).
    void age_all();
    // Moves every cached answer's end of lifetime this much nearer (tests).
    void age_by(std::chrono::seconds by);
    // Forgets every back-off (tests).
    void forgive_all();
    long requests_made() const { return requests_.load(); }

  private:
    struct Entry;
    Fetched get(const std::string& url, Kind kind, bool want_json);
    // When a request for `e` may go out again after a failure (mutex_ held).
    std::chrono::steady_clock::time_point next_try(const Entry& e, const std::string& host);
    void log(const std::string& url, long status, size_t bytes, long ms) const;

    UpstreamSettings settings_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
    std::map<std::string, std::chrono::steady_clock::time_point> host_retry_at_;
    std::counting_semaphore<64> slots_;
    std::atomic<long> requests_{0};
};

} // namespace feedserver::live
