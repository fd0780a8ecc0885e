// The areas' projections and the base maps, through the Generic Mapping
// Tools' C library in this process: `coast` reads the GSHHG shorelines and
// borders as lines, `mapproject` turns degrees into picture points and
// back. The library runs in classic mode with no history file, so it
// writes nothing to disk, and it is not thread-safe: one lock guards it.
#include "tools/feedserver/drawn/area_frames.h"

#include <dlfcn.h>
#include <gmt.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <type_traits>

namespace feedserver::drawn {

namespace {

// One area's view: a projection (GMT's -J without the width) and the
// lower-left and upper-right corners of what the picture must show, in
// degrees; the picture shows at least that rectangle, centred. The grid's size keeps an area's
// calls few (each point counts as one call at Open-Meteo) while it still follows fronts and coasts.
struct Projection {
    const char* area;
    const char* j;
    double west, south, east, north; // corners, not a box: conic maps curve
    int columns, rows;
};

// clang-format off
const Projection kProjections[] = {
    // Lambert conformal for the United States, Canada, Mexico and Europe.
    {"us", "L-97/38/33/45",    -121,   22.5,  -63.5,  48,    9, 7},
    {"ne", "L-74/42/38/46",    -81.5,  37.5,  -66,    47.5,  7, 5},
    {"ma", "L-78/38/34/42",    -84.5,  33.8,  -71,    42.7,  7, 5},
    {"se", "L-84/31/27/35",    -92,    24.5,  -76,    36,    7, 5},
    {"mw", "L-88/42/38/46",    -97,    36.5,  -80,    47.3,  7, 5},
    {"cp", "L-97/40/36/44",    -106,   34.8,  -88,    45.5,  7, 5},
    {"sp", "L-98/32/28/36",    -107,   25.5,  -89,    37.2,  7, 5},
    {"nr", "L-110/45/41/49",   -120,   39.5,  -99.5,  50,    7, 5},
    {"sw", "L-114/35/31/39",   -124,   29.6,  -103.5, 40.6,  7, 5},
    {"nw", "L-119/45/41/49",   -129,   39.5,  -108.5, 50,    7, 5},
    {"pc", "L-120/40/34/46",   -130,   31.5,  -108.5, 48,    7, 5},
    {"ak", "L-152/62/55/68",   -166,   52,    -134,   69,    7, 5},
    {"hi", "M-157.5",          -161,   18.3,  -154,   23.5,  6, 4},
    {"ca", "L-96/60/49/77",    -134,   37,    -32,    66,    9, 7},
    {"mx", "L-102/23/17/29",   -118,   13.8,  -85.5,  32.5,  8, 6},
    {"uk", "L-3/54/50/58",     -11.2,  49.4,  3.2,    59.2,  6, 6},
    {"ie", "L-8/53.5/52/55",   -11.4,  51,    -4.8,   55.6,  6, 5},
    {"fr", "L3/46.5/44/49",    -5.6,   41.4,  10.6,   51.3,  7, 6},
    {"de", "L10.5/51/48/54",   3.9,    47,    17.1,   55.2,  7, 6},
    {"es", "L-3.5/40/37/43",   -10.5,  35.5,  4.6,    44,    7, 6},
    {"it", "L12.5/42/38/46",   5.5,    36.2,  20,     47.6,  6, 7},
    {"jp", "L136/36/30/42",    126.5,  29,    148.5,  45.8,  7, 6},
    {"au", "L134/-28/-18/-36", 110,    -44,   158,    -8.5,  8, 6},
};
// clang-format on

const Projection* projection_of(const std::string& area) {
    for (const Projection& p : kProjections)
        if (area == p.area) return &p;
    return nullptr;
}

std::mutex gmt_mutex; // the library keeps global state
// The library by its soname (Debian's libgmt6).
constexpr char kGmtLibrary[] = "libgmt.so.6";

// The library's functions. It is opened when the first map is drawn, not
// when the service starts: it brings some hundred libraries (GDAL, netCDF
// ...) that a service showing only public pictures never needs.
struct Library {
    decltype(&GMT_Create_Session) create_session = nullptr;
    decltype(&GMT_Destroy_Session) destroy_session = nullptr;
    decltype(&GMT_Call_Module) call_module = nullptr;
    decltype(&GMT_Create_Data) create_data = nullptr;
    decltype(&GMT_Open_VirtualFile) open_virtual_file = nullptr;
    decltype(&GMT_Close_VirtualFile) close_virtual_file = nullptr;
    decltype(&GMT_Read_VirtualFile) read_virtual_file = nullptr;
};

// Nothing when the library is not installed (gmt_mutex held).
const Library* library() {
    static const std::optional<Library> lib = []() -> std::optional<Library> {
        void* so = dlopen(kGmtLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!so) {
            std::fprintf(stderr, "drawn maps: %s\n", dlerror());
            return std::nullopt;
        }
        Library l;
        auto find = [so](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(so, name));
            return fn != nullptr;
        };
        if (!find(l.create_session, "GMT_Create_Session") ||
            !find(l.destroy_session, "GMT_Destroy_Session") ||
            !find(l.call_module, "GMT_Call_Module") || !find(l.create_data, "GMT_Create_Data") ||
            !find(l.open_virtual_file, "GMT_Open_VirtualFile") ||
            !find(l.close_virtual_file, "GMT_Close_VirtualFile") ||
            !find(l.read_virtual_file, "GMT_Read_VirtualFile"))
            return std::nullopt;
        return l;
    }();
    return lib ? &*lib : nullptr;
}

// One library session, ended with the scope. Errors go to the service's
// standard error like its other log lines.
class Session {
  public:
    Session()
        : gmt_(library()),
          api_(gmt_
                   ? gmt_->create_session(
                         "pelu", 2U,
                         GMT_SESSION_NOEXIT | GMT_SESSION_EXTERNAL | GMT_SESSION_NOHISTORY, nullptr)
                   : nullptr) {}
    // A session takes some 40 MB of the heap for a moment; handing the
    // freed pages back keeps the service's memory at its usual size.
    ~Session() {
        if (api_) gmt_->destroy_session(api_);
        malloc_trim(0);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    void* api() const { return api_; }

    // Runs `module` with `args` on `input` (or none), and returns its
    // output lines; nothing when the module fails.
    GMT_DATASET* run(const char* module, const std::string& args, GMT_DATASET* input,
                     unsigned geometry) {
        char in[GMT_VF_LEN] = "", out[GMT_VF_LEN] = "";
        if (input &&
            gmt_->open_virtual_file(api_, GMT_IS_DATASET, geometry,
                                    unsigned(GMT_IN) | GMT_IS_REFERENCE, input, in) != GMT_NOERROR)
            return nullptr;
        if (gmt_->open_virtual_file(api_, GMT_IS_DATASET, geometry,
                                    unsigned(GMT_OUT) | GMT_IS_REFERENCE, nullptr,
                                    out) != GMT_NOERROR)
            return nullptr;
        std::string all = (input ? std::string(in) + " " : std::string()) + args + " ->" + out;
        int rc = gmt_->call_module(api_, module, GMT_MODULE_CMD, const_cast<char*>(all.c_str()));
        auto* result = static_cast<GMT_DATASET*>(gmt_->read_virtual_file(api_, out));
        if (input) gmt_->close_virtual_file(api_, in);
        gmt_->close_virtual_file(api_, out);
        return rc == GMT_NOERROR ? result : nullptr;
    }

    // A dataset of one segment holding `points` (x, y).
    GMT_DATASET* points(const std::vector<std::pair<double, double>>& xy) {
        uint64_t dim[4] = {1, 1, xy.size(), 2};
        auto* d = static_cast<GMT_DATASET*>(gmt_->create_data(api_, GMT_IS_DATASET, GMT_IS_POINT,
                                                              GMT_CONTAINER_AND_DATA, dim, nullptr,
                                                              nullptr, 0, 0, nullptr));
        if (!d) return nullptr;
        GMT_DATASEGMENT* s = d->table[0]->segment[0];
        for (size_t i = 0; i < xy.size(); ++i) {
            s->data[0][i] = xy[i].first;
            s->data[1][i] = xy[i].second;
        }
        s->n_rows = xy.size();
        return d;
    }

  private:
    const Library* gmt_;
    void* api_;
};

std::vector<std::pair<double, double>> rows_of(const GMT_DATASET* d) {
    std::vector<std::pair<double, double>> out;
    if (!d) return out;
    for (uint64_t t = 0; t < d->n_tables; ++t)
        for (uint64_t s = 0; s < d->table[t]->n_segments; ++s) {
            const GMT_DATASEGMENT* seg = d->table[t]->segment[s];
            for (uint64_t r = 0; r < seg->n_rows; ++r)
                out.emplace_back(seg->data[0][r], seg->data[1][r]);
        }
    return out;
}

// The projection's arguments: the corners as a rectangle, 640 points wide,
// picture points out (-Dp).
std::string projection_args(const Projection& p) {
    char text[160];
    std::snprintf(text, sizeof text, "-R%g/%g/%g/%g+r -J%s/%dp -Dp -Ve", p.west, p.south, p.east,
                  p.north, p.j, kMapWidth);
    return text;
}

// How map points become picture pixels: the corners' rectangle, centred
// and shrunk to fit when it is taller than the picture (the picture then
// shows more on either side); y grows upward in map points.
struct Placement {
    double map_height = kMapHeight;
    double scale() const { return std::min(1.0, kMapHeight / map_height); }
    Pixel pixel(double x, double y) const {
        const double k = scale();
        return {kMapWidth / 2.0 + (x - kMapWidth / 2.0) * k,
                kMapHeight / 2.0 - (y - map_height / 2.0) * k};
    }
    std::pair<double, double> point(double px, double py) const {
        const double k = scale();
        return {kMapWidth / 2.0 + (px - kMapWidth / 2.0) / k,
                map_height / 2.0 - (py - kMapHeight / 2.0) / k};
    }
};

std::optional<Placement> placement(Session& gmt, const Projection& p) {
    GMT_DATASET* corners = gmt.points({{p.west, p.south}, {p.east, p.north}});
    auto xy = rows_of(gmt.run("mapproject", projection_args(p), corners, GMT_IS_POINT));
    if (xy.size() != 2) return std::nullopt;
    return Placement{xy[1].second - xy[0].second};
}

// Picture points to degrees.
std::vector<LonLat> to_degrees(Session& gmt, const Projection& p, const Placement& place,
                               const std::vector<Pixel>& pixels) {
    std::vector<std::pair<double, double>> xy;
    for (const Pixel& px : pixels)
        xy.push_back(place.point(px.x, px.y));
    auto ll =
        rows_of(gmt.run("mapproject", projection_args(p) + " -I", gmt.points(xy), GMT_IS_POINT));
    std::vector<LonLat> out;
    for (const auto& [lon, lat] : ll)
        out.push_back({lon, lat});
    return out;
}

// The lines of one `coast` layer (-W shorelines, -N1 borders ...) within
// `box`, projected onto the picture in one go.
std::vector<Polyline> coast_lines(Session& gmt, const Projection& p, const Placement& place,
                                  const std::string& box, const char* layer) {
    GMT_DATASET* lines = gmt.run("coast", box + " -Dl -A200 -Ve -M " + layer, nullptr, GMT_IS_LINE);
    std::vector<std::pair<double, double>> all;
    std::vector<size_t> ends; // where each line ends in `all`
    if (lines)
        for (uint64_t t = 0; t < lines->n_tables; ++t)
            for (uint64_t s = 0; s < lines->table[t]->n_segments; ++s) {
                const GMT_DATASEGMENT* seg = lines->table[t]->segment[s];
                if (seg->n_rows < 2 || seg->n_columns < 2) continue;
                for (uint64_t r = 0; r < seg->n_rows; ++r)
                    all.emplace_back(seg->data[0][r], seg->data[1][r]);
                ends.push_back(all.size());
            }
    std::vector<Polyline> out;
    if (all.empty()) return out;
    auto xy = rows_of(gmt.run("mapproject", projection_args(p), gmt.points(all), GMT_IS_POINT));
    if (xy.size() != all.size()) return out;
    size_t begin = 0;
    for (size_t end : ends) {
        Polyline line;
        for (size_t i = begin; i < end; ++i)
            line.push_back(place.pixel(xy[i].first, xy[i].second));
        out.push_back(std::move(line));
        begin = end;
    }
    return out;
}

// The smallest box of degrees around the picture, from points along its edges.
std::optional<Box> box_around(Session& gmt, const Projection& p, const Placement& place) {
    std::vector<Pixel> edge;
    for (int i = 0; i <= 16; ++i) {
        const double x = kMapWidth * i / 16.0, y = kMapHeight * i / 16.0;
        edge.insert(edge.end(), {{x, 0}, {x, kMapHeight}, {0, y}, {kMapWidth, y}});
    }
    std::vector<LonLat> ll = to_degrees(gmt, p, place, edge);
    if (ll.empty()) return std::nullopt;
    // Alaska's picture crosses the date line: there the box is narrower
    // with longitudes from 0 to 360.
    Box b{180, -180, 90, -90}, across{360, 0, 90, -90};
    for (const LonLat& d : ll) {
        b.west = std::min(b.west, d.lon), b.east = std::max(b.east, d.lon);
        b.south = std::min(b.south, d.lat), b.north = std::max(b.north, d.lat);
        const double east_of_0 = d.lon < 0 ? d.lon + 360 : d.lon;
        across.west = std::min(across.west, east_of_0);
        across.east = std::max(across.east, east_of_0);
    }
    if (across.east - across.west < b.east - b.west) {
        b.west = across.west;
        b.east = across.east;
    }
    return b;
}

std::string region_of(const Box& b) {
    char text[96];
    std::snprintf(text, sizeof text, "-R%.2f/%.2f/%.2f/%.2f", b.west - 0.5, b.east + 0.5,
                  std::max(-90.0, b.south - 0.5), std::min(90.0, b.north + 0.5));
    return text;
}

GridPoints grid_points(Session& gmt, const Projection& p, const Placement& place) {
    GridPoints g;
    g.columns = p.columns;
    g.rows = p.rows;
    // Half a step in from each edge, so every point lies on the picture.
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.columns; ++c)
            g.at.push_back({kMapWidth * (c + 0.5) / p.columns, kMapHeight * (r + 0.5) / p.rows});
    g.where = to_degrees(gmt, p, place, g.at);
    return g;
}

std::shared_ptr<const AreaFrame> make_frame(const Projection& p) {
    Session gmt;
    if (!gmt.api()) return nullptr;
    std::optional<Placement> place = placement(gmt, p);
    if (!place) return nullptr;
    std::optional<Box> around = box_around(gmt, p, *place);
    if (!around) return nullptr;
    const std::string box = region_of(*around);
    auto frame = std::make_shared<AreaFrame>();
    frame->area = p.area;
    frame->box = *around;
    frame->coasts = coast_lines(gmt, p, *place, box, "-W");
    frame->borders = coast_lines(gmt, p, *place, box, "-N1");
    frame->states = coast_lines(gmt, p, *place, box, "-N2");
    frame->grid = grid_points(gmt, p, *place);
    if (frame->coasts.empty() || frame->grid.where.size() != frame->grid.at.size()) return nullptr;
    return frame;
}

} // namespace

