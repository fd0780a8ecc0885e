// The brand record: the application title, colours, links and header pages
// that the downloaded brand file sets.
#pragma once

struct BrandRecord {
    char application_title[80]; // shown in the window title, tray texts and messages
};

extern BrandRecord BrandData;
extern int Refresh_icon_flag; // 1: the next condition-icon update redraws every icon

void Initialize_brand_links();
void Process_branding_data();
void Update_banner();
void Update_logo();
void Update_brandicon();
// Shows the current condition and the forecast days (0 days shows "---").
void Update_icons(int forecast_days);
