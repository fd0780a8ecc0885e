// One full sun-and-moon computation, as Calc_sun_moon does it:
// sunrise and sunset, moonrise and moonset, the moon phase, and the six texts.
// Target: under 50 microseconds.
#include "astro/astro.h"

#include <benchmark/benchmark.h>

namespace {

void Astro_bench_compute_sun_moon(benchmark::State& state) {
    const time_t at = 1311768000; // 2011-07-27 12:00 UTC
    int day = 0;
    for (auto _ : state) {
        // Boston in summer; the day varies so nothing is computed once for all.
        Sun_moon_result r =
            Compute_sun_moon(42.36f, -71.06f, 4.0f, 7, 1 + day, 2011, false, at + day);
        benchmark::DoNotOptimize(r);
        day = (day + 1) % 28;
    }
}
BENCHMARK(Astro_bench_compute_sun_moon)->Unit(benchmark::kMicrosecond);

void Astro_bench_sun_only(benchmark::State& state) {
    Astro_site site;
    site.Lat = 42.36f;
    site.Lon = -71.06f;
    site.TZOffset = 4.0f;
    for (auto _ : state) {
        Calc_sunrise_sunset(site, 2011, 7, 27);
        benchmark::DoNotOptimize(Sunrise);
    }
}
BENCHMARK(Astro_bench_sun_only)->Unit(benchmark::kMicrosecond);

void Astro_bench_moon_only(benchmark::State& state) {
    Astro_site site;
    site.Lat = 42.36f;
    site.Lon = -71.06f;
    site.TZOffset = 4.0f;
    for (auto _ : state) {
        Calc_moonrise_moonset(site, 2011, 7, 27);
        benchmark::DoNotOptimize(Moonrise);
    }
}
BENCHMARK(Astro_bench_moon_only)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
