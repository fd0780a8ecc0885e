// The demo data service's generators called directly: the weather model, the
// search, the advisories, the GIF writer and the command line.
#include "tests/feedserver/feed_reader.h"
#include "tools/feedserver/feeds.h"
#include "tools/feedserver/gif.h"
#include "tools/feedserver/server.h"
#include "tools/feedserver/weather.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace fs = feedserver;
using namespace feedserver_test;

namespace {

constexpr std::time_t kClock = 1718478000; // 2024-06-15 19:00 UTC, noon in Phoenix

// The optional is dereferenced unchecked, which relies on this zip being a known place; the search
// cases below expect it to be Phoenix as well.
fs::Place phoenix() {
    return *fs::place_by_zip("85048");
}

// Great-circle distance by the spherical law of cosines: the angle is turned back into degrees,
// then multiplied by 60 nautical miles per degree and 1.1515 miles per nautical mile. Two points
// one degree of latitude apart are about 69.1 miles from each other.
double miles_between(double lat1, double lon1, double lat2, double lon2) {
    const double r = 3.141592653589793 / 180;
    double c = std::sin(lat1 * r) * std::sin(lat2 * r) +
               std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon1 - lon2) * r);
    // Rounding can push the cosine just above 1 for points that coincide, and acos would then give
    // NaN, so it is capped.
    return std::acos(std::min(1.0, c)) / r * 60 * 1.1515;
}

// Averages the airport and 40 personal stations, so that the quirks of a single station do not
// decide a comparison. Missing readings are left out of both the sum and the count; at least one
// reading has to be present, or the division has no meaning.
double mean_temperature(const fs::Place& place, uint64_t seed, std::time_t t) {
    double sum = 0;
    int n = 0;
    for (const fs::StationSite& site : fs::station_sites(place, 40)) {
        auto temp = fs::observe(place, site, seed, t).temp_f;
        if (temp) sum += *temp, ++n;
    }
    return sum / n;
}

TEST(FeedServerWeather, PersonalStationsSpreadOverThirtyMilesWithStableIdentities) {
    fs::Place place = phoenix();
    auto sites = fs::station_sites(place, 200);
    // The count asked for covers personal stations only, and the airport comes on top at index 0.
    // The loop below therefore starts at 1.
    ASSERT_EQ(sites.size(), 201u);
    EXPECT_TRUE(sites[0].airport);
    EXPECT_EQ(sites[0].id, "KPHX");
    std::set<std::string> ids;
    for (size_t i = 1; i < sites.size(); ++i) {
        EXPECT_NE(sites[i].id.size(), 4u) << "only the airport has a 4-character identifier";
        EXPECT_FALSE(sites[i].neighborhood.empty());
        // Half a mile is allowed beyond the thirty.
        EXPECT_LE(miles_between(place.lat, place.lon, sites[i].lat, sites[i].lon), 30.5);
        ids.insert(sites[i].id);
    }
    // The set drops duplicates, so 200 entries mean that no two personal stations share an
    // identifier.
    EXPECT_EQ(ids.size(), 200u);
    // A favourite keeps its station when the station count changes.
    auto fewer = fs::station_sites(place, 40);
    // The 41 sites of the short list must be the first 41 of the long one, so raising the count
    // may only append stations.
    for (size_t i = 0; i < fewer.size(); ++i)
        EXPECT_EQ(fewer[i].id, sites[i].id);
}

