// The brand colours on the panels. The views are swept control by control,
// by kind, so that the controls every subsystem adds to a view take the
// brand's text colour without a list to keep up to date; the live view's
// titles, credits, lists and indicators have colours of their own.
#include <cstring>
#include <string>

#include "branding/branding.h"
#include "core/panels.h"
#include "platform/ui/ui.h"

namespace {

// The buttons that open web pages: they carry the brand icon and the
// brand's text colour.
const char* const kLinkCallbacks[] = {
    "Korvale_link",
    "Skyledger_link",
    "Skyledger_warning_link",
    "Skyledger_maps_link",
    "Skyledger_radar_link",
    "Skyledger_station_link",
    "Skyledger_forecast_link",
    "Skyledger_star_link",
    "Sponsor_callback",
    "Faq_callback",
    "Radar_faq",
    "International_stations",
};

std::string Colors_text_attr(int panel, int control, CtrlAttr attr) {
    std::string value;
    GetCtrlAttribute(panel, control, attr, value);
    return value;
}

void Colors_live_control(int control, const std::string& kind) {
    const BrandRecord& b = BrandData;
    const int p = PanelLive;
    switch (control) {
    case LIVE_LOCATION:
    case LIVE_CONDITION_CAPTION:
    case LIVE_FORECAST_HEADING:
    case LIVE_ALMANAC_HEADING:
        SetCtrlAttribute(p, control, CtrlAttr::TextColor, b.font_titlecolor);
        return;
    case LIVE_CREDITS:
        SetCtrlAttribute(p, control, CtrlAttr::TextColor, b.font_creditstextcolor);
        return;
    default:
        break;
    }
    if (kind == "ring" || kind == "listbox") {
        SetCtrlAttribute(p, control, CtrlAttr::TextBgColor, b.color_dropdowncolor);
        SetCtrlAttribute(p, control, CtrlAttr::TextColor, b.color_dropdowntext);
    } else if (kind == "dial" || kind == "meter") {
        SetCtrlAttribute(p, control, CtrlAttr::DialColor, b.color_dialcolor);
        SetCtrlAttribute(p, control, CtrlAttr::FrameColor, b.color_dialbackground);
        SetCtrlAttribute(p, control, CtrlAttr::NeedleColor, b.color_dialneedle);
    } else if (kind == "gauge") {
        SetCtrlAttribute(p, control, CtrlAttr::BackColor, b.color_dialbackground);
        SetCtrlAttribute(p, control, CtrlAttr::FillColor, b.color_thermometer);
    }
}

bool Colors_is_link(const std::string& callback) {
    for (const char* name : kLinkCallbacks)
        if (callback == name) return true;
    return false;
}

// Texts and captions of one view take the text colour, pictures the outline
// colour; the live view's own controls are handled above.
void Colors_view(int panel) {
    const BrandRecord& b = BrandData;
    int control = 0;
    GetPanelAttribute(panel, PanelAttr::FirstControl, control);
    for (; control > 0; GetCtrlAttribute(panel, control, CtrlAttr::NextControl, control)) {
        const std::string kind = Colors_text_attr(panel, control, CtrlAttr::Kind);
        if (kind == "textmsg")
            SetCtrlAttribute(panel, control, CtrlAttr::TextColor, b.font_textcolor);
        else if (kind == "toggle")
            SetCtrlAttribute(panel, control, CtrlAttr::LabelColor, b.font_textcolor);
        else if (kind == "picture")
            SetCtrlAttribute(panel, control, CtrlAttr::FrameColor, b.color_fgroundcolor);
        else if (kind == "button" &&
                 Colors_is_link(Colors_text_attr(panel, control, CtrlAttr::CallbackName)))
            SetCtrlAttribute(panel, control, CtrlAttr::LabelColor, b.font_textcolor);
        if (panel == PanelLive) Colors_live_control(control, kind);
    }
}

} // namespace

bool Brand_is_link_button(int panel, int control) {
    return Colors_is_link(Colors_text_attr(panel, control, CtrlAttr::CallbackName));
}

// The built-in colours are all black: until a brand file has named a colour
// the panels keep the look of the panel file.
void Update_colors() {
    if (!Brand_colors_set) return;
    for (int panel : {PanelMenu, PanelStatus, PanelAlarm, PanelRadar, PanelNet, PanelAlert,
                      PanelMaps, PanelWarning, PanelWebmap, PanelLive})
        SetPanelAttribute(panel, PanelAttr::BackColor, BrandData.color_bgroundcolor);
    for (int panel :
         {PanelLive, PanelMaps, PanelRadar, PanelAlert, PanelWarning, PanelAlarm, PanelStatus})
        Colors_view(panel);
}
