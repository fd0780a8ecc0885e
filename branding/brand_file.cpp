// The brand file: one setting per line, the key at the start of the line and
// the value right after its "=". Addresses count only on a line that holds
// "http://"; a file whose version was applied before in this run stops at
// its version line.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "branding/branding.h"
#include "branding/branding_internal.h"
#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "location/location.h"
#include "platform/os/system.h"
#include "platform/os/url_encoding.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

// The brand file's top-right pane template, kept so that a place learned
// later (a home given by zip alone gets its city and state from the feed)
// can fill it; empty for a plain address.
std::string Brand_pane_template;

namespace {

// The brand file is read in lines of at most this many characters; a longer
// line arrives as several.
constexpr int kBrandLineBytes = 200;

bool Brand_begins(const char* line, const char* key) {
    return std::strncmp(line, key, std::strlen(key)) == 0;
}

bool Brand_has(const char* line, const char* text) {
    return std::strstr(line, text) != nullptr;
}

// The first word after the key, when the line begins with the key and a
// word follows; otherwise the field keeps its value.
template <size_t N> bool Brand_word(const char* line, const char* key, char (&field)[N]) {
    if (!Brand_begins(line, key)) return false;
    const char* start = line + std::strlen(key);
    const size_t length = std::strcspn(start, " \t\r\n");
    if (length == 0) return false;
    Copy_text(field, std::string_view(start, length));
    return true;
}

// "#" and hexadecimal digits after the key.
bool Brand_color(const char* line, const char* key, int& field) {
    if (!Brand_begins(line, key)) return false;
    const char* start = line + std::strlen(key);
    if (*start != '#' || !std::isxdigit(static_cast<unsigned char>(start[1]))) return false;
    field = static_cast<int>(std::strtoul(start + 1, nullptr, 16) & 0xFFFFFF);
    Brand_colors_set = 1;
    return true;
}

bool Brand_integer(const char* line, const char* key, int& field) {
    if (!Brand_begins(line, key)) return false;
    const char* start = line + std::strlen(key);
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    if (end == start) return false;
    field = static_cast<int>(value);
    return true;
}

// What follows the key's length from the start of the line, wherever the key
// stands (a key that is not at the start gives what happens to follow).
std::string Brand_rest(const char* line, const char* key) {
    const size_t skip = std::strlen(key);
    return std::strlen(line) > skip ? std::string(line + skip) : std::string();
}

std::vector<std::string> Brand_split(const char* value) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char* p = value;; ++p) {
        if (*p == '#' || *p == '\0') {
            if (pieces.size() < 9) pieces.push_back(piece.substr(0, kBrandLineBytes - 1));
            piece.clear();
            if (*p == '\0') break;
        } else {
            piece += *p;
        }
    }
    return pieces;
}

// The top-right pane may be a template: pieces 1 and 3 between "#" marks
// stand for the home state and city, which take their places (encoded, so a
// place name cannot change the page's path or query). A template of fewer
// than five pieces names no page and leaves the address as it was.
void Brand_right_pane(const char* line) {
    char value[kBrandLineBytes];
    if (!Brand_word(line, "Global.include.toprightpane=", value)) return;
    Brand_pane_template.clear();
    if (!Brand_has(line, "#")) {
        Copy_text(BrandData.include_toprightpane, value);
        return;
    }
    Brand_pane_template = value;
    Brand_fill_right_pane();
}

} // namespace

bool Brand_fill_right_pane() {
    if (Brand_pane_template.empty()) return false;
    const std::vector<std::string> pieces = Brand_split(Brand_pane_template.c_str());
    std::string address;
    if (State[0] && City[0]) {
        if (pieces.size() < 5) return false;
        address = pieces[0] + Url_encode(State) + pieces[2] + Url_encode(City) + pieces[4];
    } else if (International[0]) {
        address = std::string(Feed_host) + "/auto/korvale/global/stations/" +
                  Url_encode(International) + ".html?PROMO=RIGHT";
    } else {
        return false;
    }
    if (address == BrandData.include_toprightpane) return false;
    Copy_text(BrandData.include_toprightpane, address);
    return true;
}

