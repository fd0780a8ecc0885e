// One copy per data folder: a later start hands its request to the running
// copy, a lock left by a copy that died is taken over, and a holder that
// cannot be reached is named. The other copy is a child process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/single_instance.h"
#include "platform/ui/ui.h"
#include "tests/common/test_env.h"

namespace {

class SingleInstanceTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("pelu-single-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        runtime_ = folder_ + "-run";
        std::filesystem::create_directories(runtime_);
        std::filesystem::permissions(runtime_, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    void TearDown() override {
        ReleaseSingleInstance();
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        std::filesystem::remove_all(folder_);
        std::filesystem::remove_all(runtime_);
        PeluTest::TearDown();
    }

    // Runs `body` in a child process; returns once it has written a byte to
    // the pipe (it holds what it was meant to hold then).
    template <class Body> void Child(Body body) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        child_ = fork();
        ASSERT_GE(child_, 0);
        if (child_ == 0) {
            close(ready[0]);
            _exit(body(ready[1]));
        }
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
    }

    int Child_status() {
        int status = 0;
        waitpid(child_, &status, 0);
        child_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string folder_, runtime_;
    pid_t child_ = 0;
};

InstanceRequest g_received;
int g_requests;
void Receive(const InstanceRequest& r) {
    g_received = r;
    ++g_requests;
}

TEST_F(SingleInstanceTest, ALaterStartHandsItsRequestToTheRunningCopy) {
    InstanceFault fault;
    ASSERT_EQ(ClaimSingleInstance(folder_, ThisStartRequest(false), fault), InstanceClaim::First);
    ListenForLaterStarts(Receive);
    g_requests = 0;
    const std::string folder = folder_;
    for (const bool hidden : {false, true}) {
        child_ = fork();
        ASSERT_GE(child_, 0);
        if (child_ == 0) {
            InstanceRequest r;
            r.show = !hidden;
            r.activation_token = "token\t42"; // a tab may not split the request
            r.startup_id = "id_TIME7";
            InstanceFault unused;
            _exit(ClaimSingleInstance(folder, r, unused) == InstanceClaim::HandedOver ? 0 : 1);
        }
        const int before = g_requests;
        Wait_for([&] { return g_requests != before; }, 5s);
        EXPECT_EQ(Child_status(), 0);
        ASSERT_EQ(g_requests, before + 1);
        EXPECT_EQ(g_received.show, !hidden);
        EXPECT_EQ(g_received.activation_token, hidden ? "" : "token42");
        EXPECT_EQ(g_received.startup_id, hidden ? "" : "id_TIME7");
    }
    // Another data folder (a test with its own home) has a copy of its own.
    EXPECT_NE(SingleInstanceSocketPath(folder_), SingleInstanceSocketPath(folder_ + "-other"));
}

TEST_F(SingleInstanceTest, ALockLeftByACopyThatDiedIsTakenOver) {
    const std::string folder = folder_;
    Child([folder](int ready) {
        InstanceFault fault;
        if (ClaimSingleInstance(folder, ThisStartRequest(false), fault) != InstanceClaim::First)
            return 1;
        (void)!write(ready, "x", 1);
        pause();
        return 0;
    });
    kill(child_, SIGKILL); // a crash: no clean-up runs, the socket file stays
    waitpid(child_, nullptr, 0);
    child_ = 0;
    InstanceFault fault;
    EXPECT_EQ(ClaimSingleInstance(folder_, ThisStartRequest(false), fault), InstanceClaim::First);
}

TEST_F(SingleInstanceTest, AHolderThatCannotBeReachedIsNamed) {
    const std::string lock = folder_ + "/pelu.lock";
    Child([lock](int ready) {
        const int fd = open(lock.c_str(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || flock(fd, LOCK_EX) != 0) return 1;
        const std::string pid = std::to_string(getpid()) + "\n";
        (void)!write(fd, pid.data(), pid.size());
        (void)!write(ready, "x", 1);
        pause();
        return 0;
    });
    InstanceFault fault;
    EXPECT_EQ(ClaimSingleInstance(folder_, ThisStartRequest(false), fault),
              InstanceClaim::Unreachable);
    // No socket was opened: the message names the copy and why it was not reached.
    const std::string why = InstanceFaultText(fault);
    EXPECT_NE(why.find("could not reach it: its socket "), std::string::npos) << why;
    EXPECT_NE(why.find("(process " + std::to_string(child_) + ")"), std::string::npos) << why;
    EXPECT_NE(why.find(folder_), std::string::npos) << why;
}

} // namespace
