// pelu-feedserver: the weather data service. Prints "listening on ADDRESS:PORT"
// once it accepts connections and logs one line per request on stderr.
#include "tools/feedserver/live/learned_stations.h"
#include "tools/feedserver/server.h"
#include "tools/feedserver/settings_file.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <thread>

#include "pelu_version.h"

namespace {

// --help and --version answer before anything else, wherever they stand.
int Answer_help_or_version(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("%s         [--config FILE]\n"
                        "       pelu-feedserver --help | --version\n\n"
                        "The weather data service for Pelu, on 127.0.0.1:8765 by default: the\n"
                        "public sources' weather, or invented weather with --source demo.\n"
                        "Settings come from %s (one name=value a line,\n"
                        "the names being the long options without their dashes), or from\n"
                        "the file --config names; options given here override them.\n",
                        feedserver::usage_text().c_str(),
                        feedserver::default_settings_path().c_str());
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("pelu-feedserver %s\n", PELU_VERSION);
            return 0;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (int status = Answer_help_or_version(argc, argv); status >= 0) return status;
    feedserver::Options options;
    std::string error;
    bool from_file = false;
    if (!feedserver::load_options({argv + 1, argv + argc}, options, error, from_file)) {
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
