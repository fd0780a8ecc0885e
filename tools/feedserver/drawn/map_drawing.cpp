#include "tools/feedserver/drawn/map_drawing.h"

#include <gd.h>
#include <gdfontg.h>
#include <gdfonts.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace feedserver::drawn {

namespace {

// The web view shows the picture 25 pixels up and 15 to the left: nothing
// that must be read is drawn there.
constexpr int kTop = 28, kLeft = 18;
// Report fields are worked out on a coarser lattice and filled in between;
// pixels farther than kReach from every station show no value.
constexpr int kStep = 8;
constexpr double kReach = 70;

struct Inks {
    int none, coast, border, state, white, black, band, grey;
    std::vector<int> bands;
};

Inks allocate(gdImagePtr im, const Scale& scale) {
    Inks k{};
    k.none = gdImageColorAllocate(im, 200, 200, 200); // the first colour is the background
    k.coast = gdImageColorAllocate(im, 25, 25, 25);
    k.border = gdImageColorAllocate(im, 70, 40, 40);
    k.state = gdImageColorAllocate(im, 110, 110, 110);
    k.white = gdImageColorAllocate(im, 255, 255, 255);
    k.black = gdImageColorAllocate(im, 0, 0, 0);
    k.band = gdImageColorAllocate(im, 43, 76, 111);
    k.grey = gdImageColorAllocate(im, 90, 90, 90);
    for (int b = 0; b < scale.bands(); ++b) {
        const Rgb c = scale.band_colour(b);
        k.bands.push_back(gdImageColorAllocate(im, c.r, c.g, c.b));
    }
    return k;
}

int band_of(const Scale& scale, double value) {
    const int band = int(std::floor((value - scale.low) / scale.step));
    return std::clamp(band, 0, scale.bands() - 1);
}

// Bilinear between the four grid points around a pixel; points without a
// value are left out, and a pixel with none around it has no value.
std::optional<double> grid_value(const GridPoints& g, const std::vector<std::optional<double>>& v,
                                 double x, double y) {
    const double u = std::clamp(x / kMapWidth * g.columns - 0.5, 0.0, g.columns - 1.0);
    const double w = std::clamp(y / kMapHeight * g.rows - 0.5, 0.0, g.rows - 1.0);
    const int c0 = std::min(int(u), g.columns - 1), r0 = std::min(int(w), g.rows - 1);
    const int c1 = std::min(c0 + 1, g.columns - 1), r1 = std::min(r0 + 1, g.rows - 1);
    const double fu = u - c0, fw = w - r0;
    double sum = 0, weight = 0;
    const std::pair<size_t, double> corners[] = {{size_t(r0 * g.columns + c0), (1 - fu) * (1 - fw)},
                                                 {size_t(r0 * g.columns + c1), fu * (1 - fw)},
                                                 {size_t(r1 * g.columns + c0), (1 - fu) * fw},
                                                 {size_t(r1 * g.columns + c1), fu * fw}};
    for (const auto& [i, k] : corners)
        if (i < v.size() && v[i]) {
            sum += *v[i] * k;
            weight += k;
        }
    if (weight <= 1e-9) return std::nullopt;
    return sum / weight;
}

// Inverse-distance weighting of the stations within reach.
std::optional<double> report_value(const std::vector<Station>& stations, double x, double y) {
    double sum = 0, weight = 0, nearest = 1e18;
    for (const Station& s : stations) {
        const double d2 = (s.at.x - x) * (s.at.x - x) + (s.at.y - y) * (s.at.y - y);
        nearest = std::min(nearest, d2);
        if (d2 > kReach * kReach) continue;
        if (d2 < 1) return s.value;
        sum += s.value / d2;
        weight += 1 / d2;
    }
    if (weight == 0) return std::nullopt;
    return sum / weight;
}

void fill_field(gdImagePtr im, const Inks& k, const AreaFrame& frame, const MapSource& source,
                const MapPicture& pic) {
    if (!pic.grid.empty()) {
        for (int y = 0; y < kMapHeight; ++y)
            for (int x = 0; x < kMapWidth; ++x) {
                std::optional<double> v = grid_value(frame.grid, pic.grid, x + 0.5, y + 0.5);
                gdImageSetPixel(im, x, y, v ? k.bands[band_of(source.scale, *v)] : k.none);
            }
        return;
    }
    // The lattice of report values, then each pixel from its four corners.
    const int cols = kMapWidth / kStep + 1, rows = kMapHeight / kStep + 1;
    std::vector<std::optional<double>> lattice;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            lattice.push_back(report_value(pic.stations, c * kStep, r * kStep));
    GridPoints g;
    g.columns = cols;
    g.rows = rows;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            // Lattice point (c, r) sits at pixel (c * kStep, r * kStep).
            const double gx = (x / double(kStep) + 0.5) * kMapWidth / cols;
            const double gy = (y / double(kStep) + 0.5) * kMapHeight / rows;
            std::optional<double> v = grid_value(g, lattice, gx, gy);
            gdImageSetPixel(im, x, y, v ? k.bands[band_of(source.scale, *v)] : k.none);
        }
}

void draw_lines(gdImagePtr im, const std::vector<Polyline>& lines, int ink) {
    for (const Polyline& line : lines)
        for (size_t i = 1; i < line.size(); ++i)
            gdImageLine(im, int(std::lround(line[i - 1].x)), int(std::lround(line[i - 1].y)),
                        int(std::lround(line[i].x)), int(std::lround(line[i].y)), ink);
}

