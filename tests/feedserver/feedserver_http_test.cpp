// The demo data service over HTTP on a free loopback port: one case per kind
// of request the program makes, the station limit, and the test scenarios.
#include "tests/common/feedserver_thread.h"
#include "tests/feedserver/feed_reader.h"
#include "tools/feedserver/server.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace fs = feedserver;
using namespace feedserver_test;

namespace {

constexpr std::time_t kClock = 1718478000; // 2024-06-15 19:00 UTC

// The real server on a free port, in this process, with a frozen clock.
class Service {
  public:
    // The case's own options end up between the demo source in front and the fixed port, quiet and
    // clock options at the end. Port 0 asks the system for a free port, so several services can
    // run side by side in one test. The check on start() is non-fatal because a fatal Google Test
    // assertion cannot be used in a constructor, so a test goes on even when the server failed to
    // start.
    explicit Service(std::vector<std::string> args = {}) {
        args.insert(args.begin(), {"--source", "demo"});
        args.insert(args.end(), {"--port", "0", "--quiet", "--time", std::to_string(kClock)});
        EXPECT_GT(service_.start(args), 0);
    }
    int port() const { return service_.port(); }
    std::string host() const { return "127.0.0.1:" + std::to_string(port()); }
    // Each call builds its own client, so no connection or setting carries over from one request
    // to the next. The result is false when no answer came at all, so callers check it before they
    // read the status or body.
    httplib::Result get(const std::string& target, int read_timeout_s = 10) const {
        httplib::Client client("127.0.0.1", port());
        client.set_read_timeout(read_timeout_s, 0);
        return client.Get(target.c_str());
    }

