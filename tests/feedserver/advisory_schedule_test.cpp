// The demo's advisory schedule: with auto, every place sees every level each
// day, each for a two-hour spell of local time at least.
#include "tools/feedserver/feeds.h"

#include <gtest/gtest.h>

#include <set>

namespace fs = feedserver;

namespace {

TEST(FeedServerAdvisorySchedule, EveryLevelComesEachDay) {
    fs::ServiceSettings automatic;               // advisory_level -1: auto
    const std::time_t midnight_utc = 1718409600; // 2024-06-15 00:00 UTC
    for (const char* zip : {"10001", "85048", "94102", "99501"}) {
        const fs::Place place = *fs::place_by_zip(zip);
        const int offset = fs::utc_offset_hours(place, midnight_utc);
        const std::time_t local_midnight = midnight_utc - std::time_t(offset) * 3600;
        for (int day = 0; day < 3; ++day) {
            std::set<int> seen;
            for (int hour = 0; hour < 24; hour += 2) {
                const std::time_t start = local_midnight + (day * 24 + hour) * 3600;
                const int level = fs::advisory_level_for(place, automatic, start);
                EXPECT_EQ(fs::advisory_level_for(place, automatic, start + 7199), level)
                    << zip << " keeps its level for the whole spell";
                seen.insert(level);
            }
            EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4})) << zip << " day " << day;
        }
    }
    fs::ServiceSettings fixed;
    fixed.advisory_level = 3;
    EXPECT_EQ(fs::advisory_level_for(*fs::place_by_zip("10001"), fixed, midnight_utc), 3);
}

TEST(FeedServerAdvisorySchedule, TheTextsReadLikeAStatement) {
    const std::string feed = fs::advisory_feed(*fs::place_by_zip("85048"), 3, 1718478000);
    for (const char* part :
         {"WarningType:SEW", "WarningMsg:SEVERE THUNDERSTORM WATCH", "* WHAT...", "* WHERE...",
          "* WHEN...", "* IMPACTS...", "PRECAUTIONARY/PREPAREDNESS ACTIONS..."})
        EXPECT_NE(feed.find(part), std::string::npos) << part;
}

} // namespace
