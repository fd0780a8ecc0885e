// One parse of a conditions feed with 200 stations (the airport station and
// 199 personal stations from the demo data service): the reading of the file
// into the records, without the display refresh that follows it (that is
// timed by update_bench). Target: under 0.3 ms per parse, and no allocation
// per line ("allocations" counts the C++ allocations of one parse).
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "feed/feed.h"
#include "feed/stations.h"
#include "tools/feedserver/feeds.h"

namespace {

std::atomic<long> Feed_bench_allocations{0};

std::string Feed_bench_write_feed() {
    feedserver::ServiceSettings settings;
    settings.stations = 199;
    const feedserver::Place& place = feedserver::known_places().front();
    const std::string text =
        feedserver::conditions_feed(place, {}, settings, "localhost:8080", 1700000000);
    const std::string path = "/tmp/pelu-feed-bench-" + std::to_string(getpid()) + ".txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

void Feed_bench_parse_200_stations(benchmark::State& state) {
    const std::string path = Feed_bench_write_feed();
    const Feed_input input;
    Feed_parse_file(path.c_str(), input); // first call: time-zone data and the like
    long allocations = 0;
    for (auto _ : state) {
        const long before = Feed_bench_allocations.load();
        benchmark::DoNotOptimize(Feed_parse_file(path.c_str(), input));
        allocations = Feed_bench_allocations.load() - before;
    }
    if (No_rows != 200) state.SkipWithError("the feed did not give 200 stations");
    state.counters["stations"] = No_rows;
    state.counters["allocations"] = static_cast<double>(allocations);
    std::remove(path.c_str());
}
BENCHMARK(Feed_bench_parse_200_stations)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(size_t size) {
    Feed_bench_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

BENCHMARK_MAIN();
