// The table of picture sources. Public US government pictures (NOAA, the
// National Weather Service and its centres) are in the public domain;
// Environment and Climate Change Canada's GeoMet pictures may be shown with
// its credit. A changed address is a one-line edit: an area's name at one
// service in kAreas, an address pattern in kTypes, or one cell in kCells.
// The addresses follow the services' documentation and public use; they
// cannot be reached from the build machines, so check them on a connected
// machine before a release (the service logs every upstream request).
#include "tools/feedserver/live/image_table.h"

#include "tools/feedserver/live/convert.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

namespace feedserver::live {

namespace {

constexpr char kNdfd[] = "NOAA/NWS National Digital Forecast Database";
constexpr char kRadar[] = "NOAA/NWS radar";
constexpr char kGoes[] = "NOAA/NESDIS GOES satellite imagery";
constexpr char kWpc[] = "NOAA/NWS Weather Prediction Center";
constexpr char kOpc[] = "NOAA/NWS Ocean Prediction Center";
constexpr char kCpc[] = "NOAA/NWS Climate Prediction Center";
constexpr char kSpc[] = "NOAA/NWS Storm Prediction Center";
constexpr char kNhc[] = "NOAA/NWS National Hurricane Center";
constexpr char kNws[] = "NOAA/NWS watches and warnings";
constexpr char kEccc[] = "Data Source: Environment and Climate Change Canada";

// Each area by the names the public services give it; "" where a service
// has no picture of it.
struct Area {
    const char* code;
    const char* name;
    const char* ndfd;  // graphical.weather.gov sector
    const char* ridge; // radar.weather.gov mosaic
    const char* wpc;   // surface analysis region of the Weather Prediction Center
    const char* goes;  // satellite and sector at the NESDIS image server
    const char* spc;   // Storm Prediction Center mesoanalysis sector
    const char* cpc;   // Climate Prediction Center UV index map
};

// clang-format off
const Area kAreas[] = {
    // code  name                NDFD            radar mosaic    WPC   satellite                SPC   UV
    {"us", "UNITED STATES",    "conus",        "CONUS",        "us", "GOES19/ABI/CONUS",      "19", "usa"},
    {"ak", "ALASKA",           "alaska",       "ALASKA",       "ak", "GOES18/ABI/SECTOR/ak",  "",   ""},
    {"hi", "HAWAII",           "hawaii",       "HAWAII",       "",   "GOES18/ABI/SECTOR/hi",  "",   ""},
    {"ne", "NORTHEAST",        "northeast",    "NORTHEAST",    "ne", "GOES19/ABI/SECTOR/ne",  "16", "usa"},
    {"ma", "MID-ATLANTIC",     "northeast",    "NORTHEAST",    "ce", "GOES19/ABI/SECTOR/ne",  "17", "usa"},
    {"se", "SOUTHEAST",        "southeast",    "SOUTHEAST",    "se", "GOES19/ABI/SECTOR/se",  "18", "usa"},
    {"mw", "MIDWEST",          "uppermissvly", "CENTGRLAKES",  "nc", "GOES19/ABI/SECTOR/cgl", "20", "usa"},
    {"cp", "CENTRAL PLAINS",   "centplains",   "UPPERMISSVLY", "cc", "GOES19/ABI/SECTOR/umv", "14", "usa"},
    {"sp", "SOUTHERN PLAINS",  "southplains",  "SOUTHPLAINS",  "sc", "GOES19/ABI/SECTOR/sp",  "15", "usa"},
    {"nr", "NORTHERN ROCKIES", "northrockies", "NORTHROCKIES", "cw", "GOES19/ABI/SECTOR/nr",  "13", "usa"},
    {"sw", "SOUTHWEST",        "pacsouthwest", "PACSOUTHWEST", "sw", "GOES18/ABI/SECTOR/psw", "12", "usa"},
    {"nw", "NORTHWEST",        "pacnorthwest", "PACNORTHWEST", "nw", "GOES18/ABI/SECTOR/pnw", "11", "usa"},
    {"pc", "PACIFIC COAST",    "pacsouthwest", "PACSOUTHWEST", "sw", "GOES18/ABI/SECTOR/wus", "12", "usa"},
    // The radar region the conditions feed names for Arkansas to Texas.
    {"sc", "SOUTH CENTRAL",    "southplains",  "SOUTHPLAINS",  "sc", "GOES19/ABI/SECTOR/sp",  "15", "usa"},
    // The other countries of the country ring; their pictures are cells below.
    {"ca", "CANADA",         "", "", "", "", "", ""},
    {"mx", "MEXICO",         "", "", "", "", "", ""},
    {"uk", "UNITED KINGDOM", "", "", "", "", "", ""},
    {"ie", "IRELAND",        "", "", "", "", "", ""},
    {"fr", "FRANCE",         "", "", "", "", "", ""},
    {"de", "GERMANY",        "", "", "", "", "", ""},
    {"es", "SPAIN",          "", "", "", "", "", ""},
    {"it", "ITALY",          "", "", "", "", "", ""},
    {"jp", "JAPAN",          "", "", "", "", "", ""},
    {"au", "AUSTRALIA",      "", "", "", "", "", ""},
    // Radar regions of places abroad.
    {"eu", "EUROPE",         "", "", "", "", "", ""},
    {"as", "ASIA",           "", "", "", "", "", ""},
    {"af", "AFRICA",         "", "", "", "", "", ""},
    {"intl", "ABROAD",       "", "", "", "", "", ""},
};

// Each map type's address for any area, with the area's names in braces;
// {sat}, {tag}, {size} and {loopsize} come from the area's satellite sector.
struct Source {
    const char* type;
    const char* name;
    const char* still;
    const char* loop; // "" when the source has no loop
    int minutes;      // fresh in the cache for this long
    const char* credit;
};

const Source kTypes[] = {
    {"st", "TEMPERATURE", "https://graphical.weather.gov/images/{ndfd}/T1_{ndfd}.png", "", 30, kNdfd},
    {"wc", "WINDCHILL", "https://graphical.weather.gov/images/{ndfd}/ApparentT1_{ndfd}.png", "", 30, kNdfd},
    {"hi", "HEAT INDEX", "https://graphical.weather.gov/images/{ndfd}/ApparentT1_{ndfd}.png", "", 30, kNdfd},
    {"rh", "HUMIDITY", "https://graphical.weather.gov/images/{ndfd}/RH1_{ndfd}.png", "", 30, kNdfd},
    {"dp", "DEW POINT", "https://graphical.weather.gov/images/{ndfd}/Td1_{ndfd}.png", "", 30, kNdfd},
    {"uv", "UV", "https://www.cpc.ncep.noaa.gov/products/stratosphere/uv_index/gif_files/uvi_{cpc}_f1_who.png", "", 360, kCpc},
    {"ws", "WIND", "https://graphical.weather.gov/images/{ndfd}/WindSpd1_{ndfd}.png", "", 30, kNdfd},
    {"jt", "JET STREAM", "https://www.spc.noaa.gov/exper/mesoanalysis/s{spc}/300mb/300mb.gif", "", 60, kSpc},
    {"rd", "RADAR", "https://radar.weather.gov/ridge/standard/{ridge}_0.gif", "https://radar.weather.gov/ridge/standard/{ridge}_loop.gif", 5, kRadar},
    {"vs", "VISIBILITY", "", "", 0, ""},
    {"vi", "VISIBLE SATELLITE", "https://cdn.star.nesdis.noaa.gov/{goes}/02/{size}.jpg", "https://cdn.star.nesdis.noaa.gov/{goes}/02/{sat}-{tag}-02-{loopsize}.gif", 10, kGoes},
    {"ir", "INFRARED SATELLITE", "https://cdn.star.nesdis.noaa.gov/{goes}/13/{size}.jpg", "https://cdn.star.nesdis.noaa.gov/{goes}/13/{sat}-{tag}-13-{loopsize}.gif", 10, kGoes},
    {"sf", "FRONTS", "https://www.wpc.ncep.noaa.gov/sfc/nam{wpc}sfcwbg.gif", "", 60, kWpc},
    {"snow", "SNOW", "https://graphical.weather.gov/images/{ndfd}/SnowAmt1_{ndfd}.png", "", 60, kNdfd},
    {"ozone", "AIR QUALITY", "", "", 0, ""},
    {"flu", "FLU", "", "", 0, ""},
};

// Single cells, before the patterns above: an area and a map type.
struct Cell {
    const char* area;
    const char* type;
    const char* still;
    const char* loop;
    int minutes;
    const char* credit;
};

#define GEOMET "https://geo.weather.gc.ca/geomet?SERVICE=WMS&VERSION=1.3.0&REQUEST=GetMap&STYLES=&CRS=EPSG:4326&BBOX=41,-142,84,-52&WIDTH=640&HEIGHT=480&FORMAT=image/png&LAYERS="
const Cell kCells[] = {
    {"ca", "st", GEOMET "GDPS_15km_AirTemp_2m", "", 60, kEccc},
    {"ca", "dp", GEOMET "GDPS_15km_DewPoint_2m", "", 60, kEccc},
    {"ca", "rh", GEOMET "GDPS_15km_RelativeHumidity_2m", "", 60, kEccc},
    {"ca", "ws", GEOMET "GDPS_15km_WindSpeed_10m", "", 60, kEccc},
    {"ca", "rd", GEOMET "RADAR_1KM_RRAI", "", 10, kEccc},
    {"ca", "sf", "https://ocean.weather.gov/UA/Canada.gif", "", 60, kOpc},
    {"mx", "sf", "https://ocean.weather.gov/UA/Mexico.gif", "", 60, kOpc},
};
#undef GEOMET

// The radar of one station: {station} is its four-letter identifier.
const Source kStationRadar = {"station", "RADAR", "https://radar.weather.gov/ridge/standard/{station}_0.gif", "https://radar.weather.gov/ridge/standard/{station}_loop.gif", 5, kRadar};

// The severe ring, in ring order.
const Source kSevere[] = {
    {"current", "CURRENT WATCHES AND WARNINGS", "https://forecast.weather.gov/wwamap/png/US.png", "", 5, kNws},
    {"today", "SEVERE OUTLOOK TODAY", "https://www.spc.noaa.gov/products/outlook/day1otlk.png", "", 30, kSpc},
    {"tomorrow", "SEVERE OUTLOOK TOMORROW", "https://www.spc.noaa.gov/products/outlook/day2otlk.png", "", 60, kSpc},
    {"reports", "STORM REPORTS TODAY", "https://www.spc.noaa.gov/climo/reports/today.gif", "", 15, kSpc},
    {"tropical", "TROPICAL WEATHER OUTLOOK", "https://www.nhc.noaa.gov/xgtwo/two_atl_7d0.png", "", 60, kNhc},
};
// clang-format on

const Area* area_by_code(const std::string& code) {
    for (const Area& a : kAreas)
        if (code == a.code) return &a;
    return nullptr;
}

const Source* type_by_code(const std::string& code) {
    for (const Source& s : kTypes)
        if (code == s.type) return &s;
    return nullptr;
}

// A code from a request as a title: letters and digits only, at most 12.
std::string title_of(const std::string& code) {
    std::string out;
    for (char c : code)
        if (std::isalnum(static_cast<unsigned char>(c)) && out.size() < 12) out += c;
    return upper_case(out.empty() ? "?" : out);
}

std::string area_name(const std::string& code) {
    const Area* a = area_by_code(code);
    return a ? a->name : title_of(code);
}

std::string type_name(const std::string& code) {
    const Source* s = type_by_code(code);
    return s ? s->name : title_of(code);
}

// The pattern with the area's names put in; "" when the pattern names a
// service the area has no picture at.
std::string filled(const std::string& pattern, const Area* area, const std::string& station) {
    if (pattern.empty()) return "";
    std::string goes = area ? area->goes : "";
    bool conus = goes.size() >= 5 && goes.compare(goes.size() - 5, 5, "CONUS") == 0;
    std::string sat = goes.substr(0, goes.find('/'));
    std::string tag = upper_case(goes.substr(goes.rfind('/') + 1));
    // The Alaska and West US sectors come in 1000x1000, the others in 600x600.
    std::string sector = tag == "AK" || tag == "WUS" ? "1000x1000" : "600x600";
    const std::pair<const char*, std::string> names[] = {{"{ndfd}", area ? area->ndfd : ""},
                                                         {"{ridge}", area ? area->ridge : ""},
                                                         {"{wpc}", area ? area->wpc : ""},
                                                         {"{goes}", goes},
                                                         {"{spc}", area ? area->spc : ""},
                                                         {"{cpc}", area ? area->cpc : ""},
                                                         {"{sat}", goes.empty() ? "" : sat},
                                                         {"{tag}", goes.empty() ? "" : tag},
                                                         {"{size}", goes.empty() ? ""
                                                                    : conus      ? "1250x750"
                                                                                 : sector},
                                                         {"{loopsize}", goes.empty() ? ""
                                                                        : conus      ? "625x375"
                                                                                     : sector},
                                                         {"{station}", station}};
    std::string out = pattern;
    for (const auto& [key, value] : names)
        for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at)) {
            if (value.empty()) return "";
            out.replace(at, std::string(key).size(), value);
            at += value.size();
        }
    return out;
}

