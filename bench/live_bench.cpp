// The live data service against a small upstream on loopback: a conditions
// request answered from the cache, and a cold one with the number of upstream
// requests it makes (target: under 5 ms cached; at most 2 + the stations
// upstream requests, run concurrently, once the place is known).
#include "tools/feedserver/live/service.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

constexpr int kStations = 8;

std::string station_list() {
    std::string out = "{\"features\": [";
    for (int i = 0; i < kStations; ++i) {
        char item[300];
        std::snprintf(item, sizeof item,
                      "%s{\"geometry\": {\"coordinates\": [%.3f, %.3f]}, \"properties\": "
                      "{\"stationIdentifier\": \"KS%02d\", \"name\": \"Town %d, Airport\"}}",
                      i ? ", " : "", -87.5 - i * 0.05, 33.2 + i * 0.03, i, i);
        out += item;
    }
    return out + "]}";
}

const char kObservation[] =
    "{\"properties\": {\"timestamp\": \"2024-02-23T19:53:00+00:00\", \"rawMessage\": \"\","
    "\"temperature\": {\"unitCode\": \"wmoUnit:degC\", \"value\": 21.1},"
    "\"windSpeed\": {\"unitCode\": \"wmoUnit:km_h-1\", \"value\": 10},"
    "\"barometricPressure\": {\"unitCode\": \"wmoUnit:Pa\", \"value\": 101660}}}";

// Geocoding, the point, its station list and every station's observation.
class Upstream {
  public:
    Upstream() {
        std::string stations = station_list();
        server_.Get(".*", [this, stations](const httplib::Request& req, httplib::Response& res) {
            requests++;
            const std::string& p = req.path;
            if (p == "/v1/search")
                res.set_content("{\"results\": [{\"name\": \"Town\", \"latitude\": 33.2, "
                                "\"longitude\": -87.5, \"country_code\": \"US\", \"admin1\": "
                                "\"Alabama\", \"timezone\": \"America/Chicago\"}]}",
                                "application/json");
            else if (p.rfind("/points/", 0) == 0)
                res.set_content("{\"properties\": {\"observationStations\": "
                                "\"https://x/gridpoints/T/1,1/stations\", \"timeZone\": "
                                "\"America/Chicago\", \"radarStation\": \"KBMX\"}}",
                                "application/json");
            else if (p == "/gridpoints/T/1,1/stations")
                res.set_content(stations, "application/json");
            else if (p.rfind("/stations/", 0) == 0)
                res.set_content(kObservation, "application/json");
            else
                res.status = 404;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Upstream() {
        server_.stop();
        thread_.join();
    }
    feedserver::live::LiveOptions options() const {
        feedserver::live::LiveOptions o;
        o.nws_base = o.geocoding_base = "http://127.0.0.1:" + std::to_string(port_);
        o.stations = kStations;
        return o;
    }
    std::atomic<long> requests{0};

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

const feedserver::Query kRequest = {{"METAR", "1"}, {"PWS", "1"}};

void BM_LiveCachedConditions(benchmark::State& state) {
    Upstream up;
    feedserver::live::LiveService service(up.options(), true);
    service.answer("/auto/korvale/35401", kRequest, "h", 0);
    long before = up.requests;
    for (auto _ : state)
        benchmark::DoNotOptimize(service.answer("/auto/korvale/35401", kRequest, "h", 0));
    state.counters["upstream_requests"] = double(up.requests - before);
}
BENCHMARK(BM_LiveCachedConditions)->Unit(benchmark::kMillisecond);

// The place is known (its geocoding cached); the point, the station list and
// the observations are fetched.
void BM_LiveColdConditions(benchmark::State& state) {
    Upstream up;
    long per_request = 0;
    for (auto _ : state) {
        state.PauseTiming();
        feedserver::live::LiveService service(up.options(), true);
        service.upstream().json(up.options().geocoding_base +
                                    "/v1/search?name=35401&count=10&language=en&format=json"
                                    "&countryCode=US",
                                feedserver::live::Kind::Place);
        long before = up.requests;
        state.ResumeTiming();
        benchmark::DoNotOptimize(service.answer("/auto/korvale/35401", kRequest, "h", 0));
        per_request = up.requests - before;
    }
    state.counters["upstream_requests"] = double(per_request);
    state.counters["stations"] = kStations;
}
BENCHMARK(BM_LiveColdConditions)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