TEST(FeedServerWeather, AfternoonIsWarmerThanDawnAndValuesDriftSlowly) {
    fs::Place place = phoenix();
    std::time_t afternoon = kClock + 3 * 3600; // 15:00 local
    std::time_t dawn = kClock + 17 * 3600;     // 05:00 local next day
    // Dawn here is the following morning, 14 hours after the afternoon. The margin of 5 degrees
    // asks for a clear daily swing, more than a chance difference.
    EXPECT_GT(mean_temperature(place, 7, afternoon), mean_temperature(place, 7, dawn) + 5);

    // Same seed and clock: the same reading; ten minutes later: a small change.
    auto site = fs::station_sites(place, 1)[1];
    auto a = fs::observe(place, site, 7, kClock);
    auto b = fs::observe(place, site, 7, kClock);
    ASSERT_TRUE(a.temp_f && b.temp_f);
    EXPECT_EQ(*a.temp_f, *b.temp_f);
    bool changed = false;
    // Covers the next hour in ten-minute steps. The allowed change grows with the time passed,
    // from 4 degrees at the first step to 9 at the sixth. Steps without a reading are skipped, and
    // one differing value is enough to show that the weather moves.
    for (int step = 1; step <= 6; ++step) {
        auto later = fs::observe(place, site, 7, kClock + step * 600);
        if (later.temp_f) {
            EXPECT_LT(std::fabs(*later.temp_f - *a.temp_f), 3.0 + step);
            changed = changed || *later.temp_f != *a.temp_f;
        }
    }
    EXPECT_TRUE(changed);
}

// Goes through each known place with the airport and 20 personal stations. Readings may be
// missing, so value_or puts in a figure that lies inside the range under test, such as 50 for the
// temperature.
TEST(FeedServerWeather, ReadingsStayPlausible) {
    for (const fs::Place& place : fs::known_places()) {
        for (const fs::StationSite& site : fs::station_sites(place, 20)) {
            auto o = fs::observe(place, site, 3, kClock);
            EXPECT_GT(o.temp_f.value_or(50), -60) << place.city;
            EXPECT_LT(o.temp_f.value_or(50), 125) << place.city;
            EXPECT_LE(o.dewpoint_f.value_or(0), o.temp_f.value_or(200) + 0.2) << place.city;
            EXPECT_GE(o.humidity.value_or(50), 0);
            EXPECT_LE(o.humidity.value_or(50), 100);
            EXPECT_GT(o.pressure_in.value_or(30), 26);
            EXPECT_LT(o.pressure_in.value_or(30), 34);
            // A missing gust counts as 1000 and a missing wind as 0, so the comparison has force
            // only when both were reported.
            EXPECT_GE(o.gust_mph.value_or(1000), o.wind_mph.value_or(0));
            // An observation may be older than the clock but not ahead of it.
            EXPECT_LE(o.time, kClock);
        }
        auto days = fs::forecast(place, 3, kClock);
        ASSERT_EQ(days.size(), 5u);
        for (const auto& d : days)
            EXPECT_LT(d.low, d.high);
    }
}

// first_city is null where no place is returned, as there is then no first entry to look at.
struct SearchCase {
    const char* text;
    fs::SearchResult::Kind kind;
    size_t places;
    const char* first_city;
};

// The text may be a city, a city with its state, a country, a zip, a WMO number or an airport
// identifier, with spaces, plus signs, commas or underscores between the words. One match answers
// directly, several give a list, and a whole state is too broad and returns no places.
TEST(FeedServerGazetteer, SearchAnswersDirectlyWithAListOrNotAtAll) {
    using K = fs::SearchResult::Kind;
    const SearchCase cases[] = {
        {"Springfield", K::List, 6, "Springfield"},
        {"Springfield  IL", K::Direct, 1, "Springfield"},
        {"Phoenix,+AZ", K::Direct, 1, "Phoenix"},
        {"85048", K::Direct, 1, "Phoenix"},
        {"03772", K::Direct, 1, "London"},
        {"KPHX", K::Direct, 1, "Phoenix"},
        {"London", K::List, 2, "London"},
        {"New_York", K::Direct, 1, "New York"},
        {"United Kingdom", K::List, 3, "London"},
        {"Arizona", K::TooBroad, 0, nullptr},
        {"Xyzzy", K::NotFound, 0, nullptr},
        {"", K::NotFound, 0, nullptr},
    };
    for (const SearchCase& c : cases) {
        auto r = fs::search_places(c.text);
        EXPECT_EQ(r.kind, c.kind) << c.text;
        // Fatal, so that the first place is not read from an empty list when a search finds
        // nothing.
        ASSERT_EQ(r.places.size(), c.places) << c.text;
        if (c.first_city) {
            EXPECT_EQ(r.places[0].city, c.first_city) << c.text;
        }
    }
}

