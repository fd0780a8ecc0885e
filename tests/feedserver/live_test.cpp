// The live service against a replay of the public sources on loopback:
// translation checked through the program's own parser, advisories, searches,
// places outside the US, the cache and every kind of upstream fault.
#include "tests/common/feedserver_thread.h"
#include "tests/common/run_command.h"
#include "tests/feedserver/replay_server.h"
#include "tools/feedserver/live/climate_report.h"
#include "tools/feedserver/live/convert.h"
#include "tools/feedserver/live/learned_stations.h"
#include "tools/feedserver/live/live_feeds.h"
#include "tools/feedserver/live/nearby.h"
#include "tools/feedserver/live/service.h"
#include "tools/feedserver/live/sources.h"
#include "tools/feedserver/server.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

namespace live = feedserver::live;
using nlohmann::json;

namespace {

constexpr std::time_t kNow = 1708718400; // 2024-02-23 20:00 UTC

live::LiveOptions options_for(const replay::Server& up) {
    live::LiveOptions o;
    o.nws_base = o.metar_base = o.open_meteo_base = o.geocoding_base = o.radar_base = up.base();
    o.open_meteo_air_base = up.base();
    o.image_base = o.open_meteo_archive_base = o.meteoalarm_base = o.eccc_alerts_base = up.base();
    o.timeout_ms = 1000;
    return o;
}

feedserver::Query query(std::initializer_list<std::pair<const char*, const char*>> kv) {
    feedserver::Query q;
    for (const auto& [k, v] : kv)
        q.emplace(k, v);
    return q;
}

const feedserver::Query kFullRequest =
    query({{"METAR", "1"}, {"PWS", "1"}, {"almanac", "1"}, {"5DayFct", "1"}});

class LiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        real_ = replay::realdata_dir();
        if (real_.empty()) GTEST_SKIP() << "no recorded responses on this machine";
        up_ = std::make_unique<replay::Server>(
            replay::recorded_routes(real_, replay::fixture_dir() + "/alerts-severe.json"));
        service_ = std::make_unique<live::LiveService>(options_for(*up_), true);
    }
    feedserver::Answer get(const std::string& path, const feedserver::Query& q = kFullRequest) {
        auto a = service_->answer(path, q, "127.0.0.1:1", kNow);
        return a ? *a : feedserver::Answer{-1, "", ""};
    }
    std::string real_;
    std::unique_ptr<replay::Server> up_;
    std::unique_ptr<live::LiveService> service_;
};

// The program's parse of a feed, as pelu-inspect prints it.
json inspect(const std::string& feed) {
    char dir[] = "/tmp/pelu-live-XXXXXX";
    if (!mkdtemp(dir)) return json();
    std::string file = std::string(dir) + "/metar.txt";
    FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(feed.data(), 1, feed.size(), f);
    std::fclose(f);
    Command_result r =
        Run_command(std::string("TZ=UTC XDG_DATA_HOME=") + dir + " XDG_CONFIG_HOME=" + dir + " " +
                    PELU_INSPECT_PATH + " feed " + file + " --now 1708718400 2>/dev/null");
    Run_command(std::string("rm -rf ") + dir);
    return json::parse(r.output, nullptr, false);
}

const json* station(const json& parse, const std::string& id) {
    for (const json& s : parse["stations"])
        if (s["StationID"] == id) return &s;
    return nullptr;
}

