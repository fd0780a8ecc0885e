// The tray temperature icon: the number is drawn on the hidden icon panel,
// its picture shrunk to 32 x 32, reduced to the 16-colour palette with white
// as the transparent colour, and written as an ICO file for the tray.
#include "shell/tray_image.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "advisories/advisories.h"
#include "alarms/alarms.h"
#include "core/folders.h"
#include "core/panels.h"
#include "feed/condition_words.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "hourly/hourly.h"
#include "live/live_display.h"
#include "location/location.h"
#include "platform/os/system.h"
#include "platform/ui/screen.h"
#include "platform/ui/tray.h"
#include "platform/ui/ui.h"
#include "shell/startup.h"

namespace {

// The standard 16-colour palette, in index order.
constexpr int kPalette16[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
// The colour that stands for a transparent pixel.
constexpr int kTransparentColor = 0xFFFFFF;

std::vector<std::unique_ptr<IconFile>> g_files; // every file not yet disposed of
IconFile* g_active;                             // the active file, or none
std::string g_written;                          // the icon bytes last written to temp.ico
int g_flash_phase;                              // toggled on every Update_tray

struct Icon_type {
    int height, width, colors;
};
// Type 0 is the one the program draws; type 8 is 48 x 48 in 16 colours.
constexpr int kIconType48 = 8;
Icon_type Icon_type_of(int type) {
    static const int sizes[3] = {32, 16, 48};
    static const int colors[3] = {16, 2, 256};
    if (type < 0 || type >= kIconTypes) type = 0;
    return {sizes[(type / 3) % 3], sizes[type % 3], colors[type / 9]};
}

std::vector<int> Palette_of(int colors) {
    if (colors == 2) return {0x000000, 0xFFFFFF};
    if (colors == 16) return {kPalette16, kPalette16 + 16};
    std::vector<int> p; // a 6 x 6 x 6 cube in steps of 51, then 16 greys in steps of 17
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p.push_back((r * 51) << 16 | (g * 51) << 8 | b * 51);
    for (int i = 0; i < 16; ++i)
        p.push_back((i * 17) * 0x010101);
    p.resize(256, 0x000000);
    return p;
}

int Row_bytes(int bits_in_row) {
    return ((bits_in_row + 7) / 8 + 3) / 4 * 4;
}

void Put16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, int v) {
    Put16(out, v & 0xFFFF);
    Put16(out, (v >> 16) & 0xFFFF);
}

std::string Image_rows(const Icon& icon) {
    std::string out;
    const int row_bytes = Row_bytes(icon.width * icon.bits);
    const int per_byte = 8 / icon.bits;
    for (int y = icon.height - 1; y >= 0; --y) {
        std::string row(row_bytes, '\0');
        for (int x = 0; x < icon.width; ++x) {
            const int index = icon.pixels[y][x] < 0 ? 0 : icon.pixels[y][x];
            const int shift = 8 - icon.bits * (x % per_byte + 1);
            row[x / per_byte] = static_cast<char>(row[x / per_byte] | (index << shift));
        }
        out += row;
    }
    return out;
}

std::string Mask_rows(const Icon& icon) {
    std::string out;
    const int row_bytes = Row_bytes(icon.width);
    for (int y = icon.height - 1; y >= 0; --y) {
        std::string row(row_bytes, '\0');
        for (int x = 0; x < icon.width; ++x)
            if (icon.pixels[y][x] == kTransparentPixel)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

// The live station, or a record of missing values while there is none.
const StationRecord& Tray_station() {
    static StationRecord none = [] {
        StationRecord r{};
        r.TempF = r.TempDisp = kMissingValue;
        return r;
    }();
    if (Live_station_no >= 1 && Live_station_no <= No_rows) return MesoData[Live_station_no];
    return none;
}

// Whole degrees, at least two digits (5 is 05); "--" when missing.
void Tray_temperature_text(const StationRecord& r, char (&text)[32]) {
    if (r.TempDisp <= kMissingValue)
        std::snprintf(text, sizeof text, "--");
    else
        std::snprintf(text, sizeof text, "%02.0f", static_cast<double>(r.TempDisp));
}

// The tray shows the same number and colours as the icon file, drawn for
// each size a panel may ask rather than shrunk from the file's 32 pixels.
void Show_tray_temperature(const std::string& file) {
    const StationRecord& r = Tray_station();
    char text[32];
    Tray_temperature_text(r, text);
    const Temp_band band = Get_temp_band(r.TempF);
    SetTrayIconText(TrayIconHandle2, text, band.background, band.text, file);
}

// Steps 1 to 3: the text, its colours and the panel's size around it.
void Icon_panel_show(const StationRecord& r) {
    char text[32];
    Tray_temperature_text(r, text);
    SetCtrlVal(PanelIcon, ICON_TEMPERATURE, text);
    const Temp_band band = Get_temp_band(r.TempF);
    SetCtrlAttribute(PanelIcon, ICON_TEMPERATURE, CtrlAttr::TextColor, band.text);
    SetCtrlAttribute(PanelIcon, ICON_MARK, CtrlAttr::TextColor, band.text);
    SetPanelAttribute(PanelIcon, PanelAttr::BackColor, band.background);
    int w = 0, h = 0;
    GetCtrlAttribute(PanelIcon, ICON_TEMPERATURE, CtrlAttr::Width, w);
    GetCtrlAttribute(PanelIcon, ICON_TEMPERATURE, CtrlAttr::Height, h);
    const int width = w > 32 ? w : 32, height = h > 32 ? h : 32;
    SetPanelAttribute(PanelIcon, PanelAttr::Width, width);
    SetPanelAttribute(PanelIcon, PanelAttr::Height, height);
    // The number sits in the middle, so that it stays whole when shrunk.
    SetCtrlAttribute(PanelIcon, ICON_TEMPERATURE, CtrlAttr::Left, (width - w) / 2);
    SetCtrlAttribute(PanelIcon, ICON_TEMPERATURE, CtrlAttr::Top, (height - h) / 2);
    SetCtrlAttribute(PanelIcon, ICON_MARK, CtrlAttr::Left, width - 10);
    SetCtrlAttribute(PanelIcon, ICON_MARK, CtrlAttr::Top, -3);
}

// Steps 5 to 7: the panel's picture in 32 x 32 pixels, each the nearest of
// white (transparent) and the 16 palette colours.
void Icon_take_picture(Icon& icon) {
    std::vector<int> pixels;
    if (GetPanelDisplayPixels(PanelIcon, icon.width, icon.height, pixels) != UI_OK) return;
    int table[17] = {kTransparentColor};
    std::memcpy(table + 1, kPalette16, sizeof kPalette16);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            const int entry = Find_closest_color(pixels[y * icon.width + x], table, 17);
            icon.pixels[y][x] = entry == 0 ? kTransparentPixel : entry - 1;
        }
}

void Sel_PasteFromClipboard(Icon* icon) {
    if (!icon || PanelIcon <= 0) return;
    Icon_panel_show(Tray_station());
    Icon_take_picture(*icon);
}

const char* Alert_icon_name() {
    if (Alarm_flag == 1) return "alert_red";
    static const char* levels[5] = {nullptr, "alert_green", "alert_yellow", "alert_amber",
                                    "alert_red"};
    return Warning_flag >= 1 && Warning_flag <= 4 ? levels[Warning_flag] : nullptr;
}

void Tray_show_temperature() {
    IconFile* file = IconFile_New();
    Icon_New(file, 0);
    Paste_callback();
    // A scaled screen's tray shows the icon larger: give it a 48 x 48 picture
    // of 16 colours as well, drawn from the same panel.
    if (Screen_scale() > 1) {
        Icon_New(file, kIconType48);
        Paste_callback();
    }
    IconFile_Save(file);
    IconFile_Dispose(file);
    const StationRecord& r = Tray_station();
    char tip[400];
    std::snprintf(tip, sizeof tip, "%s %s, %s...%s", Observation_time_text(r).c_str(), City, State,
                  Feed_condition_words(Cconds).c_str());
    // The next hours in one line below: what a glance at the tray should tell.
    char outlook[120];
    Hourly_outlook_text(CurrentTime(), outlook, sizeof outlook);
    if (outlook[0])
        std::snprintf(tip + std::strlen(tip), sizeof tip - std::strlen(tip), "\n%s", outlook);
    SetTrayIconAttr(TrayIconHandle2, TrayAttr::Tooltip, tip);
}

} // namespace

std::string Icon_type_description(int type) {
    const Icon_type t = Icon_type_of(type);
    char text[40];
    std::snprintf(text, sizeof text, "%dx%d, %d Colors", t.height, t.width, t.colors);
    return text;
}

IconFile* IconFile_New() {
    g_files.push_back(std::make_unique<IconFile>());
    return g_active = g_files.back().get();
}

Icon* Icon_New(IconFile* file, int type) {
    if (!file) return nullptr;
    const Icon_type t = Icon_type_of(type);
    Icon icon;
    icon.type = type;
    icon.width = t.width;
    icon.height = t.height;
    icon.colors = t.colors;
    icon.bits = t.colors == 2 ? 1 : t.colors == 16 ? 4 : 8;
    icon.palette = Palette_of(t.colors);
    for (auto& row : icon.pixels)
        for (int& p : row)
            p = kTransparentPixel;
    file->images.push_back(icon);
    file->selected = static_cast<int>(file->images.size()) - 1;
    return &file->images.back();
}

IconFile* ActiveIconFile() {
    return g_active;
}

Icon* SelectedIcon(IconFile* file) {
    if (!file || file->selected < 0 || file->selected >= static_cast<int>(file->images.size()))
        return nullptr;
    return &file->images[file->selected];
}

void IconFile_Dispose(IconFile* file) {
    if (file == g_active) g_active = nullptr;
    for (auto it = g_files.begin(); it != g_files.end(); ++it)
        if (it->get() == file) {
            g_files.erase(it);
            return;
        }
}

namespace {

// The bitmap of one image: its header, palette, pixels and mask.
std::string Icon_image_bytes(const Icon& icon) {
    const std::string image = Image_rows(icon), mask = Mask_rows(icon);
    std::string out;
    Put32(out, 40);
    Put32(out, icon.width);
    Put32(out, icon.height * 2); // the image and its mask
    Put16(out, 1);
    Put16(out, icon.bits);
    Put32(out, 0); // no compression
    Put32(out, static_cast<int>(image.size()));
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (int color : icon.palette)
        Put32(out, color & 0xFFFFFF); // blue, green, red, 0
    return out + image + mask;
}

} // namespace

// Every image of the file, in order (a scaled screen's tray takes the larger one).
std::string Icon_file_bytes(const IconFile& file) {
    if (file.images.empty()) return {};
    std::string out, data;
    Put16(out, 0); // reserved
    Put16(out, 1); // an icon
    Put16(out, static_cast<int>(file.images.size()));
    const int first = 6 + 16 * static_cast<int>(file.images.size());
    for (const Icon& icon : file.images) {
        const std::string bytes = Icon_image_bytes(icon);
        out += static_cast<char>(icon.width);
        out += static_cast<char>(icon.height);
        out += static_cast<char>(icon.colors >= 256 ? 0 : icon.colors);
        out += '\0';
        Put16(out, 0); // planes
        Put16(out, 0); // bits per pixel
        Put32(out, static_cast<int>(bytes.size()));
        Put32(out, first + static_cast<int>(data.size()));
        data += bytes;
    }
    return out + data;
}

// An unchanged picture is neither written nor handed to the tray again: the
// icon stays the same for minutes on end, and each write reaches the disk.
int IconFile_Save(IconFile* file) {
    if (!file) return -1;
    const std::string bytes = Icon_file_bytes(*file);
    const std::string path = Tray_icon_path();
    file->name = path;
    const bool same = bytes == g_written && FileExists(path);
    if (!same) {
        MakeDir(std::string(Data_dir) + "/icons");
        if (WriteFileAtomicallyNoSync(path, bytes) < 0) return -1;
        g_written = bytes;
    }
    std::string shown;
    GetTrayIconAttr(TrayIconHandle2, TrayAttr::Image, shown);
    if (!same || shown != path) Show_tray_temperature(path);
    return 0;
}

Temp_band Get_temp_band(float t) {
    if (t <= -20) return {0x800080, 0xC0C0C0};
    if (t == 0) return {0xFFFFFF, 0x000000};
    if (t < 10) return {0xFF00FF, 0x000000};
    if (t <= 20) return {0x000080, 0xC0C0C0};
    if (t <= 30) return {0x0000FF, 0xC0C0C0};
    if (t <= 40) return {0x008080, 0xC0C0C0};
    if (t <= 50) return {0x00FFFF, 0x000000};
    if (t <= 60) return {0x008000, 0xC0C0C0};
    if (t <= 70) return {0x00FF00, 0x000000};
    if (t <= 85) return {0xFFFF00, 0x000000};
    if (t <= 100) return {0xFF0000, 0x000000};
    return {0x800000, 0xC0C0C0};
}

int Find_closest_color(int color, const int* table, int count) {
    int best = 0;
    long best_distance = -1;
    for (int i = 0; i < count; ++i) {
        const long dr = ((color >> 16) & 0xFF) - ((table[i] >> 16) & 0xFF);
        const long dg = ((color >> 8) & 0xFF) - ((table[i] >> 8) & 0xFF);
        const long db = (color & 0xFF) - (table[i] & 0xFF);
        const long d = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

void Paste_callback() {
    Sel_PasteFromClipboard(SelectedIcon(ActiveIconFile()));
}

std::string Tray_icon_path() {
    return std::string(Data_dir) + "/icons/temp.ico";
}

void Start_tray_icon_image() {
    Icon_New(IconFile_New(), 0);
}

void Update_tray() {
    if (Tray_flag && g_flash_phase) {
        if (const char* name = Alert_icon_name())
            SetTrayIconAttr(TrayIconHandle2, TrayAttr::Image,
                            std::string(Directory_name) + "/icons/" + name + ".ico");
    } else {
        Tray_show_temperature();
    }
    g_flash_phase = !g_flash_phase;
}

void Reset_tray_image_state() {
    g_files.clear();
    g_active = nullptr;
    g_written.clear();
    g_flash_phase = 0;
    Tray_flag = 0;
}
