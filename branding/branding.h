// The brand record: the application title, colours, links and header pages
// that the downloaded brand file sets.
#pragma once

#include <string>

struct BrandRecord {
    char application_title[80]; // shown in the window title, tray texts and messages
    char url_base[200];         // the data service's web pages, ending in "/"
    int font_textcolor;         // normal text colour, 0xRRGGBB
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
