// The maps the live service draws itself where no public picture exists:
// for an area and a map type, the values come from one upstream request
// (Open-Meteo's grid, or the METAR reports of the area), the picture is
// drawn once and kept for the type's lifetime like the public pictures, and
// a request within it asks upstream nothing.
#pragma once

#include "tools/feedserver/drawn/map_sources.h"
#include "tools/feedserver/live/upstream.h"
#include "tools/feedserver/router.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace feedserver::drawn {

// The upstream addresses, from the service's options (whose defaults are
// the public hosts).
struct DrawnOptions {
    std::string open_meteo_base, air_base, metar_base;
};

// The credit sent with each kind of drawn map.
inline constexpr char kModelCredit[] = "Weather data by Open-Meteo.com (CC BY 4.0)";
inline constexpr char kAirCredit[] =
    "Air quality by Open-Meteo.com (CC BY 4.0), from Copernicus CAMS";
inline constexpr char kReportsCredit[] = "METAR reports: NOAA Aviation Weather Center";
// What every drawn map adds in the picture itself.
inline constexpr char kBaseMapCredit[] = "coastlines GSHHG (LGPL), drawn with GMT (LGPL)";

class DrawnMaps {
  public:
    DrawnMaps(live::Upstream& up, DrawnOptions options);

    // The drawn picture of a cell (see drawn_source); nothing with
    // `problem` set when no source has it or gave nothing to draw from.
    std::optional<Answer> answer(const std::string& area, const std::string& type,
                                 std::string& problem);

    // The place the program asked about: a service that answers for one
    // place in the last hour marks it on its maps; one that serves many
    // places (a shared front) marks none, as its maps are everyone's.
    void note_place(double lat, double lon);

  private:
    struct Kept {
        std::string png, credit;
        std::chrono::steady_clock::time_point until;
    };
    std::optional<Kept> draw(const std::string& area, const MapSource& source,
                             std::string& problem);
    std::optional<std::pair<double, double>> marked_place();

    live::Upstream& up_;
    DrawnOptions options_;
    std::mutex mutex_;                 // draws one map at a time
    std::map<std::string, Kept> kept_; // by area, type and marked place
    // Apart, so that a feed's answer never waits for a map being drawn.
    std::mutex places_mutex_;
    std::map<std::string, std::chrono::steady_clock::time_point> places_; // "lat,lon": last asked
};

} // namespace feedserver::drawn