  private:
    Feedserver_thread service_;
};

// The order matters, as the whole list is compared with the keys found. For a place without a
// state, the conditions test takes State and NEXRAD out of a copy, which leaves seven keys.
const std::vector<std::string> kLocationKeys = {"City",   "State", "Country", "Lon",      "Lat",
                                                "TZName", "WMO",   "NEXRAD",  "RADREGION"};
// These sixteen keys follow the line that opens a block, so key i is found at block[i + 1].
// expect_valid_block also relies on TempF being entry 8: the readings it checks as numbers start
// at block[9].
const std::vector<std::string> kStationKeys = {
    "TZOFFSET", "City",        "Neighborhood", "URL",       "URLText",  "Time",
    "Lat",      "Lon",         "TempF",        "DewpointF", "Humidity", "WindDir",
    "WindMPH",  "WindGustMPH", "PressureIn",   "PrecipRate"};
// The four main points are spelled out and the other twelve abbreviated, so "N" or "Northeast"
// would not pass the lookup in expect_valid_block.
const std::vector<std::string> kDirections = {"North", "NNE", "NE",    "ENE", "East", "ESE",
                                              "SE",    "SSE", "South", "SSW", "SW",   "WSW",
                                              "West",  "WNW", "NW",    "NNW"};

// The station keys, and the keys tried before them, that a line could trip.
const std::vector<std::string> kAllKeys = {
    "Station",      "StationID",  "TZOFFSET",  "Time",       "Date", "City",
    "Neighborhood", "URL",        "URLText",   "Lon",        "Lat",  "TempF",
    "DewpointF",    "Humidity",   "WindDir",   "WindMPH",    "Wind", "WindGustMPH",
    "WindGust",     "PressureIn", "Pressure",  "PrecipRate", "Icon", "AverageHigh",
    "AverageLow",   "RecordHigh", "RecordLow", "DayFull",    "High", "Low"};

// The whole text must be consumed by strtod: "12.5" passes, while "12.5F" stops at the F and
// fails. The comparison of end with the start rejects text in which no number was found.
bool is_number(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end != text.c_str() && *end == '\0';
}

// Every block has the station keys in order, latitude before longitude, and
// values a reader can take: numbers or "N/A", a compass direction.
void expect_valid_block(const std::vector<KeyLine>& block) {
    // One opening line plus sixteen keys makes 17. The fatal check leaves this helper before the
    // indexed reads below can run past a short block, but it does not end the calling test, which
    // goes on to its next block.
    ASSERT_EQ(block.size(), kStationKeys.size() + 1) << block[0].second;
    for (size_t i = 0; i < kStationKeys.size(); ++i)
        EXPECT_EQ(block[i + 1].first, kStationKeys[i]) << block[0].second;
    EXPECT_FALSE(block[0].second.empty());
    EXPECT_NE(std::find(kDirections.begin(), kDirections.end(), value_of(block, "WindDir")),
              kDirections.end());
    // Index 9 is TempF, the first reading; the entries before it hold names, links, time and
    // position, which follow other rules. WindDir is the one reading that is a word, and it was
    // checked against the compass list above.
    for (size_t i = 9; i < block.size(); ++i) {
        if (block[i].first == "WindDir") continue;
        EXPECT_TRUE(block[i].second == "N/A" || is_number(block[i].second))
            << block[i].first << "=" << block[i].second;
    }
    // The reader looks for each key anywhere in a line, so no line may hold
    // another key, nor an error marker.
    for (const auto& [key, value] : block) {
        // The line is put back together because a match may begin in the key as well as in the
        // value. The colon added to each searched key keeps "URL" from matching the line that
        // starts with "URLText:".
        std::string line = key + ":" + value;
        for (const std::string& other : kAllKeys) {
            // A line's own key is skipped, since it would match at position 0.
            if (other != key) {
                EXPECT_EQ(line.find(other + ":"), std::string::npos) << line;
            }
        }
        for (const char* marker : {"city not found", "/Region/", "RESULTS=list"})
            EXPECT_EQ(line.find(marker), std::string::npos) << line;
    }
    // Unlike the readings, the time may not be "N/A". It sits at block[6], before the range the
    // loop above covers.
    EXPECT_TRUE(is_number(value_of(block, "Time")));
    // rfind with position 0 can only match at the very start, so this is a starts-with test that
    // does not search the rest of the text. The same form is used for prefixes throughout these
    // tests.
    EXPECT_EQ(value_of(block, "URL").rfind("http://", 0), 0u);
}

// A request and the sections its answer should hold. A null city skips the check of the name, as
// for the made-up zip. A false has_state also means that no NEXRAD line is expected, and a count
// of 0 means that the section must be absent, not merely that it is ignored.
struct ConditionsCase {
    const char* name;
    std::string target;
    const char* city; // value of the location's "City:" line
    bool has_state;
    int airport_blocks;
    int personal_blocks;
    bool almanac;
    int forecast_days;
};

// Each answer is split by read_feed into location lines, station blocks and the rest, and each
// part is compared with the case. The favourite requests ask for less, so they show that sections
// nobody asked for stay out: a personal favourite gives one StationID block and no Station block.
TEST(FeedServerHttp, ConditionsAndFavouriteRequestsAnswerWithTheirSections) {
    Service service;
    // The zip and city cases share this query, so that they differ only in how the place is named.
    const std::string q = "?METAR=1&PWS=1&almanac=1&5DayFct=1&client=korvale";
    const ConditionsCase cases[] = {
        {"zip", "/auto/korvale/85048" + q, "Phoenix", true, 1, 40, true, 5},
        {"city and state", "/auto/korvale/NY/New_York.html" + q, "New_York", true, 1, 40, true, 5},
        {"made-up zip", "/auto/korvale/12345" + q, nullptr, true, 1, 40, true, 5},
        {"WMO station", "/auto/korvale/global/stations/03772.html?METAR=1&PWS=1&5DayFct=1&client=k",
         "London", false, 1, 40, false, 5},
        {"search, one place", "/cgi-bin/findweather/getForecast?brand=korvale&query=Phoenix++AZ",
         "Phoenix", true, 1, 40, true, 5},
        {"favourite airport", "/auto/korvale/85048?METAR=1&STATION=KPHX", "Phoenix", true, 1, 0,
         false, 0},
        {"favourite personal", "/auto/korvale/AZ/Phoenix.html?PWS=1&PWSSTATION=KAZPHOEN007",
         "Phoenix", true, 0, 1, false, 0},
        {"favourite international", "/auto/korvale/global/stations/03772.html?METAR=1", "London",
         false, 1, 0, false, 0},
    };
    for (const ConditionsCase& c : cases) {
        // The name is added to each failure inside this pass, including those reported from
        // expect_valid_block, which does not know the case.
        SCOPED_TRACE(c.name);
        auto res = service.get(c.target);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        for (const std::string& line : lines_of(res->body))
            EXPECT_LT(line.size(), 200u) << "the reader's line buffer holds 199 characters";
        Feed feed = read_feed(res->body);
        std::vector<std::string> keys;
        for (const auto& kl : feed.location)
            keys.push_back(kl.first);
        std::vector<std::string> want = kLocationKeys;
        // State is removed by position and NEXRAD by value. Position 1 holds State only while City
        // stays first in kLocationKeys, so a change to that list must keep this line in step.
        if (!c.has_state) want.erase(want.begin() + 1);
        if (!c.has_state) want.erase(std::find(want.begin(), want.end(), "NEXRAD"));
        EXPECT_EQ(keys, want);
        if (c.city) {
            EXPECT_EQ(value_of(feed.location, "City"), c.city);
        }
        ASSERT_FALSE(feed.rest.empty());
        // METAR and Icon must come first among the remaining lines, in this order, even when only
        // a personal station was asked for.
        EXPECT_EQ(feed.rest[0].first, "METAR");
        EXPECT_EQ(feed.rest[1].first, "Icon");
        int airports = 0, personal = 0;
        for (const auto& block : feed.blocks) {
            expect_valid_block(block);
            // The opening key tells the two kinds apart, and each comparison adds 0 or 1. A block
            // that opens with any other key adds to neither count.
            airports += block[0].first == "Station";
            personal += block[0].first == "StationID";
        }
        EXPECT_EQ(airports, c.airport_blocks);
        EXPECT_EQ(personal, c.personal_blocks);
        // One line from each of three almanac groups, the averages, the records and the
        // precipitation, stands for the section. Each must appear once or not at all.
        EXPECT_EQ(count_key(feed.rest, "AverageHigh"), c.almanac ? 1 : 0);
        EXPECT_EQ(count_key(feed.rest, "RecordHighYear"), c.almanac ? 1 : 0);
        EXPECT_EQ(count_key(feed.rest, "YearToDatePrecip"), c.almanac ? 1 : 0);
        // FORECAST appears once however many days follow, while DayFull and High appear once per
        // day.
        EXPECT_EQ(count_key(feed.rest, "FORECAST"), c.forecast_days ? 1 : 0);
        EXPECT_EQ(count_key(feed.rest, "DayFull"), c.forecast_days);
        EXPECT_EQ(count_key(feed.rest, "High"), c.forecast_days);
        // The current icon, then one icon per forecast day.
        EXPECT_EQ(count_key(feed.rest, "Icon"), 1 + c.forecast_days);
    }
}

// The seed and the clock are fixed, so the number of missing values is the same on each run. The
// 201 blocks of 17 lines make 3417 lines, and the bounds ask for at least one "N/A" but fewer than
// 200, about six in a hundred.
TEST(FeedServerHttp, TwoHundredStationsWithOccasionalMissingValues) {
    Service service({"--stations", "200", "--seed", "4"});
    auto res = service.get("/auto/korvale/60601?METAR=1&PWS=1&almanac=1&5DayFct=1&client=k");
    ASSERT_TRUE(res);
    Feed feed = read_feed(res->body);
    ASSERT_EQ(feed.blocks.size(), 201u) << "the airport and 200 personal stations";
    int missing = 0;
    for (const auto& block : feed.blocks) {
        expect_valid_block(block);
        for (const auto& [key, value] : block)
            missing += value == "N/A";
    }
    EXPECT_GT(missing, 0);
    EXPECT_LT(missing, 200);
}

// Three servers run at once: two share a seed and the third differs. All three have the same
// frozen clock, so the seed is the only input that can change the weather between them.
TEST(FeedServerHttp, SameClockSameFeedAndTheSeedChangesTheWeather) {
    Service a({"--seed", "1"}), b({"--seed", "1"}), c({"--seed", "2"});
    const std::string target = "/auto/korvale/85048?METAR=1&PWS=1";
    auto feed_a = a.get(target), feed_b = b.get(target), feed_c = c.get(target);
    ASSERT_TRUE(feed_a && feed_b && feed_c);
    // Links name the host each client reached, so compare past them.
    auto strip = [](std::string body, const std::string& host) {
        for (size_t at; (at = body.find(host)) != std::string::npos;)
            body.erase(at, host.size());
        return body;
    };
    // The two servers listen on different ports, so their raw bodies would differ in the links
    // even with equal weather.
    EXPECT_EQ(strip(feed_a->body, a.host()), strip(feed_b->body, b.host()));
    EXPECT_NE(strip(feed_a->body, a.host()), strip(feed_c->body, c.host()));
    // The demo's weather moves every minute: a cache must ask each time.
    EXPECT_EQ(feed_a->get_header_value("Cache-Control"), "no-cache");
}

// The query is placed in the URL as it stands, so a space has to be written as a plus sign.
struct ListCase {
    const char* query;
    size_t candidates;
};

// An ambiguous search gives one header line and then six lines per candidate, in a fixed order of
// fields. For Springfield that is 1 + 6 * 6 = 37 lines.
TEST(FeedServerHttp, AmbiguousSearchesAnswerWithACandidateList) {
    Service service;
    for (const ListCase& c : {ListCase{"Springfield", 6}, ListCase{"London", 2},
                              ListCase{"United+Kingdom", 3}, ListCase{"Portland", 2}}) {
        SCOPED_TRACE(c.query);
        auto res = service.get(
            std::string("/cgi-bin/findweather/getForecast?brand=korvale&query=") + c.query);
        ASSERT_TRUE(res);
        auto lines = lines_of(res->body);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "RESULTS=list");
        // This must stay fatal: the loops below compute line numbers from the candidate count and
        // would read past the end of a shorter answer.
        ASSERT_EQ(lines.size(), 1 + 6 * c.candidates);
        const char* fields[] = {"city.underscore", "city", "state", "country", "zip", "wmo"};
        for (size_t n = 0; n < c.candidates; ++n) {
            for (size_t f = 0; f < 6; ++f) {
                std::string prefix = "DB." + std::to_string(n) + "." + fields[f] + "=";
                const std::string& line = lines[1 + 6 * n + f];
                ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
                EXPECT_EQ(line.find(' '), std::string::npos) << "values are read as one word";
            }
            // The offsets 3, 4 and 5 are the places of country, zip and wmo in the fields array,
            // so reordering that array means changing them here as well.
            std::string country = lines[1 + 6 * n + 3].substr(lines[1 + 6 * n + 3].find('=') + 1);
            std::string zip = lines[1 + 6 * n + 4].substr(lines[1 + 6 * n + 4].find('=') + 1);
            std::string wmo = lines[1 + 6 * n + 5].substr(lines[1 + 6 * n + 5].find('=') + 1);
            // A US candidate is found by its zip, any other by its WMO number.
            EXPECT_EQ(zip == "00000", country != "US") << zip;
            EXPECT_EQ(wmo == "99999", country == "US") << wmo;
        }
    }
}

