#include "branding/branding.h"

#include <string>

#include "platform/text.h"
#include "shell/settings.h"

BrandRecord BrandData = [] {
    BrandRecord record{};
    Copy_text(record.application_title, "Pelu");
    return record;
}();
int Refresh_icon_flag;

// The web pages of the data service and the maker until a brand file names
// others. The remaining brand defaults are filled when the brand file is built.
void Initialize_brand_links() {
    const std::string feed = Feed_host;
    const std::string maker = Maker_site;
    Copy_text(BrandData.url_base, feed + "/");
    Copy_text(BrandData.url_faq, feed + "/autoasp/korvale/PeluFAQ.asp");
    BrandData.url_base_includeus = 1;
    Copy_text(BrandData.advertisement_buybuttonurl, maker + "/inwestpa.html");
}

// Filled when the brand file and the header pages are built.
void Process_branding_data() {}
void Update_banner() {}
void Update_logo() {}
void Update_brandicon() {}
std::string Brand_request_url() {
    return {};
}

// Filled when the condition icons are built.
void Update_icons(int) {}
