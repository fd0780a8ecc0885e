#include "branding/branding.h"

#include <string>

#include "platform/text.h"
#include "shell/settings.h"

BrandRecord BrandData = {"Pelu", "", 0};
int Refresh_icon_flag;

// The web pages of the data service until a brand file names others. The
// remaining brand defaults are filled when the brand file is built.
void Initialize_brand_links() {
    Copy_text(BrandData.url_base, std::string(Feed_host) + "/");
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
