#include "tools/feedserver/gif.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace feedserver {

namespace {

// 3x5 glyphs: one digit per row, bit 4 the left column, bit 1 the right.
const char* glyph(char c) {
    static const char* const letters[] = {
        "25755", "65656", "34443", "65556", "74647", "74644", "34553", "55755", "72227",
        "11152", "55655", "44447", "57755", "65555", "25552", "65644", "25563", "65655",
        "34216", "72222", "55557", "55552", "55775", "55255", "55222", "71247"};
    static const char* const digits[] = {"75557", "26227", "61247", "61216", "55711",
                                         "74616", "34757", "71122", "75757", "75716"};
    unsigned char u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    if (u >= 'A' && u <= 'Z') return letters[u - 'A'];
    if (u >= '0' && u <= '9') return digits[u - '0'];
    switch (u) {
    case '.':
        return "00002";
    case ':':
        return "02020";
    case '-':
        return "00700";
    case '/':
        return "11244";
    case '%':
        return "51245";
    case ',':
        return "00024";
    case '+':
        return "02720";
    default:
        return "00000";
    }
}

class BitWriter {
  public:
    void put(unsigned code, int bits) {
        acc_ |= uint32_t(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            out_.push_back(uint8_t(acc_ & 0xFF));
            acc_ >>= 8;
            count_ -= 8;
        }
    }
    std::vector<uint8_t> finish() {
        if (count_ > 0) out_.push_back(uint8_t(acc_ & 0xFF));
        acc_ = 0;
        count_ = 0;
        return std::move(out_);
    }

  private:
    std::vector<uint8_t> out_;
    uint32_t acc_ = 0;
    int count_ = 0;
};

void put16(std::string& out, int v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

int palette_bits(size_t colours) {
    int bits = 1;
    while ((size_t(1) << bits) < colours && bits < 8)
        ++bits;
    return bits;
}

void put_sub_blocks(std::string& out, const std::vector<uint8_t>& data) {
    for (size_t at = 0; at < data.size(); at += 255) {
        size_t n = std::min<size_t>(255, data.size() - at);
        out += char(n);
        out.append(reinterpret_cast<const char*>(data.data() + at), n);
    }
    out += char(0);
}

} // namespace

void Canvas::fill_rect(int x, int y, int w, int h, uint8_t c) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            set(xx, yy, c);
}

void Canvas::text(int x, int y, const std::string& s, int scale, uint8_t c) {
    for (char ch : s) {
        const char* rows = glyph(ch);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if ((rows[row] - '0') & (4 >> col))
                    fill_rect(x + col * scale, y + row * scale, scale, scale, c);
        x += 4 * scale;
    }
}

// Codes grow one bit as soon as the decoder's next table entry needs it: the
// decoder adds its entries one code behind the encoder, so the encoder widens
// when the entry it is about to add reaches the current limit. The table is
// cleared one entry before it is full, which every decoder accepts.
std::vector<uint8_t> lzw_compress(const std::vector<uint8_t>& indices, int min_code_size) {
    const unsigned clear = 1u << min_code_size, end = clear + 1;
    BitWriter bits;
    std::unordered_map<uint32_t, unsigned> table;
    table.reserve(8192);
    int size = min_code_size + 1;
    unsigned next = end + 1;
    bits.put(clear, size);
    if (indices.empty()) {
        bits.put(end, size);
        return bits.finish();
    }
    unsigned prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        uint32_t key = (uint32_t(prefix) << 8) | indices[i];
        auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        bits.put(prefix, size);
        if (next >= (1u << size) && size < 12) ++size;
        if (next < 4095) {
            table.emplace(key, next++);
        } else {
            bits.put(clear, size);
            table.clear();
            size = min_code_size + 1;
            next = end + 1;
        }
        prefix = indices[i];
    }
    bits.put(prefix, size);
    if (next >= (1u << size) && size < 12) ++size;
    bits.put(end, size);
    return bits.finish();
}

std::string encode_gif(const std::vector<Rgb>& palette, const std::vector<Canvas>& frames,
                       int delay_cs) {
    int bits = palette_bits(palette.size());
    int width = frames.empty() ? 1 : frames[0].width;
    int height = frames.empty() ? 1 : frames[0].height;
    std::string out = "GIF89a";
    put16(out, width);
    put16(out, height);
    out += char(0xF0 | (bits - 1)); // global palette, 8-bit colour resolution
    out += char(0);                 // background colour
    out += char(0);                 // square pixels
    for (int i = 0; i < (1 << bits); ++i) {
        Rgb c = i < int(palette.size()) ? palette[size_t(i)] : Rgb{};
        out += char(c.r);
        out += char(c.g);
        out += char(c.b);
    }
    bool animated = frames.size() > 1;
    if (animated) {
        out += "\x21\xFF\x0BNETSCAPE2.0";
        out += "\x03\x01";
        put16(out, 0); // loop forever
        out += char(0);
    }
    int min_code_size = std::max(2, bits);
    for (const Canvas& frame : frames) {
        if (animated) {
            out += "\x21\xF9\x04";
            out += char(0x04); // leave the frame in place
            put16(out, delay_cs);
            out += char(0);
            out += char(0);
        }
        out += char(0x2C);
        put16(out, 0);
        put16(out, 0);
        put16(out, frame.width);
        put16(out, frame.height);
        out += char(0);
        out += char(min_code_size);
        put_sub_blocks(out, lzw_compress(frame.pixels, min_code_size));
    }
    out += char(0x3B);
    return out;
}

} // namespace feedserver
