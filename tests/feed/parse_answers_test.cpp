// The parser alone: text in, records and an answer out, with no window and
// no program around it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "feed/feed.h"
#include "feed/stations.h"

namespace {

// Each test runs in its own process, often beside the others of this file,
// so the file name carries the process id.
Feed_result Parse_text(const std::string& text, const Feed_input& input) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("pelu-parse-answers-" + std::to_string(getpid()) + ".txt"))
                                 .string();
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    Feed_result result = Feed_parse_file(path.c_str(), input);
    std::filesystem::remove(path);
    return result;
}

const char kLocation[] = "City:New_York\nState:NY\nLon:-73.98\nLat:40.76\nRADREGION:NE\n";

TEST(FeedParseAnswers, EachKindOfFileGivesItsAnswer) {
    struct Case {
        const char* text;
        bool searching;
        Feed_answer answer;
    } cases[] = {
        {"RADREGION:NE\nMETAR:\nIcon:sunny\n", false, Feed_answer::Conditions},
        {"RADREGION:NE\nFORECAST:\nDayFull:Monday\n", false, Feed_answer::No_conditions},
        {"RESULTS=list\nDB.0.city=Springfield\n", false, Feed_answer::Candidate_list},
        {"<p>city not found</p>", true, Feed_answer::City_not_found},
        {"<p>city not found</p>", false, Feed_answer::No_conditions},
        {"<a href=\"/Region/NE\">", true, Feed_answer::Region_too_wide},
        {"<h1>Internal Server Error</h1>", false, Feed_answer::Server_error},
        {"The page cannot be displayed", true, Feed_answer::Server_error},
        {kLocation, true, Feed_answer::Location_found},
    };
    for (const Case& c : cases) {
        Feed_input input;
        input.searching = c.searching;
        EXPECT_EQ(Parse_text(c.text, input).answer, c.answer) << c.text;
    }
    EXPECT_EQ(Feed_parse_file("/nonexistent/metar.txt", Feed_input{}).answer, Feed_answer::Missing);
}

TEST(FeedParseAnswers, TheLocationSectionFollowsTheCoordinateRules) {
    struct Case {
        bool lock, keep;
        float held_lat;
        std::optional<float> lat; // what the location keeps
    } cases[] = {
        {false, false, 10.0f, 40.76f}, // a feed sets the coordinates
        {false, true, 10.0f, 10.0f},   // the home location keeps its own
        {false, true, 0.0f, 40.76f},   // unless it has none yet
        {true, false, 10.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        Feed_input input;
        input.lock_coordinates = c.lock;
        input.keep_held_coordinates = c.keep;
        input.lat = c.held_lat;
        const Feed_result r = Parse_text(std::string(kLocation) + "METAR:\n", input);
        EXPECT_EQ(r.location.City, "New York");
        EXPECT_EQ(r.location.State, "NY");
        EXPECT_EQ(r.location.Radregion, "NE");
        EXPECT_EQ(r.location.Lat, c.lat) << c.lock << c.keep << c.held_lat;
    }
}

TEST(FeedParseAnswers, StationDistancesCountFromTheLocationTheFileLeaves) {
    const std::string text =
        std::string(kLocation) + "METAR:\nStation:KNYC\nLat:40.78\nLon:-73.97\n";
    const Feed_result r = Parse_text(text, Feed_input{});
    ASSERT_EQ(r.answer, Feed_answer::Conditions);
    ASSERT_EQ(No_rows, 1);
    EXPECT_NEAR(MesoData[1].DistanceMiles, 1.5, 0.2);
}

} // namespace
