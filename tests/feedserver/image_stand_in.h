// A loopback stand-in for every public image host at once, for the live
// service's --image-base: a request for /HOST/PATH gets a small orange
// picture of the type PATH names, with an ETag, and 304 when asked with it.
#pragma once

#include <gd.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "tests/common/loopback_http.h"

namespace image_stand_in {

// 'g' GIF, 'j' JPEG, else PNG; 640 x 480, one strong colour.
inline std::string picture(char kind) {
    gdImagePtr im = gdImageCreateTrueColor(640, 480);
    gdImageFilledRectangle(im, 0, 0, 639, 479, gdImageColorAllocate(im, 240, 120, 20));
    int size = 0;
    void* bytes = kind == 'g'   ? gdImageGifPtr(im, &size)
                  : kind == 'j' ? gdImageJpegPtr(im, &size, 80)
                                : gdImagePngPtr(im, &size);
    std::string out(static_cast<const char*>(bytes), size_t(size));
    gdFree(bytes);
    gdImageDestroy(im);
    return out;
}

// Plays every public image host on one loopback port: /HOST/PATH answers
// with a picture whose type follows the path's ending, an ETag, and 304 to a
// request that carries it.
class StandIn : public LoopbackHttp {
  public:
    StandIn() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            asked_.push_back(req.path);
            conditional_.push_back(req.get_header_value("If-None-Match"));
            agents_.push_back(req.get_header_value("User-Agent"));
            if (failing_) {
                res.status = 500;
                return;
            }
            if (req.get_header_value("If-None-Match") == "\"v1\"") {
                res.status = 304;
                return;
            }
            res.set_header("ETag", "\"v1\"");
            res.set_content(body_for(req.path), "application/octet-stream");
        });
        Start();
    }
    ~StandIn() { Stop(); }
    std::string base() const { return url(); }
    // A real picture of the path's type (PNG for an address without an
    // ending), followed by the path itself, which decoders ignore.
    static std::string body_for(const std::string& path) {
        auto ends = [&](const char* tail) {
            size_t n = std::strlen(tail);
            return path.size() > n && path.compare(path.size() - n, n, tail) == 0;
        };
        return picture(ends(".gif") ? 'g' : ends(".jpg") ? 'j' : 'p') + path;
    }
    int count() {
        std::lock_guard lock(mutex_);
        return int(asked_.size());
    }
    std::string last_path() {
        std::lock_guard lock(mutex_);
        return asked_.empty() ? "" : asked_.back();
    }
    std::string last_conditional() {
        std::lock_guard lock(mutex_);
        return conditional_.empty() ? "" : conditional_.back();
    }
    std::string last_agent() {
        std::lock_guard lock(mutex_);
        return agents_.empty() ? "" : agents_.back();
    }
    void fail(bool on) {
        std::lock_guard lock(mutex_);
        failing_ = on;
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> asked_, conditional_, agents_;
    bool failing_ = false;
};

} // namespace image_stand_in
