// The public weather sources for bench/bridge_scale.sh, played on loopback
// from the recorded answers (../shared/realdata) and the project's fixtures,
// for a dozen places: five in the US (each with its own recorded station
// list) and seven abroad. It also writes what the simulated desktops ask for,
// and on SIGTERM or SIGINT how often each upstream resource was asked for.
//
//   bridge_replay --requests FILE --clients N --counts FILE
//
// prints "listening on 127.0.0.1:PORT"; FILE of --requests holds one request
// path per line, each desktop's start in turn; --counts gets "COUNT ADDRESS"
// lines when it stops.
#include "tests/feedserver/replay_server.h"
#include "tools/feedserver/gif.h"

#include <signal.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct UsPlace {
    const char* zip;
    const char* city;
    const char* state_code;
    const char* state;
    const char* coordinates; // as the service writes them into /points/
    const char* time_zone;
    const char* grid; // "BMX/32,69"
    const char* radar;
    const char* stations_file; // recorded under nws/
};

const UsPlace kUs[] = {
    {"35401", "Tuscaloosa", "AL", "Alabama", "33.2098,-87.5692", "America/Chicago", "BMX/32,69",
     "KBMX", "gridpoints-BMX-32,69-stations.json"},
    {"59101", "Billings", "MT", "Montana", "45.784,-108.506", "America/Denver", "BYZ/103,92",
     "KBLX", "gridpoints-BYZ-103,92-stations.json"},
    {"86001", "Flagstaff", "AZ", "Arizona", "35.1983,-111.6513", "America/Phoenix", "FGZ/74,89",
     "KFSX", "gridpoints-FGZ-74,89-stations.json"},
    {"72201", "Little Rock", "AR", "Arkansas", "34.7465,-92.2896", "America/Chicago", "LZK/83,73",
     "KLZK", "gridpoints-LZK-83,73-stations.json"},
    {"43215", "Columbus", "OH", "Ohio", "39.9612,-82.9988", "America/New_York", "ILN/84,81", "KILN",
     "gridpoints-stations-columbus-OH.json"},
};

// WMO stations of the service's own table, and their airports.
const std::pair<const char*, const char*> kAbroad[] = {
    {"03772", "EGLL"}, {"07150", "LFPB"}, {"10384", "EDDT"}, {"47662", "RJTD"},
    {"71624", "CYYZ"}, {"94767", "YSSY"}, {"06290", "EHTW"}};

constexpr int kPlaces = int(std::size(kUs) + std::size(kAbroad));

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

const UsPlace* us_by(const std::string& key, const char* UsPlace::*field) {
    for (const UsPlace& p : kUs)
        if (key == p.*field) return &p;
    return nullptr;
}

// A six-frame loop the size of a radar picture, for every picture asked for.
std::string radar_loop() {
    std::vector<feedserver::Canvas> frames;
    for (int i = 0; i < 6; ++i) {
        feedserver::Canvas c(600, 550, 0);
        c.fill_rect(40 + i * 60, 200, 120, 90, 2);
        c.text(20, 20, "REPLAY FRAME " + std::to_string(i + 1), 4, 1);
        frames.push_back(c);
    }
    return feedserver::encode_gif({{0, 0, 0}, {255, 255, 255}, {40, 160, 60}}, frames, 50);
}

struct Routes {
    std::string real, fx;
    std::string points_template, loop;
    replay::Server::Route recorded;

    std::string pick(const std::string& key, const std::vector<std::string>& files) const {
        size_t h = std::hash<std::string>()(key);
        return files[h % files.size()];
    }

    std::string geocoding(const UsPlace& p) const {
        std::string c = p.coordinates;
        return "={\"results\": [{\"name\": \"" + std::string(p.city) +
               "\", \"latitude\": " + c.substr(0, c.find(',')) +
               ", \"longitude\": " + c.substr(c.find(',') + 1) +
               ", \"feature_code\": \"PPLA2\", \"country_code\": \"US\", \"timezone\": \"" +
               p.time_zone + "\", \"postcodes\": [\"" + p.zip + "\"], \"admin1\": \"" + p.state +
               "\"}]}";
    }

    std::string points(const UsPlace& p) const {
        std::string s = replaced(points_template, "BMX/32,69", p.grid);
        s = replaced(s, "KBMX", p.radar);
        s = replaced(s, "America/Chicago", p.time_zone);
        s = replaced(s, "\"state\": \"AL\"", std::string("\"state\": \"") + p.state_code + "\"");
        return "=" + replaced(s, "Tuscaloosa", p.city);
    }

