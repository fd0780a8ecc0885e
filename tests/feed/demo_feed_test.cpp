// A feed of the demo data service, generated in-process, parses with every
// station the service wrote.
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/feed/feed_test_env.h"
#include "tools/feedserver/feeds.h"
#include "tools/feedserver/weather.h"

namespace {

class DemoFeedTest : public FeedTest {};

TEST_F(DemoFeedTest, EveryStationOfADemoFeedIsRead) {
    const time_t now = 1700000000;
    SetClock([]() -> time_t { return 1700000000; });
    feedserver::ServiceSettings settings;
    settings.stations = 199; // with the airport station, the records' 200
    for (const feedserver::Place& place :
         {feedserver::known_places().front(), feedserver::known_places().back()}) {
        const std::string text =
            feedserver::conditions_feed(place, {}, settings, "localhost:8080", now);
        ASSERT_EQ(Parse(text), 1) << place.city;
        EXPECT_EQ(std::string(City), place.city);
        EXPECT_NEAR(Lat, place.lat, 1e-3);
        EXPECT_EQ(std::string(Radregion), place.radregion);
        EXPECT_EQ(Feed_forecast_days(), 5);
        const auto sites = feedserver::station_sites(place, settings.stations);
        ASSERT_EQ(No_rows, static_cast<int>(sites.size())) << place.city;
        // The records end nearest first; each site is found by its identifier.
        for (int i = 1; i <= No_rows; i++) {
            const StationRecord& r = MesoData[i];
            auto found = std::find_if(sites.begin(), sites.end(),
                                      [&](const auto& s) { return s.id == r.StationID; });
            ASSERT_NE(found, sites.end()) << r.StationID;
            const auto& site = *found;
            if (i > 1) {
                EXPECT_LE(MesoData[i - 1].DistanceMiles, r.DistanceMiles) << site.id;
            }
            EXPECT_EQ(std::string(r.Neighborhood), site.neighborhood) << site.id;
            EXPECT_NEAR(r.Lat, site.lat, 1e-3) << site.id;
            const auto o = feedserver::observe(place, site, settings.seed, now);
            if (o.temp_f) {
                EXPECT_NEAR(r.TempF, *o.temp_f, 0.051) << site.id;
            } else {
                EXPECT_EQ(r.TempF, kMissingValue) << site.id;
            }
            EXPECT_FALSE(std::isnan(r.DistanceMiles)) << site.id;
            EXPECT_GE(r.TZOffset, 0) << site.id;
            EXPECT_LT(r.TZOffset, 24) << site.id;
        }
    }
}

} // namespace