struct ErrorCase {
    const char* target;
    const char* marker;
};

// A place that cannot be found and a search that is too wide give different markers. Neither page
// may hold a RADREGION line, one of the location keys that a feed carries.
TEST(FeedServerHttp, UnknownPlacesAndVagueSearchesAnswerWithErrorPages) {
    Service service;
    // The encoded query "Nowhere%26METAR%3D1" decodes to "Nowhere&METAR=1". The ampersand is part
    // of the searched text there and must not start a second parameter.
    const ErrorCase cases[] = {
        {"/auto/korvale/ZZ/Nowhere.html?METAR=1&PWS=1", "city not found"},
        {"/auto/korvale/8504?METAR=1", "city not found"},
        {"/auto/korvale/global/stations/99998.html?METAR=1", "city not found"},
        {"/cgi-bin/findweather/getForecast?brand=korvale&query=Xyzzy", "city not found"},
        {"/cgi-bin/findweather/getForecast?brand=korvale&query=Nowhere%26METAR%3D1",
         "city not found"},
        {"/cgi-bin/findweather/getForecast?brand=korvale&query=Arizona", "/Region/"},
    };
    for (const ErrorCase& c : cases) {
        auto res = service.get(c.target);
        ASSERT_TRUE(res) << c.target;
        EXPECT_NE(res->body.find(c.marker), std::string::npos) << c.target;
        EXPECT_EQ(res->body.find("RADREGION:"), std::string::npos) << c.target;
    }
}

