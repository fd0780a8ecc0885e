#include "tools/feedserver/brand_pages.h"

#include "pelu_version.h"
#include "tools/feedserver/gif.h"
#include "tools/feedserver/http_helpers.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace feedserver {

namespace {

// One brand's colours: light, calm backgrounds with dark text, a red needle
// and thermometer that stand out on the white dial and tube.
struct Brand_scheme {
    const char* code;
    const char* title;
    const char *background, *outline, *text, *title_color, *credits;
    const char *dial, *dial_background, *needle, *thermometer, *list, *list_text;
    const char* buy_text;
};

const Brand_scheme kSchemes[] = {
    {"korvale", "Pelu", "#E8EFF7", "#7A9CC0", "#1C2B3A", "#164E87", "#5B6B7B", "#FFFFFF", "#B9CBE0",
     "#D2402C", "#D2402C", "#FFFFFF", "#1C2B3A", "Weather Gear"},
    {"evergreen", "Pelu Evergreen", "#EDF5EB", "#86AD82", "#1F2D1E", "#2E6B2A", "#5E6E5C",
     "#FFFFFF", "#B5D2B1", "#C0392B", "#C0392B", "#FFFFFF", "#1F2D1E", "Garden Weather Shop"},
    {"sunrise", "Pelu Sunrise", "#FBF1E6", "#D9A572", "#33261A", "#A14E12", "#6E5E50", "#FFFFFF",
     "#D8B894", "#2A64B8", "#D2402C", "#FFFFFF", "#33261A", "Sunrise Outfitters"},
};

const Brand_scheme& scheme_for(const std::string& brand) {
    for (const Brand_scheme& s : kSchemes)
        if (brand == s.code) return s;
    return kSchemes[0];
}

std::string line(const char* key, const std::string& value) {
    return std::string(key) + value + "\n";
}

// A page whose background matches its picture, so no white shows around it.
std::string page(const std::string& title, const std::string& body,
                 const std::string& background = "#FFFFFF") {
    return "<html>\n<head><title>" + title + "</title></head>\n<body bgcolor=\"" + background +
           "\">\n" + body + "\n</body>\n</html>\n";
}

// Palette of the header pictures.
constexpr uint8_t kNavy = 0, kBlue = 1, kSky = 2, kWhite = 3, kSun = 4, kSunEdge = 5, kCloud = 6;

std::vector<Rgb> header_palette() {
    return {{22, 62, 110},  {42, 96, 152}, {140, 196, 240}, {255, 255, 255},
            {255, 205, 50}, {230, 145, 0}, {235, 240, 246}, {0, 0, 0}};
}

void disc(Canvas& c, int cx, int cy, int r, uint8_t fill, uint8_t edge) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const double d = std::sqrt(double(x * x + y * y));
            if (d <= r) c.set(cx + x, cy + y, d > r - 1.5 ? edge : fill);
        }
}

// A sun half behind a cloud: the picture of the program.
void sun_and_cloud(Canvas& c, int x, int y) {
    disc(c, x + 22, y + 14, 11, kSun, kSunEdge);
    disc(c, x + 14, y + 26, 8, kCloud, kCloud);
    disc(c, x + 26, y + 22, 10, kCloud, kCloud);
    c.fill_rect(x + 6, y + 26, 32, 9, kCloud);
}

std::string banner_gif() {
    Canvas c(488, 56, kBlue);
    c.fill_rect(0, 53, 488, 3, kNavy);
    sun_and_cloud(c, 10, 8);
    c.text(64, 14, "PELU NEIGHBORHOOD WEATHER", 3, kWhite);
    c.text(64, 38, "LIVE FROM THE STATIONS AROUND YOU", 2, kSky);
    return encode_gif(header_palette(), {c}, 0);
}

std::string logo_gif() {
    Canvas c(148, 56, kNavy);
    sun_and_cloud(c, 8, 8);
    c.text(58, 18, "PELU", 4, kWhite);
    return encode_gif(header_palette(), {c}, 0);
}

