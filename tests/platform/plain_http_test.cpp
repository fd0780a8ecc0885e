// A desktop that only talks to its own data service (plain http on this
// machine) never loads a TLS library. The service runs as its own process:
// this test program links nothing that would load one.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "core/folders.h"
#include "fetch/fetch.h"
#include "platform/http_get.h"
#include "platform/process.h"
#include "platform/system.h"
#include "tests/common/test_env.h"

namespace {

// A loopback port where nothing listens at the moment.
int Free_port() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// Whether a shared library whose name holds `part` is mapped into this process.
bool Mapped(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(part) != std::string::npos) return true;
    return false;
}

using PlainHttpTest = PeluTest;

TEST_F(PlainHttpTest, DownloadsFromTheDataServiceLoadNoTlsLibrary) {
    const char* const tls[] = {"libcurl", "libssl", "libcrypto", "libgnutls"};
    for (const char* library : tls)
        ASSERT_FALSE(Mapped(library)) << "the test program itself loads " << library;
    const int port = Free_port();
    std::string error;
    const int service = StartChildProcess(
        GetProjectDir() + "/pelu-feedserver",
        {"--config", "/dev/null", "--source", "demo", "--quiet", "--port", std::to_string(port)},
        "listening on", 10000, error);
    ASSERT_GT(service, 0) << error;
    const std::string host = "http://127.0.0.1:" + std::to_string(port);

    Make_data_folders();
    const Fetch_outcome feed = Download_metar(host + "/auto/korvale/85048");
    std::string picture;
    const HttpGetResult image =
        Http_get(host + "/images/us/temp.gif", {}, nullptr, [&](const char* d, size_t n, long) {
            picture.append(d, n);
            return true;
        });
    EndChildProcess(service, 2000);

    EXPECT_TRUE(feed.ok) << feed.error;
    EXPECT_EQ(image.failure, HttpFailure::None);
    EXPECT_FALSE(picture.empty());
    for (const char* library : tls)
        EXPECT_FALSE(Mapped(library)) << library;
}

} // namespace
