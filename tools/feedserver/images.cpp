#include "tools/feedserver/images.h"

#include "tools/feedserver/gif.h"
#include "tools/feedserver/hashing.h"
#include "tools/feedserver/map_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace feedserver {

namespace {

enum class Style { Field, Radar, Severe, Icon };

struct Picture {
    Style style = Style::Field;
    std::string caption;
    int frames = 1;
    int width = 640, height = 480;
    bool radar_site = false;             // a station loop: the site and its range rings
    std::string legend_low, legend_high; // the legend's scale labels
};

// Palette layout.
constexpr uint8_t kBlack = 0, kWhite = 1, kGrid = 2, kLand = 3, kTitle = 4;
constexpr uint8_t kRamp = 8, kRampSize = 32; // blue to red
constexpr uint8_t kEcho = kRamp + kRampSize; // 5 radar colours
constexpr uint8_t kRisk = kEcho + 5;         // 4 severe-risk colours

std::vector<Rgb> palette() {
    std::vector<Rgb> p(64);
    p[kBlack] = {0, 0, 0};
    p[kWhite] = {255, 255, 255};
    p[kGrid] = {70, 70, 80};
    p[kLand] = {34, 48, 38};
    p[kTitle] = {43, 76, 111};
    // The neighborhood table's temperature colours, 0 to 100 degrees F.
    for (int i = 0; i < kRampSize; ++i)
        p[kRamp + i] = temperature_colour(100.0 * i / (kRampSize - 1));
    const Rgb echo[] = {
        {120, 220, 120}, {30, 160, 40}, {240, 230, 40}, {250, 140, 20}, {220, 30, 30}};
    std::copy(std::begin(echo), std::end(echo), p.begin() + kEcho);
    const Rgb risk[] = {{225, 235, 225}, {130, 200, 130}, {245, 220, 90}, {230, 80, 70}};
    std::copy(std::begin(risk), std::end(risk), p.begin() + kRisk);
    return p;
}

double noise2(uint64_t key, double x, double y) {
    double cx = std::floor(x), cy = std::floor(y);
    double fx = x - cx, fy = y - cy;
    auto corner = [&](double dx, double dy) {
        return unit_interval(hash_combine(hash_combine(key, uint64_t(int64_t(cx + dx))),
                                          uint64_t(int64_t(cy + dy))));
    };
    double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
    double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

// Two octaves, drifting east with `shift`.
double field(uint64_t key, int x, int y, double shift) {
    double u = (x + shift) / 96.0, v = y / 96.0;
    return 0.7 * noise2(key, u, v) + 0.3 * noise2(hash_combine(key, 1), u * 3, v * 3);
}

uint8_t colour_at(Style style, double f, double y_frac) {
    switch (style) {
    case Style::Field: {
        // Warmer to the south, as on a real temperature map.
        double t = std::clamp(0.55 * f + 0.45 * y_frac, 0.0, 0.999);
        return uint8_t(kRamp + int(t * kRampSize));
    }
    case Style::Radar:
        if (f < 0.62) return kLand;
        return uint8_t(kEcho + std::min(4, int((f - 0.62) / 0.06)));
    case Style::Severe:
        if (f < 0.5) return kRisk;
        return uint8_t(kRisk + std::min(3, 1 + int((f - 0.5) / 0.1)));
    case Style::Icon:
        return kTitle;
    }
    return kBlack;
}

Canvas draw_frame(const Picture& pic, uint64_t key, double shift, const std::string& stamp) {
    Canvas c(pic.width, pic.height);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x)
            c.set(x, y, colour_at(pic.style, field(key, x, y, shift), y / double(pic.height)));
    if (pic.style == Style::Icon) {
        c.text(4, 9, "PW", 3, kWhite);
        return c;
    }
    for (int x = 0; x < pic.width; x += 80)
        c.fill_rect(x, 0, 1, pic.height, kGrid);
    for (int y = 0; y < pic.height; y += 80)
        c.fill_rect(0, y, pic.width, 1, kGrid);
    if (pic.radar_site) draw_radar_site(c, kWhite);
    // The title sits below the strip that a web view's page offset hides.
    c.fill_rect(0, 0, pic.width, 38, kTitle);
    c.text(16, 16, pic.caption, 3, kWhite);
    c.text(pic.width - 16 - int(stamp.size()) * 8, pic.height - 16, stamp, 2, kBlack);
    switch (pic.style) {
    case Style::Field:
        draw_legend(c, kRamp, kRampSize, pic.legend_low, pic.legend_high, kBlack, kWhite);
        break;
    case Style::Radar:
        draw_legend(c, kEcho, 5, "LIGHT", "HEAVY", kBlack, kWhite);
        break;
    case Style::Severe:
        draw_legend(c, kRisk, 4, "NONE", "HIGH", kBlack, kWhite);
        break;
    case Style::Icon:
        break;
    }
    return c;
}

std::string upper(std::string s) {
    for (char& ch : s)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

std::string query_value(const Query& query, const std::string& key) {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "/data/640x480/2xus_st_anim.gif" and its relatives: region, then map type.
Picture map_picture(std::string name) {
    Picture pic;
    bool anim = ends_with(name, "_anim.gif");
    name = name.substr(0, name.size() - (anim ? 9 : 4));
    if (name.rfind("2x", 0) == 0) name = name.substr(2);
    pic.frames = anim ? 6 : 1;
    if (name.rfind("radar", 0) == 0) {
        pic.style = Style::Radar;
        pic.caption = "REGIONAL RADAR - " + area_title(name.substr(5));
        return pic;
    }
    size_t cut = name.find('_');
    std::string region = cut == std::string::npos ? name : name.substr(0, cut);
    std::string type = cut == std::string::npos ? "st" : name.substr(cut + 1);
    pic.style = type == "rd" ? Style::Radar : Style::Field;
    pic.caption = map_title(region, type);
    const bool percent = type == "rh" || type == "uv" || type == "flu" || type == "ozone";
    const bool degrees = type == "st" || type == "wc" || type == "hi" || type == "dp";
    pic.legend_low = percent ? "0%" : degrees ? "0F" : "LOW";
    pic.legend_high = percent ? "100%" : degrees ? "100F" : "HIGH";
    return pic;
}

std::optional<Picture> picture_for(const std::string& path, const Query& query) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (path == "/cgi-bin/radar/TOVNIDS") {
        Picture pic;
        pic.style = Style::Radar;
        char place[64];
        std::snprintf(place, sizeof place, " %.2f %.2f",
                      std::atof(query_value(query, "lat").c_str()),
                      std::atof(query_value(query, "lon").c_str()));
        pic.caption = "RADAR " + upper(query_value(query, "station")) + place;
        pic.frames = std::clamp(std::atoi(query_value(query, "num").c_str()), 1, 12);
        pic.radar_site = true;
        return pic;
    }
    if (!ends_with(name, ".gif")) return std::nullopt;
    if (path.rfind("/data/640x480/", 0) == 0) return map_picture(name);
    Picture pic;
    if (name == "linkicon.gif") {
        pic.style = Style::Icon;
        pic.width = pic.height = 32;
        return pic;
    }
    if (path.rfind("/data/severe/", 0) == 0) {
        bool reports = name.find("REP") != std::string::npos;
        pic.style = reports ? Style::Radar : Style::Severe;
        pic.caption = reports ? "STORM REPORTS" : "SEVERE OUTLOOK";
        if (name.rfind("today", 0) == 0) pic.caption = "SEVERE TODAY";
        if (name.rfind("tomorrow", 0) == 0) pic.caption = "SEVERE TOMORROW";
        return pic;
    }
    if (path.rfind("/data/", 0) == 0) {
        pic.caption = upper(name.substr(0, name.size() - 4));
        return pic;
    }
    return std::nullopt;
}

// Drawing a loop takes a good part of a second; the same picture asked for
// again within its minute (a view switched back, a second client) comes from
// here. Requests arrive on several server threads.
class Picture_cache {
  public:
    std::optional<std::string> find(const std::string& key) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = pictures_.find(key);
        if (it == pictures_.end()) return std::nullopt;
        return it->second;
    }
    void keep(const std::string& key, const std::string& gif) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pictures_.size() >= kCapacity) pictures_.clear();
        pictures_[key] = gif;
    }

  private:
    static constexpr size_t kCapacity = 48;
    std::mutex mutex_;
    std::map<std::string, std::string> pictures_;
};

