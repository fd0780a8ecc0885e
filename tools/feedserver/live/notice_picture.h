// The live service's own picture where no public one can be shown: a title,
// a few plain sentences and a credit line, as a PNG drawn with libgd.
#pragma once

#include <string>
#include <vector>

namespace feedserver::live {

struct NoticeText {
    std::string title;              // "VISIBILITY - JAPAN"
    std::vector<std::string> lines; // each wrapped to the picture's width
    std::string footer;             // the credit of what the picture shows
};

// A 640 x 480 PNG.
std::string notice_png(const NoticeText& text);

} // namespace feedserver::live
