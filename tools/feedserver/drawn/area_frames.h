// Each area of the maps view as a drawn map sees it: its projection and
// extent (one table, in area_frames.cpp), the picture's base map of
// coastlines, lakes and borders from the GSHHG data, and the points where
// the model is asked for values. The Generic Mapping Tools' library reads
// the coastlines and does every projection; nothing here draws.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace feedserver::drawn {

// The drawn maps' size: the program asks for 640 x 480 pictures.
inline constexpr int kMapWidth = 640, kMapHeight = 480;

struct Pixel {
    double x = 0, y = 0; // from the picture's top left
};
struct LonLat {
    double lon = 0, lat = 0;
};

// West is less than east: a box across the date line has its east above 180.
struct Box {
    double west = 0, east = 0, south = 0, north = 0; // degrees
};

using Polyline = std::vector<Pixel>;

// The grid of points where values are asked for: `columns` x `rows`
// points evenly spread over the picture, row by row from the top.
struct GridPoints {
    int columns = 0, rows = 0;
    std::vector<LonLat> where; // columns * rows
    std::vector<Pixel> at;     // the same points on the picture
};

struct AreaFrame {
    std::string area;
    Box box;                       // the degrees the picture shows, at least
    std::vector<Polyline> coasts;  // shorelines and lakes
    std::vector<Polyline> borders; // national borders
    std::vector<Polyline> states;  // states and provinces, where the data has them
    GridPoints grid;
};

// Whether the area has a drawn-map projection.
bool has_frame(const std::string& area);
// The areas that have one.
std::vector<std::string> framed_areas();

// The frame of an area, made once and kept (the coastlines never change);
// nothing for an area without a projection or when the map library fails.
std::shared_ptr<const AreaFrame> area_frame(const std::string& area);

// Places on the area's picture (stations, the user's place), in order;
// nothing when the map library fails.
std::optional<std::vector<Pixel>> project(const std::string& area,
                                          const std::vector<LonLat>& places);

} // namespace feedserver::drawn