// The cell of a source: the loop when asked for and there is one.
ImageCell from_source(const std::string& cell, const std::string& title, const std::string& still,
                      const std::string& loop, bool animate, int minutes, const char* credit) {
    ImageCell c;
    c.cell = cell + (animate ? "_anim" : "");
    c.title = title;
    c.animated = animate && !loop.empty();
    c.url = c.animated ? loop : still;
    c.lifetime = std::chrono::minutes(minutes);
    if (!c.url.empty()) c.credit = credit;
    return c;
}

// The table's entry for one area and map type, before any notice.
ImageCell source_cell(const std::string& area, const std::string& type, bool animate) {
    const std::string cell = area + "_" + type;
    const std::string title = type_name(type) + " - " + area_name(area);
    for (const Cell& c : kCells)
        if (area == c.area && type == c.type)
            return from_source(cell, title, c.still, c.loop, animate, c.minutes, c.credit);
    const Area* a = area_by_code(area);
    const Source* s = type_by_code(type);
    if (!a || !s) return from_source(cell, title, "", "", animate, 0, "");
    return from_source(cell, title, filled(s->still, a, ""), filled(s->loop, a, ""), animate,
                       s->minutes, s->credit);
}

bool is_us_area(const std::string& area) {
    const Area* a = area_by_code(area);
    return a && *a->ridge;
}

