// The live service's answers to the program's picture addresses: each path
// becomes its cell of the picture table, whose public picture is fetched
// politely through the upstream cache and passed on as it came (GIF, PNG or
// JPEG) with its credit. Where the table has no picture, or the host has
// none to give and none was kept, the answer is our own picture saying so.
#pragma once

#include "tools/feedserver/live/image_table.h"
#include "tools/feedserver/live/notice_picture.h"
#include "tools/feedserver/live/upstream.h"
#include "tools/feedserver/router.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace feedserver::live {

struct ImageOptions {
    std::string image_base;       // "" for the public hosts themselves
    std::string radar_base;       // the radar host's pictures, when not the public one
    size_t max_bytes = 20u << 20; // the program's web view shows nothing larger
};

// The credit our own pictures carry.
inline constexpr char kOwnPictureCredit[] = "Pelu data service";

// What our own pictures say: for a cell without a public picture, and for
// one whose host has none to give now (`fetched` says why).
NoticeText missing_notice(const ImageCell& cell);
NoticeText unavailable_notice(const ImageCell& cell, const Fetched& fetched);

class LiveImages {
  public:
    LiveImages(Upstream& up, ImageOptions options);

    // Nothing for a path that names no picture of the table.
    std::optional<Answer> answer(const std::string& path, const Query& query);

  private:
    std::string address(const std::string& url) const;
    Answer notice(const NoticeText& text);

    Upstream& up_;
    ImageOptions options_;
    std::mutex mutex_;
    std::map<std::string, std::string> notices_; // drawn pictures by their text
};

} // namespace feedserver::live
