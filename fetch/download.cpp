// One URL into one file, on libcurl. The file is written as the answer
// arrives, byte for byte (a NUL byte is kept, not taken as the end of a chunk),
// and only once an answer has arrived: a download that never connects leaves
// the old file alone, an empty answer empties it.
#include "fetch/fetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "shell/startup.h"

namespace {

constexpr std::string_view kWarningMarker = "WarningType:";

// What one download writes: its file, and optionally its byte counter and the
// advisory marker flag.
struct Fetch_target {
    std::string path;
    std::atomic<int>* counter = nullptr;
    std::atomic<int>* marker_flag = nullptr;
};

struct Fetch_transfer {
    explicit Fetch_transfer(const Fetch_target& t) : target(t) {}
    const Fetch_target& target;
    FILE* file = nullptr;
    bool answered = false;
    // The end of what came before, so that a marker cut between two chunks
    // is still found.
    std::string tail;
};

// libcurl's one-time set-up is not safe to run from two threads at once; the
// function-local static runs it exactly once, whichever worker comes first.
bool Fetch_library_ready() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// The first sign of an answer: the marker flag starts over and the file is
// created anew. Returns whether the file is open.
bool Fetch_begin_answer(Fetch_transfer& t) {
    if (!t.answered) {
        t.answered = true;
        if (t.target.marker_flag) *t.target.marker_flag = 0;
        t.file = std::fopen(t.target.path.c_str(), "wb");
    }
    return t.file != nullptr;
}

void Fetch_scan_marker(Fetch_transfer& t, std::string_view chunk) {
    constexpr size_t keep = kWarningMarker.size() - 1;
    std::string seam = t.tail; // the end of the previous chunk and the start of this one
    seam.append(chunk.substr(0, keep));
    if (seam.find(kWarningMarker) != std::string::npos ||
        chunk.find(kWarningMarker) != std::string_view::npos)
        *t.target.marker_flag = 1;
    std::string joined = t.tail;
    joined.append(chunk.substr(chunk.size() - std::min(chunk.size(), keep)));
    t.tail = joined.substr(joined.size() - std::min(joined.size(), keep));
}

size_t Fetch_write_chunk(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Fetch_transfer*>(user);
    const size_t n = size * count;
    // Returning less than n ends the transfer: the file cannot take the answer.
    if (!Fetch_begin_answer(t) || std::fwrite(data, 1, n, t.file) != n) return 0;
    if (t.target.counter) *t.target.counter += static_cast<int>(n);
    if (t.target.marker_flag) Fetch_scan_marker(t, std::string_view(data, n));
    return n;
}

// Proxies come from the environment (http_proxy, https_proxy, no_proxy), which
// libcurl reads by default. An error answer (404, 500) is still written: the
// parsers recognise the data service's error pages.
void Fetch_set_options(CURL* curl, const std::string& url, Fetch_transfer& t) {
    const long timeout_ms = std::max(1, Timeout.load());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "pelu");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // worker threads: no alarm signals
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    // A stall (less than a byte a second for the whole timeout) ends the
    // transfer; a slow answer that keeps moving is read to its end.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, (timeout_ms + 999) / 1000);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Fetch_write_chunk);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
}

void Download_to_file(const std::string& url, const Fetch_target& target) {
    if (url.empty() || !Fetch_library_ready()) return;
    CURL* curl = curl_easy_init();
    if (!curl) return;
    Fetch_transfer t{target};
    Fetch_set_options(curl, url, t);
    // A complete answer without a body still empties the file.
    if (curl_easy_perform(curl) == CURLE_OK) Fetch_begin_answer(t);
    if (t.file) std::fclose(t.file);
    curl_easy_cleanup(curl);
}

std::string Fetch_data_file(const std::string& name) {
    return std::string(Directory_data) + "/" + name;
}

} // namespace

void Download_metar(const std::string& url) {
    Download_to_file(url, {Fetch_data_file("metar.txt")});
}

void Download_warning(const std::string& url) {
    Warning_bytes = 0;
    Download_to_file(url, {Fetch_data_file("warning.txt"), &Warning_bytes, &Process_warning_flag});
}

void Download_upgrade(const std::string& url) {
    Download_to_file(url, {Fetch_data_file("upgrade.txt")});
}

void Download_fav(int i, const std::string& url) {
    if (i < 1 || i > 8) return;
    Fav_bytes[i] = 0;
    // Removed first, so a failed download leaves no file of this favourite.
    const std::string path = Fetch_data_file("fav" + std::to_string(i) + ".txt");
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    Download_to_file(url, {path, &Fav_bytes[i]});
}

void Download_sponsor(const std::string& url) {
    Download_to_file(url, {Fetch_data_file("brand.txt")});
}

void Store_warning_answer(const std::string& data) {
    Warning_bytes = 0;
    if (data.empty()) return; // nothing received: nothing touched
    const Fetch_target target{Fetch_data_file("warning.txt"), &Warning_bytes,
                              &Process_warning_flag};
    Fetch_transfer t{target};
    Fetch_write_chunk(const_cast<char*>(data.data()), 1, data.size(), &t);
    if (t.file) std::fclose(t.file);
}
