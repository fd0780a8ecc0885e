#include "tools/feedserver/live/live_images.h"

namespace feedserver::live {

namespace {

// Drawn pictures kept at most; past this many they are drawn again.
constexpr size_t kMaxNotices = 256;

// The picture's own type, read from its first bytes: the upstream cache
// passes on nothing else.
std::string picture_type(const std::string& body) {
    if (body.rfind("GIF8", 0) == 0) return "image/gif";
    if (body.rfind("\x89PNG", 0) == 0) return "image/png";
    return "image/jpeg";
}

std::string host_of(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    return url.substr(start, url.find_first_of("/?", start) - start);
}

} // namespace

NoticeText missing_notice(const ImageCell& cell, const std::string& why) {
    NoticeText t;
    t.title = cell.title;
    t.lines.push_back(cell.missing + ".");
    if (!why.empty()) t.lines.push_back(why);
    t.lines.push_back(cell.nearest.empty()
                          ? "No public picture of this kind is known for this area; the United "
                            "States and Canada have the most."
                          : "Nearest map that exists: " + cell.nearest + ".");
    t.footer =
        std::string("Drawn by the ") + kOwnPictureCredit + ": no public picture exists here.";
    return t;
}

NoticeText unavailable_notice(const ImageCell& cell, const Fetched& fetched) {
    const std::string host = host_of(cell.url);
    const std::string why = fetched.missing           ? "it has no such picture (HTTP 404)"
                            : fetched.problem.empty() ? "it is given a rest after failures"
                                                      : fetched.problem;
    NoticeText t;
    t.title = cell.title;
    t.lines.push_back("This map is not available now.");
    t.lines.push_back("Why: " + host + " - " + why + ". It is asked again in a few minutes.");
    t.footer =
        "Source when available: " + cell.credit + ". Drawn by the " + kOwnPictureCredit + ".";
    return t;
}

NoticeText undrawn_notice(const ImageCell& cell, const std::string& problem) {
    NoticeText t;
    t.title = cell.title;
    t.lines.push_back("This map is drawn here from public data, which is not available now.");
    t.lines.push_back("Why: " + problem + ". It is asked again in a few minutes.");
    t.footer = std::string("Drawn by the ") + kOwnPictureCredit + ".";
    return t;
}

LiveImages::LiveImages(Upstream& up, ImageOptions options)
    : up_(up), options_(std::move(options)), drawn_(up, options_.drawn) {}

std::string LiveImages::address(const std::string& url) const {
    static const std::string radar = "https://radar.weather.gov";
    if (!options_.radar_base.empty() && options_.radar_base != radar &&
        url.rfind(radar + "/", 0) == 0)
        return options_.radar_base + url.substr(radar.size());
    return image_address(url, options_.image_base);
}

Answer LiveImages::notice(const NoticeText& text) {
    std::string key = text.title + '\n' + text.footer;
    for (const std::string& line : text.lines)
        key += '\n' + line;
    std::lock_guard lock(mutex_);
    auto it = notices_.find(key);
    if (it == notices_.end()) {
        if (notices_.size() >= kMaxNotices) notices_.clear();
        it = notices_.emplace(key, notice_png(text)).first;
    }
    return {200, "image/png", it->second, kOwnPictureCredit};
}

std::optional<Answer> LiveImages::answer(const std::string& path, const Query& query) {
    std::optional<ImageCell> cell = image_cell(path, query);
    if (!cell) return std::nullopt;
    if (cell->url.empty()) {
        if (cell->type.empty()) return notice(missing_notice(*cell));
        const drawn::MapSource source = drawn::map_source(cell->area, cell->type);
        if (source.origin == drawn::Origin::Notice)
            return notice(missing_notice(*cell, source.why));
        std::string problem;
        if (std::optional<Answer> a = drawn_.answer(cell->area, cell->type, problem)) return a;
        return notice(undrawn_notice(*cell, problem));
    }
    Fetched f = up_.picture(address(cell->url), {cell->lifetime, options_.max_bytes});
    if (f.body) return Answer{200, picture_type(*f.body), *f.body, cell->credit};
    // A map drawn from the same kind of values stands in for the public one.
    std::string problem;
    if (!cell->type.empty())
        if (std::optional<Answer> a = drawn_.answer(cell->area, cell->type, problem)) return a;
    return notice(unavailable_notice(*cell, f));
}

} // namespace feedserver::live
