// The web view against a loopback server: pictures, animations, pages and
// their links, progress events, failures and a load stopped by the next one.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/http/download_hold.h"
#include "platform/os/system.h"
#include "platform/ui/webview.h"
#include "platform/ui/webview_testing.h"
#include "tests/common/loopback_http.h"
#include "tests/common/test_env.h"
#include "tools/feedserver/gif.h"

namespace {

constexpr int kView = 2, kButton = 3;

std::string Png(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string Animated_gif(int frames) {
    using namespace feedserver;
    std::vector<Canvas> canvases;
    for (int i = 0; i < frames; ++i) {
        Canvas c(64, 48, 0);
        c.fill_rect(i * 8, 10, 8, 8, 1);
        canvases.push_back(c);
    }
    return encode_gif({{255, 255, 255}, {200, 0, 0}}, canvases, 10);
}

// Answers pictures, a page, and the ways a load can fail.
class ImageServer : public LoopbackHttp {
  public:
    ImageServer() {
        Serve("/still.png", Png(120, 80), "image/png");
        Serve("/anim.gif", Animated_gif(6), "image/gif");
        Serve("/text", "just some text\n", "text/plain");
        Serve("/big.png", std::string(10000, 'x'), "image/png");
        Serve("/page.html",
              "<html><body><h1>Radar help</h1><img src=\"still.png\">"
              "<a href=\"other.html\">more</a></body></html>",
              "text/html");
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("<html><body>Not Found</body></html>", "text/html");
        });
        // Announces 1000 bytes, sends 100 and hangs up.
        server_.Get("/drop", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req);
            res.set_content_provider(1000, "image/png",
                                     [](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write(std::string(100, 'x').data(), 100);
                                         return false;
                                     });
        });
        // Sends a little, then nothing until the test ends.
        server_.Get("/stall", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req);
            res.set_chunked_content_provider("image/gif", [this](size_t, httplib::DataSink& sink) {
                sink.write("GIF89a", 6);
                Hold(std::chrono::minutes(1));
                return false;
            });
        });
        Start();
    }

  private:
    void Serve(const std::string& path, std::string body, const std::string& type) {
        server_.Get(path, [this, body, type](const httplib::Request& req, httplib::Response& res) {
            Count(req);
            res.set_content(body, type);
        });
    }
};

struct Event {
    int panel, control, progress, maximum;
};
std::vector<Event> g_events;
void Record(int panel, int control, int progress, int maximum) {
    g_events.push_back({panel, control, progress, maximum});
}

int Ends(const std::vector<Event>& events) {
    int n = 0;
    for (const Event& e : events)
        n += e.progress == 0 && e.maximum == 0;
    return n;
}

std::vector<std::string> g_opened;
bool Record_open(const std::string& target) {
    g_opened.push_back(target);
    return true;
}

class WebViewTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
        panel_ = LoadPanel(0, PELU_FIXTURES "/platform/webview.uir", 1);
        ASSERT_GT(panel_, 0);
        ASSERT_EQ(SetWebProgressHandler(panel_, kView, Record), UI_OK);
        g_events.clear();
        g_opened.clear();
        SetDocumentOpener(Record_open);
    }
    void TearDown() override {
        DiscardPanel(panel_);
        SetWebViewLimits(0, 0);
        SetDocumentOpener(nullptr);
        PeluTest::TearDown();
    }
    // Runs events until the load in flight has ended.
    bool Wait_for_end() {
        return Wait_for([] { return Ends(g_events) > 0; }, 10s);
    }
    WebViewInfo Info(int panel = 0) {
        WebViewInfo info;
        EXPECT_EQ(GetWebViewInfo(panel ? panel : panel_, kView, info), UI_OK);
        return info;
    }
    // Runs events until the view of `panel` has no load in flight.
    void Wait_loaded(int panel) {
        Wait_for([&] { return !Info(panel).loading; }, 10s);
    }

    ImageServer server;
    int panel_ = 0;
};

