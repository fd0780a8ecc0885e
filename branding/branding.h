// The brand record: the application title, colours, links and header pages
// that the downloaded brand file sets.
#pragma once

#include <string>

// Texts hold at most one character less than their arrays; colours are 0xRRGGBB.
struct BrandRecord {
    char url_base[200];            // the data service's web pages, ending in "/"
    char url_faq[200];             // the FAQ page
    int url_base_includeus;        // 1: map and forecast links take the "us/" path part
    char include_topleftlogo[200]; // page of the top-left logo pane
    char url_banner[200];          // page of the banner pane
    char include_toprightpane[200];
    char ico_linkicon[200]; // page whose picture becomes the link buttons' icon
    int color_bgroundcolor;
    int color_fgroundcolor;
    int color_dialcolor;
    int color_dialbackground;
    int color_dropdowncolor;
    int color_dropdowntext;
    int font_textcolor; // normal text colour
    int color_dialneedle;
    int color_thermometer;
    int font_creditstextcolor;
    int font_titlecolor;
    char advertisement_buybuttontext[200];
    char advertisement_buybuttonurl[200];
    char file_version[200];
    char url_upgrade[500];
    char application_title[200]; // shown in the window title, tray texts and messages
};

extern BrandRecord BrandData;
extern int Refresh_icon_flag; // 1: the next condition-icon update redraws every icon

void Initialize_brand_links();
void Process_branding_data();
// The brand file's address for the brand code.
std::string Brand_request_url();
void Update_banner();
void Update_logo();
void Update_brandicon();
// Shows the current condition and the forecast days (0 days shows "---").
void Update_icons(int forecast_days);