// The same place is asked for by zip at level 4 and by state and city at level 0. The higher level
// must bring two advisories, one of them with the code TOR, and level 0 none.
TEST(FeedServerHttp, AdvisoryFeedFollowsTheChosenLevel) {
    Service level4({"--advisory-level", "4"}), level0({"--advisory-level", "0"});
    auto warned = level4.get("/auto/korvale/85048?Warning=1");
    auto calm = level0.get("/auto/korvale/AZ/Phoenix.html?Warning=1");
    ASSERT_TRUE(warned && calm);
    EXPECT_EQ(count_key(key_lines(warned->body), "WarningType"), 2);
    EXPECT_NE(warned->body.find("WarningType:TOR"), std::string::npos);
    EXPECT_NE(warned->body.find(char(0xB0)), std::string::npos) << "Latin-1 degree sign";
    EXPECT_EQ(calm->body.find("WarningType:"), std::string::npos);
}

TEST(FeedServerHttp, BrandFilePointsBackAtThisServer) {
    Service service;
    auto res = service.get("/autoasp/korvale/brandprefs.php?brand=korvale");
    ASSERT_TRUE(res);
    auto lines = key_lines(res->body);
    std::string base = "http://" + service.host() + "/";
    const char* links[] = {"Global.url.base=",
                           "Global.url.FAQ=",
                           "Global.include.topleftlogo=",
                           "Global.include.toprightpane=",
                           "Global.ico.linkicon=",
                           "Global.advertisement.buybuttonurl="};
    const char* colours[] = {
        "Global.color.bgroundcolor=", "Global.color.fgroundcolor=", "Global.color.dropdowncolor=",
        "Global.color.dropdowntext=", "Global.font.textcolor=",     "Global.color.dialneedle="};
    // Returns what follows the key on the first line that starts with it. The fallback "<missing>"
    // starts neither with the server's base address nor with "#", so an absent link or colour
    // fails the prefix checks below and its key is shown.
    auto line_with = [&](const std::string& key) {
        for (const std::string& line : lines_of(res->body))
            if (line.rfind(key, 0) == 0) return line.substr(key.size());
        return std::string("<missing>");
    };
    for (const char* key : links)
        EXPECT_EQ(line_with(key).rfind(base, 0), 0u) << key;
    for (const char* key : colours)
        EXPECT_EQ(line_with(key).rfind("#", 0), 0u) << key;
    // The base link must equal the address exactly, while the other links may go on with a path.
    EXPECT_EQ(line_with("Global.url.base="), base);
    EXPECT_FALSE(line_with("File.version=").empty());
    EXPECT_FALSE(line_with("File.application.title=").empty());
    // The top-right pane is a template of five "#"-separated pieces.
    std::string pane = line_with("Global.include.toprightpane=");
    // Five pieces have four separators between them, so the "#" signs are counted rather than the
    // pieces.
    EXPECT_EQ(std::count(pane.begin(), pane.end(), '#'), 4);
}

