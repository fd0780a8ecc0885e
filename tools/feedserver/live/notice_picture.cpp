#include "tools/feedserver/live/notice_picture.h"

#include <gd.h>
#include <gdfontg.h>
#include <gdfontl.h>
#include <gdfonts.h>

#include <memory>

namespace feedserver::live {

namespace {

constexpr int kWidth = 640, kHeight = 480, kMargin = 16;
// The web view shows the picture 25 pixels up: nothing is drawn there.
constexpr int kTop = 28;

// Whole words up to `width` characters a line; a longer word is cut.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
    std::vector<std::string> out;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, std::min(end - at, width));
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

void draw(gdImagePtr im, gdFontPtr font, int x, int y, const std::string& s, int colour) {
    gdImageString(im, font, x, y, reinterpret_cast<unsigned char*>(const_cast<char*>(s.c_str())),
                  colour);
}

} // namespace

std::string notice_png(const NoticeText& text) {
    std::unique_ptr<gdImage, void (*)(gdImagePtr)> im(gdImageCreate(kWidth, kHeight),
                                                      gdImageDestroy);
    if (!im) return "";
    gdImagePtr p = im.get();
    gdImageColorAllocate(p, 24, 32, 40); // the first colour is the background
    const int band = gdImageColorAllocate(p, 43, 76, 111);
    const int white = gdImageColorAllocate(p, 255, 255, 255);
    const int grey = gdImageColorAllocate(p, 200, 205, 210);
    const int rule = gdImageColorAllocate(p, 70, 82, 96);

    gdFontPtr giant = gdFontGetGiant(), large = gdFontGetLarge(), small = gdFontGetSmall();
    gdImageFilledRectangle(p, 0, kTop, kWidth - 1, kTop + 34, band);
    draw(p, giant, kMargin, kTop + 10, text.title.substr(0, 66), white);
    int y = kTop + 60;
    for (const std::string& paragraph : text.lines) {
        for (const std::string& line : wrapped(paragraph, (kWidth - 2 * kMargin) / large->w)) {
            if (y > kHeight - 60) break;
            draw(p, large, kMargin, y, line, white);
            y += large->h + 4;
        }
        y += 10;
    }
    gdImageLine(p, kMargin, kHeight - 40, kWidth - kMargin, kHeight - 40, rule);
    draw(p, small, kMargin, kHeight - 32, text.footer.substr(0, 100), grey);

    int size = 0;
    void* png = gdImagePngPtr(p, &size);
    if (!png) return "";
    std::string out(static_cast<const char*>(png), size_t(size));
    gdFree(png);
    return out;
}

} // namespace feedserver::live
