// The web links of the views and the Visit menu items. Addresses are built
// from the brand's base address; every value from a feed or the location is
// percent-encoded, so a station identifier or a city cannot add a query, a
// fragment or a path. Links open with the desktop's default handler.
#include "maps/links.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "branding/branding.h"
#include "core/clock.h"
#include "core/live_station.h"
#include "core/options.h"
#include "core/panels.h"
#include "core/settings_store.h"
#include "feed/stations.h"
#include "location/location.h"
#include "platform/os/system.h"
#include "platform/os/url_encoding.h"
#include "platform/ui/ui.h"

namespace {

std::string Base() {
    return BrandData.url_base;
}

// The live station's record, or nullptr while there is none.
const StationRecord* Live_station() {
    if (Live_station_no < 1 || Live_station_no > No_rows || Live_station_no > kMaxStations)
        return nullptr;
    return &MesoData[Live_station_no];
}

// A button link acts on the commit event only.
template <std::string (*Url)()> int Link_button(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) Open_web_link(Url());
    return 0;
}

std::string Severe_page_url() {
    return Base() + "severe.asp";
}
std::string Faq_url() {
    return BrandData.url_faq;
}
// The station's own page comes whole from the feed: only a web address opens.
std::string Sponsor_url() {
    const StationRecord* s = Live_station();
    return s && IsWebAddress(s->URL) ? std::string(s->URL) : std::string();
}

} // namespace

// The addresses grow from the brand file's base, which a download sets: only
// a web page opens, never a local file or program the desktop would start.
void Open_web_link(const std::string& url) {
    if (!url.empty()) OpenWebPage(url);
}

void Open_korvale_link() {
    Open_web_link(std::string(Maker_site) + "/");
}

std::string Maps_link_url() {
    return Base() + (BrandData.url_base_includeus ? "US/Region/US/Temperature.html"
                                                  : "US/Region/Temperature.html");
}

std::string Radar_link_url() {
    return Base() + "radar/map.asp";
}

std::string Severe_link_url() {
    static const char* const pages[] = {"severe.asp", "severetoday.asp", "severetomorrow.asp",
                                        "stormreport.asp", "tropical/"};
    int map = -1;
    // The advisory link of the advisory view needs the severe view's choice,
    // whether that view has been built or not.
    if (Read_setting(Saved_view{PanelAlert, STATE_ALERT, PNL_ALERT}, ALERT_SEVERE, map) < 0 ||
        map < 0 || map > 4)
        return {};
    return Base() + pages[map];
}

// An airport station (four-letter identifier) has a daily history by date;
// a personal station its own history page.
std::string Station_history_url() {
    const StationRecord* s = Live_station();
    if (!s || !s->StationID[0]) return {};
    const std::string id = Url_encode(s->StationID);
    if (std::strlen(s->StationID) != 4)
        return Base() + "weatherstation/WXDailyHistory.asp?ID=" + id;
    char date[40];
    std::snprintf(date, sizeof date, "/%i/%i/%i/", Yyyy, Month, Day);
    return Base() + "history/airport/" + id + date + "DailyHistory.html?FULLALMANAC=" + id;
}

// The home location's forecast page by city and state, else by WMO station;
// nothing when the location has neither.
std::string Forecast_page_url() {
    if (City[0] && State[0]) {
        std::string city = City;
        for (char& c : city)
            if (c == ' ') c = '_';
        const char* us = BrandData.url_base_includeus ? "US/" : "";
        return Base() + us + Url_encode(State) + "/" + Url_encode(city.c_str()) + ".html";
    }
    if (International[0]) return Base() + "global/stations/" + Url_encode(International) + ".html";
    return {};
}

std::string Star_chart_url() {
    const StationRecord* s = Live_station();
    if (!s) return {};
    char place[80];
    std::snprintf(place, sizeof place, "TheLat=%f&TheLon=%f", s->Lat, s->Lon);
    return Base() + "sky/ShowSky.asp?" + place + "&TimeZoneName=" + Url_encode(TZName);
}

int Korvale_link(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) Open_korvale_link();
    return 0;
}

void Korvale_menu(int, int, void*, int) {
    Open_korvale_link();
}

void Skyledger_menu(int, int, void*, int) {
    Open_web_link(std::string(Feed_host) + "/");
}

int Skyledger_link(int panel, int control, int event, void* data, int d1, int d2) {
    return Link_button<Severe_page_url>(panel, control, event, data, d1, d2);
}
int Skyledger_warning_link(int panel, int control, int event, void* data, int d1, int d2) {
    return Link_button<Severe_link_url>(panel, control, event, data, d1, d2);
}
int Skyledger_maps_link(int panel, int control, int event, void* data, int d1, int d2) {
    return Link_button<Maps_link_url>(panel, control, event, data, d1, d2);
}
int Skyledger_radar_link(int panel, int control, int event, void* data, int d1, int d2) {
    return Link_button<Radar_link_url>(panel, control, event, data, d1, d2);
}
int Skyledger_station_link(int panel, int control, int event, void* data, int d1, int d2) {
    return Link_button<Station_history_url>(panel, control, event, data, d1, d2);
}
int Skyledger_forecast_link(int panel, int control, int event, void* data, int d1, int d2) {
    return Link_button<Forecast_page_url>(panel, control, event, data, d1, d2);
}
int Skyledger_star_link(int panel, int control, int event, void* data, int d1, int d2) {
    return Link_button<Star_chart_url>(panel, control, event, data, d1, d2);
}
int Sponsor_callback(int panel, int control, int event, void* data, int d1, int d2) {
    return Link_button<Sponsor_url>(panel, control, event, data, d1, d2);
}
int Faq_callback(int panel, int control, int event, void* data, int d1, int d2) {
    return Link_button<Faq_url>(panel, control, event, data, d1, d2);
}

void Register_link_callbacks() {
    RegisterCtrlCallback("Korvale_link", Korvale_link);
    RegisterMenuCallback("Korvale_menu", Korvale_menu);
    RegisterMenuCallback("Skyledger_menu", Skyledger_menu);
    RegisterCtrlCallback("Skyledger_link", Skyledger_link);
    RegisterCtrlCallback("Skyledger_warning_link", Skyledger_warning_link);
    RegisterCtrlCallback("Skyledger_maps_link", Skyledger_maps_link);
    RegisterCtrlCallback("Skyledger_radar_link", Skyledger_radar_link);
    RegisterCtrlCallback("Skyledger_station_link", Skyledger_station_link);
    RegisterCtrlCallback("Skyledger_forecast_link", Skyledger_forecast_link);
    RegisterCtrlCallback("Skyledger_star_link", Skyledger_star_link);
    RegisterCtrlCallback("Sponsor_callback", Sponsor_callback);
    RegisterCtrlCallback("Faq_callback", Faq_callback);
}
