// One URL into one file. The answer goes into a temporary file
// beside the target, byte for byte (a NUL byte is kept, not taken as the end
// of a chunk), and replaces the target only when the transfer has ended
// without error: a refused, dropped, stalled, failing or oversized download
// leaves the last good file in place, never a part of a new one; so does an
// empty answer.
#include "fetch/fetch.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/folders.h"
#include "platform/http/download_hold.h"
#include "platform/http/http_get.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/text.h"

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
    explicit Fetch_transfer(const Fetch_target& t) : target(t), temp(t.path + ".part") {}
    const Fetch_target& target;
    std::string temp; // the answer until it is complete
    FILE* file = nullptr;
    bool answered = false;
    bool write_failed = false; // the disk refused the answer
    size_t bytes = 0;
    bool marker = false;
    // The end of what came before, so that a marker cut between two chunks
    // is still found.
    std::string tail;
};

// The first sign of an answer creates the temporary file. Returns whether it is open.
bool Fetch_begin_answer(Fetch_transfer& t) {
    if (!t.answered) {
        t.answered = true;
        t.file = std::fopen(t.temp.c_str(), "wb");
        if (!t.file) t.write_failed = true;
    }
    return t.file != nullptr;
}

void Fetch_scan_marker(Fetch_transfer& t, std::string_view chunk) {
    constexpr size_t keep = kWarningMarker.size() - 1;
    std::string seam = t.tail; // the end of the previous chunk and the start of this one
    seam.append(chunk.substr(0, keep));
    if (seam.find(kWarningMarker) != std::string::npos ||
        chunk.find(kWarningMarker) != std::string_view::npos)
        t.marker = true;
    std::string joined = t.tail;
    joined.append(chunk.substr(chunk.size() - std::min(chunk.size(), keep)));
    t.tail = joined.substr(joined.size() - std::min(joined.size(), keep));
}

bool Fetch_write_chunk(Fetch_transfer& t, const char* data, size_t n) {
    if (!Fetch_begin_answer(t)) return false;
    if (std::fwrite(data, 1, n, t.file) != n) {
        t.write_failed = true;
        return false;
    }
    t.bytes += n;
    if (t.target.marker_flag) Fetch_scan_marker(t, std::string_view(data, n));
    return true;
}

// The reason goes into the status strip's text, so it is written in the
// program's language here, on the worker thread: the catalogues are loaded
// at the start and only read while downloads run.
void Fetch_describe(Fetch_outcome& out, HttpFailure failure, const Fetch_transfer& t) {
    //: Why an update failed, in "Updates failing since %1 (%2)"
    const char* what = TR_NOOP("Status strip", "the data service cannot be reached");
    if (t.write_failed)
        what = TR_NOOP("Status strip", "the downloaded file cannot be saved");
    else if (failure == HttpFailure::TooLarge)
        what = TR_NOOP("Status strip", "the data service's answer is too large");
    else if (failure == HttpFailure::TimedOut)
        what = TR_NOOP("Status strip", "the data service does not answer");
    else if (failure == HttpFailure::None && out.http_status < 400 && t.bytes == 0)
        what = TR_NOOP("Status strip", "the data service sent an empty answer");
    else if (failure == HttpFailure::None || failure == HttpFailure::Dropped)
        what = out.http_status >= 400
                   ? ""
                   : TR_NOOP("Status strip", "the data service's answer was cut off");
    out.unreachable = failure == HttpFailure::Refused || failure == HttpFailure::UnknownHost ||
                      (failure == HttpFailure::TimedOut && out.http_status == 0);
    //: %1 is the HTTP status code (404, 500, ...)
    const std::string status = Tr("Status strip", "the data service answered with error %1");
    Copy_text(out.error, *what ? Tr_text("Status strip", what)
                               : Fill_in(status, {std::to_string(out.http_status)}));
}

Fetch_outcome Download_to_file(const std::string& url, const Fetch_target& target) {
    Fetch_outcome out;
    Copy_text(out.error, Tr("Status strip", "no address to download"));
    out.unreachable = true;
    if (url.empty()) return out;
    WaitWhileDownloadsHeld(); // the data service or the first window may come first
    Fetch_transfer t{target};
    const HttpGetResult got =
        Http_get(url, {static_cast<long>(kFetch_max_bytes), std::max(1, Timeout.load())}, nullptr,
                 [&t](const char* data, size_t n, long) { return Fetch_write_chunk(t, data, n); });
    out.http_status = static_cast<int>(got.status);
    // An error answer (404, 500) is a failure like a dropped connection, and
    // so is an empty one: no feed of the data service is ever empty.
    bool complete = got.failure == HttpFailure::None && got.status < 400 && t.bytes > 0;
    if (t.file && std::fclose(t.file) != 0) t.write_failed = complete = false;
    if (complete && ReplaceFileAtomically(t.temp, target.path) == 0) {
        out.ok = true;
        out.error[0] = '\0';
        if (target.counter) *target.counter = static_cast<int>(t.bytes);
        if (target.marker_flag) *target.marker_flag = t.marker ? 1 : 0;
        return out;
    }
    std::error_code ignored;
    std::filesystem::remove(t.temp, ignored);
    if (t.write_failed) Report_write_failure(target.path);
    Fetch_describe(out, got.failure, t);
    return out;
}

std::string Fetch_data_file(const std::string& name) {
    return std::string(Directory_data) + "/" + name;
}

} // namespace

Fetch_outcome Download_metar(const std::string& url) {
    return Download_to_file(url, {Fetch_data_file("metar.txt")});
}

Fetch_outcome Download_warning(const std::string& url) {
    Warning_bytes = 0;
    return Download_to_file(
        url, {Fetch_data_file("warning.txt"), &Warning_bytes, &Process_warning_flag});
}

Fetch_outcome Download_upgrade(const std::string& url) {
    return Download_to_file(url, {Fetch_data_file("upgrade.txt")});
}

Fetch_outcome Download_fav(int i, const std::string& url) {
    if (i < 1 || i > 8) return {};
    Fav_bytes[i] = 0;
    // Removed first, so a failed download leaves no file of this favourite.
    const std::string path = Fetch_data_file("fav" + std::to_string(i) + ".txt");
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return Download_to_file(url, {path, &Fav_bytes[i]});
}

Fetch_outcome Download_sponsor(const std::string& url) {
    return Download_to_file(url, {Fetch_data_file("brand.txt")});
}

Fetch_outcome Download_hourly(const std::string& url) {
    return Download_to_file(url, {Fetch_data_file("hourly.txt")});
}

void Store_warning_answer(const std::string& data) {
    Warning_bytes = 0;
    if (data.empty()) return; // nothing received: nothing touched
    if (WriteFileAtomically(Fetch_data_file("warning.txt"), data) != 0) return;
    Warning_bytes = static_cast<int>(data.size());
    Process_warning_flag = data.find(kWarningMarker) != std::string::npos ? 1 : 0;
}
