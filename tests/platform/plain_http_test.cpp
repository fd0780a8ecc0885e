// A desktop that only talks to its own data service (plain http on this
// machine) never loads a TLS library. The service runs as its own process:
// this test program links nothing that would load one.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/folders.h"
#include "fetch/fetch.h"
#include "platform/http/http_get.h"
#include "platform/os/process.h"
#include "platform/os/system.h"
#include "tests/common/closed_port.h"
#include "tests/common/test_env.h"

namespace {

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
    const int port = Closed_port();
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
