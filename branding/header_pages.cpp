// The header panes (banner, top-left logo, top-right pane) and the hidden
// brand-icon pane, whose picture becomes the link buttons' icon.
#include <string>

#include "branding/branding.h"
#include "branding/branding_internal.h"
#include "platform/bitmap.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "shell/startup.h"

namespace {

// The panels whose link buttons carry the brand icon.
int* const kLinkPanels[] = {&PanelLive, &PanelRadar, &PanelWarning, &PanelMaps, &PanelAlert};

} // namespace

void Update_header_webpages() {
    ++Header_pages_loaded;
}

void Update_banner() {}
void Update_logo() {}
void Refresh_logo() {}

int Refresh_rlogo(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) Refresh_logo();
    return 0;
}

void Update_brandicon() {}
void BannerChange(int, int, int, int) {}
void LogoChange(int, int, int, int) {}
void RlogoChange(int, int, int, int) {}
void BrandiconChange(int, int, int, int) {}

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

void Update_brandicon_bitmap(int bitmap) {
    for (int* panel : kLinkPanels) {
        int control = 0;
        GetPanelAttribute(*panel, PanelAttr::FirstControl, control);
        for (; control > 0; GetCtrlAttribute(*panel, control, CtrlAttr::NextControl, control))
            if (Brand_is_link_button(*panel, control)) SetCtrlBitmap(*panel, control, bitmap);
    }
    MakeDir(std::string(Data_dir) + "/icons");
    SaveBitmapToFile(Brandicon_file(), bitmap);
}

void Register_branding_callbacks() {
    RegisterCtrlCallback("Dodazedazu_link", Dodazedazu_link);
    RegisterCtrlCallback("Refresh_rlogo", Refresh_rlogo);
}

void Brand_reset_header_pages() {}