TEST_F(LiveTest, AZipBecomesStationsAlmanacAndForecastThroughTheProgramsParser) {
    // Over HTTP through the service's own option hook.
    Feedserver_thread service;
    int port =
        service.start({"--source", "live", "--port", "0", "--quiet", "--nws-base", up_->base(),
                       "--geocoding-base", up_->base(), "--contact", "tests@example.org"});
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    auto res = client.Get("/auto/korvale/35401?METAR=1&PWS=1&almanac=1&5DayFct=1&client=x");
    service.stop();
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;

    json p = inspect(res->body);
    ASSERT_TRUE(p.is_object()) << res->body;
    EXPECT_EQ(p["result"], 1);
    EXPECT_EQ(p["location"]["City"], "Tuscaloosa");
    EXPECT_EQ(p["location"]["State"], "AL");
    EXPECT_EQ(p["location"]["Nexrad"], "KBMX");
    EXPECT_EQ(p["current"]["Cicon"], "rain");
    // The eight nearest stations were asked for; two have observations.
    ASSERT_EQ(p["No_rows"], 2) << res->body;
    EXPECT_EQ(p["stations"][0]["StationID"], "KTCL"); // nearest first

    struct Expect {
        const char* id;
        const char* key;
        double value; // -999: not available
    };
    const Expect table[] = {
        {"KTCL", "TempF", 69.98},      // 21.1 °C
        {"KTCL", "DewpointF", -999},   // failed its quality check
        {"KTCL", "Humidity", -999},    // null
        {"KTCL", "WindMPH", 15.0},     // 24.14 km/h
        {"KTCL", "WindGustMPH", 25.3}, // 40.74 km/h
        {"KTCL", "PressureIn", 30.02}, // 101660 Pa
        {"KTCL", "PrecipRate", 0.10},  // 2.54 mm in the last hour
        {"KBHM", "TempF", 57.02},      // 13.9 °C
        {"KBHM", "DewpointF", 21.92},  // -5.6 °C
        {"KBHM", "Humidity", 25},      // 25.43 %
        {"KBHM", "WindMPH", 3.4},      // 5.4 km/h
        {"KBHM", "WindGustMPH", -999}, // null, and no gust group in the report
        {"KBHM", "PressureIn", 30.30}, // 102610 Pa
        {"KBHM", "PrecipRate", -999},  // null
    };
    for (const Expect& e : table) {
        const json* s = station(p, e.id);
        ASSERT_TRUE(s) << e.id;
        EXPECT_NEAR((*s)[e.key].get<double>(), e.value, 0.011) << e.id << " " << e.key;
    }
    EXPECT_EQ((*station(p, "KTCL"))["WindDir"], "SSW");
    EXPECT_EQ((*station(p, "KBHM"))["WindDir"], "WSW");
    EXPECT_EQ((*station(p, "KBHM"))["Neighborhood"], "Birmingham International Airport");

    // The recorded climate report's record, normal and precipitation rows.
    const json& a = p["almanac"];
    EXPECT_EQ(a["RecordHigh"], 101);
    EXPECT_EQ(a["RecordHighYear"], 1987);
    EXPECT_EQ(a["AverageHigh"], 85);
    EXPECT_EQ(a["RecordLow"], 51);
    EXPECT_EQ(a["RecordLowYear"], 1898);
    EXPECT_EQ(a["AverageLow"], 67);
    EXPECT_EQ(a["MonthToDatePrecip"], "0.00");
    EXPECT_EQ(a["YearToDatePrecip"], "22.56");

    // The recorded forecast's periods folded into five days.
    const char* days[][5] = {{"Friday", "69", "44", "mostlysunny", "Mostly Sunny"},
                             {"Saturday", "66", "35", "sunny", "Sunny"},
                             {"Sunday", "69", "48", "mostlysunny", "Mostly Sunny"},
                             {"Monday", "77", "59", "mostlysunny", "Mostly Sunny"},
                             {"Tuesday", "80", "63", "partlysunny", "Partly Sunny"}};
    for (int d = 0; d < 5; ++d) {
        const json& f = p["forecast"][d];
        EXPECT_EQ(f["Fday"], days[d][0]);
        EXPECT_EQ(f["Fhi"], days[d][1]);
        EXPECT_EQ(f["Flo"], days[d][2]);
        EXPECT_EQ(f["Ficon"], days[d][3]);
        EXPECT_EQ(f["Fconds"], days[d][4]);
    }
}

TEST_F(LiveTest, ACachedAnswerMakesNoRequestAndAColdOneIsBounded) {
    feedserver::Query q = query({{"METAR", "1"}, {"PWS", "1"}});
    ASSERT_EQ(get("/auto/korvale/35401", q).status, 200);
    // Geocoding, the point, its station list and the eight nearest stations.
    EXPECT_EQ(up_->count(), 3 + 8);
    EXPECT_EQ(up_->count("/stations/"), 8);
    for (int i = 0; i < 20; ++i)
        get("/auto/korvale/35401", q);
    EXPECT_EQ(up_->count(), 3 + 8);
    // A favourite's feed names its station: one observation, already cached.
    feedserver::Answer fav =
        get("/auto/korvale/35401", query({{"METAR", "1"}, {"STATION", "KBHM"}}));
    EXPECT_NE(fav.body.find("Station:KBHM\n"), std::string::npos) << fav.body;
    EXPECT_EQ(fav.body.find("KTCL"), std::string::npos);
    EXPECT_EQ(up_->count(), 3 + 8);
}

TEST_F(LiveTest, RequestsAtTheSameMomentShareOneUpstreamRequestPerResource) {
    up_->fail(replay::Fault::Slow, "/");
    std::vector<std::thread> clients;
    std::atomic<int> good{0};
    for (int i = 0; i < 4; ++i)
        clients.emplace_back([&] {
            if (get("/auto/korvale/35401").body.find("Station:KTCL") != std::string::npos) good++;
        });
    for (std::thread& c : clients)
        c.join();
    EXPECT_EQ(good, 4);
    EXPECT_EQ(up_->count("/v1/search"), 1);
    EXPECT_EQ(up_->count("/points/"), 1);
    EXPECT_EQ(up_->count("/stations/KTCL/"), 1);
    EXPECT_EQ(up_->count("/gridpoints/BMX/32,69/forecast"), 1);
}

