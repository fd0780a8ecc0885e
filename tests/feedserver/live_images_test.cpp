// The live service's pictures: the table of sources, and the image path
// against a loopback stand-in for every public image host (--image-base).
#include "tests/common/feedserver_thread.h"
#include "tests/feedserver/image_stand_in.h"
#include "tools/feedserver/live/image_table.h"
#include "tools/feedserver/live/live_images.h"
#include "tools/feedserver/live/service.h"
#include "tools/feedserver/server.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

namespace live = feedserver::live;

namespace {

// ---- The table ----------------------------------------------------------------

const std::set<std::string> kPublicHosts = {"graphical.weather.gov",    "radar.weather.gov",
                                            "cdn.star.nesdis.noaa.gov", "www.wpc.ncep.noaa.gov",
                                            "ocean.weather.gov",        "www.cpc.ncep.noaa.gov",
                                            "www.spc.noaa.gov",         "forecast.weather.gov",
                                            "www.nhc.noaa.gov",         "geo.weather.gc.ca"};

std::string host_of(const std::string& url) {
    size_t start = url.find("://") + 3;
    return url.substr(start, url.find_first_of("/?", start) - start);
}

// Every cell is a public address of a known host with its credit and
// lifetime, or our own picture that says what is missing.
void expect_resolved(const live::ImageCell& c) {
    SCOPED_TRACE(c.cell);
    EXPECT_FALSE(c.title.empty());
    if (c.url.empty()) {
        EXPECT_EQ(c.missing.rfind("No public ", 0), 0u) << c.missing;
        EXPECT_TRUE(c.credit.empty());
        return;
    }
    EXPECT_EQ(c.url.rfind("https://", 0), 0u) << c.url;
    EXPECT_TRUE(kPublicHosts.count(host_of(c.url))) << c.url;
    EXPECT_EQ(c.url.find('{'), std::string::npos) << c.url;
    EXPECT_FALSE(c.credit.empty());
    EXPECT_GT(c.lifetime.count(), 0);
    EXPECT_TRUE(c.missing.empty());
}

TEST(ImageTable, EveryMapRadarAndSeverePictureHasAnAddressOrOurOwnPicture) {
    for (const std::string& area : live::image_areas())
        for (const std::string& type : live::image_map_types())
            for (bool animate : {false, true})
                expect_resolved(live::map_cell(area, type, animate));
    for (const std::string& region : live::image_radar_regions())
        for (bool animate : {false, true})
            expect_resolved(live::regional_radar_cell(region, animate));
    for (const char* station : {"KBMX", "bmx", "PHKI", "", "K/../X"})
        expect_resolved(live::station_radar_cell(station, true));
    for (int ring = 0; ring <= 4; ++ring)
        EXPECT_FALSE(live::severe_cell(ring).url.empty()) << ring;

    // The program's picture paths and what they become.
    struct Case {
        const char* path;
        const char* query_station; // for the station radar
        const char* url;           // "" for our own picture
        bool animated;
        const char* missing;
    };
    const Case cases[] = {
        {"/data/640x480/2xus_st.gif", "", "https://graphical.weather.gov/images/conus/T1_conus.png",
         false, ""},
        {"/data/640x480/2xne_dp_anim.gif", "",
         "https://graphical.weather.gov/images/northeast/Td1_northeast.png", false, ""},
        {"/data/640x480/2xus_rd_anim.gif", "",
         "https://radar.weather.gov/ridge/standard/CONUS_loop.gif", true, ""},
        {"/data/640x480/2xradarsc.gif", "",
         "https://radar.weather.gov/ridge/standard/SOUTHPLAINS_0.gif", false, ""},
        {"/cgi-bin/radar/TOVNIDS", "bmx", "https://radar.weather.gov/ridge/standard/KBMX_loop.gif",
         true, ""},
        {"/data/640x480/2xus_vi_anim.gif", "",
         "https://cdn.star.nesdis.noaa.gov/GOES19/ABI/CONUS/02/GOES19-CONUS-02-625x375.gif", true,
         ""},
        // Alaska and the West US publish 1000x1000 pictures, other sectors 600x600.
        {"/data/640x480/2xak_ir.gif", "",
         "https://cdn.star.nesdis.noaa.gov/GOES18/ABI/SECTOR/ak/13/1000x1000.jpg", false, ""},
        {"/data/640x480/2xak_vi_anim.gif", "",
         "https://cdn.star.nesdis.noaa.gov/GOES18/ABI/SECTOR/ak/02/GOES18-AK-02-1000x1000.gif",
         true, ""},
        {"/data/640x480/2xpc_ir_anim.gif", "",
         "https://cdn.star.nesdis.noaa.gov/GOES18/ABI/SECTOR/wus/13/GOES18-WUS-13-1000x1000.gif",
         true, ""},
        {"/data/640x480/2xnw_ir.gif", "",
         "https://cdn.star.nesdis.noaa.gov/GOES18/ABI/SECTOR/pnw/13/600x600.jpg", false, ""},
        // Environment Canada's model layers by their names since May 2026.
        {"/data/640x480/2xca_st.gif", "",
         "https://geo.weather.gc.ca/geomet?SERVICE=WMS&VERSION=1.3.0&REQUEST=GetMap&STYLES=&CRS="
         "EPSG:4326&BBOX=41,-142,84,-52&WIDTH=640&HEIGHT=480&FORMAT=image/png&LAYERS="
         "GDPS_15km_AirTemp_2m",
         false, ""},
        {"/data/640x480/2xse_sf.gif", "", "https://www.wpc.ncep.noaa.gov/sfc/namsesfcwbg.gif",
         false, ""},
        {"/data/640x480/ne_jt_anim.gif", "",
         "https://www.spc.noaa.gov/exper/mesoanalysis/s16/300mb/300mb.gif", false, ""},
        {"/data/severe/current_REP_nosponsor.gif", "",
         "https://www.spc.noaa.gov/climo/reports/today.gif", false, ""},
        {"/data/images/tropical.gif", "", "https://www.nhc.noaa.gov/xgtwo/two_atl_7d0.png", false,
         ""},
        {"/data/640x480/2xjp_vs.gif", "", "", false, "No public VISIBILITY map for JAPAN"},
        {"/data/640x480/2xhi_sf.gif", "", "", false, "No public FRONTS map for HAWAII"},
        {"/data/640x480/2xradareu_anim.gif", "", "", false, "No public RADAR map for EUROPE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        feedserver::Query q;
        if (*c.query_station) q = {{"station", c.query_station}, {"num", "6"}};
        auto cell = live::image_cell(c.path, q);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->url, c.url);
        EXPECT_EQ(cell->animated, c.animated);
        EXPECT_EQ(cell->missing, c.missing);
    }
    // A region's missing map points at the country's; Canada has its own.
    EXPECT_EQ(live::map_cell("hi", "sf", false).nearest, "FRONTS - UNITED STATES");
    EXPECT_EQ(live::map_cell("ca", "vs", false).nearest, "TEMPERATURE - CANADA");
    EXPECT_EQ(live::map_cell("ca", "st", false).credit,
              "Data Source: Environment and Climate Change Canada");
    EXPECT_FALSE(live::image_cell("/data/linkicon.gif", {}));
    EXPECT_EQ(live::image_address("https://radar.weather.gov/ridge/standard/CONUS_0.gif",
                                  "http://127.0.0.1:9"),
              "http://127.0.0.1:9/radar.weather.gov/ridge/standard/CONUS_0.gif");
}

// The About panel lists every source the table credits.
TEST(ImageTable, TheAboutPanelNamesEverySource) {
    std::ifstream in(std::string(PELU_SOURCE_DIR_DEFAULT) + "/support/menu.uir");
    std::stringstream uir;
    uir << in.rdbuf();
    const std::string text = uir.str();
    const size_t start = text.find("panel 1 ABOUT");
    ASSERT_NE(start, std::string::npos);
    const std::string about = text.substr(start, text.find("\npanel ", start) - start);
    for (const std::string& credit : live::image_credits())
        EXPECT_NE(about.find(credit), std::string::npos) << credit;
}

// ---- The image path against a stand-in -------------------------------------

class LiveImagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        live::LiveOptions o;
        o.image_base = host_.base();
        // The maps drawn where a picture fails ask the stand-in too.
        o.open_meteo_base = o.open_meteo_air_base = o.metar_base = host_.base();
        o.timeout_ms = 1000;
        o.contact = "tests@example.org";
        service_ = std::make_unique<live::LiveService>(o, true);
    }
    feedserver::Answer get(const std::string& path, const feedserver::Query& q = {}) {
        auto a = service_->answer(path, q, "127.0.0.1:1", 0);
        return a ? *a : feedserver::Answer{-1, "", "", ""};
    }
    image_stand_in::StandIn host_;
    std::unique_ptr<live::LiveService> service_;
};

