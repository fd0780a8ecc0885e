// The live service's pictures against a stand-in for the public image hosts
// on loopback (--image-base): a cached picture's answer (target: under 2 ms),
// a cold one with the upstream requests it makes (target: one), and the
// service's memory with every picture of the table cached (target: under
// 64 MB; the kept pictures stay within the upstream's budget, 40 MB, the least
// recently asked forgotten first). The stand-in's pictures have the sizes the public ones have
// about (see picture_size).
#include "tools/feedserver/live/image_table.h"
#include "tools/feedserver/live/service.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace live = feedserver::live;

namespace {

bool ends_with(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Forecast maps and outlooks about 100 KB, satellite stills 300 KB, radar
// and satellite loops about 1 MB.
size_t picture_size(const std::string& path) {
    if (ends_with(path, "_loop.gif") || path.find("x375.gif") != std::string::npos ||
        path.find("600x600.gif") != std::string::npos)
        return 1u << 20;
    if (ends_with(path, ".jpg")) return 300u << 10;
    return 100u << 10;
}

class Hosts {
  public:
    Hosts() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            requests++;
            std::string body = "GIF89a";
            body.resize(picture_size(req.path), 'x');
            res.set_content(body, "image/gif");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Hosts() {
        server_.stop();
        thread_.join();
    }
    live::LiveOptions options() const {
        live::LiveOptions o;
        o.image_base = "http://127.0.0.1:" + std::to_string(port_);
        o.open_meteo_base = o.open_meteo_air_base = o.metar_base = o.image_base;
        return o;
    }
    std::atomic<long> requests{0};

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

const char kMap[] = "/data/640x480/2xus_st.gif";

// Freed memory goes back to the system first, so that the figure is what
// is held.
double rss_mib() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

void BM_CachedPicture(benchmark::State& state) {
    Hosts hosts;
    live::LiveService service(hosts.options(), true);
    service.answer(kMap, {}, "h", 0);
    const long before = hosts.requests;
    for (auto _ : state)
        benchmark::DoNotOptimize(service.answer(kMap, {}, "h", 0));
    state.counters["upstream_requests"] = double(hosts.requests - before);
}
BENCHMARK(BM_CachedPicture)->Unit(benchmark::kMillisecond);

void BM_ColdPicture(benchmark::State& state) {
    Hosts hosts;
    long per_picture = 0;
    for (auto _ : state) {
        state.PauseTiming();
        live::LiveService service(hosts.options(), true);
        const long before = hosts.requests;
        state.ResumeTiming();
        benchmark::DoNotOptimize(service.answer(kMap, {}, "h", 0));
        per_picture = hosts.requests - before;
    }
    state.counters["upstream_requests"] = double(per_picture);
}
BENCHMARK(BM_ColdPicture)->Unit(benchmark::kMillisecond)->Iterations(20);

// Every map of every area, still and animated, every radar region, one
// station's radar and the five severe pictures, each asked for once. The
// stand-in runs in a child process, so that only the service is measured.
void BM_EveryPictureCached(benchmark::State& state) {
    for (auto _ : state) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) return state.SkipWithError("no pipe");
        pid_t child = fork();
        if (child == 0) {
            Hosts hosts;
            const std::string base = hosts.options().image_base;
            if (write(pipe_ends[1], base.data(), base.size()) < 0) _exit(1);
            close(pipe_ends[1]);
            pause();
            _exit(0);
        }
        char base[64] = {};
        close(pipe_ends[1]);
        if (read(pipe_ends[0], base, sizeof base - 1) <= 0) return state.SkipWithError("no host");
        close(pipe_ends[0]);
        live::LiveOptions options;
        options.image_base = base;
        // The maps drawn here ask the stand-in too, so nothing leaves the machine.
        options.open_meteo_base = options.open_meteo_air_base = options.metar_base = base;
        const double before = rss_mib();
        {
            live::LiveService service(options, true);
            std::set<std::string> paths;
            for (const std::string& area : live::image_areas())
                for (const std::string& type : live::image_map_types())
                    for (const char* tail : {".gif", "_anim.gif"})
                        paths.insert("/data/640x480/2x" + area + "_" + type + tail);
            for (const std::string& region : live::image_radar_regions())
                for (const char* tail : {".gif", "_anim.gif"})
                    paths.insert("/data/640x480/2xradar" + region + tail);
            for (const char* severe :
                 {"/data/severe/current_severe_nosponsor.gif",
                  "/data/severe/today_severeforecast.gif",
                  "/data/severe/tomorrow_severeforecast.gif",
                  "/data/severe/current_REP_nosponsor.gif", "/data/images/tropical.gif"})
                paths.insert(severe);
            size_t bytes = 0;
            for (const std::string& p : paths)
                bytes += service.answer(p, {}, "h", 0)->body.size();
            for (const char* num : {"1", "6"})
                bytes += service
                             .answer("/cgi-bin/radar/TOVNIDS", {{"station", "BMX"}, {"num", num}},
                                     "h", 0)
                             ->body.size();
            state.counters["pictures"] = double(paths.size() + 2);
            state.counters["upstream_requests"] = double(service.upstream().requests_made());
            state.counters["answered_MiB"] = double(bytes) / (1 << 20);
            state.counters["kept_pictures_MiB"] =
                double(service.upstream().picture_bytes()) / (1 << 20);
            state.counters["service_rss_MiB"] = rss_mib() - before;
            state.counters["process_rss_MiB"] = rss_mib();
        }
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
}
BENCHMARK(BM_EveryPictureCached)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