namespace {

void Brand_title(const char* line) {
    Copy_text(BrandData.application_title, Trim_text(Brand_rest(line, "File.application.title=")));
    SetPanelAttribute(PanelMenu, PanelAttr::Title, BrandData.application_title);
    SetMenuBarAttribute(GetPanelMenuBar(PanelMenu), MENU_ITEM_ABOUT, MenuAttr::ItemName,
                        About_title());
}

void Brand_buy_button(const char* line) {
    Copy_text(BrandData.advertisement_buybuttontext,
              Brand_rest(line, "Global.advertisement.buybuttontext="));
    const char* text = BrandData.advertisement_buybuttontext;
    SetCtrlAttribute(PanelLive, LIVE_BUY, CtrlAttr::Visible, text[0] ? 1 : 0);
    SetCtrlAttribute(PanelLive, LIVE_BUY, CtrlAttr::Dimmed, 0);
    const std::string label = Trim_text(text);
    if (!label.empty()) SetCtrlAttribute(PanelLive, LIVE_BUY, CtrlAttr::LabelText, label);
}

// One key of the table, tried in order; the first that matches the line
// handles it. `web` keys count only on a line that holds "http://".
struct Brand_key {
    const char* key;
    bool web;
    void (*apply)(const char* line);
};

const Brand_key kBrandKeys[] = {
    {"Global.url.FAQ=", true,
     [](const char* l) { Brand_word(l, "Global.url.FAQ=", BrandData.url_faq); }},
    {"Global.url.base.includeus=", true,
     [](const char* l) {
         Brand_integer(l, "Global.url.base.includeus=", BrandData.url_base_includeus);
     }},
    {"Global.include.topleftlogo=", true,
     [](const char* l) {
         Brand_word(l, "Global.include.topleftlogo=", BrandData.include_topleftlogo);
     }},
    {"Global.url.topleftlogo=", true, nullptr},
    {"Global.url.update=", true, nullptr},
    {"Global.include.topad=", true, nullptr},
    {"Global.include.toprightpane=", true, Brand_right_pane},
    {"Global.ico.linkicon=", true,
     [](const char* l) {
         if (Brand_word(l, "Global.ico.linkicon=", BrandData.ico_linkicon)) Update_brandicon();
     }},
    {"Global.color.bgroundcolor=", false,
     [](const char* l) {
         Brand_color(l, "Global.color.bgroundcolor=", BrandData.color_bgroundcolor);
     }},
    {"Global.color.fgroundcolor=", false,
     [](const char* l) {
         Brand_color(l, "Global.color.fgroundcolor=", BrandData.color_fgroundcolor);
     }},
    {"Global.font.creditstextcolor=", false,
     [](const char* l) {
         Brand_color(l, "Global.font.creditstextcolor=", BrandData.font_creditstextcolor);
     }},
    {"Global.color.dialcolor=", false,
     [](const char* l) { Brand_color(l, "Global.color.dialcolor=", BrandData.color_dialcolor); }},
    {"Global.color.dialbackground=", false,
     [](const char* l) {
         Brand_color(l, "Global.color.dialbackground=", BrandData.color_dialbackground);
     }},
    {"Global.color.thermometer=", false,
     [](const char* l) {
         Brand_color(l, "Global.color.thermometer=", BrandData.color_thermometer);
     }},
    {"Global.color.dropdowncolor=", false,
     [](const char* l) {
         Brand_color(l, "Global.color.dropdowncolor=", BrandData.color_dropdowncolor);
     }},
    {"Global.color.dropdowntext=", false,
     [](const char* l) {
         Brand_color(l, "Global.color.dropdowntext=", BrandData.color_dropdowntext);
     }},
    {"Global.image.bgroundliveimage=", false, nullptr},
    {"Global.image.bgroundforeimage=", false, nullptr},
    {"File.application.title=", false, Brand_title},
    {"Global.font.textcolor=", false,
     [](const char* l) { Brand_color(l, "Global.font.textcolor=", BrandData.font_textcolor); }},
    {"Global.color.dialneedle=", false,
     [](const char* l) { Brand_color(l, "Global.color.dialneedle=", BrandData.color_dialneedle); }},
    {"Global.font.texttype=", false, nullptr},
    {"Global.font.titlecolor=", false,
     [](const char* l) { Brand_color(l, "Global.font.titlecolor=", BrandData.font_titlecolor); }},
    {"Global.font.titletype=", false, nullptr},
    {"Global.image.conditioniconbase=", true, nullptr},
    {"Global.advertisement.buybuttontext=", false, Brand_buy_button},
    {"Global.advertisement.buybuttonurl=", true,
     [](const char* l) {
         Brand_word(l, "Global.advertisement.buybuttonurl=", BrandData.advertisement_buybuttonurl);
     }},
};

// The version line: true when this file's version was applied before in
// this run, which ends the parse at this line.
bool Brand_seen_version(const char* line) {
    if (line[0] == '#' || !Brand_has(line, "File.version=")) return false;
    if (!Brand_word(line, "File.version=", BrandData.file_version)) return false;
    if (std::strcmp(BrandData.file_version, Last_brand_version) == 0) return true;
    Copy_text(Last_brand_version, BrandData.file_version);
    return false;
}

// One line; false when the parse stops here.
bool Brand_line(const char* line) {
    if (Brand_seen_version(line)) return false;
    const bool web = Brand_has(line, "http://");
    if (web && Brand_has(line, "Global.url.base="))
        Brand_word(line, "Global.url.base=", BrandData.url_base);
    for (const Brand_key& k : kBrandKeys) {
        if (!Brand_has(line, k.key) || (k.web && !web)) continue;
        if (k.apply) k.apply(line);
        break;
    }
    return true;
}

} // namespace

void Process_branding_data() {
    Process_branding_file((std::string(Directory_data) + "/brand.txt").c_str());
}

void Process_branding_file(const char* path) {
    if (FILE* f = std::fopen(path, "r")) {
        char line[kBrandLineBytes];
        bool stopped = false;
        while (!stopped && std::fgets(line, sizeof line, f))
            stopped = !Brand_line(line);
        std::fclose(f);
        if (stopped) {
            // The same file as before: the colours of the lines above still
            // apply; the header pages are already loaded.
            Update_colors();
            return;
        }
    }
    Update_header_webpages();
    Update_colors();
}

// The address comes from the downloaded brand file: only a web page is
// opened, never a local file or program the desktop would start.
int Dodazedazu_link(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) OpenWebPage(BrandData.advertisement_buybuttonurl);
    return 0;
}