TEST_F(LiveImagesTest, EachCellAsksItsHostOnceAndPassesThePictureOnWithItsTypeAndCredit) {
    struct Case {
        const char* path;
        feedserver::Query query;
        const char* asked; // the stand-in's path: /HOST/PATH
        const char* type;
        const char* credit;
    };
    const Case cases[] = {
        {"/data/640x480/2xus_st.gif",
         {},
         "/graphical.weather.gov/images/conus/T1_conus.png",
         "image/png",
         "NOAA/NWS National Digital Forecast Database"},
        {"/cgi-bin/radar/TOVNIDS",
         {{"station", "BMX"}, {"num", "6"}},
         "/radar.weather.gov/ridge/standard/KBMX_loop.gif",
         "image/gif",
         "NOAA/NWS radar"},
        {"/data/640x480/2xnw_vi.gif",
         {},
         "/cdn.star.nesdis.noaa.gov/GOES18/ABI/SECTOR/pnw/02/600x600.jpg",
         "image/jpeg",
         "NOAA/NESDIS GOES satellite imagery"},
        {"/data/severe/today_severeforecast.gif",
         {},
         "/www.spc.noaa.gov/products/outlook/day1otlk.png",
         "image/png",
         "NOAA/NWS Storm Prediction Center"},
        {"/data/640x480/2xca_rd.gif",
         {},
         "/geo.weather.gc.ca/geomet",
         "image/png",
         "Data Source: Environment and Climate Change Canada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const int before = host_.count();
        feedserver::Answer a = get(c.path, c.query);
        EXPECT_EQ(host_.count(), before + 1);
        EXPECT_EQ(host_.last_path(), c.asked);
        EXPECT_NE(host_.last_agent().find("tests@example.org"), std::string::npos);
        EXPECT_EQ(a.status, 200);
        EXPECT_EQ(a.content_type, c.type);
        EXPECT_EQ(a.credit, c.credit);
        EXPECT_EQ(a.body.substr(a.body.size() - host_.last_path().size()), host_.last_path())
            << "the stand-in's own bytes";
        EXPECT_EQ(get(c.path, c.query).body, a.body) << "from the cache";
        EXPECT_EQ(host_.count(), before + 1);
    }
}

TEST_F(LiveImagesTest, AStalePictureIsAskedForConditionallyAndAFailingHostLeavesTheLastGood) {
    const std::string path = "/data/640x480/2xus_rd_anim.gif";
    const feedserver::Answer good = get(path);
    ASSERT_EQ(good.content_type, "image/gif");
    EXPECT_EQ(host_.last_conditional(), "");

    service_->upstream().age_all(); // past its lifetime
    EXPECT_EQ(get(path).body, good.body);
    EXPECT_EQ(host_.last_conditional(), "\"v1\"") << "asked with the ETag the host gave";

    host_.fail(true);
    service_->upstream().age_all();
    const int before = host_.count();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(get(path).body, good.body) << "the last good picture";
    EXPECT_EQ(host_.count(), before + 1) << "one try, then the back-off";
}

TEST_F(LiveImagesTest, WithNoPictureKeptOurOwnPictureSaysWhy) {
    // Larger than the web view shows: refused, never passed on.
    live::LiveOptions small;
    small.image_base = small.open_meteo_base = small.open_meteo_air_base = small.metar_base =
        host_.base();
    small.image_max_bytes = 64;
    live::LiveService strict(small, true);
    feedserver::Answer refused = *strict.answer("/data/640x480/2xus_st.gif", {}, "h", 0);
    EXPECT_EQ(refused.credit, live::kOwnPictureCredit);
    EXPECT_EQ(refused.body.rfind("\x89PNG", 0), 0u);
    EXPECT_EQ(refused.body.find("graphical.weather.gov"), std::string::npos);

    // The host gone before the picture was ever fetched.
    host_.Stop();
    feedserver::Answer gone = get("/data/severe/current_severe_nosponsor.gif");
    EXPECT_EQ(gone.status, 200);
    EXPECT_EQ(gone.content_type, "image/png");
    EXPECT_EQ(gone.credit, live::kOwnPictureCredit);

    // What those pictures say.
    live::ImageCell cell = live::severe_cell(0);
    live::Fetched none;
    none.problem = "no answer";
    live::NoticeText t = live::unavailable_notice(cell, none);
    EXPECT_EQ(t.title, "CURRENT WATCHES AND WARNINGS");
    EXPECT_EQ(t.lines[0], "This map is not available now.");
    EXPECT_NE(t.lines[1].find("forecast.weather.gov - no answer"), std::string::npos) << t.lines[1];
    EXPECT_NE(t.footer.find("NOAA/NWS watches and warnings"), std::string::npos);
    live::NoticeText m = live::missing_notice(live::map_cell("jp", "vs", false));
    EXPECT_EQ(m.lines[0], "No public VISIBILITY map for JAPAN.");
    EXPECT_NE(m.lines[1].find("United States and Canada"), std::string::npos);
}

// Past the picture budget the least recently asked picture is forgotten.
TEST_F(LiveImagesTest, KeptPicturesStayWithinTheirBudget) {
    const std::string png = image_stand_in::picture('p');
    live::Upstream up({"test", 1000, 2, true, 2 * png.size() + 200});
    const live::PictureRequest fresh{std::chrono::minutes(5), 1u << 20};
    auto ask = [&](const char* name) {
        return up.picture(host_.base() + "/h/" + name + ".png", fresh).body != nullptr;
    };
    for (const char* name : {"a", "b", "a", "c"}) // "b" is the least recently asked
        ASSERT_TRUE(ask(name)) << name;
    const int before = host_.count();
    ASSERT_TRUE(ask("a"));
    ASSERT_TRUE(ask("c"));
    EXPECT_EQ(host_.count(), before);
    ASSERT_TRUE(ask("b"));
    EXPECT_EQ(host_.count(), before + 1);
}

// Over HTTP: the picture's type and its credit header, from --image-base.
TEST_F(LiveImagesTest, TheServiceSendsThePictureWithItsTypeAndCreditHeader) {
    feedserver::Options o;
    std::string error;
    ASSERT_TRUE(feedserver::parse_options(
        {"--source", "live", "--port", "0", "--quiet", "--image-base", host_.base() + "/"}, o,
        error))
        << error;
    EXPECT_EQ(o.live_options.image_base, host_.base());
    EXPECT_FALSE(feedserver::parse_options({"--image-base", "ftp://x"}, o, error));
    Feedserver_thread server;
    int port = server.start(o);
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    auto res = client.Get("/data/images/tropical.gif");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(res->get_header_value("X-Image-Credit"), "NOAA/NWS National Hurricane Center");
    EXPECT_EQ(host_.last_path(), "/www.nhc.noaa.gov/xgtwo/two_atl_7d0.png");
}

} // namespace
