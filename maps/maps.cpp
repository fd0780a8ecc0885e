#include "maps/maps.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "branding/branding.h"
#include "core/panels.h"
#include "core/settings_store.h"
#include "location/location.h"
#include "maps/links.h"
#include "platform/os/translate.h"
#include "platform/ui/popup.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/webview.h"

char Maptype[12] = "st"; // map type code of the map-type list
int Country_ix;          // index in the country ring; 0 is the United States
int Animate_maps;        // 1: the maps view animates
int Radar;               // 0 station, 1 regional, 2 national radar
int Animate_radar;       // 1: the radar view animates
int Alaska_list_flag;    // 1 while the map-type list holds the Alaska list
int WebmapHandle;        // the map pane's web view control; 0 until set up

namespace {

// One entry of the map-type lists and the lists that hold it.
struct Map_type {
    const char* label;
    const char* code;
    bool us, other_country, region, alaska;
};

// All four lists keep this order. The labels are the panel file's items of
// the United States list, translated in the same context.
constexpr Map_type kMapTypes[] = {
    {TR_NOOP("MAPS", "Temperature"), "st", true, true, true, true},
    {TR_NOOP("MAPS", "Windchill"), "wc", true, true, true, true},
    {TR_NOOP("MAPS", "Heat Index"), "hi", true, true, true, true},
    {TR_NOOP("MAPS", "Humidity"), "rh", true, true, true, true},
    {TR_NOOP("MAPS", "Dew Point"), "dp", true, true, true, true},
    {TR_NOOP("MAPS", "UV"), "uv", true, false, true, true},
    {TR_NOOP("MAPS", "Wind"), "ws", true, true, true, true},
    {TR_NOOP("MAPS", "Jet Stream"), "jt", true, true, true, true},
    {TR_NOOP("MAPS", "Radar"), "rd", true, false, true, false},
    {TR_NOOP("MAPS", "Visibility"), "vs", true, true, true, true},
    {TR_NOOP("MAPS", "Visibility Sat"), "vi", true, false, true, true},
    {TR_NOOP("MAPS", "Infrared Sat"), "ir", true, false, false, false},
    {TR_NOOP("MAPS", "Fronts"), "sf", true, false, true, false},
    {TR_NOOP("MAPS", "Snow"), "snow", true, false, true, true},
    {TR_NOOP("MAPS", "Air Quality"), "ozone", true, false, true, false},
    {TR_NOOP("MAPS", "Flu"), "flu", true, false, true, false},
};

enum class Map_list { UnitedStates, OtherCountry, Region, Alaska };

bool In_list(const Map_type& t, Map_list list) {
    switch (list) {
    case Map_list::UnitedStates:
        return t.us;
    case Map_list::OtherCountry:
        return t.other_country;
    case Map_list::Region:
        return t.region;
    case Map_list::Alaska:
        return t.alaska;
    }
    return false;
}

void Fill_map_type_list(Map_list list) {
    ClearListCtrl(PanelMaps, MAPS_MAP_TYPE);
    for (const Map_type& t : kMapTypes)
        if (In_list(t, list))
            InsertListItem(PanelMaps, MAPS_MAP_TYPE, -1, Tr_text("MAPS", t.label), t.code);
}

// Maps without an animated form: some everywhere, some outside the United States.
bool Animation_refused() {
    for (const char* code : {"uv", "jt", "sf", "snow", "ozone"}) {
        if (std::strcmp(Maptype, code) != 0) continue;
        bool everywhere = !std::strcmp(code, "uv") || !std::strcmp(code, "snow");
        return everywhere || Country_ix != 0;
    }
    return false;
}

bool Main_window_visible() {
    VisibleState = 0;
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, VisibleState);
    return VisibleState != 0;
}

} // namespace

// The maps view is built the first time it is shown; until then its choices
// are the ones it saved (the ring's index is read once it is built).
void Get_map() {
    const Saved_view view{PanelMaps, STATE_MAPS, PNL_MAPS};
    Read_setting(view, MAPS_MAP_TYPE, Maptype);
    Read_setting(view, MAPS_REGION, Region);
    Read_setting(view, MAPS_COUNTRY, Country);
    Read_setting(view, MAPS_ANIMATE, Animate_maps);
    if (PanelMaps <= 0) return;
    GetCtrlIndex(PanelMaps, MAPS_COUNTRY, Country_ix);
    SetCtrlAttribute(PanelMaps, MAPS_REGION, CtrlAttr::Dimmed, Country_ix != 0 ? 1 : 0);
}

// The radar view is built the first time it is shown; until then its
// choices are the ones it saved.
void Get_radar() {
    const Saved_view view{PanelRadar, STATE_RADAR, PNL_RADAR};
    Read_setting(view, RADAR_RADAR, Radar);
    Read_setting(view, RADAR_ANIMATE, Animate_radar);
    Read_setting(view, RADAR_REGION, Radregion);
    Read_setting(view, RADAR_STATION, Nexrad);
}

