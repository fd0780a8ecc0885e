// Branding: the brand file read into the brand record (core/brand.h), the
// header web views, the colours of the panels, and the current-condition and
// forecast pictures of the live view.
#pragma once

#include <string>

#include "core/brand.h"

extern char Last_brand_version[200]; // file_version of the last brand file applied in this run
extern int Refresh_icon_flag;        // 1: the next condition-icon update redraws every icon
extern int Brand_colors_set;         // 1 once a brand file has named a colour
extern int Header_pages_loaded;      // times the header pages were loaded (Update_header_webpages)

// ---- Brand file (brand.txt in the data folder) -----------------------------------

// Fills BrandData with the built-in defaults.
void Initialize_brand_links();
// Reads Sponsor_code from the last line of data/sponsor.dat in the program's
// folder; "korvale" when the file is missing.
void Read_sponsor_code();
// Applies brand.txt, then loads the header pages (unless the file's version
// was applied before) and the colours.
void Process_branding_data();
// The same parse of any file (pelu-inspect names the file).
void Process_branding_file(const char* path);
// "About" and the brand's title: the About panel's title and its menu item.
std::string About_title();
// The brand file's address for the brand code.
std::string Brand_request_url();
// The buy button of the live view opens the brand's shop page.
int Dodazedazu_link(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);

// ---- Header pages and the brand icon --------------------------------------------

// The web views of the frame panes (their control ids, set up at start).
extern int BannerHandle, LogoHandle, RlogoHandle, BrandiconHandle;

void Update_header_webpages();
void Update_banner();
void Update_logo();
// Once a feed has named the place (a home given by zip alone), the top-right
// pane's template is filled with it and the pane shows that page.
void Update_right_pane_place();
void Refresh_logo();
int Refresh_rlogo(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
void Update_brandicon();
// Progress of the header views, into their slots of the overall meter.
void BannerChange(int panel, int control, int progress, int progressMax);
void LogoChange(int panel, int control, int progress, int progressMax);
void RlogoChange(int panel, int control, int progress, int progressMax);
void BrandiconChange(int panel, int control, int progress, int progressMax);
// The brand icon view's picture onto the link buttons, and the cached copy.
void Get_brandicon_data();
void Load_brandicon_data();
void Update_brandicon_bitmap(int bitmap);
// The cached brand icon onto the link buttons of one view built after it came.
void Show_brandicon_on_links(int panel);
// The cached brand icon: Data_dir/icons/icon.bmp.
std::string Brandicon_file();

// ---- Colours and condition pictures -------------------------------------------

// Applies the brand colours to the panels; nothing until a brand file named one.
void Update_colors();
// Shows the current condition and the forecast days (0 days shows "---").
void Update_icons(int forecast_days);
// The picture of a condition word: Directory_name/icons/WORD.bmp for the words
// of the condition tables, the "unknown" picture for any other word.
std::string Condition_icon_file(const char* icon);

void Register_branding_callbacks();
