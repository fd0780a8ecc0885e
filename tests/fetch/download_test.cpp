// Downloads against a real HTTP server on loopback: what lands in the file,
// what a failure leaves behind, the stall limit and the advisory marker.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "tests/fetch/fetch_fixture.h"
#include "tests/fetch/loopback_server.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A loopback port that is bound but not listening: connecting is refused at
// once, and no other program can take the port while the test runs.
class RefusingPort {
  public:
    RefusingPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~RefusingPort() { close(fd_); }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

class DownloadTest : public FetchTest {
  protected:
    LoopbackServer server;
};

TEST_F(DownloadTest, TheAnswerLandsInTheFileAsReceived) {
    struct Case {
        const char* path;
        std::string body;
    };
    const Case cases[] = {
        {"/text/70000", LoopbackServer::Text_of_size(70000)},
        {"/nul", std::string("ab\0cd\n", 6)},
        {"/agent", "pelu"},
        // Slow but never stalled for a whole timeout: read to its end.
        {"/trickle", "one\ntwo\nthree\nfour\nfive\nsix\n"},
    };
    Timeout = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Write_file(data_file("metar.txt"), "old feed\n");
        Download_metar(server.url(c.path));
        EXPECT_EQ(Read_file(data_file("metar.txt")), c.body);
    }
}

// An answer that is an error, empty or too large keeps the last good file,
// and leaves no temporary file behind.
TEST_F(DownloadTest, AFailedAnswerKeepsTheLastGoodFile) {
    struct Case {
        const char* path;
        const char* why;
    };
    const Case cases[] = {
        {"/error500", "the data service answered with error 500"},
        {"/empty", "the data service sent an empty answer"},
        {"/text/5000000", "the data service's answer is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Write_file(data_file("metar.txt"), "old feed\n");
        Write_file(data_file("warning.txt"), "old advisories\n");
        Fetch_outcome out = Download_metar(server.url(c.path));
        EXPECT_FALSE(out.ok);
        EXPECT_STREQ(out.error, c.why);
        Download_warning(server.url(c.path));
        EXPECT_EQ(Warning_bytes, 0);
        EXPECT_EQ(Read_file(data_file("metar.txt")), "old feed\n");
        EXPECT_EQ(Read_file(data_file("warning.txt")), "old advisories\n");
        EXPECT_FALSE(std::filesystem::exists(data_file("metar.txt.part")));
    }
}

TEST_F(DownloadTest, CountersCountEveryByteReceived) {
    Download_warning(server.url("/text/70000"));
    EXPECT_EQ(Warning_bytes, 70000);
    EXPECT_EQ(std::filesystem::file_size(data_file("warning.txt")), 70000u);

    Download_fav(2, server.url("/text/1234"));
    EXPECT_EQ(Fav_bytes[2], 1234);
    EXPECT_EQ(std::filesystem::file_size(data_file("fav2.txt")), 1234u);

    Download_warning(server.url("/empty"));
    EXPECT_EQ(Warning_bytes, 0);
    EXPECT_EQ(std::filesystem::file_size(data_file("warning.txt")), 70000u);
}

TEST_F(DownloadTest, AnUnreachableServerFailsFastAndLeavesTheOldFiles) {
    RefusingPort refusing;
    Write_file(data_file("metar.txt"), "old feed\n");
    Write_file(data_file("warning.txt"), "old advisories\n");
    Write_file(data_file("fav3.txt"), "old favourite\n");
    Fav_bytes[3] = 14;
    Process_warning_flag = 1;

    auto start = Clock::now();
    Download_metar(refusing.url("/auto/korvale/85048"));
    Download_warning(refusing.url("/warning"));
    Download_fav(3, refusing.url("/fav"));
    EXPECT_LT(Seconds_since(start), 5.0) << "a refused connection must not wait for the timeout";

    EXPECT_EQ(Read_file(data_file("metar.txt")), "old feed\n");
    EXPECT_EQ(Read_file(data_file("warning.txt")), "old advisories\n");
    EXPECT_EQ(Process_warning_flag, 1); // the old file is still worth reading
    EXPECT_EQ(Warning_bytes, 0);
    EXPECT_FALSE(std::filesystem::exists(data_file("fav3.txt")));
    EXPECT_EQ(Fav_bytes[3], 0);

    // No address yet (the feed's owner has none): the same quiet failure.
    Download_metar("");
    EXPECT_EQ(Read_file(data_file("metar.txt")), "old feed\n");
}

TEST_F(DownloadTest, AStalledServerIsAbandonedAfterTheTimeout) {
    struct Case {
        const char* path;
        std::string left; // the file afterwards
        double at_most;   // seconds; the server holds its answer for 20 s
    };
    // A stall after some data ends later: libcurl averages the speed over its
    // last five seconds, so the data received keeps the speed up for a while.
    const Case cases[] = {
        {"/stall-head", "old feed\n", 4.0},  // no answer at all: the old file stays
        {"/stall-body", "old feed\n", 10.0}, // a part of an answer never replaces the file
    };
    Timeout = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Write_file(data_file("metar.txt"), "old feed\n");
        auto start = Clock::now();
        Download_metar(server.url(c.path));
        double waited = Seconds_since(start);
        EXPECT_GE(waited, 0.9);
        EXPECT_LT(waited, c.at_most);
        EXPECT_EQ(Read_file(data_file("metar.txt")), c.left);
    }
}

TEST_F(DownloadTest, TheAdvisoryMarkerIsFoundEvenWhenSplitAcrossChunks) {
    struct Case {
        const char* path;
        int marker;
    };
    const Case cases[] = {
        {"/marker", 1},      {"/split-marker", 1}, // "Warning" and "Type:" arrive 200 ms apart
        {"/split-three", 1},                       // "Warn", "ingTy", "pe:"
        {"/no-marker", 0},   {"/empty", 1}, // a failed download: the old file and its marker stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Process_warning_flag = 1; // from the download before
        Download_warning(server.url(c.path));
        EXPECT_EQ(Process_warning_flag, c.marker);
    }
    EXPECT_EQ(server.hits("/split-marker"), 1);
}

TEST_F(DownloadTest, TheProxyOfTheEnvironmentIsUsed) {
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    setenv("http_proxy", server.url("").c_str(), 1);
    Download_metar("http://feeds.example.invalid/auto/korvale/85048");
    unsetenv("http_proxy");
    EXPECT_EQ(Read_file(data_file("metar.txt")),
              "proxied feeds.example.invalid/auto/korvale/85048");
}

} // namespace
