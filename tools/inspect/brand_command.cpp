// pelu-inspect brand FILE [--city C] [--state S] [--international I] [--last-version V]
//
// Applies FILE as the downloaded brand file with the program's own parser,
// starting from the built-in defaults, for a home location and a brand
// version applied before in this run, and prints every field of the brand
// record (colours as integers 0xRRGGBB) with what the parse did to the header
// pages and the buy button, as one JSON object. A missing or empty FILE is a
// brand file that was never downloaded.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "branding/branding.h"
#include "core/folders.h"
#include "core/panels.h"
#include "location/location.h"
#include "platform/os/system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/startup.h"
#include "tools/inspect/inspect.h"

namespace {

const char* const Inspect_brand_usage = "usage: pelu-inspect brand FILE [--city C] [--state S] "
                                        "[--international I] [--last-version V]";

struct Inspect_brand_options {
    const char* file = nullptr;
    const char* city = "";
    const char* state = "";
    const char* international = "";
    const char* last_version = "";
};

std::string Inspect_brand_parse_args(int argc, char** argv, Inspect_brand_options& o) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char** target = std::strcmp(arg, "--city") == 0            ? &o.city
                              : std::strcmp(arg, "--state") == 0         ? &o.state
                              : std::strcmp(arg, "--international") == 0 ? &o.international
                              : std::strcmp(arg, "--last-version") == 0  ? &o.last_version
                                                                         : nullptr;
        if (target) {
            if (i + 1 >= argc) return std::string("brand: ") + arg + " needs a value";
            *target = argv[++i];
        } else if (arg[0] == '-' && arg[1] == '-') {
            return std::string("brand: unknown option '") + arg + "'";
        } else if (!o.file) {
            o.file = arg;
        } else {
            return std::string("brand: unexpected argument '") + arg + "'";
        }
    }
    return o.file ? "" : "brand: expected a brand file";
}

void Inspect_brand_text(std::string& out, const char* name, const char* value) {
    out += ",\n  \"" + std::string(name) + "\": " + Inspect_json_string(value);
}
void Inspect_brand_number(std::string& out, const char* name, long value) {
    out += ",\n  \"" + std::string(name) + "\": " + std::to_string(value);
}

void Inspect_brand_print() {
    const BrandRecord& b = BrandData;
    std::string out = "{\n  \"url_base\": " + Inspect_json_string(b.url_base);
    Inspect_brand_text(out, "url_faq", b.url_faq);
    Inspect_brand_number(out, "url_base_includeus", b.url_base_includeus);
    Inspect_brand_text(out, "include_topleftlogo", b.include_topleftlogo);
    Inspect_brand_text(out, "url_banner", b.url_banner);
    Inspect_brand_text(out, "include_toprightpane", b.include_toprightpane);
    Inspect_brand_text(out, "ico_linkicon", b.ico_linkicon);
    const std::pair<const char*, int> colours[] = {
        {"color_bgroundcolor", b.color_bgroundcolor},
        {"color_fgroundcolor", b.color_fgroundcolor},
        {"color_dialcolor", b.color_dialcolor},
        {"color_dialbackground", b.color_dialbackground},
        {"color_dropdowncolor", b.color_dropdowncolor},
        {"color_dropdowntext", b.color_dropdowntext},
        {"font_textcolor", b.font_textcolor},
        {"color_dialneedle", b.color_dialneedle},
        {"color_thermometer", b.color_thermometer},
        {"font_creditstextcolor", b.font_creditstextcolor},
        {"font_titlecolor", b.font_titlecolor},
    };
    for (const auto& [name, value] : colours)
        Inspect_brand_number(out, name, value);
    Inspect_brand_text(out, "advertisement_buybuttontext", b.advertisement_buybuttontext);
    Inspect_brand_text(out, "advertisement_buybuttonurl", b.advertisement_buybuttonurl);
    Inspect_brand_text(out, "file_version", b.file_version);
    Inspect_brand_text(out, "url_upgrade", b.url_upgrade);
    Inspect_brand_text(out, "application_title", b.application_title);
    Inspect_brand_text(out, "Last_brand_version", Last_brand_version);
    out += ",\n  \"header_pages_loaded\": ";
    out += Header_pages_loaded > 0 ? "true" : "false";
    int visible = 0;
    std::string label;
    GetCtrlAttribute(PanelLive, LIVE_BUY, CtrlAttr::Visible, visible);
    GetCtrlAttribute(PanelLive, LIVE_BUY, CtrlAttr::LabelText, label);
    out += ",\n  \"buy_button_visible\": ";
    out += visible ? "true" : "false";
    Inspect_brand_text(out, "buy_button_label", label.c_str());
    std::printf("%s\n}\n", out.c_str());
}

} // namespace

int Inspect_brand_command(int argc, char** argv) {
    if (Inspect_help_asked(argc, argv, Inspect_brand_usage)) return 0;
    Inspect_brand_options o;
    const std::string error = Inspect_brand_parse_args(argc, argv, o);
    if (!error.empty()) return Inspect_usage_error(error);

    Inspect_start_ui();
    PanelMenu = LoadPanel(0, kPanelFile, PNL_MENU);
    PanelLive = LoadPanel(PanelMenu, kPanelFile, PNL_LIVE);
    if (PanelMenu <= 0 || PanelLive <= 0) return Inspect_panel_error("brand", "the main panels");
    // The city is taken as given, blanks kept, as the home location holds it.
    Copy_text(City, o.city);
    Copy_text(State, o.state);
    Copy_text(International, o.international);
    Initialize_brand_links();
    Copy_text(Last_brand_version, o.last_version);
    Process_branding_file(o.file);
    Inspect_brand_print();
    Inspect_stop_ui();
    return 0;
}