std::string cache_key(const std::string& path, const Query& query, uint64_t seed, std::time_t now) {
    std::string key = path + "?";
    for (const auto& [name, value] : query)
        key += name + "=" + value + "&";
    return key + "#" + std::to_string(seed) + "@" + std::to_string(now / 60);
}

std::optional<std::string> draw_image(const std::string& path, const Query& query, uint64_t seed,
                                      std::time_t now);

} // namespace

std::optional<std::string> image_for(const std::string& path, const Query& query, uint64_t seed,
                                     std::time_t now) {
    static Picture_cache cache;
    const std::string key = cache_key(path, query, seed, now);
    if (auto gif = cache.find(key)) return gif;
    std::optional<std::string> gif = draw_image(path, query, seed, now);
    if (gif) cache.keep(key, *gif);
    return gif;
}

namespace {

std::optional<std::string> draw_image(const std::string& path, const Query& query, uint64_t seed,
                                      std::time_t now) {
    std::optional<Picture> pic = picture_for(path, query);
    if (!pic) return std::nullopt;
    uint64_t key = hash_combine(seed, hash_text(pic->caption));
    // The weather moves 8 pixels every five minutes; frames step back in time.
    std::vector<Canvas> frames;
    for (int f = pic->frames - 1; f >= 0; --f) {
        std::time_t t = now - std::time_t(f) * 600;
        std::tm tm{};
        gmtime_r(&t, &tm);
        char stamp[16];
        std::snprintf(stamp, sizeof stamp, "%02d:%02dZ", tm.tm_hour, tm.tm_min);
        frames.push_back(draw_frame(*pic, key, double(t / 300) * 8.0, stamp));
    }
    return encode_gif(palette(), frames, 50);
}

} // namespace

} // namespace feedserver
