// The maps the live service draws where no public picture exists: the
// table of what every cell shows, the one grid request per map, the drawn
// picture, and keeping it for its lifetime.
#include "tests/feedserver/grid_fixture.h"
#include "tools/feedserver/drawn/area_frames.h"
#include "tools/feedserver/drawn/drawn_maps.h"
#include "tools/feedserver/drawn/grid_values.h"
#include "tools/feedserver/drawn/map_drawing.h"
#include "tools/feedserver/drawn/map_sources.h"
#include "tools/feedserver/live/image_table.h"
#include "tools/feedserver/live/live_images.h"
#include "tools/feedserver/live/service.h"
#include "tools/feedserver/server.h"

#include <gd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

namespace drawn = feedserver::drawn;
namespace live = feedserver::live;

namespace {

// ---- The table ----------------------------------------------------------------

TEST(DrawnMapTable, EveryAreaAndMapTypeIsAPublicPictureADrawnMapOrANotice) {
    std::set<std::string> notices;
    for (const std::string& area : live::image_areas())
        for (const std::string& type : live::image_map_types()) {
            SCOPED_TRACE(area + "_" + type);
            const drawn::MapSource m = drawn::map_source(area, type);
            EXPECT_EQ(m.origin == drawn::Origin::Public,
                      !live::map_cell(area, type, false).url.empty());
            switch (m.origin) {
            case drawn::Origin::Public:
                // Drawn from values when the public host has none to give.
                EXPECT_NE(drawn::drawn_source(area, type).origin, drawn::Origin::Public);
                break;
            case drawn::Origin::Model:
            case drawn::Origin::Air:
                EXPECT_FALSE(m.variables.empty());
                [[fallthrough]];
            case drawn::Origin::Reports: {
                EXPECT_TRUE(drawn::has_frame(area));
                EXPECT_FALSE(m.title.empty());
                EXPECT_GE(m.lifetime.count(), 30);
                EXPECT_LE(m.lifetime.count(), 60);
                EXPECT_GE(m.scale.bands(), 5);
                break;
            }
            case drawn::Origin::Notice:
                EXPECT_FALSE(m.why.empty());
                notices.insert(type);
                break;
            }
        }
    // Only what no source has stays a notice: flu, and radar where no
    // public picture exists.
    EXPECT_EQ(notices, (std::set<std::string>{"flu", "rd"}));

    struct Case {
        const char* area;
        const char* type;
        drawn::Origin origin;
        const char* variables;
    };
    const Case cases[] = {
        {"us", "st", drawn::Origin::Public, ""},
        {"ca", "st", drawn::Origin::Public, ""},
        {"de", "st", drawn::Origin::Model, "temperature_2m"},
        {"jp", "ws", drawn::Origin::Model, "wind_speed_10m,wind_direction_10m"},
        {"ca", "uv", drawn::Origin::Model, "uv_index"},
        {"hi", "jt", drawn::Origin::Model, "wind_speed_300hPa,wind_direction_300hPa"},
        {"au", "vi", drawn::Origin::Model, "cloud_cover"},
        {"us", "vs", drawn::Origin::Reports, ""},
        {"jp", "vs", drawn::Origin::Reports, ""},
        {"us", "ozone", drawn::Origin::Air, "us_aqi"},
        {"de", "ozone", drawn::Origin::Air, "european_aqi"},
        {"jp", "rd", drawn::Origin::Notice, ""},
        {"us", "flu", drawn::Origin::Notice, ""},
        {"eu", "st", drawn::Origin::Notice, ""}, // a radar region, not a map of the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.area) + "_" + c.type);
        const drawn::MapSource m = drawn::map_source(c.area, c.type);
        EXPECT_EQ(m.origin, c.origin);
        EXPECT_EQ(m.variables, c.variables);
    }
}

// Every area's frame: coastlines, and a grid of points on the picture that
// keeps a map's calls well inside the free limit.
TEST(DrawnMapTable, EveryFramedAreaHasItsCoastlinesAndASmallGridOnThePicture) {
    for (const std::string& area : drawn::framed_areas()) {
        SCOPED_TRACE(area);
        auto frame = drawn::area_frame(area);
        ASSERT_TRUE(frame);
        EXPECT_FALSE(frame->coasts.empty());
        const drawn::GridPoints& g = frame->grid;
        EXPECT_EQ(g.where.size(), size_t(g.columns * g.rows));
        EXPECT_GE(g.where.size(), 20u);
        EXPECT_LE(g.where.size(), 64u);
        // The points lie in the area's box, and project back where they were.
        EXPECT_LT(frame->box.east - frame->box.west, 180);
        for (drawn::LonLat p : g.where) {
            if (frame->box.east > 180 && p.lon < 0) p.lon += 360; // across the date line
            EXPECT_GE(p.lon, frame->box.west - 0.5);
            EXPECT_LE(p.lon, frame->box.east + 0.5);
            EXPECT_GE(p.lat, frame->box.south - 0.5);
            EXPECT_LE(p.lat, frame->box.north + 0.5);
        }
        auto back = drawn::project(area, {g.where.front(), g.where.back()});
        ASSERT_TRUE(back);
        EXPECT_NEAR((*back)[0].x, g.at.front().x, 0.5);
        EXPECT_NEAR((*back)[1].y, g.at.back().y, 0.5);
    }
}

// The About panel lists every source of the drawn maps with its licence.
TEST(DrawnMapTable, TheAboutPanelNamesTheDrawnMapsSources) {
    const std::string uir =
        replay::read_file(std::string(PELU_SOURCE_DIR_DEFAULT) + "/support/menu.uir");
    const size_t start = uir.find("panel 1 ABOUT");
    ASSERT_NE(start, std::string::npos);
    const std::string about = uir.substr(start, uir.find("\npanel ", start) - start);
    for (const char* credit :
         {drawn::kModelCredit, drawn::kAirCredit, drawn::kReportsCredit, drawn::kBaseMapCredit})
        EXPECT_NE(about.find(credit), std::string::npos) << credit;
}

// ---- Reading the answers ----------------------------------------------------

TEST(GridValues, ReadsOneObjectPerPointAndTheReportsVisibility) {
    const std::string fixture =
        replay::read_file(replay::fixture_dir() + "/openmeteo-grid-3-points.json");
    const auto j = nlohmann::json::parse(fixture);
    auto g = drawn::read_grid(j, 3, "wind_speed_10m,wind_direction_10m");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->time, "2026-12-15T06:00");
    ASSERT_EQ(g->values.size(), 3u);
    EXPECT_DOUBLE_EQ(*g->values[0][0], 11.4);
    EXPECT_DOUBLE_EQ(*g->values[1][1], 95);
    EXPECT_FALSE(g->values[2][0]) << "null stays empty";
    EXPECT_FALSE(drawn::read_grid(j, 4, "wind_speed_10m")) << "a point short";
    EXPECT_FALSE(drawn::read_grid(nlohmann::json::parse("{\"error\": true}"), 1, "x"));
    // One point comes as an object (the recordings' form).
    const std::string real = replay::realdata_dir();
    if (!real.empty()) {
        const auto brno = nlohmann::json::parse(replay::read_file(
            real +
            "/openmeteo/forecast-brno-49.2,16.6-current-hourly-daily-unixtime-2026-10-01.json"));
        auto one = drawn::read_grid(brno, 1, "temperature_2m");
        ASSERT_TRUE(one);
        EXPECT_DOUBLE_EQ(*one->values[0][0], 23.2);
        EXPECT_EQ(one->time, "2026-10-01T13:00");

        const auto awc = nlohmann::json::parse(replay::read_file(
            real + "/metar/aviationweather-api-data-metar-json-KLAX-KJFK-KORD.json"));
        std::vector<drawn::Report> r = drawn::read_visibility(awc);
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0].station, "KLAX");
        EXPECT_DOUBLE_EQ(r[0].value, 9);
        EXPECT_DOUBLE_EQ(r[1].value, 10) << "\"10+\"";
        EXPECT_NEAR(r[0].where.lat, 33.94, 0.01);
    }
    const auto odd = nlohmann::json::parse(
        R"([{"lat": 1, "lon": 2, "visib": "1 1/2"}, {"lat": 1, "lon": 2, "visib": "1/4"},
            {"lat": 1, "lon": 2, "visib": "M"}, {"lat": 1, "visib": 3}, "x"])");
    std::vector<drawn::Report> r = drawn::read_visibility(odd);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0].value, 1.5);
    EXPECT_DOUBLE_EQ(r[1].value, 0.25);
}