// A zip that is not in the table still gives a place, and the same one on each call. Looking it up
// again by state and city must lead to the same latitude, so that a link built from the name
// reaches the place the zip gave. Four digits or letters are refused.
TEST(FeedServerGazetteer, AnyFiveDigitZipIsAPlaceAndItsNameLeadsBackToIt) {
    auto made_up = fs::place_by_zip("12345");
    ASSERT_TRUE(made_up);
    EXPECT_EQ(made_up->state, "NY");
    EXPECT_EQ(made_up->metar.size(), 4u);
    EXPECT_EQ(fs::place_by_zip("12345")->city, made_up->city) << "deterministic";
    auto by_name = fs::place_by_city_state(made_up->state, made_up->city);
    ASSERT_TRUE(by_name);
    EXPECT_EQ(by_name->lat, made_up->lat);
    EXPECT_FALSE(fs::place_by_zip("1234"));
    EXPECT_FALSE(fs::place_by_zip("abcde"));
    EXPECT_FALSE(fs::place_by_wmo("99998"));
}

// The two instants lie on either side of the clock change. New York moves from -5 to -4 and London
// from 0 to 1, while Phoenix stays at -7 in June.
TEST(FeedServerGazetteer, DaylightSavingFollowsTheLocalRules) {
    std::time_t winter = 1705320000; // 2024-01-15
    EXPECT_EQ(fs::utc_offset_hours(*fs::place_by_zip("10001"), winter), -5);
    EXPECT_EQ(fs::utc_offset_hours(*fs::place_by_zip("10001"), kClock), -4);
    EXPECT_EQ(fs::utc_offset_hours(phoenix(), kClock), -7) << "Arizona keeps standard time";
    EXPECT_EQ(fs::utc_offset_hours(*fs::place_by_wmo("03772"), kClock), 1);
    EXPECT_EQ(fs::utc_offset_hours(*fs::place_by_wmo("03772"), winter), 0);
}

// Level of each code the service writes, as the program's code table has it.
int code_level(const std::string& code) {
    static const std::pair<const char*, int> levels[] = {
        {"SPE", 1}, {"WIN", 1}, {"FOG", 2}, {"HEA", 2}, {"SEW", 3}, {"SNO", 3},
        {"TOW", 3}, {"TOR", 4}, {"WND", 2}, {"WAT", 3}, {"FLO", 4}};
    for (const auto& [c, l] : levels)
        if (code == c) return l;
    return -1;
}

TEST(FeedServerAdvisories, EachLevelCarriesAdvisoriesOfThatLevel) {
    for (const fs::Place& place : {phoenix(), *fs::place_by_zip("99501")}) {
        for (int level = 0; level <= 4; ++level) {
            std::string feed = fs::advisory_feed(place, level, kClock);
            int highest = 0, types = 0;
            for (const auto& [key, value] : key_lines(feed)) {
                if (key != "WarningType") continue;
                ++types;
                highest = std::max(highest, code_level(value));
            }
            EXPECT_EQ(highest, level) << place.city;
            // Level 0 has no advisory, levels 1 to 3 have one and level 4 has two.
            EXPECT_EQ(types, level == 0 ? 0 : level == 4 ? 2 : 1);
            // Each advisory needs all four companion lines, so their counts must equal the number
            // of types, including 0 at level 0.
            for (const char* key : {"WarningMsg", "WarningDesc", "WarningDate", "WarningSum"})
                EXPECT_EQ(count_key(key_lines(feed), key), types) << key;
        }
    }
}

