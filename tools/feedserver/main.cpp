// pelu-feedserver: the demo data service. Prints "listening on ADDRESS:PORT"
// once it accepts connections and logs one line per request on stderr.
#include "tools/feedserver/server.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    feedserver::Options options;
    std::string error;
    if (!feedserver::parse_options({argv + 1, argv + argc}, options, error)) {
        std::fprintf(stderr, "pelu-feedserver: %s\n%s", error.c_str(),
                     feedserver::usage_text().c_str());
        return 2;
    }
    // Interrupt and terminate are taken by a watcher thread, which stops the
    // server cleanly; every other thread inherits the blocked mask.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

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
