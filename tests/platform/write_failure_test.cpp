// A file that cannot be written is handed to the handler the program
// registered: once per run, on the user-interface thread, whichever thread
// failed; the platform itself shows nothing.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/os/system.h"
#include "platform/os/threads.h"
#include "tests/common/test_env.h"

namespace {

std::vector<std::string> g_folders;
int g_handler_thread;
void Record_failure(const std::string& folder) {
    g_folders.push_back(folder);
    g_handler_thread = CmtGetCurrentThreadID();
}

class WriteFailureTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        g_folders.clear();
        SetWriteFailureHandler(Record_failure);
    }
    void TearDown() override {
        SetWriteFailureHandler(nullptr);
        Reset_write_failure_report();
        PeluTest::TearDown();
    }
};

TEST_F(WriteFailureTest, TheRegisteredHandlerHearsOfTheFirstFailureOnTheUserInterfaceThread) {
    const std::string folder = home() + "/no such folder";
    std::thread worker([&] { EXPECT_LT(WriteFileAtomically(folder + "/feed.txt", "x"), 0); });
    worker.join();
    EXPECT_LT(WriteFileAtomicallyNoSync(folder + "/icon.png", "x"), 0);
    // Both failures were reported before the wait: a second call would be queued too.
    ASSERT_TRUE(Wait_for([] { return !g_folders.empty(); }));
    ASSERT_EQ(g_folders.size(), 1u);
    EXPECT_EQ(g_folders[0], folder);
    EXPECT_EQ(g_handler_thread, CmtGetCurrentThreadID());
    EXPECT_TRUE(Write_failure_reported());
    EXPECT_TRUE(popups.messages.empty());
}

} // namespace