TEST_F(WebViewTest, APictureShowsAfterProgressThatEndsWithOneZeroPair) {
    ASSERT_EQ(WebNavigate(panel_, kView, server.url("/still.png")), UI_OK);
    ASSERT_TRUE(Wait_for_end());
    Let_time_pass(50ms); // nothing may follow the end
    WebViewInfo info = Info();
    EXPECT_EQ(info.content, "picture");
    EXPECT_EQ(info.width, 120);
    EXPECT_EQ(info.height, 80);
    EXPECT_FALSE(info.loading);

    ASSERT_GE(g_events.size(), 2u);
    EXPECT_EQ(Ends(g_events), 1);
    const Event& last = g_events.back();
    EXPECT_EQ(last.progress, 0);
    EXPECT_EQ(last.maximum, 0);
    EXPECT_EQ(last.panel, panel_);
    EXPECT_EQ(last.control, kView);
    int before = 0;
    for (size_t i = 0; i + 1 < g_events.size(); ++i) {
        EXPECT_GE(g_events[i].progress, before) << "progress never goes back";
        EXPECT_LE(g_events[i].progress, g_events[i].maximum);
        before = g_events[i].progress;
    }
    EXPECT_EQ(before, g_events[g_events.size() - 2].maximum) << "the last count is the whole";
}

TEST_F(WebViewTest, AnAnimatedGifRunsOnlyWhileItsViewIsOnScreen) {
    DisplayPanel(panel_);
    WebNavigate(panel_, kView, server.url("/anim.gif"));
    ASSERT_TRUE(Wait_for_end());
    WebViewInfo info = Info();
    EXPECT_EQ(info.content, "animation");
    EXPECT_EQ(info.frames, 6);
    EXPECT_TRUE(info.animating);

    HidePanel(panel_);
    EXPECT_TRUE(Wait_for([&] { return !Info().animating; }, 1s));
    SetCtrlAttribute(panel_, kView, CtrlAttr::Visible, 0);
    DisplayPanel(panel_);
    Let_time_pass(20ms); // the shown panel must not start the hidden view
    EXPECT_FALSE(Info().animating) << "the view itself is hidden";
    SetCtrlAttribute(panel_, kView, CtrlAttr::Visible, 1);
    EXPECT_TRUE(Wait_for([&] { return Info().animating; }, 1s));
}

TEST_F(WebViewTest, AnAnimationLoadedWhileHiddenWaitsToBeShown) {
    WebNavigate(panel_, kView, server.url("/anim.gif"));
    ASSERT_TRUE(Wait_for_end());
    EXPECT_EQ(Info().content, "animation");
    EXPECT_FALSE(Info().animating);
    DisplayPanel(panel_);
    EXPECT_TRUE(Wait_for([&] { return Info().animating; }, 1s));
}

TEST_F(WebViewTest, AFailedLoadEndsWithOneZeroPairAndAPlainMessage) {
    struct Case {
        const char* path;
        const char* reason;
    } cases[] = {
        {"/missing", "HTTP error 404"},
        {"/drop", "the connection was dropped"},
        {"/stall", "no answer in time"},
        {"/text", "not a picture or a web page"},
        {"/big.png", "larger than the size limit"},
    };
    SetWebViewLimits(2000, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A picture first, so a stale one would show.
        g_events.clear();
        WebNavigate(panel_, kView, server.url("/still.png"));
        ASSERT_TRUE(Wait_for_end());
        g_events.clear();
        WebNavigate(panel_, kView, server.url(c.path));
        ASSERT_TRUE(Wait_for_end());
        Let_time_pass(30ms); // nothing may follow the end
        EXPECT_EQ(Ends(g_events), 1);
        EXPECT_EQ(g_events.back().progress, 0);
        WebViewInfo info = Info();
        EXPECT_EQ(info.content, "message");
        EXPECT_NE(info.message.find("127.0.0.1"), std::string::npos) << info.message;
        EXPECT_NE(info.message.find(c.reason), std::string::npos) << info.message;
    }
}

