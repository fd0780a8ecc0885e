// pelu-feedserver: the weather data service. Prints "listening on ADDRESS:PORT"
// once it accepts connections and logs one line per request on stderr.
#include "tools/feedserver/live/learned_stations.h"
#include "tools/feedserver/options.h"
#include "tools/feedserver/server.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (std::optional<std::string> text = feedserver::help_or_version(args)) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    feedserver::Options options;
    std::string error;
    bool from_file = false;
    if (!feedserver::load_options(args, options, error, from_file)) {
        // A settings file's error is one line that names the file and the line.
        if (from_file)
            std::fprintf(stderr, "%s\n", error.c_str());
        else
            std::fprintf(stderr, "pelu-feedserver: %s (try pelu-feedserver --help)\n",
                         error.c_str());
        return 2;
    }
    // Interrupt and terminate are taken by a watcher thread, which stops the
    // server cleanly; every other thread inherits the blocked mask.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    // WMO numbers found abroad are remembered across restarts of the service.
    options.live_options.learned_stations_file = feedserver::live::default_learned_stations_path();
    feedserver::FeedServer server(options);
    int port = server.bind();
    if (port < 0) {
        std::fprintf(stderr, "pelu-feedserver: cannot listen on %s:%d\n", options.bind.c_str(),
                     options.port);
        return 1;
    }
    std::thread watcher([&] {
        int sig = 0;
        sigwait(&stop_signals, &sig);
        server.stop();
    });
    std::printf("listening on %s:%d\n", options.bind.c_str(), port);
    std::fflush(stdout);
    server.run();
    // run() also ends without a signal (a failed listen): wake the watcher.
    pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
    return 0;
}
