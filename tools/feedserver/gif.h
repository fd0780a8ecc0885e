// A small GIF writer (LZW-compressed, one global palette), with a canvas to
// draw the demo maps on. Animated images loop forever.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace feedserver {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

// Palette indices, row by row.
struct Canvas {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    Canvas(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    void set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = c;
    }
    void fill_rect(int x, int y, int w, int h, uint8_t c);
    // Upper-case letters, digits and a little punctuation, 3x5 cells scaled up.
    void text(int x, int y, const std::string& s, int scale, uint8_t c);
};

// `palette` holds 2 to 256 colours; every frame has the same size.
// `delay_cs` is the pause between frames in hundredths of a second.
std::string encode_gif(const std::vector<Rgb>& palette, const std::vector<Canvas>& frames,
                       int delay_cs);

// The LZW code stream of one image, without the sub-block framing.
std::vector<uint8_t> lzw_compress(const std::vector<uint8_t>& indices, int min_code_size);

} // namespace feedserver
