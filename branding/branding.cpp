// The brand record and its built-in defaults.
#include "branding/branding.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "branding/branding_internal.h"
#include "core/folders.h"
#include "core/options.h"
#include "platform/os/translate.h"
#include "platform/os/url_encoding.h"
#include "platform/ui/text.h"

char Last_brand_version[200]; // file_version of the last brand file applied
int Refresh_icon_flag;        // 1: redraw every condition picture at the next update
int Brand_colors_set;         // 1 once a brand file has named a colour
int Header_pages_loaded;      // times Update_header_webpages ran

void Read_sponsor_code() {
    const std::string path = Directory_name + "/data/sponsor.dat";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) {
        Copy_text(Sponsor_code, sizeof Sponsor_code, "korvale");
        return;
    }
    Sponsor_code[0] = '\0';
    char line[80];
    // Lines of at most 79 characters; the last one read is the code, as read.
    while (std::fgets(line, sizeof line, f)) {
        line[std::strcspn(line, "\r\n")] = '\0';
        Copy_text(Sponsor_code, sizeof Sponsor_code, line);
    }
    std::fclose(f);
}

// The pages of the data service and the maker until a brand file names
// others. The colours are black until a brand file sets them, which is why
// Update_colors waits for one (Brand_colors_set).
void Initialize_brand_links() {
    const std::string feed = Feed_host;
    const std::string maker = Maker_site;
    BrandData = BrandRecord{};
    Brand_pane_template.clear();
    Copy_text(BrandData.url_base, feed + "/");
    Copy_text(BrandData.url_faq, feed + "/autoasp/korvale/PeluFAQ.asp");
    BrandData.url_base_includeus = 1;
    Copy_text(BrandData.include_topleftlogo, maker + "/Pelu/KorvaleWeather.html");
    Copy_text(BrandData.url_banner, maker + "/Pelu/banner.html");
    Copy_text(BrandData.include_toprightpane,
              feed + "/auto/korvale/CA/San_Francisco.html?PROMO=RIGHT");
    BrandData.color_dropdowncolor = 0x000080;
    BrandData.color_dropdowntext = 0xFFFFFF;
    Copy_text(BrandData.advertisement_buybuttonurl, maker + "/inwestpa.html");
    Copy_text(BrandData.url_upgrade, feed + "/autoasp/downloads/upgrade.html");
    Copy_text(BrandData.application_title, "Pelu");
}

std::string About_title() {
    //: %1 is the program's name
    return Fill_in(Tr("About", "About %1"), {BrandData.application_title});
}

// The brand code may carry the line end of sponsor.dat: it is sent encoded,
// so no code can add a query parameter to the request.
std::string Brand_request_url() {
    return std::string(Feed_host) +
           "/autoasp/korvale/brandprefs.php?brand=" + Url_encode(Sponsor_code);
}

void Reset_branding_state() {
    Initialize_brand_links();
    Last_brand_version[0] = '\0';
    Refresh_icon_flag = Brand_colors_set = Header_pages_loaded = 0;
    Brand_reset_icons();
    Brand_reset_header_pages();
}