// The first line holds three fields split by commas: a name, the version given on the command line
// and the download page on this host. at(0) throws on an empty body, which fails the test instead
// of reading out of range.
TEST(FeedServerHttp, VersionFileNamesTheLatestReleaseAndItsPage) {
    Service service({"--latest-version", "2.5"});
    auto res = service.get("/autoasp/downloads/upgrade.html");
    ASSERT_TRUE(res);
    std::string first = lines_of(res->body).at(0);
    EXPECT_EQ(first, "Pelu,2.5,http://" + service.host() + "/Pelu/download.html");
}

// The content type is compared as a prefix, so a character set after "text/html" is accepted. The
// frame count also picks the check: 0 looks for an "<html>" tag, any other value counts GIF
// frames.
struct PageCase {
    std::string target;
    const char* content_type; // prefix
    int frames;               // GIF frames, 0 for a page
};

// Counts images by stepping over the file's structure instead of searching for the image marker,
// because the byte 0x2C can also occur inside palettes and compressed data. A wrong signature or
// an unknown block type gives -1, which no case expects.
int gif_frames(const std::string& body) {
    // Walk the blocks: the header, the palette, then extensions and images.
    if (body.compare(0, 6, "GIF89a") != 0) return -1;
    // A read past the end gives 0x3B, the GIF trailer, so a bad length cannot cause an access
    // outside the body. The cast matters where char is signed, as bytes from 0x80 up would
    // otherwise turn negative.
    auto byte = [&](size_t i) { return i < body.size() ? uint8_t(body[i]) : uint8_t(0x3B); };
    // The signature and screen descriptor take 13 bytes. Bit 0x80 of byte 10 says that a palette
    // follows, and its low three bits n give 2 << n colours of three bytes. With n = 7 that is 256
    // colours or 768 bytes, so the walk starts at 781.
    size_t at = 13 + ((byte(10) & 0x80) ? 3u * (2u << (byte(10) & 7)) : 0u);
    // Sub-blocks are a length byte followed by that many bytes, and a length of 0 ends the chain.
    // The bytes 02 4C 01 00 move the position by 3, then by 1 more past the end mark.
    auto skip_sub_blocks = [&] {
        while (at < body.size() && byte(at) != 0)
            at += 1 + byte(at);
        ++at;
    };
    int frames = 0;
    while (at < body.size() && byte(at) != 0x3B) {
        if (byte(at) == 0x21) {
            // Skips the extension mark and its label; the rest of an extension is a chain of
            // sub-blocks.
            at += 2;
            skip_sub_blocks();
        } else if (byte(at) == 0x2C) {
            ++frames;
            // An image descriptor is ten bytes long, and its last byte tells whether the image
            // brings its own palette, with the same size rule as the global one.
            at += 10 + ((byte(at + 9) & 0x80) ? 3u * (2u << (byte(at + 9) & 7)) : 0u);
            ++at; // code size
            skip_sub_blocks();
        } else {
            return -1;
        }
    }
    return byte(at) == 0x3B ? frames : -1;
}

