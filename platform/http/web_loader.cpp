#include "platform/http/web_loader.h"

#include <QByteArray>
#include <QUrl>

#include <algorithm>
#include <thread>

#include "platform/http/html_images.h"
#include "platform/http/web_cache.h"

namespace platform::web {
namespace {

constexpr int kMaxPageImages = 32; // pictures fetched for one page

// One address of a load: shared among the loads with a RepeatSeconds, else
// fetched.
FetchResult Fetch_shared(const LoadTicket& ticket, const std::string& url,
                         const FetchLimits& limits, const FetchProgressFn& report) {
    if (ticket.repeat_seconds <= 0) return Fetch(url, limits, ticket.cancel, report);
    FetchResult answer;
    if (Shared_answers().Take(url, ticket.repeat_seconds, ticket.cancel, answer)) return answer;
    answer = Fetch(url, limits, ticket.cancel, report);
    Shared_answers().Put(url, answer);
    return answer;
}

// The worker: the address, then for a page its pictures, counted as one load.
void Run_load(std::shared_ptr<LoadTicket> ticket, FetchLimits limits, LoadProgressFn progress,
              LoadDoneFn done_fn) {
    auto result = std::make_shared<LoadResult>();
    long done = 0; // bytes of the finished parts
    auto report = [&](long received, long expected) {
        progress(done + received, expected ? done + expected : 0);
    };
    result->main = Fetch_shared(*ticket, ticket->url, limits, report);
    if (result->main.ok && Looks_like_html(result->main)) {
        done = static_cast<long>(result->main.body.size());
        QUrl base(QString::fromStdString(
            result->main.effective_url.empty() ? ticket->url : result->main.effective_url));
        for (const std::string& src : Html_image_sources(result->main.body, kMaxPageImages)) {
            if (ticket->cancel) break;
            QUrl at = base.resolved(QUrl(QString::fromStdString(src)));
            if (at.scheme() != "http" && at.scheme() != "https") continue;
            FetchLimits left = limits;
            left.max_bytes = std::max(1L, limits.max_bytes - done);
            FetchResult image = Fetch_shared(*ticket, at.toString().toStdString(), left, report);
            done += static_cast<long>(image.body.size());
            if (image.ok) result->images.emplace_back(src, std::move(image.body));
        }
    }
    done_fn(result);
    ticket->finished = true;
}

// Every load's worker, user-interface thread only, so that none is left
// running when the program ends: finished workers are joined as new loads
// start, and the rest are stopped and joined when the user interface ends
// (or, where it never does, as the process ends).
class Load_workers {
  public:
    ~Load_workers() { Stop_all(); }
    void Start(std::shared_ptr<LoadTicket> ticket, const FetchLimits& limits,
               LoadProgressFn progress, LoadDoneFn done) {
        Join_finished();
        workers_.push_back(
            {ticket, std::thread(Run_load, ticket, limits, std::move(progress), std::move(done))});
    }
    void Stop_all() {
        for (Worker& w : workers_)
            w.ticket->cancel = true;
        for (Worker& w : workers_)
            w.thread.join();
        workers_.clear();
    }

  private:
    struct Worker {
        std::shared_ptr<LoadTicket> ticket;
        std::thread thread;
    };
    void Join_finished() {
        std::erase_if(workers_, [](Worker& w) {
            if (!w.ticket->finished) return false;
            w.thread.join();
            return true;
        });
    }
    std::vector<Worker> workers_;
};

Load_workers& Workers() {
    static Load_workers workers;
    return workers;
}

} // namespace

void Start_load(std::shared_ptr<LoadTicket> ticket, const FetchLimits& limits,
                LoadProgressFn progress, LoadDoneFn done) {
    Workers().Start(std::move(ticket), limits, std::move(progress), std::move(done));
}

void Stop_all_loads() {
    Workers().Stop_all();
}

bool Looks_like_html(const FetchResult& r) {
    if (r.content_type.find("html") != std::string::npos) return true;
    size_t first = r.body.find_first_not_of(" \t\r\n");
    return first != std::string::npos && r.body[first] == '<' &&
           QByteArray::fromStdString(r.body.substr(first, 200)).toLower().contains("<html");
}

} // namespace platform::web