TEST_F(LiveTest, AFailingSourceLeavesTheLastGoodAnswerAndIsNotHammered) {
    const std::pair<replay::Fault, const char*> faults[] = {
        {replay::Fault::Error500, "500"},
        {replay::Fault::TooMany429, "429"},
        {replay::Fault::Stall, "stall"},
        {replay::Fault::Garbage, "garbage JSON"}};
    for (const auto& [fault, name] : faults) {
        SCOPED_TRACE(name);
        up_->fail(replay::Fault::None, "");
        service_->upstream().forgive_all();
        feedserver::Answer good = get("/auto/korvale/35401");
        ASSERT_NE(good.body.find("TempF:69.98"), std::string::npos) << good.body;
        up_->fail(fault, "/stations/KTCL/");
        service_->upstream().age_all();
        int before = up_->count("/stations/KTCL/");
        for (int i = 0; i < 5; ++i) {
            feedserver::Answer again = get("/auto/korvale/35401");
            EXPECT_EQ(again.status, 200);
            // The last good observation, with its own time.
            EXPECT_NE(again.body.find("Station:KTCL\n"), std::string::npos);
            EXPECT_NE(again.body.find("TempF:69.98"), std::string::npos);
            EXPECT_NE(again.body.find("Time:1708717980"), std::string::npos);
        }
        // One try, then the back-off holds further requests.
        EXPECT_EQ(up_->count("/stations/KTCL/") - before, 1);
    }
}

TEST_F(LiveTest, WithNoGoodAnswerTheProgramGetsItsNoDataPaths) {
    up_->fail(replay::Fault::Error500, "/points/");
    feedserver::Answer feed = get("/auto/korvale/35401");
    EXPECT_EQ(feed.status, 503);
    EXPECT_NE(feed.body.find("Internal Server Error"), std::string::npos);
    up_->fail(replay::Fault::Error500, "/alerts/");
    feedserver::Answer warn = get("/auto/korvale/35401", query({{"Warning", "1"}}));
    EXPECT_EQ(warn.body, ""); // nothing received: the program keeps what it shows
    EXPECT_NE(get("/auto/korvale/99999").body.find("city not found"), std::string::npos);
}

TEST_F(LiveTest, AlertsBecomeTheAdvisoryCodesTheProgramRanks) {
    // The program's advisory reader takes the first code found on a
    // "WarningType:" line; each line here carries exactly one.
    feedserver::Answer a = get("/auto/korvale/35401", query({{"Warning", "1"}}));
    ASSERT_EQ(a.status, 200);
    const std::pair<const char*, int> expected[] = {{"TOR", 4}, {"SEW", 3}, {"FLO", 4}, {"SNO", 3},
                                                    {"FOG", 2}, {"FIR", 2}, {"SPE", 1}, {"SVR", 3}};
    std::vector<std::string> types;
    std::istringstream lines(a.body);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("WarningType:", 0) == 0) types.push_back(line.substr(12));
    ASSERT_EQ(types.size(), std::size(expected)) << a.body;
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(types[i], expected[i].first);
    // Events the table does not know keep their names in the text.
    EXPECT_NE(a.body.find("WarningMsg:AIR QUALITY ALERT"), std::string::npos);
    EXPECT_NE(a.body.find("WarningMsg:TSUNAMI WARNING"), std::string::npos);
    EXPECT_NE(a.body.find("WarningDate:02:05 PM Fri Feb 23 2024 (UTC-6) until 02:45 PM Fri Feb 23 "
                          "2024 (UTC-6)"),
              std::string::npos)
        << a.body;
    EXPECT_NE(a.body.find("WarningSum:TORNADO WARNING FOR TUSCALOOSA COUNTY"), std::string::npos);
    EXPECT_NE(a.body.find("  TAKE COVER NOW!"), std::string::npos);
    const char* events[] = {"Tornado Warning",    "Severe Thunderstorm Watch",
                            "Flood Warning",      "Winter Storm Warning",
                            "Dense Fog Advisory", "Red Flag Warning",
                            "Air Quality Alert",  "Tsunami Warning"};
    const char* severity[] = {"Extreme", "Severe", "Severe",  "Moderate",
                              "Minor",   "Severe", "Unknown", "Extreme"};
    for (size_t i = 0; i < std::size(events); ++i) {
        live::AdvisoryCode c = live::advisory_code(events[i], severity[i]);
        EXPECT_STREQ(c.code, expected[i].first);
        EXPECT_EQ(c.level, expected[i].second) << events[i];
    }

    // The recorded Minneapolis alert.
    json recorded =
        json::parse(replay::read_file(real_ + "/nws/alerts-active-point-44.9869,-93.2926.json"));
    std::string text = live::advisory_text(feedserver::Place{}, live::read_alerts(recorded));
    EXPECT_NE(text.find("WarningType:WIN\nWarningMsg:WINTER WEATHER ADVISORY\n"), std::string::npos)
        << text;
}

