#include "tools/feedserver/live/warnings_abroad.h"

#include "tools/feedserver/live/convert.h"
#include "tools/feedserver/live/nuts_areas.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace feedserver::live {

namespace {

enum class Hazard {
    Other,
    Wind,
    SnowIce,
    Thunderstorm,
    Fog,
    Heat,
    Cold,
    Coastal,
    Fire,
    Avalanche,
    Rain,
    Flood,
    Tornado,
    Tropical
};

// The program's advisory codes rank by their own level, so each hazard takes
// a code of the level the service gave; where the program has no code of
// that level for the hazard, a general one of the level stands in.
struct HazardCodes {
    Hazard hazard;
    const char* by_level[5]; // levels 1 to 4; "" for the level's general code
};

const HazardCodes kHazardCodes[] = {
    {Hazard::Wind, {"", "", "WND", "", "WWW"}},
    {Hazard::SnowIce, {"", "WIN", "", "SNO", ""}},
    {Hazard::Cold, {"", "WIN", "", "", ""}},
    {Hazard::Thunderstorm, {"", "", "HAI", "SEW", "THU"}},
    {Hazard::Fog, {"", "", "FOG", "", ""}},
    {Hazard::Heat, {"", "", "HEA", "", ""}},
    {Hazard::Fire, {"", "", "FIR", "", ""}},
    {Hazard::Coastal, {"", "", "WND", "WAT", "FLO"}},
    {Hazard::Rain, {"", "", "", "WAT", "FFF"}},
    {Hazard::Flood, {"", "", "", "WAT", "FLO"}},
    {Hazard::Tornado, {"", "", "", "TOW", "TOR"}},
    {Hazard::Tropical, {"", "", "", "", "HUR"}},
};
const char* const kGeneralCodes[5] = {"", "SPE", "WND", "SVR", "WWW"};

std::string code_for(Hazard hazard, int level) {
    level = std::clamp(level, 1, 4);
    for (const HazardCodes& h : kHazardCodes)
        if (h.hazard == hazard && *h.by_level[level]) return h.by_level[level];
    return kGeneralCodes[level];
}

// The leading number of "2; yellow; Moderate", or 0.
int leading_number(const std::string& value) {
    return std::atoi(value.c_str());
}

// The part after the first "; " of "1; Wind", trimmed.
std::string after_number(const std::string& value, size_t field = 1) {
    size_t start = 0;
    for (size_t i = 0; i < field; ++i) {
        start = value.find(';', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    std::string part = value.substr(start, value.find(';', start) - start);
    part.erase(0, part.find_first_not_of(' '));
    while (!part.empty() && part.back() == ' ')
        part.pop_back();
    return part;
}

Hazard meteoalarm_hazard(int type) {
    static const Hazard by_type[] = {
        Hazard::Other, Hazard::Wind,  Hazard::SnowIce, Hazard::Thunderstorm, Hazard::Fog,
        Hazard::Heat,  Hazard::Cold,  Hazard::Coastal, Hazard::Fire,         Hazard::Avalanche,
        Hazard::Rain,  Hazard::Other, Hazard::Flood,   Hazard::Flood};
    return type > 0 && type < int(std::size(by_type)) ? by_type[type] : Hazard::Other;
}

// Environment Canada names its events in English and French ("frost",
// "gel"); the first word found decides.
Hazard eccc_hazard(const std::string& event) {
    static const std::pair<const char*, Hazard> words[] = {
        {"tornad", Hazard::Tornado},
        {"hurricane", Hazard::Tropical},
        {"ouragan", Hazard::Tropical},
        {"tropical", Hazard::Tropical},
        {"storm surge", Hazard::Coastal},
        {"onde de temp", Hazard::Coastal},
        {"thunderstorm", Hazard::Thunderstorm},
        {"orage", Hazard::Thunderstorm},
        {"blizzard", Hazard::SnowIce},
        {"snow", Hazard::SnowIce},
        {"neige", Hazard::SnowIce},
        {"winter", Hazard::SnowIce},
        {"hiver", Hazard::SnowIce},
        {"freezing", Hazard::SnowIce},
        {"verglas", Hazard::SnowIce},
        {"frost", Hazard::SnowIce},
        {"gel", Hazard::SnowIce},
        {"cold", Hazard::Cold},
        {"chill", Hazard::Cold},
        {"refroidissement", Hazard::Cold},
        {"froid", Hazard::Cold},
        {"heat", Hazard::Heat},
        {"chaleur", Hazard::Heat},
        {"fog", Hazard::Fog},
        {"brouillard", Hazard::Fog},
        {"air quality", Hazard::Fog},
        {"qualit", Hazard::Fog},
        {"smoke", Hazard::Fog},
        {"wind", Hazard::Wind},
        {"vent", Hazard::Wind},
        {"squall", Hazard::Wind},
        {"rain", Hazard::Rain},
        {"pluie", Hazard::Rain},
        {"flood", Hazard::Flood},
        {"inondation", Hazard::Flood},
        {"fire", Hazard::Fire},
    };
    std::string e = upper_case(event);
    for (const auto& [word, hazard] : words)
        if (e.find(upper_case(word)) != std::string::npos) return hazard;
    return Hazard::Other;
}

enum class Where { Inside, Outside, Unknown };

struct Placing {
    double lat, lon;
    const std::vector<std::string>& names; // the place's, comparable
    const NutsAreas* areas;                // may be null
};

// By the area's polygons when it has any, else by the outline of its
// geocode, else by its name among the place's.
Where where_in(const CapArea& area, const Placing& at, bool& named) {
    if (!area.polygons.empty())
        return std::any_of(area.polygons.begin(), area.polygons.end(),
                           [&](const auto& ring) { return inside_polygon(ring, at.lat, at.lon); })
                   ? Where::Inside
                   : Where::Outside;
    if (at.areas)
        for (const auto& [value_name, value] : area.codes)
            if (std::optional<bool> in = at.areas->contains(value_name, value, at.lat, at.lon))
                return *in ? Where::Inside : Where::Outside;
    std::string name = comparable_name(area.name);
    if (!name.empty() && std::find(at.names.begin(), at.names.end(), name) != at.names.end()) {
        named = true;
        return Where::Inside;
    }
    return Where::Unknown;
}

Where where_in(const std::vector<const CapInfo*>& infos, const Placing& at, bool& named) {
    Where best = Where::Outside;
    for (const CapInfo* info : infos)
        for (const CapArea& area : info->areas) {
            Where w = where_in(area, at, named);
            if (w == Where::Inside) return w;
            if (w == Where::Unknown) best = w;
        }
    return best;
}

bool ended(const CapInfo* info) {
    return info->parameter("Alert_Location_Status") == "ended";
}

Alert advisory_of(const CapInfo& info, const Rank& rank) {
    Alert a;
    a.event = info.event;
    a.headline = info.headline;
    a.description = info.description;
    a.instruction = info.instruction;
    a.severity = info.severity;
    a.effective = info.onset.empty() ? info.effective : info.onset;
    a.ends = info.expires;
    a.code = rank.code;
    // "Wind, yellow": the kind of weather and the colour of the level.
    std::string type = after_number(info.parameter("awareness_type"));
    std::string colour = after_number(info.parameter("awareness_level"));
    if (!type.empty()) a.nws_headline = type + (colour.empty() ? "" : ", " + colour);
    return a;
}

} // namespace

Rank meteoalarm_rank(const CapInfo& info) {
    int level = leading_number(info.parameter("awareness_level"));
    // Level 1 (green) is MeteoAlarm's "no particular awareness": no warning.
    if (level < 2 || level > 4) return {};
    Hazard hazard = meteoalarm_hazard(leading_number(info.parameter("awareness_type")));
    return {level, code_for(hazard, level)};
}

Rank eccc_rank(const CapInfo& info) {
    std::string type = info.parameter("Alert_Type");
    int level = 1;
    if (type == "warning")
        level = info.severity == "Extreme" ? 4 : 3;
    else if (type == "watch")
        level = 3;
    else if (type == "advisory")
        level = 2;
    else if (type.empty())
        level = info.severity == "Extreme" ? 4 : info.severity == "Severe" ? 3 : 2;
    return {level, code_for(eccc_hazard(info.event), level)};
}

Warnings warnings_for(const std::vector<CapAlert>& in_force, double lat, double lon,
                      const PlaceNames& names, std::string_view language,
                      Rank (*rank)(const CapInfo&), const NutsAreas* areas) {
    std::vector<std::string> places;
    for (const std::string& n : names.regions)
        if (std::string c = comparable_name(n); !c.empty()) places.push_back(c);
    const Placing at{lat, lon, places, areas};
    struct Ranked {
        Alert alert;
        int level;
    };
    std::vector<Ranked> placed;
    bool named = false;
    int unknown = 0;
    for (const CapAlert& alert : in_force) {
        std::vector<const CapInfo*> infos = infos_for_language(alert, language), active, over;
        for (const CapInfo* i : infos)
            (ended(i) ? over : active).push_back(i);
        if (active.empty()) continue;
        Rank r = rank(*active[0]);
        if (r.level == 0) continue;
        // An area where the alert has ended counts before any other.
        bool dummy = false;
        if (where_in(over, at, dummy) == Where::Inside) continue;
        Where w = where_in(active, at, named);
        if (w == Where::Unknown) ++unknown;
        if (w == Where::Inside) placed.push_back({advisory_of(*active[0], r), r.level});
    }
    // The worst first: the program names the first advisory in its summary.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Ranked& a, const Ranked& b) { return a.level > b.level; });
    Warnings out;
    for (Ranked& p : placed)
        out.alerts.push_back(std::move(p.alert));
    // An area name that matches the place's shows that the service names
    // areas as the place's names go; without one, alerts with neither polygon
    // nor a known name may or may not concern the place.
    if (out.alerts.empty() && unknown > 0 && !named)
        out.notice = "Warnings for " + names.country + " cannot be placed for this location";
    return out;
}

} // namespace feedserver::live