// A picture that does not exist says which one does: the same map of the
// whole country for a region, else the first map of the area's list (the
// maps view offers other countries fewer types).
std::string nearest_map(const std::string& area, const std::string& type) {
    const bool us = is_us_area(area);
    if (us && area != "us" && !source_cell("us", type, false).url.empty())
        return type_name(type) + " - " + area_name("us");
    static const std::set<std::string> abroad = {"st", "wc", "hi", "rh", "dp", "ws", "jt", "vs"};
    for (const Source& s : kTypes)
        if ((us || abroad.count(s.type)) && !source_cell(area, s.type, false).url.empty())
            return std::string(s.name) + " - " + area_name(area);
    return "";
}

bool plain_station(const std::string& s) {
    return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

} // namespace

ImageCell map_cell(const std::string& area, const std::string& type, bool animate) {
    ImageCell c = source_cell(area, type, animate);
    c.area = area;
    c.type = type;
    if (c.url.empty()) {
        c.missing = "No public " + type_name(type) + " map for " + area_name(area);
        c.nearest = nearest_map(area, type);
    }
    return c;
}

ImageCell station_radar_cell(const std::string& station, bool animate) {
    std::string id = upper_case(station);
    if (id.size() == 3) id = "K" + id; // the program's three-letter form
    const bool known = plain_station(id);
    const std::string title = "RADAR - " + (known ? id : std::string("NO STATION"));
    ImageCell c = from_source("radar_" + (known ? id : std::string("none")), title,
                              known ? filled(kStationRadar.still, nullptr, id) : "",
                              known ? filled(kStationRadar.loop, nullptr, id) : "", animate,
                              kStationRadar.minutes, kStationRadar.credit);
    if (!known) {
        c.missing = "No public radar for this place";
        c.nearest = "Regional radar";
    }
    return c;
}

