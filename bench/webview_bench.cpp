// The web view with a map loop from loopback: the time from Navigate until a
// 640x480 six-frame GIF is on screen (target: under 150 ms), and the memory
// an animating radar loop costs above the idle figure (target: at most
// 10 MiB). Off screen, in a temporary home.
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "platform/os/system.h"
#include "platform/ui/ui.h"
#include "platform/ui/webview.h"
#include "platform/ui/webview_testing.h"
#include "tools/feedserver/images.h"

namespace {

int g_ends; // (0, 0) events seen
void Webview_bench_progress(int, int, int progress, int maximum) {
    if (progress == 0 && maximum == 0) ++g_ends;
}

// A loopback server with one radar loop, drawn once.
class Webview_bench_server {
  public:
    Webview_bench_server() {
        loop_ = *feedserver::image_for("/data/640x480/2xradarsw_anim.gif", {}, 1, 1700000000);
        server_.Get(R"(/loop/\d+\.gif)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(loop_, "image/gif");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Webview_bench_server() {
        server_.stop();
        thread_.join();
    }
    std::string url(int n) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/loop/" + std::to_string(n) + ".gif";
    }

  private:
    std::string loop_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

int g_panel;

bool Webview_bench_setup() {
    static bool ready = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
        static char arg0[] = "webview_bench";
        static char* argv[] = {arg0, nullptr};
        InitUserInterface(1, argv);
        SetPanelFileFolder(GetProjectDir());
        g_panel = LoadPanel(0, "menu.uir", PNL_WEBMAP);
        if (g_panel <= 0) return false;
        SetWebProgressHandler(g_panel, WEBMAP_VIEW, Webview_bench_progress);
        DisplayPanel(g_panel);
        ProcessSystemEvents();
        return true;
    }();
    return ready;
}

// Loads one address and runs events until its load has ended.
void Webview_bench_load(const std::string& url) {
    const int before = g_ends;
    WebNavigate(g_panel, WEBMAP_VIEW, url);
    while (g_ends == before)
        WaitForSystemEvents(5);
    ProcessSystemEvents(); // the paint of the first frame
}

double Webview_bench_rss_mib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

void BM_AnimatedMapOnScreenAfterNavigate(benchmark::State& state) {
    if (!Webview_bench_setup()) return state.SkipWithError("no panel file");
    Webview_bench_server server;
    int n = 0;
    Webview_bench_load(server.url(n));
    const double rss_before = Webview_bench_rss_mib();
    for (auto _ : state)
        Webview_bench_load(server.url(++n));
    // Memory must not grow with the number of pictures a view has shown.
    state.counters["growth_MiB"] = Webview_bench_rss_mib() - rss_before;
    WebViewInfo info;
    GetWebViewInfo(g_panel, WEBMAP_VIEW, info);
    state.counters["frames"] = info.frames;
    state.counters["animating"] = info.animating;
}
BENCHMARK(BM_AnimatedMapOnScreenAfterNavigate)->Unit(benchmark::kMillisecond)->UseRealTime();

// Memory while the loop animates for three seconds, above the figure of the
// same view with nothing loaded.
void BM_RadarLoopMemory(benchmark::State& state) {
    if (!Webview_bench_setup()) return state.SkipWithError("no panel file");
    Webview_bench_server server;
    WebNavigate(g_panel, WEBMAP_VIEW, "about:blank");
    for (int i = 0; i < 20; ++i)
        WaitForSystemEvents(10);
    const double idle = Webview_bench_rss_mib();
    double animating = idle;
    for (auto _ : state) {
        Webview_bench_load(server.url(1));
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < until)
            WaitForSystemEvents(50);
        animating = Webview_bench_rss_mib();
    }
    state.counters["idle_MiB"] = idle;
    state.counters["animating_MiB"] = animating;
    state.counters["growth_MiB"] = animating - idle;
}
BENCHMARK(BM_RadarLoopMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
