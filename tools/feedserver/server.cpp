#include "tools/feedserver/server.h"

#include "tools/feedserver/cache_headers.h"
#include "tools/feedserver/http_helpers.h"
#include "tools/feedserver/router.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace feedserver {

namespace {

int port_of(const sockaddr_storage& addr) {
    if (addr.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(addr).sin_port);
    if (addr.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(addr).sin6_port);
    return -1;
}

// The server library offers no way to close a connection without answering,
// so find the request's socket by its two ports and shut it down: the client
// then sees the connection end with no byte of an answer.
void drop_connection(const httplib::Request& req) {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        int fd = std::atoi(entry->d_name);
        if (fd <= 2) continue;
        sockaddr_storage local{}, peer{};
        socklen_t local_len = sizeof local, peer_len = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &local_len) != 0) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_len) != 0) continue;
        if (port_of(local) == req.local_port && port_of(peer) == req.remote_port) {
            shutdown(fd, SHUT_RDWR);
            break;
        }
    }
    closedir(dir);
}

std::string padding_line() {
    std::string line = "# pelu demo padding ";
    line.resize(99, '.');
    return line + "\n";
}

} // namespace

struct FeedServer::Impl {
    Options options;
    httplib::Server server;
    std::atomic<bool> stopping{false};
    std::atomic<bool> run_entered{false}, run_done{false};
    int port = -1;
    std::unique_ptr<live::LiveService> live; // with --source live

    // Sleeps in short steps so that stop() never waits for a stalled answer.
    void pause(std::chrono::milliseconds total) {
        auto until = std::chrono::steady_clock::now() + total;
        while (!stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    void log(const httplib::Request& req, int status, size_t bytes, const char* scenario,
             const std::string& note = "") {
        if (options.quiet) return;
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        char when[32];
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &tm);
        std::string line = std::string(when) + " " + req.method + " " + req.target + " -> " +
                           std::to_string(status) + " " + std::to_string(bytes) + " bytes";
        if (scenario) line += std::string(" [") + scenario + "]";
        if (!note.empty()) line += " (" + note + ")";
        line += "\n";
        std::fputs(line.c_str(), stderr);
    }

    std::string host_of(const httplib::Request& req) const {
        std::string host = req.get_header_value("Host");
        return host.empty() ? options.bind + ":" + std::to_string(port) : host;
    }

    void handle(const httplib::Request& req, httplib::Response& res) {
        Scenario scenario = options.scenario;
        if (req.path.rfind(options.scenario_path, 0) != 0) scenario = Scenario::Normal;
        const char* tag = scenario == Scenario::Normal ? nullptr : scenario_name(scenario);
        std::time_t now = options.fixed_time.value_or(std::time(nullptr));
        switch (scenario) {
        case Scenario::Drop:
            log(req, 0, 0, tag);
            drop_connection(req);
            return;
        case Scenario::Empty:
            res.set_header("Cache-Control", "no-store");
            res.status = 200;
            res.set_content("", "text/plain");
            log(req, 200, 0, tag);
            return;
        case Scenario::Error500:
            res.set_header("Cache-Control", "no-store");
            res.status = 500;
            res.set_content(server_error_page(), kHtml);
            log(req, 500, res.body.size(), tag);
            return;
        default:
            break;
        }
        std::optional<Answer> live_answer;
        if (live) live_answer = live->answer(req.path, req.params, host_of(req), now);
        Answer answer =
            live_answer ? std::move(*live_answer)
                        : answer_request(req.path, req.params, host_of(req), options.settings, now);
        if (scenario == Scenario::Slow) pause(std::chrono::milliseconds(options.delay_ms));
        const std::string note = std::move(answer.log_note);
        res.status = answer.status;
        res.set_header("Cache-Control", cache_control(answer, live != nullptr));
        if (scenario == Scenario::Stall)
            stall(res, std::move(answer));
        else if (scenario == Scenario::Huge)
            pad(res, std::move(answer));
        else
            send(req, res, std::move(answer));
        log(req, res.status, res.body.size(), tag, note);
    }

    // The answer with its tag, or "not modified" with no body when the
    // client already holds it.
    static void send(const httplib::Request& req, httplib::Response& res, Answer answer) {
        if (!answer.credit.empty()) res.set_header("X-Image-Credit", answer.credit);
        if (answer.status == 200) {
            std::string etag = entity_tag(answer.body);
            res.set_header("ETag", etag);
            if (tag_matches(req.get_header_value("If-None-Match"), etag)) {
                res.status = 304;
                return;
            }
        }
        res.set_content(std::move(answer.body), answer.content_type.c_str());
    }

    // Headers and the first half of the body, then silence; the connection
    // ends without the rest once the stall is over.
    void stall(httplib::Response& res, Answer answer) {
        auto body = std::make_shared<std::string>(std::move(answer.body));
        if (body->size() < 2) body->assign(1024, '#');
        res.set_content_provider(body->size(), answer.content_type,
                                 [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0)
                                         return sink.write(body->data(), body->size() / 2);
                                     pause(std::chrono::seconds(options.stall_seconds));
                                     return false;
                                 });
    }

    // The answer followed by ignorable lines up to the requested size.
    void pad(httplib::Response& res, Answer answer) {
        auto body = std::make_shared<std::string>(std::move(answer.body));
        size_t total = std::max(body->size(), size_t(options.huge_mb) << 20);
        auto line = std::make_shared<std::string>(padding_line());
        res.set_content_provider(
            total, answer.content_type,
            [body, line, total](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset < body->size())
                    return sink.write(body->data() + offset, body->size() - offset);
                std::string chunk;
                while (chunk.size() < 65536)
                    chunk += *line;
                return sink.write(chunk.data(), std::min(chunk.size(), total - offset));
            });
    }
};

FeedServer::FeedServer(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (impl_->options.live)
        impl_->live =
            std::make_unique<live::LiveService>(impl_->options.live_options, impl_->options.quiet);
    impl_->server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        impl_->handle(req, res);
    });
}

FeedServer::~FeedServer() {
    stop();
}

live::LiveService* FeedServer::live_service() {
    return impl_->live.get();
}

int FeedServer::bind() {
    // A client that hangs up must not kill the server with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    Impl& s = *impl_;
    if (s.options.port == 0) {
        s.port = s.server.bind_to_any_port(s.options.bind);
    } else {
        s.port = s.server.bind_to_port(s.options.bind, s.options.port) ? s.options.port : -1;
    }
    return s.port;
}

void FeedServer::run() {
    impl_->run_entered = true;
    if (!impl_->stopping) impl_->server.listen_after_bind();
    impl_->run_done = true;
}

// The server library ignores a stop that comes before its accept loop has
// started, so wait for the loop when run() is on its way.
void FeedServer::stop() {
    Impl& s = *impl_;
    s.stopping = true;
    if (s.run_entered)
        while (!s.server.is_running() && !s.run_done)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    s.server.stop();
}

} // namespace feedserver
