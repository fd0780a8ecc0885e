// A writer killed at random moments leaves every file either as it was or
// complete: never cut short, never a mix of two writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "tests/common/loopback_http.h"
#include "tests/common/test_env.h"
#include "tests/reliability/crash_record.h"

namespace {

// Answers every request with the next generation of a feed, in chunks with
// pauses, so that kills land in the middle of transfers too.
class SlowFeedService : public LoopbackHttp {
  public:
    SlowFeedService() {
        server_.Get("/feed", [this](const httplib::Request&, httplib::Response& res) {
            auto body = std::make_shared<std::string>(Crash_record(++served_, 120000));
            res.set_content_provider(
                body->size(), "text/plain", [body](size_t offset, size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2)); // a slow line
                    return sink.write(body->data() + offset,
                                      std::min<size_t>(8192, body->size() - offset));
                });
        });
        Start();
    }
    ~SlowFeedService() { Stop(); }

  private:
    std::atomic<int> served_{0};
};

// Starts the writer, lets it run for `ms`, kills it with SIGKILL.
void Run_and_kill(const std::string& folder, const std::string& url, int ms) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execl(PELU_CRASH_WRITER_BIN, PELU_CRASH_WRITER_BIN, folder.c_str(), url.c_str(), nullptr);
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;
}

class CrashTest : public PeluTest {};

TEST_F(CrashTest, AKilledWriterLeavesEveryFileOldOrComplete) {
    SlowFeedService service;
    const std::string folder = data_folder() + "/data";
    std::filesystem::create_directories(folder);
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> moment(5, 400);
    int complete_files = 0;
    for (int round = 0; round < 40; ++round) {
        Run_and_kill(folder, service.url("/feed"), moment(random));
        for (const char* name : {"setup.bin", "data.csv", "metar.txt"}) {
            const std::string path = folder + "/" + name;
            if (!std::filesystem::exists(path)) continue; // not written yet: as it was
            const std::string text = Read_file(path);
            EXPECT_GE(Crash_record_generation(text), 1)
                << name << " is torn after round " << round << " (" << text.size() << " bytes)";
            ++complete_files;
        }
    }
    // The kills did land after writes, not only before the first one.
    EXPECT_GT(complete_files, 40);
}

} // namespace
