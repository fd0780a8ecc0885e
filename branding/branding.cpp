#include "branding/branding.h"

BrandRecord BrandData = {"Pelu"};
int Refresh_icon_flag;

// Filled when the brand file and the header pages are built.
void Initialize_brand_links() {}
void Process_branding_data() {}
void Update_banner() {}
void Update_logo() {}
void Update_brandicon() {}
std::string Brand_request_url() {
    return {};
}

// Filled when the condition icons are built.
void Update_icons(int) {}
