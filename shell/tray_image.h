// The tray icon's image: the live temperature drawn on a colour band, written
// as an ICO file and shown in the tray every tick; while an alert is pending
// the tray alternates between the alert icon and the temperature.
#pragma once

#include <string>
#include <vector>

// ---- The icon document --------------------------------------------------------

inline constexpr int kIconTypes = 27;
inline constexpr int kIconMaxSize = 48;
inline constexpr int kTransparentPixel = -2;

// One image of an icon file: a palette and a grid of palette indexes, -2 for
// a transparent pixel.
struct Icon {
    int type = 0;
    int width = 0, height = 0, bits = 0, colors = 0;
    std::vector<int> palette;                    // 0xRRGGBB, `colors` entries
    int pixels[kIconMaxSize][kIconMaxSize] = {}; // [row][column]
};

struct IconFile {
    std::string name = "[Untitled]";
    std::vector<Icon> images;
    int selected = -1;
};

// "%dx%d, %d Colors": height, width and colours of an image type (0 to 26).
std::string Icon_type_description(int type);
// A new empty icon file, which becomes the active one.
IconFile* IconFile_New();
// Adds an image of the type (0: 32 x 32, 16 colours), every pixel transparent,
// and selects it.
Icon* Icon_New(IconFile* file, int type);
// Writes the file's images to Data_dir/icons/temp.ico (replaced atomically)
// and shows it in the tray. 0, or negative when it cannot be written.
int IconFile_Save(IconFile* file);
// Frees the file; when it was the active one, no file is active afterwards.
void IconFile_Dispose(IconFile* file);
IconFile* ActiveIconFile();
Icon* SelectedIcon(IconFile* file);
// The ICO file of every image: header, a directory entry each, then each
// image's bitmap header, palette, image rows and mask rows (766 bytes for one
// image of type 0).
std::string Icon_file_bytes(const IconFile& file);

// ---- The temperature icon -----------------------------------------------------------

struct Temp_band {
    int background; // 0xRRGGBB
    int text;
};
// The colours of the icon for a temperature in °F.
Temp_band Get_temp_band(float tempF);
// The index of the colour of `table` nearest to `color`; an exact match wins
// and of equally near colours the earlier one.
int Find_closest_color(int color, const int* table, int count);
// Draws the live station's temperature into the selected image of the active
// file.
void Paste_callback();
// The tray icon's file: Data_dir/icons/temp.ico.
std::string Tray_icon_path();

// Makes a new icon document the active one, at start.
void Start_tray_icon_image();
// Draws the live temperature into the tray icon, or flashes the alert icon.
void Update_tray();