// The link buttons' icon: a small globe.
std::string link_icon_gif() {
    Canvas c(16, 16, kWhite);
    disc(c, 8, 8, 7, kSky, kBlue);
    c.fill_rect(1, 8, 15, 1, kBlue);
    c.fill_rect(8, 1, 1, 15, kBlue);
    return encode_gif(header_palette(), {c}, 0);
}

std::string version_text(const ServiceSettings& settings) {
    if (!settings.latest_version.empty()) return settings.latest_version;
    char newer[32];
    std::snprintf(newer, sizeof newer, "%.1f", PELU_VERSION_NUMBER + 0.1);
    return newer;
}

std::string query_value(const Query& query, const char* key) {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

} // namespace

std::string brand_file(const std::string& brand, const std::string& host) {
    const Brand_scheme& s = scheme_for(brand);
    const std::string base = "http://" + host + "/";
    std::string out;
    out += line("File.version=", std::string("pelu-demo-") + s.code + "-2");
    out += line("File.application.title=", s.title);
    out += line("Global.url.base=", base);
    out += line("Global.url.base.includeus=", "1 " + base);
    out += line("Global.url.FAQ=", base + "autoasp/korvale/PeluFAQ.asp");
    out += line("Global.include.topleftlogo=", base + "Pelu/KorvaleWeather.html");
    // Pieces 1 and 3 stand for the home state and city.
    out +=
        line("Global.include.toprightpane=", base + "auto/korvale/#STATE#/#CITY#.html?PROMO=RIGHT");
    out += line("Global.ico.linkicon=", base + "Pelu/images/linkicon.gif");
    out += line("Global.color.bgroundcolor=", s.background);
    out += line("Global.color.fgroundcolor=", s.outline);
    out += line("Global.font.creditstextcolor=", s.credits);
    out += line("Global.color.dialcolor=", s.dial);
    out += line("Global.color.dialbackground=", s.dial_background);
    out += line("Global.color.thermometer=", s.thermometer);
    out += line("Global.color.dropdowncolor=", s.list);
    out += line("Global.color.dropdowntext=", s.list_text);
    out += line("Global.font.textcolor=", s.text);
    out += line("Global.color.dialneedle=", s.needle);
    out += line("Global.font.titlecolor=", s.title_color);
    out += line("Global.advertisement.buybuttontext=", s.buy_text);
    out += line("Global.advertisement.buybuttonurl=", base + "inwestpa.html");
    return out;
}

std::string version_file(const ServiceSettings& settings, const std::string& host) {
    return "Pelu," + version_text(settings) + ",http://" + host + "/Pelu/download.html\n";
}

std::optional<Answer> brand_answer(const std::string& path, const Query& query,
                                   const std::string& host, const ServiceSettings& settings) {
    const std::string images = "http://" + host + "/Pelu/images/";
    if (path == "/autoasp/korvale/brandprefs.php")
        return Answer{200, kText, brand_file(query_value(query, "brand"), host)};
    if (path == "/autoasp/downloads/upgrade.html")
        return Answer{200, kText, version_file(settings, host)};
    if (path == "/Pelu/banner.html")
        return Answer{
            200, kHtml,
            page("Pelu", "<img src=\"" + images + "banner.gif\" alt=\"Pelu\">", "#2A6098")};
    if (path == "/Pelu/KorvaleWeather.html")
        return Answer{200, kHtml,
                      page("Pelu", "<img src=\"" + images + "logo.gif\" alt=\"Pelu\">", "#163E6E")};
    if (path == "/Pelu/download.html")
        return Answer{200, kHtml,
                      page("Pelu " + version_text(settings),
                           "<h1>Pelu " + version_text(settings) +
                               "</h1>\n<p>The demo data service offers no installer; this page "
                               "stands in for the download page of the newer version.</p>")};
    if (path == "/Pelu/images/banner.gif") return Answer{200, "image/gif", banner_gif()};
    if (path == "/Pelu/images/logo.gif") return Answer{200, "image/gif", logo_gif()};
    if (path == "/Pelu/images/linkicon.gif") return Answer{200, "image/gif", link_icon_gif()};
    return std::nullopt;
}

} // namespace feedserver