ImageCell regional_radar_cell(const std::string& region, bool animate) {
    return map_cell(region, "rd", animate);
}

ImageCell severe_cell(int ring) {
    const Source& s = kSevere[std::clamp(ring, 0, int(std::size(kSevere)) - 1)];
    return from_source(std::string("severe_") + s.type, s.name, s.still, s.loop, false, s.minutes,
                       s.credit);
}

std::optional<ImageCell> image_cell(const std::string& path, const Query& query) {
    if (path == "/cgi-bin/radar/TOVNIDS")
        return station_radar_cell(value(query, "station"),
                                  std::atoi(value(query, "num").c_str()) > 1);
    static const std::pair<const char*, int> severe[] = {
        {"/data/severe/current_severe_nosponsor.gif", 0},
        {"/data/severe/today_severeforecast.gif", 1},
        {"/data/severe/tomorrow_severeforecast.gif", 2},
        {"/data/severe/current_REP_nosponsor.gif", 3},
        {"/data/images/tropical.gif", 4}};
    for (const auto& [p, ring] : severe)
        if (path == p) return severe_cell(ring);
    const std::string dir = "/data/640x480/";
    if (!starts_with(path, dir.c_str()) || !ends_with(path, ".gif")) return std::nullopt;
    std::string name = path.substr(dir.size(), path.size() - dir.size() - 4);
    const bool animate = ends_with(name, "_anim");
    if (animate) name.resize(name.size() - 5);
    if (starts_with(name, "2x")) name = name.substr(2);
    if (starts_with(name, "radar")) return regional_radar_cell(name.substr(5), animate);
    const size_t cut = name.find('_');
    if (cut == std::string::npos) return map_cell(name, "", animate);
    return map_cell(name.substr(0, cut), name.substr(cut + 1), animate);
}