// The animated maps have six frames and the still ones a single frame. For the radar image the
// number of frames follows the num parameter, 6 in one request and 1 in the other, and an empty
// scale must still give an image.
TEST(FeedServerHttp, ImagesAndHeaderPages) {
    Service service;
    const PageCase cases[] = {
        {"/data/640x480/2xus_st.gif", "image/gif", 1},
        {"/data/640x480/2xus_st_anim.gif", "image/gif", 6},
        {"/data/640x480/mw_jt_anim.gif", "image/gif", 6},
        {"/data/640x480/2xgb_rh.gif", "image/gif", 1},
        {"/data/640x480/2xradarsw_anim.gif", "image/gif", 6},
        {"/data/640x480/2xus_rd.gif", "image/gif", 1},
        {"/cgi-bin/radar/TOVNIDS?station=IWA&brand=tvk&num=6&delay=50&type=N0R&frame=0&scale=1"
         "&noclutter=1&lat=33.319700&lon=-112.049000&label=Phoenix,+AZ",
         "image/gif", 6},
        {"/cgi-bin/radar/TOVNIDS?station=IWA&brand=tvk&num=1&delay=15&type=N0R&frame=0&scale=",
         "image/gif", 1},
        {"/data/severe/current_severe_nosponsor.gif", "image/gif", 1},
        {"/data/severe/today_severeforecast.gif", "image/gif", 1},
        {"/data/severe/tomorrow_severeforecast.gif", "image/gif", 1},
        {"/data/severe/current_REP_nosponsor.gif", "image/gif", 1},
        {"/data/images/tropical.gif", "image/gif", 1},
        {"/Pelu/banner.html", "text/html", 0},
        {"/Pelu/KorvaleWeather.html", "text/html", 0},
        {"/auto/korvale/CA/San_Francisco.html?PROMO=RIGHT", "text/html", 0},
        {"/US/AZ/Phoenix.html", "text/html", 0},
    };
    for (const PageCase& c : cases) {
        auto res = service.get(c.target);
        ASSERT_TRUE(res) << c.target;
        EXPECT_EQ(res->status, 200) << c.target;
        EXPECT_EQ(res->get_header_value("Content-Type").rfind(c.content_type, 0), 0u) << c.target;
        if (c.frames) {
            EXPECT_EQ(gif_frames(res->body), c.frames) << c.target;
        } else {
            EXPECT_NE(res->body.find("<html>"), std::string::npos) << c.target;
        }
    }
}

// An empty answer is still a success with status 200, which sets it apart from a dropped
// connection. The failing server then shows that --only leaves a path outside "/auto/" working
// normally.
TEST(FeedServerHttp, EmptyAndErrorScenarios) {
    Service empty({"--scenario", "empty"});
    auto res = empty.get("/auto/korvale/85048?METAR=1");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_TRUE(res->body.empty());

    Service failing({"--scenario", "error500", "--only", "/auto/"});
    auto feed = failing.get("/auto/korvale/85048?METAR=1");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->status, 500);
    EXPECT_NE(feed->body.find("Internal Server Error"), std::string::npos);
    auto brand = failing.get("/autoasp/korvale/brandprefs.php?brand=korvale");
    ASSERT_TRUE(brand);
    EXPECT_EQ(brand->status, 200) << "--only limits the scenario to its paths";
}

