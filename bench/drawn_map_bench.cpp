// The maps the live service draws, against a loopback Open-Meteo and METAR
// service (tests/feedserver/grid_fixture.h): processor time to draw one map
// from its values (the base map already made; target: under 2 s), the first
// map of an area with its base map, and the memory the drawn maps and the
// map library take with every area's maps drawn once (target: within the
// pictures' 64 MB; run it alone, --benchmark_filter=Every, as the library
// is loaded by the first map of the process). `--out=FOLDER` as the first argument keeps the
// pictures to look at.
#include "tests/feedserver/grid_fixture.h"
#include "tools/feedserver/drawn/area_frames.h"
#include "tools/feedserver/drawn/drawn_maps.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace drawn = feedserver::drawn;
namespace live = feedserver::live;

namespace {

std::string out_folder;

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// "VmRSS:" all resident memory, "RssAnon:" without the libraries' pages.
double rss_mib(const char* field = "VmRSS:") {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::strlen(field)) / 1024;
    return 0;
}

const char* const kTypes[] = {"st", "wc", "rh", "dp", "uv",   "ws",
                              "jt", "vs", "vi", "sf", "snow", "ozone"};

// Drawing one map from values already fetched: each iteration a new
// keeper, so the picture is drawn and not taken from the kept ones.
void BM_DrawOneMap(benchmark::State& state, const char* area, const char* type) {
    replay::Server server(grid_fixture::routes());
    live::Upstream up({"bench", 5000, 2, true});
    drawn::area_frame(area); // the base map, made once per run
    std::string problem;
    double cpu = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        drawn::DrawnMaps maps(up, {server.base(), server.base(), server.base()});
        const double before = cpu_seconds();
        auto a = maps.answer(area, type, problem);
        cpu += cpu_seconds() - before;
        if (!a) return state.SkipWithError(problem.c_str());
        bytes = a->body.size();
        if (!out_folder.empty())
            std::ofstream(out_folder + "/" + area + "_" + type + ".png", std::ios::binary)
                << a->body;
    }
    state.counters["cpu_ms_per_map"] = 1000 * cpu / double(state.iterations());
    state.counters["png_KiB"] = double(bytes) / 1024;
    state.counters["upstream_requests"] = double(up.requests_made());
}
BENCHMARK_CAPTURE(BM_DrawOneMap, de_st, "de", "st")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawOneMap, de_ws, "de", "ws")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawOneMap, jp_vs, "jp", "vs")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawOneMap, us_vs, "us", "vs")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawOneMap, us_ozone, "us", "ozone")->Unit(benchmark::kMillisecond);

// Every map type of every area drawn once, base maps included: the worst
// first map of an area, and what the service's memory grows by.
void BM_EveryAreaEveryType(benchmark::State& state) {
    for (auto _ : state) {
        replay::Server server(grid_fixture::routes());
        const double rss_before = rss_mib(), anon_before = rss_mib("RssAnon:");
        live::Upstream up({"bench", 5000, 2, true});
        drawn::DrawnMaps maps(up, {server.base(), server.base(), server.base()});
        double worst_first = 0, total = 0;
        int drawn_maps = 0;
        for (const std::string& area : drawn::framed_areas())
            for (const char* type : kTypes) {
                std::string problem;
                const double before = cpu_seconds();
                auto a = maps.answer(area, type, problem);
                const double took = cpu_seconds() - before;
                if (type == kTypes[0]) worst_first = std::max(worst_first, took);
                total += took;
                drawn_maps += a ? 1 : 0;
                if (drawn_maps == 1)
                    state.counters["rss_growth_first_map_MiB"] = rss_mib() - rss_before;
                if (a && !out_folder.empty())
                    std::ofstream(out_folder + "/" + area + "_" + type + ".png", std::ios::binary)
                        << a->body;
            }
        state.counters["maps"] = drawn_maps;
        state.counters["cpu_ms_mean"] = 1000 * total / std::max(1, drawn_maps);
        state.counters["cpu_ms_first_of_area_max"] = 1000 * worst_first;
        state.counters["upstream_requests"] = double(up.requests_made());
        state.counters["rss_growth_MiB"] = rss_mib() - rss_before;
        state.counters["anon_growth_MiB"] = rss_mib("RssAnon:") - anon_before;
        state.counters["process_rss_MiB"] = rss_mib();
    }
}
BENCHMARK(BM_EveryAreaEveryType)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]).rfind("--out=", 0) == 0) {
        out_folder = argv[1] + 6;
        --argc;
        ++argv;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
