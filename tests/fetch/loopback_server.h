// A small HTTP server on a free loopback port that answers the way the data
// service can: normal, empty, failing, stalled, trickling, and in chunks that
// cut a line in two. It counts the requests of each path.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "tests/common/loopback_http.h"

class LoopbackServer : public LoopbackHttp {
  public:
    LoopbackServer() {
        Answer("/empty", "");
        Answer("/nul", std::string("ab\0cd\n", 6));
        Answer("/marker", "Warning list\nWarningType: TOR\n");
        Answer("/no-marker", "Warning list\nNone\n");
        server_.Get(R"(/text/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req);
            res.set_content(Text_of_size(std::stoul(req.matches[1])), "text/plain");
        });
        server_.Get("/error500", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req);
            res.status = 500;
            res.set_content("<h1>Internal Server Error</h1>\n", "text/html");
        });
        server_.Get("/agent", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req);
            res.set_content(req.get_header_value("User-Agent"), "text/plain");
        });
        // A request in absolute form is one a client sends to its proxy.
        server_.Get(R"(http://([^/]+)(/.*))", [this](const httplib::Request& req,
                                                     httplib::Response& res) {
            Count(req);
            res.set_content("proxied " + std::string(req.matches[1]) + std::string(req.matches[2]),
                            "text/plain");
        });
        // Waits before it answers (the job tests need a job in flight).
        server_.Get("/slow", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req);
            Hold(std::chrono::milliseconds(400));
            res.set_content("slow answer\n", "text/plain");
        });
        // Accepts the request and never answers, until the test ends.
        server_.Get("/stall-head", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req);
            Hold(std::chrono::seconds(20));
            res.set_content("too late\n", "text/plain");
        });
        Chunked("/stall-body", {"first part\n"}, std::chrono::seconds(20));
        // "Warning" and "Type:" arrive in two chunks, 200 ms apart.
        Chunked("/split-marker", {"Warning list\nWarning", "Type: TOR\n"},
                std::chrono::milliseconds(200));
        Chunked("/split-three", {"Warn", "ingTy", "pe: TOR\n"}, std::chrono::milliseconds(150));
        // Slow but moving: a chunk every 300 ms for 1.8 s.
        Chunked("/trickle", {"one\n", "two\n", "three\n", "four\n", "five\n", "six\n"},
                std::chrono::milliseconds(300));
        Start();
    }

    static std::string Text_of_size(size_t n) {
        std::string text(n, 'x');
        for (size_t i = 63; i < n; i += 64)
            text[i] = '\n';
        return text;
    }

  private:
    void Answer(const std::string& path, const std::string& body) {
        server_.Get(path, [this, body](const httplib::Request& req, httplib::Response& res) {
            Count(req);
            res.set_content(body, "text/plain");
        });
    }
    // Sends the pieces one by one with a pause after each, in chunked encoding.
    void Chunked(const std::string& path, std::vector<std::string> pieces,
                 std::chrono::milliseconds pause) {
        server_.Get(path,
                    [this, pieces, pause](const httplib::Request& req, httplib::Response& res) {
                        Count(req);
                        res.set_chunked_content_provider(
                            "text/plain", [this, pieces, pause](size_t, httplib::DataSink& sink) {
                                for (const std::string& piece : pieces) {
                                    if (!sink.write(piece.data(), piece.size())) return false;
                                    Hold(pause);
                                }
                                sink.done();
                                return true;
                            });
                    });
    }
};