// The client gets no status line at all, so the result itself is false, unlike in the error
// scenario where a response with status 500 arrives.
TEST(FeedServerHttp, DroppedConnectionsGiveNoAnswerAtAll) {
    Service service({"--scenario", "drop"});
    auto res = service.get("/auto/korvale/85048?METAR=1");
    EXPECT_FALSE(res);
    // Every request is dropped, whatever it asks for.
    EXPECT_FALSE(service.get("/autoasp/downloads/upgrade.html"));
}

// The one-second read timeout is far shorter than the 30-second stall, so the client gives up
// first. The client is built here rather than through get() because the bytes that came before the
// stall have to be counted.
TEST(FeedServerHttp, StalledAnswersSendPartThenNothing) {
    Service service({"--scenario", "stall", "--stall-seconds", "30"});
    httplib::Client client("127.0.0.1", service.port());
    client.set_read_timeout(1, 0);
    size_t received = 0;
    // The receiver adds up the bytes and returns true through the comma operator; returning false
    // would make the client cancel the download.
    auto res = client.Get("/auto/korvale/85048?METAR=1&PWS=1",
                          [&](const char*, size_t n) { return received += n, true; });
    EXPECT_FALSE(res) << "the read times out";
    EXPECT_GT(received, 0u);
    // Destroying the service must not wait for the stall to end.
}

// Each server alters how the answer is delivered, yet the feed must stay readable.
TEST(FeedServerHttp, SlowAndHugeAnswersStillCarryTheFeed) {
    Service slow({"--scenario", "slow", "--delay-ms", "300"});
    // Taken after the server has started, so that its start-up time does not count towards the
    // delay.
    auto start = std::chrono::steady_clock::now();
    auto res = slow.get("/auto/korvale/85048?METAR=1");
    ASSERT_TRUE(res);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(res->body.rfind("City:Phoenix\n", 0), 0u);

    Service huge({"--scenario", "huge", "--huge-mb", "3"});
    auto big = huge.get("/auto/korvale/85048?METAR=1&PWS=1");
    ASSERT_TRUE(big);
    // The size is exact: 3 << 20 is 3145728 bytes, padding included. The 41 blocks are the airport
    // and the default 40 personal stations.
    EXPECT_EQ(big->body.size(), size_t(3) << 20);
    Feed feed = read_feed(big->body);
    EXPECT_EQ(feed.blocks.size(), 41u) << "padding lines are not feed keys";
}

// The executable: prints its port, answers, and ends cleanly on SIGTERM.
TEST(FeedServerHttp, ExecutablePrintsItsAddressAndStopsOnTerminate) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The pipe becomes the child's standard output before the program is replaced, and the new
        // program inherits it.
        dup2(out[1], 1);
        close(out[0]);
        // No settings file of the user's: an empty one.
        execl(PELU_FEEDSERVER_BIN, PELU_FEEDSERVER_BIN, "--config", "/dev/null", "--source", "demo",
              "--port", "0", "--stations", "3", "--quiet", static_cast<char*>(nullptr));
        // Reached only if execl failed. _exit ends the child at once, without running the exit
        // handlers or flushing the buffers it copied from the test process.
        _exit(127);
    }
    // The parent must give up its own write end. Otherwise fgets would wait forever if the child
    // ended without printing, as the pipe would never report its end.
    close(out[1]);
    FILE* stdout_of_child = fdopen(out[0], "r");
    char line[128] = {};
    // This read also serves as the wait for the server to come up, so no sleep or retry is needed
    // before the request.
    ASSERT_TRUE(std::fgets(line, sizeof line, stdout_of_child));
    int port = 0;
    ASSERT_EQ(std::sscanf(line, "listening on 127.0.0.1:%d", &port), 1) << line;
    httplib::Client client("127.0.0.1", port);
    auto res = client.Get("/auto/korvale/10001?METAR=1&PWS=1");
    ASSERT_TRUE(res);
    // Three personal stations and the airport.
    EXPECT_EQ(read_feed(res->body).blocks.size(), 4u);
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A process killed by the signal itself does not count as exited, so this passes only if the
    // program handles SIGTERM and returns 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::fclose(stdout_of_child);
}

} // namespace