TEST_F(LiveTest, SearchesGiveAFeedAListOrCityNotFound) {
    auto search = [&](const char* text) {
        return get("/cgi-bin/findweather/getForecast",
                   query({{"brand", "korvale"}, {"query", text}}));
    };
    json hollywood =
        json::parse(replay::read_file(real_ + "/openmeteo/geocoding-search-name=Hollywood.json"));
    feedserver::Answer list = search("Hollywood");
    ASSERT_NE(list.body.find("RESULTS=list"), std::string::npos) << list.body;
    size_t entries = 0;
    for (size_t at = 0; (at = list.body.find(".country=", at)) != std::string::npos; ++at)
        ++entries;
    EXPECT_EQ(entries, hollywood["results"].size());
    EXPECT_NE(
        list.body.find("DB.0.city=Hollywood\nDB.0.state=FL\nDB.0.country=US\nDB.0.zip=33019\n"),
        std::string::npos)
        << list.body;
    EXPECT_NE(search("35401").body.find("Station:KTCL"), std::string::npos);
    EXPECT_NE(search("Nowhere+Special").body.find("city not found"), std::string::npos);
    // An airport's identifier; a state is not specific enough.
    feedserver::Answer airport = search("KTCL");
    EXPECT_NE(airport.body.find("City:Tuscaloosa\nState:AL\n"), std::string::npos) << airport.body;
    EXPECT_NE(search("Alabama").body.find("/Region/Alabama/"), std::string::npos);
    // Two Dutch places: the nearest shipped WMO station stands for each.
    EXPECT_NE(search("Enschede").body.find("DB.0.wmo=06290"), std::string::npos);
    // The program's query arrives as UTF-8 and goes on to the geocoder so.
    search("\xC5\x81\xC3\xB3"
           "d\xC5\xBA"); // Łódź
    EXPECT_GE(up_->count("/v1/search?name=%C5%81%C3%B3d%C5%BA&"), 1);
    // A town abroad is named in the reader's language; a US city with its
    // state is asked in English, which its state's name is matched in.
    feedserver::Answer munich = get("/cgi-bin/findweather/getForecast",
                                    query({{"brand", "korvale"}, {"query", "Munich"}, {"Lang", "de"}}));
    EXPECT_NE(munich.body.find("DB.0.city=M\xC3\xBCnchen\n"), std::string::npos) << munich.body;
    EXPECT_NE(search("Munich").body.find("DB.0.city=Munich\n"), std::string::npos);
    get("/cgi-bin/findweather/getForecast",
        query({{"brand", "korvale"}, {"query", "Tuscaloosa+AL"}, {"Lang", "de"}}));
    EXPECT_GE(up_->count("/v1/search?name=Tuscaloosa&count=10&language=en&"), 1);
}

TEST_F(LiveTest, AStationOutsideTheUsReadsItsMetarAndOpenMeteo) {
    feedserver::Answer a = get("/auto/korvale/global/stations/03772.html",
                               query({{"METAR", "1"}, {"PWS", "1"}, {"5DayFct", "1"}}));
    ASSERT_EQ(a.status, 200) << a.body;
    for (const char* line :
         {"City:London\n", "Country:GB\n", "WMO:03772\n", "Icon:rain\n", "Station:EGLL\n",
          "TempF:53.60\n", "WindGustMPH:29.9\n", "PressureIn:29.91\n", "WindDir:WSW\n",
          "StationID:OPENMETEO\n", "TempF:56.12\n", "Humidity:71\n", "PrecipRate:0.05\n",
          "DayFull:Saturday\nHigh:59\nLow:48\nIcon:rain\n",
          "DayFull:Wednesday\nHigh:68\nLow:55\nIcon:tstorms\n"})
        EXPECT_NE(a.body.find(line), std::string::npos) << line << a.body;
    EXPECT_NE(get("/auto/korvale/global/stations/00000.html").body.find("city not found"),
              std::string::npos);
}

TEST_F(LiveTest, RadarPicturesComeFromTheNwsAndAMapWithoutOneIsOurOwnPicture) {
    get("/auto/korvale/35401");
    EXPECT_EQ(get("/cgi-bin/radar/TOVNIDS", query({{"station", "BMX"}, {"num", "6"}})).body,
              "GIF89a-loop");
    EXPECT_EQ(get("/data/640x480/2xus_rd.gif").body, "GIF89a-conus");
    // The replay holds no forecast map: our own picture says so.
    feedserver::Answer map = get("/data/640x480/2xus_st.gif");
    EXPECT_EQ(map.content_type, "image/png");
    EXPECT_EQ(map.credit, "Pelu data service");
    EXPECT_EQ(up_->count("/graphical.weather.gov/images/conus/T1_conus.png"), 1);
    // The header page beside the logo shows the observed temperature.
    feedserver::Answer promo = get("/auto/korvale/AL/Tuscaloosa.html", query({{"PROMO", "RIGHT"}}));
    EXPECT_NE(promo.body.find("<b>Tuscaloosa</b><br>70\xC2\xB0"
                              "F, rain"),
              std::string::npos)
        << promo.body;
    // Not the live service's: the brand file stays the demo's.
    EXPECT_FALSE(service_->answer("/autoasp/korvale/brandprefs.php", {}, "h", kNow));
}