TEST_F(WebViewTest, AServerThatIsNotThereIsNamedInTheMessage) {
    // A port that was free a moment ago: nobody listens there.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    socklen_t length = sizeof at;
    getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length);
    int port = ntohs(at.sin_port);
    close(fd);
    WebNavigate(panel_, kView, "http://127.0.0.1:" + std::to_string(port) + "/x.gif");
    ASSERT_TRUE(Wait_for_end());
    EXPECT_EQ(Ends(g_events), 1);
    EXPECT_NE(Info().message.find("no answer"), std::string::npos) << Info().message;
}

TEST_F(WebViewTest, RefreshLoadsTheSameAddressAgain) {
    EXPECT_EQ(WebRefresh(panel_, kView), UI_OK); // nothing shown yet: nothing to do
    Let_time_pass(30ms);
    EXPECT_TRUE(g_events.empty());

    WebNavigate(panel_, kView, server.url("/still.png"));
    ASSERT_TRUE(Wait_for_end());
    g_events.clear();
    ASSERT_EQ(WebRefresh(panel_, kView), UI_OK);
    ASSERT_TRUE(Wait_for_end());
    EXPECT_EQ(server.hits("/still.png"), 2);
    EXPECT_EQ(Info().content, "picture");
}

TEST_F(WebViewTest, ASecondNavigateStopsTheFirst) {
    SetWebViewLimits(0, 20000);
    WebNavigate(panel_, kView, server.url("/stall"));
    ASSERT_TRUE(Wait_for([&] { return server.hits("/stall") == 1; }, 5s));
    g_events.clear();
    WebNavigate(panel_, kView, server.url("/still.png"));
    ASSERT_TRUE(Wait_for_end());
    Let_time_pass(300ms);
    EXPECT_EQ(Ends(g_events), 1) << "the stopped load sends nothing more";
    EXPECT_EQ(Info().content, "picture");
    EXPECT_EQ(Info().url, server.url("/still.png"));
}

TEST_F(WebViewTest, APageShowsWithItsPicturesAndOpensOnlyWebLinks) {
    WebNavigate(panel_, kView, server.url("/page.html"));
    ASSERT_TRUE(Wait_for_end());
    WebViewInfo info = Info();
    EXPECT_EQ(info.content, "page");
    EXPECT_NE(info.text.find("Radar help"), std::string::npos);
    EXPECT_EQ(server.hits("/still.png"), 1) << "the page's picture is fetched with it";
    EXPECT_GE(info.height, 80);

    ClickWebViewLink(panel_, kView, "other.html");
    ClickWebViewLink(panel_, kView, "file:///etc/passwd");
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0], server.url("/other.html"));
}

// The header panes: a reload never leaves the pane white, not while the new
// copy loads and not when it fails; a view without KeepShown empties.
TEST_F(WebViewTest, AViewThatKeepsItsPageShowsItWhileANewOneLoadsAndWhenItFails) {
    SetWebViewLimits(0, 20000);
    for (int keep : {1, 0}) {
        SCOPED_TRACE(keep);
        ASSERT_EQ(SetWebAttribute(panel_, kView, WebAttr::KeepShown, keep), UI_OK);
        g_events.clear();
        WebNavigate(panel_, kView, server.url("/still.png"));
        ASSERT_TRUE(Wait_for_end());
        const int stalls = server.hits("/stall");
        WebNavigate(panel_, kView, server.url("/stall"));
        ASSERT_TRUE(Wait_for([&] { return server.hits("/stall") > stalls; }, 5s));
        EXPECT_TRUE(Info().loading);
        EXPECT_EQ(Info().content, keep ? "picture" : "none");
        g_events.clear();
        WebNavigate(panel_, kView, server.url("/missing"));
        ASSERT_TRUE(Wait_for_end());
        EXPECT_EQ(Info().content, keep ? "picture" : "message");
    }
}