void Restore_map_type_list() {
    Get_map();
    if (Country_ix != 0) {
        Fill_map_type_list(Map_list::OtherCountry);
    } else if (std::strcmp(Region, "ak") == 0) {
        Alaska_list_flag = 1;
        Fill_map_type_list(Map_list::Alaska);
    } else {
        Get_map();
        return; // the panel file's list is the United States list
    }
    SetCtrlVal(PanelMaps, MAPS_MAP_TYPE, std::string(Maptype)); // kept when the list has it
    Get_map();
}

int Country_callback(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Get_map();
    Fill_map_type_list(Country_ix == 0 ? Map_list::UnitedStates : Map_list::OtherCountry);
    Hide_webmap_view();
    Get_map();
    Update_map(0);
    return 0;
}

int Region_callback(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Get_map();
    const bool alaska = std::strcmp(Region, "ak") == 0;
    if (alaska || Alaska_list_flag == 1) {
        Alaska_list_flag = alaska ? 1 : 0;
        Fill_map_type_list(alaska ? Map_list::Alaska : Map_list::Region);
        Get_map();
    }
    Hide_webmap_view();
    Update_map(0);
    return 0;
}

int Map_callback(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Get_map();
    if (Animate_maps && Animation_refused()) {
        //: A message's title
        MessagePopup(Tr("Maps", "Animation"), Tr("Maps", "Animation Feature not available"));
        Animate_maps = 0;
        SetCtrlVal(PanelMaps, MAPS_ANIMATE, 0);
    }
    Hide_webmap_view();
    Update_map(0);
    return 0;
}

int Radar_callback(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Hide_webmap_view();
    Update_nexrad(0);
    return 0;
}

int Severe_callback(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) Severe_map_update();
    return 0;
}

// The label of the item chosen in a ring or list, "" when none is.
static std::string Chosen_label(int panel, int control) {
    int index = -1;
    std::string label;
    if (GetCtrlIndex(panel, control, index) < 0 || index < 0) return "";
    GetLabelFromIndex(panel, control, index, label);
    return label;
}

// What a screen reader says for the picture: "Temperature map, United States".
static void Name_web_image(const std::string& name) {
    SetCtrlAttribute(PanelWebmap, WebmapHandle, CtrlAttr::AccessibleName, name);
}

// A hidden main window (in the tray) loads no map or radar picture: the view
// keeps its picture until a change or a refresh while it is shown.
void Update_map(int refresh) {
    if (!Main_window_visible()) return;
    Update_web_image(refresh, Map_url());
    // The region ring's "us" is the whole country: the country names the map.
    std::string place = Chosen_label(PanelMaps, MAPS_REGION);
    if (place.empty() || std::strcmp(Region, "us") == 0)
        place = Chosen_label(PanelMaps, MAPS_COUNTRY);
    //: A map picture's name for screen readers: %1 is its kind ("Temperature"), %2 the
    //: country or region
    Name_web_image(
        Fill_in(Tr("Maps", "%1 map, %2"), {Chosen_label(PanelMaps, MAPS_MAP_TYPE), place}));
}

void Update_nexrad(int refresh) {
    if (!Main_window_visible()) return;
    Get_radar();
    const std::string url = Radar_url();
    if (!url.empty()) Update_web_image(refresh, url);
    Name_web_image(Chosen_label(PanelRadar, RADAR_RADAR) + ", " + Nexrad);
}

void Severe_map_update() {
    int map = -1;
    if (GetCtrlVal(PanelAlert, ALERT_SEVERE, map) < 0) return;
    const std::string url = Severe_url(map);
    if (!url.empty()) Update_web_image(0, url);
    Name_web_image(Chosen_label(PanelAlert, ALERT_SEVERE));
}

void Update_web_image(int refresh, const std::string& url) {
    if (refresh)
        WebRefresh(PanelWebmap, WebmapHandle);
    else
        WebNavigate(PanelWebmap, WebmapHandle, url);
}

void Hide_webmap_view() {
    SetCtrlAttribute(PanelWebmap, WebmapHandle, CtrlAttr::Visible, 0);
}

void Show_radar_location() {
    SetCtrlVal(PanelRadar, RADAR_STATION, Nexrad);
    SetCtrlVal(PanelRadar, RADAR_REGION, Radregion);
}

int Radar_faq(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) Open_web_link(std::string(BrandData.url_base) + "radar/help.asp");
    return 0;
}

void Register_maps_callbacks() {
    RegisterCtrlCallback("Country_callback", Country_callback);
    RegisterCtrlCallback("Region_callback", Region_callback);
    RegisterCtrlCallback("Map_callback", Map_callback);
    RegisterCtrlCallback("Radar_callback", Radar_callback);
    RegisterCtrlCallback("Severe_callback", Severe_callback);
    RegisterCtrlCallback("Radar_faq", Radar_faq);
    Register_link_callbacks();
}

void Reset_maps_state() {
    Copy_text(Maptype, "st");
    Country_ix = 0;
    Animate_maps = Radar = Animate_radar = Alaska_list_flag = 0;
    WebmapHandle = 0;
    std::fill(std::begin(Progress), std::end(Progress), 0);
    std::fill(std::begin(Progress_max), std::end(Progress_max), 0);
}