// Decodes with Qt's GIF reader, a decoder independent of ours.
std::vector<QImage> decode(const std::string& gif) {
    QByteArray bytes(gif.data(), qsizetype(gif.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    std::vector<QImage> frames;
    while (reader.canRead()) {
        QImage frame = reader.read();
        if (frame.isNull()) break;
        frames.push_back(frame);
    }
    return frames;
}

TEST(FeedServerGif, NoisyImagesSurviveTheRoundTripAtEveryPaletteSize) {
    // Noise fills the code table several times over, so the table resets and
    // every code width from the smallest to 12 bits are exercised.
    for (int colours : {2, 4, 16, 256}) {
        // Red equals the index, so no two entries are alike and a pixel that decodes to the wrong
        // index shows. Blue wraps at 256: entry 40 gets 280 - 256 = 24.
        std::vector<fs::Rgb> palette;
        for (int i = 0; i < colours; ++i)
            palette.push_back({uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)});
        fs::Canvas canvas(257, 203);
        uint32_t x = 12345;
        for (auto& p : canvas.pixels) {
            // A linear congruential generator with a fixed start, so the noise is the same on each
            // run; the unsigned multiplication wraps by definition. The index is taken from the
            // upper bits, as the low bits of such a generator repeat after short cycles, and the
            // remainder keeps it inside the palette.
            x = x * 1103515245u + 12345u;
            p = uint8_t((x >> 16) % colours);
        }
        auto frames = decode(fs::encode_gif(palette, {canvas}, 0));
        ASSERT_EQ(frames.size(), 1u) << colours;
        ASSERT_EQ(frames[0].width(), 257);
        int wrong = 0;
        for (int y = 0; y < canvas.height; ++y)
            for (int xx = 0; xx < canvas.width; ++xx) {
                fs::Rgb want = palette[canvas.pixels[size_t(y) * canvas.width + xx]];
                QRgb got = frames[0].pixel(xx, y);
                // Mismatches are counted and checked once, as a broken encoder could otherwise
                // print a failure for each of the 52171 pixels.
                wrong += qRed(got) != want.r || qGreen(got) != want.g || qBlue(got) != want.b;
            }
        EXPECT_EQ(wrong, 0) << colours << " colours";
    }
}

TEST(FeedServerGif, AnimationsHaveEveryFrame) {
    std::vector<fs::Canvas> frames;
    for (int i = 0; i < 5; ++i) {
        // Each frame is filled with its own index and gets text in colour 7 - i, which is never
        // equal to i for a whole number, so the text differs from its background.
        frames.emplace_back(40, 30, uint8_t(i));
        frames.back().text(2, 2, "AB 12", 1, uint8_t(7 - i));
    }
    std::vector<fs::Rgb> palette(8);
    for (int i = 0; i < 8; ++i)
        palette[i] = {uint8_t(i * 30), 0, 0};
    auto decoded = decode(fs::encode_gif(palette, frames, 20));
    ASSERT_EQ(decoded.size(), 5u);
    // The bottom right corner lies clear of the text, so it shows the fill colour. Frame 3 uses
    // entry 3, whose red is 3 * 30 = 90, and this also shows that the frames come back in order.
    EXPECT_EQ(qRed(decoded[3].pixel(39, 29)), 90);
}

struct OptionCase {
    std::vector<std::string> args;
    bool ok;
};

// The valid rows include the limits of 200 stations and level 4, and the invalid ones go one past
// each. The others give an unknown scenario, a port that is not a number, an option without its
// value and an unknown option.
TEST(FeedServerOptions, CommandLineIsCheckedValueByValue) {
    const OptionCase cases[] = {
        {{"--port", "0", "--seed", "9", "--stations", "200", "--scenario", "stall"}, true},
        {{"--advisory-level", "auto"}, true},
        {{"--advisory-level", "4", "--only", "/auto/", "--quiet"}, true},
        {{"--stations", "201"}, false},
        {{"--advisory-level", "5"}, false},
        {{"--scenario", "sometimes"}, false},
        {{"--port", "http"}, false},
        {{"--port"}, false},
        {{"--colour", "red"}, false},
    };
    for (const OptionCase& c : cases) {
        // Options and error text are new for each case, so nothing left by one command line can
        // affect the next.
        fs::Options o;
        std::string error;
        EXPECT_EQ(fs::parse_options(c.args, o, error), c.ok) << c.args[0] << " " << error;
    }
    // Acceptance alone would not show that the values were stored, so one valid line is parsed
    // again and its fields are read back.
    fs::Options o;
    std::string error;
    ASSERT_TRUE(
        fs::parse_options({"--stations", "12", "--scenario", "drop", "--seed", "5"}, o, error));
    EXPECT_EQ(o.settings.stations, 12);
    EXPECT_EQ(o.scenario, fs::Scenario::Drop);
    EXPECT_EQ(o.settings.seed, 5u);
}

} // namespace