// A cache in front of the service keeps each answer while the data it was
// made from stays good, and asks again cheaply with the answer's tag.
TEST_F(LiveTest, AnswersSayHowLongTheyAreGoodAndTheirTagGetsNotModified) {
    std::atomic<bool> warmer{false};
    auto recorded = replay::recorded_routes(real_, replay::fixture_dir() + "/alerts-severe.json");
    std::string observation =
        replay::read_file(replay::fixture_dir() + "/observation-KTCL-gust-rain.json");
    observation.replace(observation.find("\"value\": 21.1"), 13, "\"value\": 23.4");
    replay::Server up([&](const std::string& path, const httplib::Params& q) -> std::string {
        if (warmer && path == "/stations/KTCL/observations/latest") return "=" + observation;
        return recorded(path, q);
    });
    feedserver::Options o;
    o.live = o.quiet = true;
    o.port = 0;
    o.live_options = options_for(up);
    Feedserver_thread service;
    int port = service.start(o);
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    auto get = [&](const std::string& target, const std::string& tag = "") {
        httplib::Headers headers;
        if (!tag.empty()) headers.emplace("If-None-Match", tag);
        auto res = client.Get(target.c_str(), headers);
        return res ? *res : httplib::Response{};
    };
    auto max_age = [](const httplib::Response& r) {
        std::string cc = r.get_header_value("Cache-Control");
        return cc.rfind("public, max-age=", 0) == 0 ? std::atol(cc.c_str() + 16) : -1L;
    };

    // The shortest lifetime among the parts of each answer: the observations
    // (5 minutes), the alerts (2), the geocoder's "no such place" (a day);
    // the brand file is made here and asked for again after a minute.
    const std::string feed = "/auto/korvale/35401?METAR=1&PWS=1&almanac=1&5DayFct=1";
    const std::pair<std::string, long> lifetimes[] = {
        {feed, 300},
        {"/auto/korvale/35401?Warning=1", 120},
        {"/auto/korvale/99999", 86400},
        {"/autoasp/korvale/brandprefs.php?brand=korvale", 60}};
    for (const auto& [target, seconds] : lifetimes) {
        httplib::Response r = get(target);
        EXPECT_EQ(r.status, 200) << target;
        EXPECT_LE(max_age(r), seconds) << target;
        EXPECT_GE(max_age(r), seconds - 2) << target;
        EXPECT_FALSE(r.get_header_value("ETag").empty()) << target;
    }

    httplib::Response first = get(feed);
    const std::string tag = first.get_header_value("ETag");
    httplib::Response held = get(feed, "\"0000000000000000\", W/" + tag);
    EXPECT_EQ(held.status, 304);
    EXPECT_EQ(held.body, "");
    EXPECT_EQ(held.get_header_value("ETag"), tag);

    // As the data ages the lifetime left shrinks; the answer stays the same.
    service.server().live_service()->upstream().age_by(std::chrono::seconds(100));
    httplib::Response older = get(feed);
    EXPECT_EQ(older.body, first.body);
    EXPECT_EQ(older.get_header_value("ETag"), tag);
    EXPECT_LE(max_age(older), 200);
    EXPECT_GE(max_age(older), 198);

    // New data: a new tag, and the old one no longer matches.
    warmer = true;
    service.server().live_service()->upstream().age_all();
    httplib::Response newer = get(feed, tag);
    EXPECT_EQ(newer.status, 200);
    EXPECT_NE(newer.body.find("TempF:74.12"), std::string::npos) << newer.body;
    EXPECT_NE(newer.get_header_value("ETag"), tag);
    EXPECT_GE(max_age(newer), 298);

    // A part held back after a failure counts until its next try; an error
    // answer is never kept.
    up.fail(replay::Fault::Error500, "/alerts/");
    service.server().live_service()->upstream().age_all();
    httplib::Response stale = get("/auto/korvale/35401?Warning=1");
    EXPECT_EQ(stale.status, 200);
    EXPECT_LE(max_age(stale), 15);
    up.fail(replay::Fault::Error500, "/v1/search");
    httplib::Response error = get("/auto/korvale/35404?METAR=1");
    EXPECT_EQ(error.status, 503);
    EXPECT_EQ(error.get_header_value("Cache-Control"), "no-store");
    EXPECT_EQ(error.get_header_value("ETag"), "");
}

// A replay of the recordings with some answers of the test's own.
replay::Server::Route
with(replay::Server::Route base,
     std::function<std::string(const std::string&, const httplib::Params&)> own) {
    return [=](const std::string& path, const httplib::Params& q) {
        std::string answer = own(path, q);
        return answer.empty() ? base(path, q) : answer;
    };
}

TEST_F(LiveTest, APlaceWithoutAClimateSiteWithin150KmGetsNoAlmanac) {
    replay::Server up(with(replay::recorded_routes(real_, ""),
                           [](const std::string& path, const httplib::Params&) -> std::string {
                               if (path == "/products/types/CLI/locations")
                                   return "={\"locations\": {\"ATL\": \"ATLANTA\"}}";
                               return "";
                           }));
    live::LiveService service(options_for(up), true);
    auto a = service.answer("/auto/korvale/35401", kFullRequest, "h", kNow);
    ASSERT_TRUE(a);
    ASSERT_NE(a->body.find("Station:KTCL"), std::string::npos) << a->body;
    EXPECT_EQ(a->body.find("AverageHigh:"), std::string::npos) << a->body;
    EXPECT_EQ(up.count("/products/types/CLI/locations/"), 0);
}