const std::vector<std::string>& image_areas() {
    static const std::vector<std::string> areas = {
        "us", "ca", "mx", "uk", "ie", "fr", "de", "es", "it", "jp", "au",        // the country ring
        "ak", "hi", "ne", "ma", "se", "mw", "cp", "sp", "nr", "sw", "nw", "pc"}; // regions
    return areas;
}

const std::vector<std::string>& image_map_types() {
    static const std::vector<std::string> types = [] {
        std::vector<std::string> out;
        for (const Source& s : kTypes)
            out.push_back(s.type);
        return out;
    }();
    return types;
}

const std::vector<std::string>& image_radar_regions() {
    static const std::vector<std::string> regions = {"us", "ne", "se", "mw",  "sc", "sw",
                                                     "nw", "ak", "hi", "ca",  "mx", "eu",
                                                     "as", "af", "au", "intl"};
    return regions;
}

std::vector<std::string> image_credits() {
    std::set<std::string> seen;
    std::vector<std::string> out;
    auto add = [&](const char* credit) {
        if (*credit && seen.insert(credit).second) out.push_back(credit);
    };
    for (const Source& s : kTypes)
        add(s.credit);
    for (const Cell& c : kCells)
        add(c.credit);
    add(kStationRadar.credit);
    for (const Source& s : kSevere)
        add(s.credit);
    return out;
}

std::string image_address(const std::string& url, const std::string& image_base) {
    if (image_base.empty()) return url;
    const size_t scheme = url.find("://");
    return image_base + "/" + (scheme == std::string::npos ? url : url.substr(scheme + 3));
}

} // namespace feedserver::live