// Every caller at a start asks for the header pages; each address goes out
// once, shared between the views, until the user asks for fresh pages.
TEST_F(WebViewTest, WithRepeatSecondsAnAddressIsAskedOnceUntilARefresh) {
    int other = LoadPanel(0, PELU_FIXTURES "/platform/webview.uir", 1);
    ASSERT_GT(other, 0);
    for (int panel : {panel_, other})
        ASSERT_EQ(SetWebAttribute(panel, kView, WebAttr::RepeatSeconds, 30), UI_OK);
    WebNavigate(panel_, kView, server.url("/page.html"));
    WebNavigate(panel_, kView, server.url("/page.html")); // while the first is on its way
    ASSERT_TRUE(Wait_for_end());
    g_events.clear();
    WebNavigate(panel_, kView, server.url("/page.html"));
    WebNavigate(other, kView, server.url("/still.png")); // the page's picture
    Wait_loaded(other);
    EXPECT_EQ(Info(other).content, "picture");
    EXPECT_EQ(server.hits("/page.html"), 1);
    EXPECT_EQ(server.hits("/still.png"), 1);
    EXPECT_EQ(Info().content, "page");

    WebRefresh(other, kView); // the user's refresh of one pane
    Wait_loaded(other);
    EXPECT_EQ(server.hits("/still.png"), 2);
    WebAllowRepeat(); // the user's refresh of everything
    WebNavigate(panel_, kView, server.url("/page.html"));
    ASSERT_TRUE(Wait_for_end());
    EXPECT_EQ(server.hits("/page.html"), 2);
    EXPECT_EQ(server.hits("/still.png"), 3);
    DiscardPanel(other);
}

// The map pane lets its picture go when it is left; a load in flight goes on
// and shows when it ends. A view without the attribute keeps its picture.
TEST_F(WebViewTest, AViewThatReleasesWhenHiddenLetsItsPictureGo) {
    for (int release : {1, 0}) {
        SCOPED_TRACE(release);
        SetWebAttribute(panel_, kView, WebAttr::ReleaseWhenHidden, release);
        DisplayPanel(panel_);
        g_events.clear();
        WebNavigate(panel_, kView, server.url("/anim.gif"));
        ASSERT_TRUE(Wait_for_end());
        HidePanel(panel_);
        if (release)
            Wait_for([&] { return Info().content == "none"; }, 1s);
        else
            Let_time_pass(20ms); // the hide's events must keep the picture
        EXPECT_EQ(Info().content, release ? "none" : "animation");

        DisplayPanel(panel_);
        g_events.clear();
        WebNavigate(panel_, kView, server.url("/still.png"));
        HidePanel(panel_); // while it loads
        ASSERT_TRUE(Wait_for_end());
        EXPECT_EQ(Info().content, "picture");
    }
}

// While the program's own data service starts, downloads wait on their
// workers and go out when it is ready.
TEST_F(WebViewTest, ALoadWaitsWhileDownloadsAreHeld) {
    int hold = HoldDownloads(20000);
    WebNavigate(panel_, kView, server.url("/still.png"));
    Let_time_pass(300ms); // held: nothing goes out
    EXPECT_EQ(server.hits("/still.png"), 0);
    EXPECT_TRUE(Info().loading);
    ReleaseDownloads(hold);
    ASSERT_TRUE(Wait_for_end());
    EXPECT_EQ(server.hits("/still.png"), 1);
    EXPECT_EQ(Info().content, "picture");
}

TEST_F(WebViewTest, AttributesAndCallsNeedAWebView) {
    for (WebAttr a : {WebAttr::FullScreen, WebAttr::Resizable, WebAttr::Top, WebAttr::Left})
        EXPECT_EQ(SetWebAttribute(panel_, kView, a, a == WebAttr::Top ? -25 : 1), UI_OK);
    EXPECT_EQ(WebNavigate(panel_, kButton, server.url("/still.png")), UI_ERR_BAD_ATTR);
    EXPECT_EQ(SetWebAttribute(panel_, kButton, WebAttr::Top, 0), UI_ERR_BAD_ATTR);
    EXPECT_EQ(WebNavigate(0, kView, "http://127.0.0.1/"), UI_ERR_BAD_HANDLE);
}

} // namespace