// ---- Drawing and keeping ----------------------------------------------------

std::map<std::string, std::string> query_of(const std::string& target) {
    std::map<std::string, std::string> out;
    std::stringstream in(target.substr(target.find('?') + 1));
    for (std::string pair; std::getline(in, pair, '&');) {
        const size_t eq = pair.find('=');
        out[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
    }
    return out;
}

std::string degrees(double v) {
    char text[24];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

struct Decoded {
    int width = 0, height = 0;
    std::set<int> colours;        // over the whole picture
    std::set<int> legend_colours; // along the legend's bar
    bool legend_paper = false;    // the legend sits on white
    int credit_ink = 0;           // dark pixels in the credit strip
};

Decoded decode(const std::string& png) {
    Decoded d;
    gdImagePtr im = gdImageCreateFromPngPtr(int(png.size()), const_cast<char*>(png.data()));
    if (!im) return d;
    d.width = gdImageSX(im);
    d.height = gdImageSY(im);
    auto rgb = [&](int x, int y) {
        const int c = gdImageGetPixel(im, x, y);
        return gdImageRed(im, c) << 16 | gdImageGreen(im, c) << 8 | gdImageBlue(im, c);
    };
    for (int y = 0; y < d.height; y += 2)
        for (int x = 0; x < d.width; x += 2)
            d.colours.insert(rgb(x, y));
    for (int x = drawn::kLegendLeft; x < drawn::kLegendLeft + 200; ++x)
        d.legend_colours.insert(rgb(x, drawn::kLegendTop + 5));
    d.legend_paper = rgb(drawn::kLegendLeft - 2, drawn::kLegendTop - 2) == 0xFFFFFF;
    for (int y = d.height - drawn::kCreditHeight; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            d.credit_ink += rgb(x, y) == 0;
    gdImageDestroy(im);
    return d;
}

class DrawnMapsTest : public ::testing::Test {
  protected:
    replay::Server server_{grid_fixture::routes()};
    live::Upstream up_{{"tests", 2000, 2, true}};
    drawn::DrawnMaps maps_{up_, {server_.base(), server_.base(), server_.base()}};

    std::string draw(const std::string& area, const std::string& type,
                     std::string* credit = nullptr) {
        std::string problem;
        std::optional<feedserver::Answer> a = maps_.answer(area, type, problem);
        EXPECT_TRUE(a) << area << "_" << type << ": " << problem;
        if (!a) return "";
        EXPECT_EQ(a->content_type, "image/png");
        if (credit) *credit = a->credit;
        // PELU_DRAWN_MAPS_OUT=folder keeps the pictures to look at.
        if (const char* out = std::getenv("PELU_DRAWN_MAPS_OUT"))
            std::ofstream(std::string(out) + "/" + area + "_" + type + ".png", std::ios::binary)
                << a->body;
        return a->body;
    }
};

TEST_F(DrawnMapsTest, TheGridRequestIsOneCallWithTheGridsCoordinatesAndVariables) {
    draw("de", "st");
    auto counts = server_.counts();
    ASSERT_EQ(counts.size(), 1u);
    const std::string target = counts.begin()->first;
    EXPECT_EQ(target.rfind("/v1/forecast?", 0), 0u) << target;
    auto q = query_of(target);
    EXPECT_EQ(q["current"], "temperature_2m");
    EXPECT_EQ(q["temperature_unit"], "fahrenheit");
    auto frame = drawn::area_frame("de");
    std::string lats, lons;
    for (const drawn::LonLat& p : frame->grid.where) {
        lats += (lats.empty() ? "" : ",") + degrees(p.lat);
        lons += (lons.empty() ? "" : ",") + degrees(p.lon);
    }
    EXPECT_EQ(q["latitude"], lats);
    EXPECT_EQ(q["longitude"], lons);

    // The air-quality host for the air-quality map, with its own index.
    draw("de", "ozone");
    draw("us", "ozone");
    EXPECT_EQ(server_.count("/v1/air-quality?"), 2);
    for (const auto& [t, n] : server_.counts()) {
        if (t.rfind("/v1/air-quality?", 0) != 0) continue;
        const std::string index = query_of(t)["current"];
        EXPECT_TRUE(index == "european_aqi" || index == "us_aqi") << t;
    }
}

TEST_F(DrawnMapsTest, AMapIsDrawnOnceAndTheSameRequestWithinItsLifetimeAsksUpstreamNothing) {
    const std::string first = draw("jp", "ws");
    EXPECT_EQ(server_.count(), 1);
    EXPECT_EQ(draw("jp", "ws"), first);
    EXPECT_EQ(server_.count(), 1);
    // Two types made from the same values share one request.
    draw("jp", "wc");
    draw("jp", "hi");
    EXPECT_EQ(server_.count(), 2);
    // Reports: one box request for the area.
    draw("jp", "vs");
    draw("jp", "vs");
    EXPECT_EQ(server_.count("/api/data/metar?bbox="), 1);
}

TEST_F(DrawnMapsTest, ADrawnMapIsAPictureOfTheAreasSizeWithItsColoursLegendAndCredit) {
    for (const char* area : {"de", "jp", "us"})
        for (const char* type : {"st", "ws", "vs"}) {
            SCOPED_TRACE(std::string(area) + "_" + type);
            std::string credit;
            const Decoded d = decode(draw(area, type, &credit));
            EXPECT_EQ(d.width, drawn::kMapWidth);
            EXPECT_EQ(d.height, drawn::kMapHeight);
            EXPECT_GT(d.colours.size(), 8u);
            EXPECT_GE(d.legend_colours.size(), 6u);
            EXPECT_TRUE(d.legend_paper);
            EXPECT_GT(d.credit_ink, 100) << "the credit is written";
            EXPECT_EQ(credit,
                      std::string(type) == "vs" ? drawn::kReportsCredit : drawn::kModelCredit);
        }
}

TEST_F(DrawnMapsTest, TheOnlyPlaceAskedAboutIsMarkedAndAServiceOfManyPlacesMarksNone) {
    const std::string plain = draw("de", "dp");
    maps_.note_place(52.52, 13.40);
    const std::string marked = draw("de", "dp");
    EXPECT_NE(marked, plain);
    maps_.note_place(48.14, 11.58);
    EXPECT_EQ(draw("de", "dp"), plain);
    EXPECT_EQ(server_.count(), 1) << "the values were asked for once";
}

TEST_F(DrawnMapsTest, ASourceThatFailsGivesNoPictureAndSaysWhy) {
    server_.fail(replay::Fault::Error500, "/v1/forecast");
    std::string problem;
    EXPECT_FALSE(maps_.answer("it", "rh", problem));
    EXPECT_NE(problem.find("api.open-meteo.com - HTTP 500"), std::string::npos) << problem;
    EXPECT_FALSE(maps_.answer("it", "rd", problem));
    EXPECT_NE(problem.find("radar"), std::string::npos) << problem;
}

// Through the service: a map path becomes a drawn map or our notice.
TEST(DrawnMapsService, TheMapPathsOfTheViewAnswerWithDrawnMapsAndNotices) {
    replay::Server server(grid_fixture::routes());
    feedserver::Options options;
    std::string error;
    ASSERT_TRUE(feedserver::parse_options(
        {"--source", "live", "--open-meteo-base", server.base(), "--open-meteo-air-base",
         server.base() + "/", "--metar-base", server.base(), "--image-base", server.base()},
        options, error))
        << error;
    EXPECT_EQ(options.live_options.open_meteo_air_base, server.base());
    EXPECT_FALSE(feedserver::parse_options({"--open-meteo-air-base", "x"}, options, error));
    live::LiveService service(options.live_options, true);
    auto get = [&](const std::string& path) { return *service.answer(path, {}, "h", 0); };

    feedserver::Answer map = get("/data/640x480/2xfr_snow_anim.gif");
    EXPECT_EQ(map.content_type, "image/png");
    EXPECT_EQ(map.credit, drawn::kModelCredit);
    EXPECT_GT(map.max_age, 50 * 60);
    EXPECT_EQ(get("/data/640x480/2xus_ozone.gif").credit, drawn::kAirCredit);
    // A public picture whose host has none stands in as a drawn map.
    EXPECT_EQ(get("/data/640x480/2xus_st.gif").credit, drawn::kModelCredit);
    for (const char* notice :
         {"/data/640x480/2xjp_rd.gif", "/data/640x480/2xradareu.gif", "/data/640x480/2xus_flu.gif"})
        EXPECT_EQ(get(notice).credit, live::kOwnPictureCredit) << notice;
    EXPECT_EQ(server.count("/v1/"), 3);
}

} // namespace
