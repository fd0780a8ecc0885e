// The header panes (banner, top-left logo, top-right pane) and the hidden
// brand-icon pane, whose picture becomes the link buttons' icon.
#include <string>

#include "branding/branding.h"
#include "branding/branding_internal.h"
#include "core/folders.h"
#include "core/options.h"
#include "core/panels.h"
#include "core/progress.h"
#include "platform/ui/bitmap.h"
#include "platform/os/system.h"
#include "platform/ui/ui.h"
#include "platform/ui/webview.h"
#include "platform/ui/webview_testing.h"

int BannerHandle;    // web view of the banner pane
int LogoHandle;      // web view of the top-left logo pane
int RlogoHandle;     // web view of the top-right pane
int BrandiconHandle; // web view of the brand icon pane

namespace {

// The panels whose link buttons carry the brand icon.
int* const kLinkPanels[] = {&PanelLive, &PanelRadar, &PanelWarning, &PanelMaps, &PanelAlert};

void Header_navigate(int panel, int view, const char* url) {
    if (url[0]) WebNavigate(panel, view, url);
}

bool Main_window_visible() {
    int visible = 0;
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
    return visible != 0;
}

} // namespace

// After every brand parse, whether the main window shows or not.
void Update_header_webpages() {
    ++Header_pages_loaded;
    Header_navigate(PanelBanner, BannerHandle, BrandData.url_banner);
    Header_navigate(PanelLogo, LogoHandle, BrandData.include_topleftlogo);
    Header_navigate(PanelRlogo, RlogoHandle, BrandData.include_toprightpane);
}

// The built-in banner page, not the brand's: the ten-minute refresh shows
// the program's own banner.
void Update_banner() {
    if (!Main_window_visible()) return;
    Header_navigate(PanelBanner, BannerHandle,
                    (std::string(Maker_site) + "/Pelu/banner.html").c_str());
}

void Update_logo() {
    if (!Main_window_visible()) return;
    Header_navigate(PanelLogo, LogoHandle, BrandData.include_topleftlogo);
    Header_navigate(PanelRlogo, RlogoHandle, BrandData.include_toprightpane);
}

void Update_right_pane_place() {
    if (Brand_fill_right_pane())
        Header_navigate(PanelRlogo, RlogoHandle, BrandData.include_toprightpane);
}

void Refresh_logo() {
    WebRefresh(PanelRlogo, RlogoHandle);
}

int Refresh_rlogo(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) Refresh_logo();
    return 0;
}

void Update_brandicon() {
    Header_navigate(PanelBrandicon, BrandiconHandle, BrandData.ico_linkicon);
}

namespace {

// The progress slots of the frame panes (the map pane has slot 1).
enum : int { kBrandiconSlot = 2, kBannerSlot = 6, kLogoSlot = 7, kRlogoSlot = 8 };

// A pane's progress into its slot, then the overall meter of the status
// strip; a maximum of 0 (a load's end) clears the slot's progress.
void Header_progress(int slot, int progress, int progressMax) {
    if (progress >= 0) {
        if (progressMax != 0) {
            Progress[slot] = progress;
            Progress_max[slot] = progressMax;
        } else {
            Progress[slot] = 0;
        }
    }
    Show_overall_progress();
}

} // namespace

void BannerChange(int, int, int progress, int progressMax) {
    Header_progress(kBannerSlot, progress, progressMax);
}
void LogoChange(int, int, int progress, int progressMax) {
    Header_progress(kLogoSlot, progress, progressMax);
}
void RlogoChange(int, int, int progress, int progressMax) {
    Header_progress(kRlogoSlot, progress, progressMax);
}

// At the end of the brand icon's load its picture goes onto the link buttons;
// a load that failed shows a message, which must not become the icon.
void BrandiconChange(int, int, int progress, int progressMax) {
    Header_progress(kBrandiconSlot, progress, progressMax);
    if (progress != 0 || progressMax != 0 || !BrandData.ico_linkicon[0]) return;
    WebViewInfo shown;
    if (GetWebViewInfo(PanelBrandicon, BrandiconHandle, shown) == UI_OK &&
        (shown.content == "picture" || shown.content == "animation"))
        Get_brandicon_data();
}

std::string Brandicon_file() {
    return std::string(Data_dir) + "/icons/icon.bmp";
}

void Get_brandicon_data() {
    int bitmap = 0;
    if (GetPanelDisplayBitmap(PanelBrandicon, bitmap) != UI_OK) return;
    Update_brandicon_bitmap(bitmap);
    DiscardBitmap(bitmap);
}

void Load_brandicon_data() {
    int bitmap = 0;
    if (GetBitmapFromFile(Brandicon_file(), bitmap) != UI_OK) return;
    Update_brandicon_bitmap(bitmap);
    DiscardBitmap(bitmap);
}

namespace {

void Put_brandicon_on_links(int panel, int bitmap) {
    int control = 0;
    GetPanelAttribute(panel, PanelAttr::FirstControl, control);
    for (; control > 0; GetCtrlAttribute(panel, control, CtrlAttr::NextControl, control))
        if (Brand_is_link_button(panel, control)) SetCtrlBitmap(panel, control, bitmap);
}

} // namespace

void Update_brandicon_bitmap(int bitmap) {
    for (int* panel : kLinkPanels)
        Put_brandicon_on_links(*panel, bitmap);
    MakeDir(std::string(Data_dir) + "/icons");
    SaveBitmapToFile(Brandicon_file(), bitmap);
}

void Show_brandicon_on_links(int panel) {
    int bitmap = 0;
    if (!BrandData.ico_linkicon[0] || GetBitmapFromFile(Brandicon_file(), bitmap) != UI_OK) return;
    Put_brandicon_on_links(panel, bitmap);
    DiscardBitmap(bitmap);
}

void Register_branding_callbacks() {
    RegisterCtrlCallback("Dodazedazu_link", Dodazedazu_link);
    RegisterCtrlCallback("Refresh_rlogo", Refresh_rlogo);
}

void Brand_reset_header_pages() {
    BannerHandle = LogoHandle = RlogoHandle = BrandiconHandle = 0;
    WebAllowRepeat(); // no answer of the panes before is shared with new ones
}
