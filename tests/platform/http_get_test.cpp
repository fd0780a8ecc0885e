// Plain http to this machine, the way the program reaches its data service:
// redirects, error answers and the size limit as libcurl has them.
#include <gtest/gtest.h>

#include <string>

#include "platform/http/http_get.h"
#include "tests/common/loopback_http.h"
#include "tests/common/test_env.h"

namespace {

class PlainServer : public LoopbackHttp {
  public:
    PlainServer() {
        server_.Get("/feed", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Image-Credit", "NOAA");
            res.set_content("agent=" + req.get_header_value("User-Agent") +
                                " q=" + req.get_param_value("q"),
                            "text/plain");
        });
        server_.Get("/dir/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("feed?q=relative");
        });
        server_.Get("/dir/feed", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("in dir q=" + req.get_param_value("q"), "text/plain");
        });
        server_.Get("/absolute", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/feed?q=absolute");
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/loop");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        Start();
    }
};

struct Got {
    HttpGetResult result;
    std::string body;
};

Got Get(const std::string& url, long max_bytes = 1 << 20) {
    Got got;
    got.result = Http_get(url, {max_bytes, 2000}, nullptr, [&](const char* d, size_t n, long) {
        got.body.append(d, n);
        return true;
    });
    return got;
}

// The downloads need the application object, as in the program.
using HttpGetTest = PeluTest;

TEST_F(HttpGetTest, PlainHttpToThisMachineAnswersAsTheDataServiceSent) {
    PlainServer server;
    struct Case {
        std::string path;
        long status;
        std::string body;
        HttpFailure failure;
    };
    const Case cases[] = {
        {"/feed?q=a%2Bb", 200, "agent=pelu q=a+b", HttpFailure::None},
        {"/dir/moved", 200, "in dir q=relative", HttpFailure::None},
        {"/absolute", 200, "agent=pelu q=absolute", HttpFailure::None},
        {"/missing", 404, "no such page", HttpFailure::None},
        {"/big", 200, "", HttpFailure::TooLarge},
        {"/loop", 302, "", HttpFailure::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Got got = Get(server.url(c.path), 4000);
        EXPECT_EQ(got.result.failure, c.failure);
        EXPECT_EQ(got.result.status, c.status);
        EXPECT_EQ(got.body, c.body);
    }
    Got feed = Get(server.url("/feed"));
    EXPECT_EQ(feed.result.credit, "NOAA");
    EXPECT_EQ(feed.result.content_type, "text/plain");
    EXPECT_EQ(Get(server.url("/absolute")).result.effective_url, server.url("/feed?q=absolute"));
}

} // namespace