// An arrow where the wind blows to, longer for stronger wind.
void draw_arrows(gdImagePtr im, const Inks& k, const AreaFrame& frame, const MapSource& source,
                 const MapPicture& pic) {
    for (size_t i = 0; i < frame.grid.at.size() && i < pic.grid.size(); ++i) {
        if (i >= pic.directions.size() || !pic.grid[i] || !pic.directions[i]) continue;
        const double to = (*pic.directions[i] + 180) * M_PI / 180;
        const double len = 8 + 22 * std::clamp(*pic.grid[i] / source.scale.high, 0.0, 1.0);
        const double dx = std::sin(to), dy = -std::cos(to);
        const Pixel c = frame.grid.at[i];
        const int x0 = int(c.x - dx * len / 2), y0 = int(c.y - dy * len / 2);
        const int x1 = int(c.x + dx * len / 2), y1 = int(c.y + dy * len / 2);
        gdImageSetThickness(im, 2);
        gdImageLine(im, x0, y0, x1, y1, k.black);
        for (double side : {-0.5, 0.5}) {
            const double a = to + M_PI + side;
            gdImageLine(im, x1, y1, int(x1 + 7 * std::sin(a)), int(y1 - 7 * std::cos(a)), k.black);
        }
        gdImageSetThickness(im, 1);
    }
}

void text(gdImagePtr im, gdFontPtr font, int x, int y, const std::string& s, int ink) {
    gdImageString(im, font, x, y, reinterpret_cast<unsigned char*>(const_cast<char*>(s.c_str())),
                  ink);
}

std::string label(double v) {
    char s[16];
    std::snprintf(s, sizeof s, "%g", std::round(v * 10) / 10);
    return s;
}

// The colour bands with their values, lower left, above the credit line.
void draw_legend(gdImagePtr im, const Inks& k, const MapSource& source) {
    const Scale& s = source.scale;
    const int n = s.bands(), cell = std::max(8, std::min(24, 360 / n));
    const int x0 = kLegendLeft, y0 = kLegendTop, width = n * cell;
    gdFontPtr small = gdFontGetSmall();
    gdImageFilledRectangle(im, x0 - 4, y0 - 4, x0 + width + 40, y0 + 30, k.white);
    gdImageRectangle(im, x0 - 4, y0 - 4, x0 + width + 40, y0 + 30, k.grey);
    const int every = std::max(1, (n + 7) / 8); // at most about eight labels
    for (int b = 0; b < n; ++b) {
        gdImageFilledRectangle(im, x0 + b * cell, y0, x0 + (b + 1) * cell - 1, y0 + 10, k.bands[b]);
        if (b % every == 0)
            text(im, small, x0 + b * cell, y0 + 13, label(s.low + b * s.step), k.black);
    }
    text(im, small, x0 + width + 4, y0 + 13, source.unit, k.black);
    gdImageRectangle(im, x0, y0, x0 + width - 1, y0 + 10, k.grey);
}

void draw_frame_texts(gdImagePtr im, const Inks& k, const MapPicture& pic) {
    gdFontPtr giant = gdFontGetGiant(), small = gdFontGetSmall();
    gdImageFilledRectangle(im, 0, kTop - 3, kMapWidth - 1, kTop + 21, k.band);
    text(im, giant, kLeft, kTop + 2, pic.title.substr(0, 44), k.white);
    std::string when = pic.time.empty() ? "time unknown" : pic.time;
    std::replace(when.begin(), when.end(), 'T', ' ');
    if (!pic.time.empty()) when += " UTC";
    text(im, small, kMapWidth - 8 - int(when.size()) * small->w, kTop + 6, when, k.white);
    gdImageFilledRectangle(im, 0, kMapHeight - kCreditHeight, kMapWidth - 1, kMapHeight - 1,
                           k.white);
    text(im, small, kLeft, kMapHeight - kCreditHeight + 2, pic.credit.substr(0, 100), k.black);
}

void draw_place(gdImagePtr im, const Inks& k, Pixel p) {
    const int x = int(std::lround(p.x)), y = int(std::lround(p.y));
    gdImageFilledEllipse(im, x, y, 13, 13, k.white);
    gdImageSetThickness(im, 2);
    gdImageEllipse(im, x, y, 13, 13, k.black);
    gdImageSetThickness(im, 1);
    gdImageFilledEllipse(im, x, y, 4, 4, k.black);
}

} // namespace

std::string draw_map_png(const AreaFrame& frame, const MapSource& source, const MapPicture& pic) {
    std::unique_ptr<gdImage, void (*)(gdImagePtr)> owned(gdImageCreate(kMapWidth, kMapHeight),
                                                         gdImageDestroy);
    if (!owned) return "";
    gdImagePtr im = owned.get();
    const Inks k = allocate(im, source.scale);
    fill_field(im, k, frame, source, pic);
    draw_lines(im, frame.states, k.state);
    draw_lines(im, frame.coasts, k.coast);
    gdImageSetThickness(im, 2);
    draw_lines(im, frame.borders, k.border);
    gdImageSetThickness(im, 1);
    if (source.arrows) draw_arrows(im, k, frame, source, pic);
    for (const Station& s : pic.stations)
        gdImageFilledRectangle(im, int(s.at.x) - 1, int(s.at.y) - 1, int(s.at.x) + 1,
                               int(s.at.y) + 1, k.black);
    if (pic.place) draw_place(im, k, *pic.place);
    draw_legend(im, k, source);
    draw_frame_texts(im, k, pic);
    int size = 0;
    void* png = gdImagePngPtr(im, &size);
    if (!png) return "";
    std::string out(static_cast<const char*>(png), size_t(size));
    gdFree(png);
    return out;
}

} // namespace feedserver::drawn
