// The live service's answers to the program's picture addresses: each path
// becomes its cell of the picture table, whose public picture is fetched
// politely through the upstream cache and passed on as it came (GIF, PNG or
// JPEG) with its credit. Where the table has no picture, or the host has
// none to give and none was kept, the map is drawn here from public values
// (drawn/), and where no source has them, our own picture says so.
#pragma once

#include "tools/feedserver/drawn/drawn_maps.h"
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
    drawn::DrawnOptions drawn;    // the sources of the maps drawn here
};

// The credit our own pictures carry.
inline constexpr char kOwnPictureCredit[] = "Pelu data service";

// What our own pictures say: for a cell no source has (`why`, when known,
// says why), for one whose host has none to give now (`fetched` says why),
// and for a map drawn here whose values are not to be had (`problem`).
NoticeText missing_notice(const ImageCell& cell, const std::string& why = "");
NoticeText unavailable_notice(const ImageCell& cell, const Fetched& fetched);
NoticeText undrawn_notice(const ImageCell& cell, const std::string& problem);

class LiveImages {
  public:
    LiveImages(Upstream& up, ImageOptions options);

    // The maps drawn here (the service tells them the place asked about).
    drawn::DrawnMaps& drawn() { return drawn_; }

    // Nothing for a path that names no picture of the table.
    std::optional<Answer> answer(const std::string& path, const Query& query);

  private:
    std::string address(const std::string& url) const;
    Answer notice(const NoticeText& text);

    Upstream& up_;
    ImageOptions options_;
    drawn::DrawnMaps drawn_;
    std::mutex mutex_;
    std::map<std::string, std::string> notices_; // drawn pictures by their text
};

} // namespace feedserver::live
