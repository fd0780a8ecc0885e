// The national weather services' warnings abroad made the advisories of one
// place: the alerts in force, in the reader's language, placed by their
// polygons, their areas' codes or their area names, each ranked on the
// program's four levels.
// When none can be placed, the place hears that instead of "no advisories".
#pragma once

#include "tools/feedserver/live/cap.h"
#include "tools/feedserver/live/live_feeds.h"

#include <string>
#include <string_view>
#include <vector>

namespace feedserver::live {

class NutsAreas;

// Where the place is, as a reader of the warnings would name it.
struct PlaceNames {
    std::string country;              // "Poland"
    std::string province;             // the first-level area ("Ontario"), if known
    std::vector<std::string> regions; // the town and the areas it lies in
};

// How a service ranks its alerts: the program's level (1 to 4, 0 for an info
// block that warns of nothing) and its advisory code.
struct Rank {
    int level = 0;
    std::string code;
};
// MeteoAlarm: "awareness_level" ("3; orange; Severe") and "awareness_type"
// ("1; Wind").
Rank meteoalarm_rank(const CapInfo& info);
// Environment and Climate Change Canada: the alert type (warning, watch,
// advisory, statement), the severity and the event.
Rank eccc_rank(const CapInfo& info);

struct Warnings {
    std::vector<Alert> alerts; // nearest to the place first, as in the source
    std::string notice;        // set when warnings exist but none could be placed
};

// `rank` says how the service ranks; info blocks whose
// "Alert_Location_Status" is "ended" take their areas out of the alert. An
// area is placed by its polygon, else by the outline `areas` has for its
// geocode, else by its name among the place's names.
Warnings warnings_for(const std::vector<CapAlert>& in_force, double lat, double lon,
                      const PlaceNames& names, std::string_view language,
                      Rank (*rank)(const CapInfo&), const NutsAreas* areas = nullptr);

} // namespace feedserver::live
