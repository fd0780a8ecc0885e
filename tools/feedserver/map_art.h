// What the demo maps say and show: the names of map types and areas in the
// titles, the colour scale of the neighborhood table, and the legend.
#pragma once

#include <string>

#include "tools/feedserver/gif.h"

namespace feedserver {

// "TEMPERATURE", "JET STREAM", ...; the code itself for an unknown type.
std::string map_type_title(const std::string& code);
// "UNITED STATES", "NORTHEAST", "GERMANY", ...; the code itself when unknown.
std::string area_title(const std::string& code);
// "TEMPERATURE - NORTHEAST" for a map picture name such as "ne_st".
std::string map_title(const std::string& area, const std::string& type);

// The neighborhood table's temperature colours, from 0 to 100 degrees F.
Rgb temperature_colour(double fahrenheit);

// A bar of `count` palette entries from `first` with its scale labels, in
// the lower left corner.
void draw_legend(Canvas& c, uint8_t first, int count, const std::string& low,
                 const std::string& high, uint8_t ink, uint8_t paper);
// The radar site at the centre of a station loop, with range rings.
void draw_radar_site(Canvas& c, uint8_t ink);

} // namespace feedserver
