// What each cell of the maps view (an area and a map type) shows: a public
// picture where one exists (the picture table), else a map the service
// draws from model values or from the area's weather reports, else a
// notice that says no source has it. Nothing is left undecided.
#pragma once

#include "tools/feedserver/gif.h"

#include <chrono>
#include <string>
#include <vector>

namespace feedserver::drawn {

enum class Origin {
    Public,  // the picture table's public picture
    Model,   // drawn from Open-Meteo's forecast values on a grid
    Air,     // drawn from Open-Meteo's air-quality values on a grid
    Reports, // drawn from the METAR reports of the area, stations marked
    Notice   // no source: our own picture says so
};

// A colour scale cut into bands of `step` from `low` to `high`; values
// outside take the end bands.
struct Scale {
    double low = 0, high = 100, step = 10;
    std::vector<Rgb> stops; // spread evenly over the range
    Rgb colour(double value) const;
    int bands() const;
    Rgb band_colour(int band) const;
};

struct MapSource {
    Origin origin = Origin::Notice;
    std::string title;     // what the drawn picture says it shows: "TEMPERATURE"
    std::string variables; // Open-Meteo's names, comma-separated; the first is drawn
    std::string unit;      // shown on the legend: "F", "mph", "%"
    double factor = 1;     // the source's value times this is drawn (metres to inches)
    bool arrows = false;   // the second variable is a direction: arrows are drawn
    Scale scale;
    std::chrono::minutes lifetime{0};
    std::string why; // a notice's reason
};

// The decision for one cell; `area` and `type` are the program's codes
// ("de", "ws"). Unknown codes give a notice.
MapSource map_source(const std::string& area, const std::string& type);
// What the service draws for a cell when it has no public picture, or when
// the public picture's host has none to give and none is kept.
MapSource drawn_source(const std::string& area, const std::string& type);

const char* origin_name(Origin origin); // "public picture", "drawn from model" ...

} // namespace feedserver::drawn
