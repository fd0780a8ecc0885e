// Where the live service's pictures come from: every map type of the maps
// view for every area, the three radar kinds and the five severe pictures,
// each with its public address (or none), whether that address is a loop,
// how long a copy stays fresh, and whose picture it is. The addresses
// themselves are data in image_table.cpp.
#pragma once

#include "tools/feedserver/http_helpers.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace feedserver::live {

// One picture the program can ask for, resolved.
struct ImageCell {
    std::string cell;  // "ne_st", "ne_st_anim", "radar_KBMX_anim", "severe_today"
    std::string title; // "TEMPERATURE - NORTHEAST", shown on our own pictures
    std::string url;   // the public address; empty when no public picture exists
    bool animated = false;
    std::chrono::seconds lifetime{0};
    std::string credit;  // whose picture it is (empty with no address)
    std::string missing; // with no address: "No public VISIBILITY map for JAPAN"
    std::string nearest; // with no address: the nearest picture that exists, or ""
    // A map's area and map type ("ne", "st"); empty for the other pictures.
    std::string area, type;
};

// The cell of a program image path ("/data/640x480/2xne_st.gif",
// "/cgi-bin/radar/TOVNIDS" with its query, "/data/severe/..."), or nothing
// for a path that names no picture of the table.
std::optional<ImageCell> image_cell(const std::string& path, const Query& query);

// The maps view's cell for an area and a map type ("jp", "vs").
ImageCell map_cell(const std::string& area, const std::string& type, bool animate);
// The radar view's cells: a station's loop or frame, a region, the nation.
ImageCell station_radar_cell(const std::string& station, bool animate);
ImageCell regional_radar_cell(const std::string& region, bool animate);
// The severe ring's cell, 0 to 4.
ImageCell severe_cell(int ring);

// What the table covers, for the tests and the benchmark: the areas of the
// maps view (the country ring, then the regions), its map types, and the
// radar regions the conditions feed names.
const std::vector<std::string>& image_areas();
const std::vector<std::string>& image_map_types();
const std::vector<std::string>& image_radar_regions();
// Every credit the table gives, each once.
std::vector<std::string> image_credits();

// `url` (https://HOST/PATH) as asked of `image_base` (URL/HOST/PATH); the
// address itself when `image_base` is empty.
std::string image_address(const std::string& url, const std::string& image_base);

} // namespace feedserver::live