TEST_F(LiveTest, APlaceAbroadListsItsNearestMetarStationsNearestFirst) {
    const std::string fx = replay::fixture_dir() + "/";
    replay::Server up(
        with(replay::recorded_routes(real_, ""),
             [&](const std::string& path, const httplib::Params& q) -> std::string {
                 if (path == "/api/data/stationinfo") {
                     // The first box holds two stations, the widened one all.
                     double min_lat = std::atof(q.find("bbox")->second.c_str());
                     if (min_lat < 50.9) return fx + "stationinfo-london.json";
                     return "=[{\"icaoId\": \"EGLL\", \"lat\": 51.4775, \"lon\": -0.4614}, "
                            "{\"icaoId\": \"EGWU\", \"lat\": 51.553, \"lon\": -0.418}]";
                 }
                 if (path == "/api/data/metar" && q.find("ids")->second != "EGLL")
                     return fx + "metar-london.json";
                 return "";
             }));
    live::LiveService service(options_for(up), true);
    auto a = service.answer("/auto/korvale/global/stations/03772.html",
                            query({{"METAR", "1"}, {"PWS", "1"}}), "h", kNow);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->status, 200) << a->body;
    EXPECT_EQ(up.count("/api/data/stationinfo"), 2);
    EXPECT_EQ(up.count("/api/data/metar"), 1); // one request for every station

    json p = inspect(a->body);
    ASSERT_TRUE(p.is_object()) << a->body;
    // The model's values are the place's own; Heathrow is 0.04 miles off.
    const char* nearest_first[] = {"OPENMETEO", "EGLL", "EGWU", "EGLC", "EGKK", "EGSS"};
    ASSERT_EQ(p["No_rows"], std::size(nearest_first)) << a->body; // not the TAF-only heliport
    for (size_t i = 0; i < std::size(nearest_first); ++i)
        EXPECT_EQ(p["stations"][i]["StationID"], std::string(nearest_first[i])) << i;
    EXPECT_NE(a->body.find("Station:EGLL\n"), std::string::npos);          // the METAR section's
    EXPECT_NEAR((*station(p, "EGKK"))["TempF"].get<double>(), 55.4, 0.01); // 13 °C

    // A WMO number the shipped table lacks, named by the station information.
    auto northolt = service.answer("/auto/korvale/global/stations/03672.html",
                                   query({{"METAR", "1"}}), "h", kNow);
    ASSERT_TRUE(northolt);
    EXPECT_NE(northolt->body.find("City:Northolt\n"), std::string::npos) << northolt->body;
    EXPECT_NE(northolt->body.find("WMO:03672\n"), std::string::npos);
    EXPECT_NE(northolt->body.find("Station:EGWU\n"), std::string::npos);
}

TEST(LiveReaders, LearnedWmoNumbersOutliveARestart) {
    char dir[] = "/tmp/pelu-learned-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    std::string file = std::string(dir) + "/cache/pelu/wmo-stations.txt";
    live::MetarSite tromso{{"ENTC", "Tromso/Langnes", 69.683, 18.919, 0}, "01025", "NO"};
    live::LearnedStations(file).learn(tromso);
    auto again = live::LearnedStations(file).find("01025");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->site.id, "ENTC");
    EXPECT_EQ(again->site.name, "Tromso/Langnes");
    EXPECT_NEAR(again->site.lat, 69.683, 1e-6);
    EXPECT_EQ(again->country, "NO");
    EXPECT_FALSE(live::LearnedStations(file).find("01026"));
    std::filesystem::remove_all(dir);
}

// ---- Readers on their own, over every recording ----------------------------

