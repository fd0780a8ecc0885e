// Background jobs: one job per kind at a time, completion steps that run only
// inside the event loop of the user-interface thread, and the preconditions
// of the version check and the brand file.
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "branding/branding.h"
#include "core/options.h"
#include "favorites/favorites.h"
#include "location/location.h"
#include "platform/os/network.h"
#include "platform/os/threads.h"
#include "shell/settings.h"
#include "shell/wiring.h"
#include "tests/common/feedserver_thread.h"
#include "tests/fetch/fetch_fixture.h"
#include "tests/fetch/loopback_server.h"

namespace {

void Set_text(char* field, size_t size, const std::string& text) {
    std::snprintf(field, size, "%s", text.c_str());
}

// Waits, without running any event, until the job's worker has returned.
bool Worker_done(int pool, int function_id) {
    for (int waited = 0; waited < 8000; waited += 10) {
        int status = -1;
        CmtGetThreadPoolFunctionAttribute(pool, function_id, ThreadFunctionAttr::ExecutionStatus,
                                          status);
        if (status == THREAD_FUNCTION_DONE) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class JobsTest : public FetchTest {
  protected:
    LoopbackServer server;
};

TEST_F(JobsTest, TheConditionsJobRunsOnceAtATime) {
    Set_text(Metar_str, sizeof Metar_str, server.url("/slow"));
    Update_metar();
    const int pool = PoolMetar;
    ASSERT_NE(pool, 0);
    Update_metar(); // still in flight: no second job
    EXPECT_EQ(PoolMetar, pool);
    EXPECT_EQ(Update_metar_flag, 1);

    // The worker has returned, but its completion waits for the event loop.
    ASSERT_TRUE(Worker_done(PoolMetar, Pool_metar_id));
    EXPECT_EQ(Update_metar_flag, 1);
    ASSERT_TRUE(Wait_for([] { return Update_metar_flag == 0; }));
    EXPECT_EQ(PoolMetar, 0);
    EXPECT_EQ(server.hits("/slow"), 1);
    EXPECT_EQ(Metar_err, 1); // "slow answer" is no conditions feed

    // The same address a moment later waits for its 30 seconds...
    Update_metar();
    EXPECT_EQ(PoolMetar, 0);
    EXPECT_EQ(Update_metar_flag, 0);
    // ...unless the user asks: then the next request starts at once.
    Fetch_allow_repeat();
    Update_metar();
    EXPECT_NE(PoolMetar, 0);
    ASSERT_TRUE(Wait_for([] { return Update_metar_flag == 0; }));
    EXPECT_EQ(server.hits("/slow"), 2);
}

TEST_F(JobsTest, TheConditionsUrlIsTakenWhenTheJobIsScheduled) {
    Set_text(Metar_str, sizeof Metar_str, server.url("/slow"));
    Update_metar();
    Set_text(Metar_str, sizeof Metar_str, server.url("/text/10")); // the user moves on
    ASSERT_TRUE(Wait_for([] { return Update_metar_flag == 0; }));
    EXPECT_EQ(server.hits("/slow"), 1);
    EXPECT_EQ(server.hits("/text/10"), 0);
}

TEST_F(JobsTest, ASearchAsksForANewLocationUntilItsJobCompletes) {
    Set_text(Feed_host, sizeof Feed_host, server.url(""));
    Set_text(Search_location, sizeof Search_location, "Springfield");
    Set_text(Metar_str, sizeof Metar_str, server.url("/slow"));
    Location.Mode = Place_mode::Search;
    Update_metar();
    EXPECT_TRUE(Conditions_new_location_pending()); // on this thread, before the worker runs
    ASSERT_TRUE(Wait_for([] { return Update_metar_flag == 0; }));
    EXPECT_FALSE(Conditions_new_location_pending());
}

// Each kind's completion step runs on this (the user-interface) thread, inside
// the event loop, after the worker has returned: the pool outlives the worker
// until events run.
TEST_F(JobsTest, EveryCompletionStepWaitsForTheEventLoop) {
    struct Kind {
        const char* name;
        void (*schedule)();
        int* pool;
        int* function_id;
    };
    const Kind kinds[] = {
        {"conditions", Update_metar, &PoolMetar, &Pool_metar_id},
        {"advisories", Update_warning, &PoolWarning, &Pool_warning_id},
        {"version", Get_latest_version, &PoolUpgrade, &Pool_upgrade_id},
        {"favourite 5", [] { Download_favorites(5); }, &PoolFav[5], &Pool_fav_id[5]},
        {"brand", Get_sponsor_code, &PoolSponsor, &Pool_sponsor_id},
    };
    SetNetworkOverride(1);
    Set_text(Sponsor_code, sizeof Sponsor_code, "korvale");
    Set_text(Metar_str, sizeof Metar_str, server.url("/text/10"));
    Set_text(Fav_url[5], sizeof Fav_url[5], server.url("/text/20"));
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        k.schedule();
        ASSERT_NE(*k.pool, 0);
        ASSERT_TRUE(Worker_done(*k.pool, *k.function_id));
        EXPECT_NE(*k.pool, 0);
        ASSERT_TRUE(Wait_for([&] { return *k.pool == 0; }));
    }
    EXPECT_EQ(Fav_bytes[5], 20);
    EXPECT_EQ(Update_fav_flag[5], 0);
    EXPECT_EQ(Sponsor_update_flag, 1);
}

TEST_F(JobsTest, FavouritesOutsideOneToEightScheduleNothing) {
    Download_favorites(0);
    Download_favorites(9);
    Download_favorites(-1);
    EXPECT_EQ(PoolFav[0], 0);
    EXPECT_EQ(Update_fav_flag[0], 0);
}

TEST_F(JobsTest, TheVersionCheckDoesNothingOffline) {
    SetNetworkOverride(0);
    Get_latest_version();
    EXPECT_EQ(PoolUpgrade, 0);
    SetNetworkOverride(1);
    Get_latest_version();
    EXPECT_NE(PoolUpgrade, 0);
    ASSERT_TRUE(Wait_for([] { return PoolUpgrade == 0; }));
}

TEST_F(JobsTest, TheBrandJobDoesNothingWithoutABrandCode) {
    Sponsor_code[0] = '\0';
    Get_sponsor_code();
    EXPECT_EQ(PoolSponsor, 0);
    EXPECT_EQ(Sponsor_update_flag, 0);
}

// The whole road against the demo data service: the conditions job fetches a
// zip code's feed and its completion parses it.
TEST_F(JobsTest, AConditionsFeedOfTheDemoServiceParses) {
    namespace fs = feedserver;
    fs::Options options;
    std::string error;
    ASSERT_TRUE(fs::parse_options({"--port", "0", "--quiet", "--source", "demo"}, options, error))
        << error;
    Feedserver_thread service;
    const int port = service.start(options);
    ASSERT_GT(port, 0);

    Set_text(Metar_str, sizeof Metar_str,
             "http://127.0.0.1:" + std::to_string(port) + "/auto/korvale/85048");
    Metar_err = 1;
    Update_metar();
    bool completed = Wait_for([] { return Update_metar_flag == 0; });
    service.stop();
    ASSERT_TRUE(completed);
    EXPECT_EQ(Metar_err, 0);
    EXPECT_NE(Read_file(data_file("metar.txt")).find("METAR:"), std::string::npos);
}

} // namespace