bool has_frame(const std::string& area) {
    return projection_of(area) != nullptr;
}

std::vector<std::string> framed_areas() {
    std::vector<std::string> out;
    for (const Projection& p : kProjections)
        out.push_back(p.area);
    return out;
}

std::shared_ptr<const AreaFrame> area_frame(const std::string& area) {
    const Projection* p = projection_of(area);
    if (!p) return nullptr;
    static std::map<std::string, std::shared_ptr<const AreaFrame>> frames;
    std::lock_guard lock(gmt_mutex);
    auto it = frames.find(area);
    if (it != frames.end()) return it->second;
    std::shared_ptr<const AreaFrame> frame = make_frame(*p);
    if (frame) frames[area] = frame; // a failure is tried again next time
    return frame;
}

std::optional<std::vector<Pixel>> project(const std::string& area,
                                          const std::vector<LonLat>& places) {
    const Projection* p = projection_of(area);
    if (!p) return std::nullopt;
    if (places.empty()) return std::vector<Pixel>{};
    std::lock_guard lock(gmt_mutex);
    Session gmt;
    std::optional<Placement> place = placement(gmt, *p);
    if (!place) return std::nullopt;
    std::vector<std::pair<double, double>> ll;
    for (const LonLat& d : places)
        ll.emplace_back(d.lon, d.lat);
    auto xy = rows_of(gmt.run("mapproject", projection_args(*p), gmt.points(ll), GMT_IS_POINT));
    if (xy.size() != places.size()) return std::nullopt;
    std::vector<Pixel> out;
    for (const auto& [x, y] : xy)
        out.push_back(place->pixel(x, y));
    return out;
}

} // namespace feedserver::drawn