    std::string operator()(const std::string& path, const httplib::Params& q) const {
        auto param = [&](const char* k) {
            auto it = q.find(k);
            return it == q.end() ? std::string() : it->second;
        };
        if (path == "/v1/search")
            if (const UsPlace* p = us_by(param("name"), &UsPlace::zip)) return geocoding(*p);
        if (path.rfind("/points/", 0) == 0)
            if (const UsPlace* p = us_by(path.substr(8), &UsPlace::coordinates)) return points(*p);
        for (const UsPlace& p : kUs)
            if (path == "/gridpoints/" + std::string(p.grid) + "/stations")
                return real + "/nws/" + p.stations_file;
        if (path.rfind("/gridpoints/", 0) == 0 && path.find("/forecast") != std::string::npos)
            return real + "/nws/gridpoints-BMX-32,69-forecast.json";
        if (path.rfind("/stations/", 0) == 0 &&
            path.find("/observations/latest") != std::string::npos)
            return pick(path, {real + "/nws/stations-KBHM-observations-limit1.json",
                               real + "/nws/stations-KLIT-observations-limit1.json",
                               real + "/nws/stations-KMSP-observations-limit1.json",
                               real + "/nws/stations-KFLL-observations-latest.json",
                               fx + "observation-KTCL-gust-rain.json"});
        // Places abroad: every country's warnings from one recorded feed, and
        // every almanac from one recorded archive answer.
        if (path.rfind("/api/v1/warnings/feeds-", 0) == 0)
            return real + "/meteoalarm/api-feeds-croatia-2024-01-07.json";
        if (path == "/v1/archive")
            return real +
                   "/openmeteo/archive-jersey-city-40.74,-74.04-daily-2016-02-15..2026-02-14-"
                   "fahrenheit.json";
        if (path.rfind("/products/types/CLI/locations/", 0) == 0)
            return "={\"@graph\": [{\"id\": \"cli-" + path.substr(path.rfind('/') + 1) + "\"}]}";
        if (path.rfind("/products/cli-", 0) == 0) {
            nlohmann::json product = {
                {"productText", replay::read_file(pick(
                                    path, {real + "/cli/CLIDSM-des-moines-IA-2013-08-01.txt",
                                           real + "/cli/CLIRDU-raleigh-durham-NC-2021-03-19.txt",
                                           real + "/cli/CLIACT-waco-TX-2014-12-15.txt",
                                           real + "/cli/CLINYC-central-park-NY-2013-01-02.txt"}))}};
            return "=" + product.dump();
        }
        if (path == "/alerts/active")
            return pick(param("point"), {fx + "alerts-severe.json",
                                         real + "/nws/alerts-active-point-44.9869,-93.2926.json"});
        if (path == "/api/data/metar")
            return "=" + replaced(replay::read_file(fx + "metar-EGLL.json"), "EGLL", param("ids"));
        if (path == "/v1/forecast") return fx + "openmeteo-london-5day.json";
        if (path.rfind("/ridge/standard/", 0) == 0) return "=" + loop;
        return recorded(path, q);
    }
};

// Each desktop's home and two more places of the dozen; at start and at each
// refresh it asks for the brand file, the conditions and advisories of its
// places, the radar loop of its home and the two national pictures.
std::vector<std::string> desktop_requests(int desktop) {
    std::vector<std::string> out = {"/autoasp/korvale/brandprefs.php?brand=korvale"};
    const int places[] = {desktop % kPlaces, (desktop * 5 + 3) % kPlaces,
                          (desktop * 7 + 5) % kPlaces};
    for (int i = 0; i < 3; ++i) {
        int n = places[i];
        std::string feed;
        if (n < int(std::size(kUs))) {
            feed = std::string("/auto/korvale/") + kUs[n].zip;
            if (i == 0)
                out.push_back(std::string("/cgi-bin/radar/TOVNIDS?station=") + kUs[n].radar +
                              "&brand=tvk&num=6&delay=50&type=N0R&frame=0&scale=1&noclutter=1" +
                              "&label=" + replaced(kUs[n].city, " ", "+") + ",+" +
                              kUs[n].state_code);
            out.push_back(feed + "?METAR=1&PWS=1&almanac=1&5DayFct=1&client=korvale");
            out.push_back(feed + "?Warning=1");
        } else {
            feed =
                std::string("/auto/korvale/global/stations/") + kAbroad[n - std::size(kUs)].first;
            out.push_back(feed + ".html?METAR=1&PWS=1&5DayFct=1&client=korvale");
            out.push_back(feed + ".html?Warning=1");
        }
    }
    out.push_back("/data/640x480/2xus_rd_anim.gif");
    out.push_back("/data/640x480/2xus_st.gif");
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::string requests_file, counts_file;
    int clients = 500;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--requests")
            requests_file = argv[i + 1];
        else if (key == "--counts")
            counts_file = argv[i + 1];
        else if (key == "--clients")
            clients = std::atoi(argv[i + 1]);
    }
    Routes routes;
    routes.real = replay::realdata_dir();
    if (routes.real.empty() || requests_file.empty() || counts_file.empty() || clients < 1) {
        std::fprintf(stderr, "usage: bridge_replay --requests FILE --clients N --counts FILE "
                             "(and the recorded answers in ../shared/realdata)\n");
        return 2;
    }
    routes.fx = replay::fixture_dir() + "/";
    routes.points_template = replay::read_file(routes.fx + "points-tuscaloosa.json");
    routes.loop = radar_loop();
    routes.recorded = replay::recorded_routes(routes.real, routes.fx + "alerts-severe.json");

    std::ofstream requests(requests_file);
    for (int d = 0; d < clients; ++d)
        for (const std::string& r : desktop_requests(d))
            requests << r << "\n";
    requests.close();

    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    replay::Server server(
        [&](const std::string& path, const httplib::Params& q) { return routes(path, q); });
    std::printf("listening on %s\n", server.base().substr(7).c_str());
    std::fflush(stdout);
    int sig = 0;
    sigwait(&stop, &sig);
    std::ofstream counts(counts_file);
    for (const auto& [address, n] : server.counts())
        counts << n << " " << address << "\n";
    return 0;
}