TEST(LiveReaders, TheClimateSiteIsTheNearestListedStationWithin150Km) {
    std::string real = replay::realdata_dir();
    if (real.empty()) GTEST_SKIP() << "no recorded responses on this machine";
    // Tuscaloosa's stations: KTCL 4 km, KBHM 86 km, KMGM 148.5 km, KHSV 175 km.
    std::vector<live::Site> sites = live::read_station_list(
        json::parse(replay::read_file(real + "/nws/gridpoints-BMX-32,69-stations.json")), 33.2098,
        -87.5692);
    struct Case {
        std::vector<const char*> listed;
        const char* site; // "": no almanac
    } cases[] = {
        {{"TCL", "BHM"}, "TCL"},
        {{"ATL", "HSV", "MGM", "BHM"}, "BHM"},
        {{"ATL", "HSV", "MGM"}, "MGM"},
        {{"ATL", "HSV"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        json list = {{"locations", json::object()}};
        for (const char* id : c.listed)
            list["locations"][id] = id;
        auto site =
            live::climate_site(sites, live::read_climate_locations(list), live::kClimateSiteMiles);
        EXPECT_EQ(site.value_or(""), c.site) << (c.listed.empty() ? "none" : c.listed[0]);
    }
    // Alaska, Hawaii and Puerto Rico: a leading P goes, a small table names the rest.
    for (const auto& [airport, report] : {std::pair{"PANC", "ANC"}, std::pair{"PHNL", "HNL"},
                                          std::pair{"PAFA", "FAI"}, std::pair{"TJSJ", "SJU"}}) {
        std::vector<live::Site> one{{airport, "", 0, 0, 1}};
        json list = {{"locations", {{report, report}}}};
        EXPECT_EQ(live::climate_site(one, live::read_climate_locations(list), 100).value_or(""),
                  report);
    }
    auto fixture = live::read_climate_locations(
        json::parse(replay::read_file(replay::fixture_dir() + "/cli-locations.json")));
    EXPECT_TRUE(fixture.count("DLH"));
}

TEST(LiveReaders, ClimateReportsGiveRecordsNormalsAndPrecipitation) {
    std::string real = replay::realdata_dir();
    if (real.empty()) GTEST_SKIP() << "no recorded responses on this machine";
    struct Row {
        const char* file;
        int rh, rhy, nh, rl, rly, nl;
        double mtd, ytd;
    };
    const Row rows[] = {
        {"CLIDSM-des-moines-IA-2013-08-01.txt", 101, 1987, 85, 51, 1898, 67, 0.00, 22.56},
        {"CLIRDU-raleigh-durham-NC-2021-03-19.txt", 88, 1945, 64, 19, 1967, 41, 0.64, 12.23},
        {"CLIHOU-houston-IAH-and-HOU-2014-11-30.txt", 82, 1967, 68, 19, 1976, 48, 3.40, 38.12},
        {"CLIACT-waco-TX-2014-12-15.txt", 81, 1995, 59, 13, 1901, 37, -1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        auto c = live::read_climate_report(replay::read_file(real + "/cli/" + r.file));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->record_high, r.rh);
        EXPECT_EQ(c->record_high_year, r.rhy);
        EXPECT_EQ(c->normal_high, r.nh);
        EXPECT_EQ(c->record_low, r.rl);
        EXPECT_EQ(c->record_low_year, r.rly);
        EXPECT_EQ(c->normal_low, r.nl);
        if (r.mtd >= 0) {
            EXPECT_NEAR(*c->month_precip, r.mtd, 1e-9);
        }
        if (r.ytd >= 0) {
            EXPECT_NEAR(*c->year_precip, r.ytd, 1e-9);
        }
    }
    // Trace and missing amounts, and a report without a temperature table.
    auto tm = live::read_climate_report("TEMPERATURE (F)\n  MAXIMUM  MM  MM  MM  MM  MM\n"
                                        "PRECIPITATION (IN)\n  MONTH TO DATE  T  1.0\n"
                                        "  SINCE JAN 1  MM\n");
    ASSERT_TRUE(tm);
    EXPECT_FALSE(tm->record_high);
    EXPECT_EQ(tm->month_precip, 0.0);
    EXPECT_FALSE(tm->year_precip);
    EXPECT_FALSE(live::read_climate_report("NO REPORT TODAY\n"));
}

TEST(LiveReaders, ObservationsReadTheirUnitsAndFallBackOnTheRawReport) {
    std::string real = replay::realdata_dir();
    if (real.empty()) GTEST_SKIP() << "no recorded responses on this machine";
    auto read = [&](const char* file) {
        json j = json::parse(replay::read_file(real + "/nws/" + file));
        return live::read_observation(j, live::Site{"X", "City, Area", 0, 0, 0});
    };
    // KMSP: the gust is null but the report says G19KT; pressure 101050 Pa.
    auto msp = read("stations-KMSP-observations-limit1.json");
    ASSERT_TRUE(msp);
    EXPECT_NEAR(*msp->gust_mph, 19 * 1.150779, 0.01);
    EXPECT_NEAR(*msp->pressure_in, 29.84, 0.005);
    EXPECT_NEAR(*msp->temp_f, 8.06, 0.005); // -13.3 °C
    EXPECT_EQ(msp->wind_dir, "North");      // 350 degrees
    // KFLL gives its rain in metres (null here) and a heat index.
    auto fll = read("stations-KFLL-observations-latest.json");
    ASSERT_TRUE(fll);
    EXPECT_FALSE(fll->rain_in);
    EXPECT_TRUE(fll->temp_f);
}

TEST(LiveReaders, ConditionWordsFromNwsIconsAndWeatherCodes) {
    const char* base = "https://api.weather.gov/icons/land/";
    struct Row {
        const char* icon;
        const char* now; // the current condition
        const char* day; // a forecast day
    };
    const Row rows[] = {
        {"day/skc", "sunny", "sunny"},
        {"night/skc", "clear", "clear"},
        {"day/few", "mostlysunny", "mostlysunny"},
        {"day/sct", "partlycloudy", "partlycloudy"},
        {"day/bkn", "partlysunny", "partlysunny"},
        {"night/bkn", "mostlycloudy", "mostlycloudy"},
        {"day/wind_ovc", "cloudy", "cloudy"},
        {"day/fog", "fog", "cloudy"}, // the forecast table has no fog
        {"day/haze", "hazy", "hazy"},
        {"day/rain", "rain", "rain"},
        {"night/bkn/rain_showers,20", "chancerain", "chancerain"},
        {"day/tsra_sct,30/tsra_sct,50", "chancetstorms", "chancetstorms"},
        {"day/tsra,70", "tstorms", "tstorms"},
        {"day/snow,40", "chancesnow", "chancesnow"},
        {"day/rain_fzra", "sleat", "sleat"},
        {"day/blizzard", "snow", "snow"},
        {"day/tornado", "tstorms", "tstorms"},
        {"day/volcano", "unknown", "unknown"},
    };
    for (const Row& r : rows) {
        std::string url = std::string(base) + r.icon + "?size=medium";
        EXPECT_EQ(live::word_for_nws_icon(url, false), r.now) << r.icon;
        EXPECT_EQ(live::word_for_nws_icon(url, true), r.day) << r.icon;
    }
    const std::pair<int, const char*> codes[] = {
        {0, "sunny"},     {1, "mostlysunny"}, {2, "partlycloudy"}, {3, "cloudy"},
        {45, "cloudy"},   {53, "rain"},       {66, "sleat"},       {75, "snow"},
        {85, "flurries"}, {95, "tstorms"},    {7, "unknown"}};
    for (const auto& [code, word] : codes)
        EXPECT_EQ(live::word_for_wmo_code(code, true, true), word) << code;
    EXPECT_EQ(live::word_for_wmo_code(0, false, false), "clear");
    EXPECT_EQ(live::word_for_wmo_code(45, true, false), "fog");
}

TEST(LiveReaders, NamesStayUtf8OnOneLineAndAreCutBetweenLetters) {
    const std::string lodz = "\xC5\x81\xC3\xB3"
                             "d\xC5\xBA"; // Łódź
    EXPECT_EQ(live::feed_text(lodz + "\nK\xC3\xB6ln\xC2\xA0"
                                     "East\xFF"),
              lodz + " K\xC3\xB6ln East?");
    EXPECT_EQ(live::cut_text(lodz, 3), "\xC5\x81");
    EXPECT_EQ(live::cut_text(lodz, 4), "\xC5\x81\xC3\xB3");
    // An overlong form and a surrogate are not UTF-8 either.
    EXPECT_EQ(live::feed_text("a\xE0\x80\xAF"
                              "b\xED\xA0\x80"),
              "a???b???");
}

// Numbers far outside their range (found by fuzzing) read as unknown or as
// no report, never as a wrapped value.
TEST(LiveReaders, AbsurdNumbersReadAsUnknown) {
    json model = {{"utc_offset_seconds", 1e30},
                  {"current", {{"time", "2024-02-24T12:00"}, {"weather_code", 2.67e16}}},
                  {"daily",
                   {{"time", {"2024-02-24"}},
                    {"weather_code", {-3.5e20}},
                    {"temperature_2m_max", {20}},
                    {"temperature_2m_min", {5}}}}};
    live::ModelWeather m = live::read_model(model);
    ASSERT_EQ(m.days.size(), 1u);
    EXPECT_EQ(m.days[0].icon, "unknown");
    EXPECT_EQ(m.utc_offset, 0);
    ASSERT_TRUE(m.now);
    EXPECT_EQ(m.now->icon, "unknown");
    EXPECT_FALSE(live::read_awc_metar(json::array({{{"icaoId", "EGLL"}, {"obsTime", 1e300}}})));
    EXPECT_EQ(
        live::word_for_nws_icon("https://api.weather.gov/icons/land/day/rain,6666666666", false),
        "rain");
}

TEST(LiveReaders, AForecastThatOpensWithANightStartsWithTheNextDay) {
    json periods = json::array();
    const char* starts[] = {"2024-02-23T18:00:00-06:00", "2024-02-24T06:00:00-06:00",
                            "2024-02-24T18:00:00-06:00", "2024-02-25T06:00:00-06:00"};
    for (int i = 0; i < 4; ++i)
        periods.push_back({{"startTime", starts[i]},
                           {"isDaytime", i % 2 == 1},
                           {"temperature", i % 2 ? 20 : 5},
                           {"temperatureUnit", "C"},
                           {"icon", "https://api.weather.gov/icons/land/day/skc"}});
    auto days = live::read_nws_forecast(json{{"properties", {{"periods", periods}}}}, 5);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].name, "Saturday");
    EXPECT_EQ(days[0].high, 68); // 20 °C
    EXPECT_EQ(days[0].low, 41);  // 5 °C, the night after
    EXPECT_FALSE(days[1].low);   // no night follows: the feed leaves the day out
}

TEST(LiveOptions, UserAgentAndBaseAddresses) {
    EXPECT_EQ(live::user_agent("me@example.org").find("pelu-feedserver/"), 0u);
    EXPECT_NE(live::user_agent("me@example.org").find(" (me@example.org)"), std::string::npos);
    feedserver::Options o;
    std::string error;
    EXPECT_TRUE(feedserver::parse_options({}, o, error));
    EXPECT_TRUE(o.live); // the public sources unless --source demo
    EXPECT_NE(live::user_agent("").find(" (+https://"), std::string::npos) << live::user_agent("");
    EXPECT_EQ(o.live_options.nws_base, "https://api.weather.gov");
    EXPECT_FALSE(feedserver::parse_options({"--source", "real"}, o, error));
    EXPECT_FALSE(feedserver::parse_options({"--nws-base", "file:///etc"}, o, error));
}

} // namespace
