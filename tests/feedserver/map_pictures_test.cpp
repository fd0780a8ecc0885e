// The demo service's maps and the pages the program's links open.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <set>

#include "tools/feedserver/images.h"
#include "tools/feedserver/map_art.h"
#include "tools/feedserver/router.h"

namespace fs = feedserver;

namespace {

constexpr std::time_t kClock = 1718478000;

std::vector<QImage> Frames(const std::string& gif) {
    QByteArray bytes(gif.data(), qsizetype(gif.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    std::vector<QImage> frames;
    for (QImage f = reader.read(); !f.isNull(); f = reader.read())
        frames.push_back(f.convertToFormat(QImage::Format_RGB32));
    return frames;
}

std::string Picture(const std::string& path, const fs::Query& query = {}) {
    auto gif = fs::image_for(path, query, 7, kClock);
    EXPECT_TRUE(gif) << path;
    return gif.value_or("");
}

TEST(FeedServerMaps, EachMapTypeCountryAndRegionHasItsOwnPicture) {
    const char* paths[] = {"2xus_st.gif", "2xus_rh.gif", "2xus_jt.gif",
                           "2xne_st.gif", "2xak_st.gif", "2xde_st.gif",
                           "2xfr_st.gif", "2xus_rd.gif", "ne_jt_anim.gif"};
    std::set<std::string> seen;
    for (const char* p : paths)
        EXPECT_TRUE(seen.insert(Picture(std::string("/data/640x480/") + p)).second) << p;
    EXPECT_EQ(fs::map_title("ne", "st"), "TEMPERATURE - NORTHEAST");
    EXPECT_EQ(fs::map_title("de", "jt"), "JET STREAM - GERMANY");
}

TEST(FeedServerMaps, AnimatedFramesMove) {
    std::vector<QImage> frames = Frames(Picture("/data/640x480/2xus_st_anim.gif"));
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0].size(), QSize(640, 480));
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_NE(frames[i], frames[i - 1]) << "frame " << i;
}

TEST(FeedServerMaps, TheStationRadarLoopFollowsStationPlaceAndFrameCount) {
    auto loop = [](const char* station, const char* lat, const char* lon, const char* num) {
        return Picture("/cgi-bin/radar/TOVNIDS",
                       {{"station", station}, {"lat", lat}, {"lon", lon}, {"num", num}});
    };
    const std::string base = loop("IWA", "33.25", "-111.50", "6");
    EXPECT_EQ(Frames(base).size(), 6u);
    EXPECT_EQ(Frames(loop("IWA", "33.25", "-111.50", "1")).size(), 1u);
    EXPECT_NE(loop("OKX", "33.25", "-111.50", "6"), base);
    EXPECT_NE(loop("IWA", "40.75", "-111.50", "6"), base);
    EXPECT_NE(loop("IWA", "33.25", "-73.75", "6"), base);
}

TEST(FeedServerMaps, TheTemperatureColoursAreTheTablesScale) {
    EXPECT_EQ(fs::temperature_colour(50).g, 128);
    EXPECT_EQ(fs::temperature_colour(70).r, 255);
    EXPECT_EQ(fs::temperature_colour(70).b, 0);
    EXPECT_EQ(fs::temperature_colour(-40).r, 255) << "cold ends white";
}

TEST(FeedServerLinks, EveryLinkOfTheProgramLeadsToAPageTitledByWhatItIs) {
    struct Case {
        std::string path;
        fs::Query query;
        std::string title;
    } cases[] = {
        {"/", {}, "Pelu demo data service"},
        {"/severe.asp", {}, "Severe weather"},
        {"/severetoday.asp", {}, "Severe weather outlook for today"},
        {"/severetomorrow.asp", {}, "Severe weather outlook for tomorrow"},
        {"/stormreport.asp", {}, "Storm reports"},
        {"/tropical/", {}, "Tropical weather"},
        {"/radar/map.asp", {}, "Radar maps"},
        {"/radar/help.asp", {}, "Radar help"},
        {"/US/Region/US/Temperature.html", {}, "Temperature maps"},
        {"/US/Region/Temperature.html", {}, "Temperature maps"},
        {"/autoasp/korvale/PeluFAQ.asp", {}, "Frequently asked questions"},
        {"/US/AZ/Sun_City.html", {}, "Forecast for Sun City, AZ"},
        {"/AZ/Sun_City.html", {}, "Forecast for Sun City, AZ"},
        {"/global/stations/03772.html", {}, "Forecast for station 03772"},
        {"/history/airport/KPHX/2026/3/7/DailyHistory.html",
         {{"FULLALMANAC", "KPHX"}},
         "History for KPHX on 2026-3-7"},
        {"/weatherstation/WXDailyHistory.asp",
         {{"ID", "K&<X"}},
         "History of weather station K&amp;&lt;X"},
        {"/sky/ShowSky.asp",
         {{"TheLat", "33.5"}, {"TheLon", "-112.25"}},
         "Sky chart for 33.5, -112.25"},
    };
    fs::ServiceSettings settings;
    for (const Case& c : cases) {
        fs::Answer a = fs::answer_request(c.path, c.query, "127.0.0.1:1", settings, kClock);
        EXPECT_EQ(a.status, 200) << c.path;
        EXPECT_NE(a.body.find("<title>" + c.title + "</title>"), std::string::npos)
            << c.path << "\n"
            << a.body;
    }
    fs::Answer unknown =
        fs::answer_request("/no/such/page.asp", {}, "127.0.0.1:1", settings, kClock);
    EXPECT_EQ(unknown.status, 404);
}

} // namespace
