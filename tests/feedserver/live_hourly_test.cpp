// The hourly forecast of the data service: the live source from the NWS
// recording (and from Open-Meteo where the NWS fails) through the program's
// own reader, Open-Meteo's answer with its units, and the demo's hours.
#include "tests/common/run_command.h"
#include "tests/feedserver/replay_server.h"
#include "tools/feedserver/feeds.h"
#include "tools/feedserver/gazetteer.h"
#include "tools/feedserver/live/hourly.h"
#include "tools/feedserver/live/service.h"
#include "tools/feedserver/weather.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace live = feedserver::live;
using nlohmann::json;

namespace {

constexpr std::time_t kNow = 1708718400; // 2024-02-23 20:00 UTC, 14:00 in Tuscaloosa

const feedserver::Query kHourly = {{"Hourly", "48"}};

live::LiveOptions options_for(const replay::Server& up) {
    live::LiveOptions o;
    o.nws_base = o.metar_base = o.open_meteo_base = o.geocoding_base = o.radar_base = up.base();
    o.timeout_ms = 1000;
    return o;
}

// The program's reading of a section, as pelu-inspect hourly prints it.
json inspect_hourly(const std::string& section, const std::string& options) {
    char dir[] = "/tmp/pelu-hourly-XXXXXX";
    if (!mkdtemp(dir)) return json();
    const std::string file = std::string(dir) + "/hourly.txt";
    FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(section.data(), 1, section.size(), f);
    std::fclose(f);
    Command_result r =
        Run_command(std::string("XDG_DATA_HOME=") + dir + " XDG_CONFIG_HOME=" + dir + " " +
                    PELU_INSPECT_PATH + " hourly " + file + " " + options + " 2>/dev/null");
    Run_command(std::string("rm -rf ") + dir);
    return json::parse(r.output, nullptr, false);
}

class LiveHourlyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        real_ = replay::realdata_dir();
        if (real_.empty()) GTEST_SKIP() << "no recorded responses on this machine";
    }
    // The live service's answer, with the NWS's hourly forecast failing
    // when `nws_fails`.
    feedserver::Answer get(const std::string& path, bool nws_fails = false) {
        auto recorded = replay::recorded_routes(real_, "");
        replay::Server up([recorded, nws_fails](const std::string& p, const httplib::Params& q) {
            if (nws_fails && p.find("/forecast/hourly") != std::string::npos) return std::string();
            return recorded(p, q);
        });
        live::LiveService service(options_for(up), true);
        auto a = service.answer(path, kHourly, "127.0.0.1:1", kNow);
        return a ? *a : feedserver::Answer{-1, "", ""};
    }
    std::string real_;
};

#ifdef PELU_INSPECT_PATH
TEST_F(LiveHourlyTest, TheNwsHourlyForecastInTheProgramsUnits) {
    feedserver::Answer a = get("/auto/korvale/35401");
    ASSERT_EQ(a.status, 200) << a.body;
    // The hour of 13:00 is over at 20:00 UTC: the section starts at 14:00.
    EXPECT_EQ(a.body.rfind("HOURLY:\nSource:National Weather Service\nHour:1708718400 "
                           "Offset:-21600 Day:1 TempF:68.0 FeelsF:68.0 DewpointF:41.0 "
                           "Humidity:37 PrecipChance:0 PrecipIn:N/A WindMPH:10.0 GustMPH:N/A "
                           "WindDeg:315 Icon:sunny\n",
                           0),
              0u)
        << a.body;

    json p = inspect_hourly(a.body, "--temp C --wind kmh");
    ASSERT_TRUE(p.is_object()) << a.body;
    EXPECT_EQ(p["No_hours"], 48);
    const json& first = p["HourlyData"][0];
    EXPECT_NEAR(first["TempDisp"].get<double>(), 20.0, 0.01);
    EXPECT_NEAR(first["DewpointDisp"].get<double>(), 5.0, 0.01); // °C in the NWS's answer
    EXPECT_NEAR(first["WindDisp"].get<double>(), 16.09, 0.01);
    EXPECT_EQ(first["PrecipIn"], -999);
    // 23:00 on Friday is a night hour, with a west wind of 5 mph.
    const json& night = p["HourlyData"][9];
    EXPECT_EQ(night["Time"], 1708750800);
    EXPECT_EQ(night["Daylight"], 0);
    EXPECT_EQ(night["WindDeg"], 270);
    EXPECT_EQ(night["Icon"], "clear");
}

TEST_F(LiveHourlyTest, WhereTheNwsFailsOpenMeteoAnswers) {
    feedserver::Answer a = get("/auto/korvale/35401", true);
    ASSERT_EQ(a.status, 200) << a.body;
    EXPECT_EQ(a.body.rfind("HOURLY:\nSource:Weather data by Open-Meteo.com\n", 0), 0u) << a.body;
    json p = inspect_hourly(a.body, "--temp C");
    ASSERT_TRUE(p.is_object()) << a.body;
    EXPECT_EQ(p["No_hours"], 48);
    EXPECT_NEAR(p["HourlyData"][0]["TempDisp"].get<double>(), 16.0, 0.06);
}
#endif

TEST_F(LiveHourlyTest, OpenMeteoHoursWithTheirUnitsZoneAndMissingValues) {
    json j = json::parse(replay::read_file(
        real_ +
        "/openmeteo/forecast-brno-49.2,16.6-current-hourly-daily-unixtime-2026-10-01.json"));
    std::vector<feedserver::ForecastHour> hours = live::read_model_hourly(j, "");
    ASSERT_EQ(hours.size(), 72u);
    const feedserver::ForecastHour& h = hours[15]; // 15:00 in Brno
    EXPECT_EQ(h.time, 1790859600);
    EXPECT_EQ(h.offset, 7200); // summer time in Europe/Prague
    EXPECT_TRUE(h.day);
    EXPECT_NEAR(*h.temp_f, 73.76, 0.01); // 23.2 °C
    EXPECT_EQ(*h.precip_chance, 0);
    EXPECT_EQ(h.icon, "sunny");
    EXPECT_FALSE(h.wind_mph || h.feels_f || h.precip_in || h.humidity);
    EXPECT_FALSE(hours[0].day); // midnight, told by the hour without is_day

    // Written from the hour that holds the present, with N/A where no value came.
    const std::string section = feedserver::hourly_text("Open-Meteo", hours, 1790859600 + 600, 48);
    EXPECT_NE(section.find("\nHour:1790859600 Offset:7200 Day:1 TempF:73.8 FeelsF:N/A "
                           "DewpointF:N/A Humidity:N/A PrecipChance:0 PrecipIn:N/A WindMPH:N/A "
                           "GustMPH:N/A WindDeg:N/A Icon:sunny\n"),
              std::string::npos)
        << section;
    EXPECT_EQ(section.find("Hour:1790856000"), std::string::npos); // the hour before is over
}

TEST(DemoHourly, FortyEightHoursMatchTheDemosOwnWeather) {
    const feedserver::Place place = *feedserver::place_by_zip("10001");
    const std::time_t now = 1700000000 + 1234; // 22:00 UTC and some
    feedserver::ServiceSettings settings;
    const std::string section = feedserver::hourly_feed(place, settings, now);
    EXPECT_EQ(section.rfind("HOURLY:\nSource:", 0), 0u);
    int lines = 0;
    for (size_t at = section.find("\nHour:"); at != std::string::npos;
         at = section.find("\nHour:", at + 1))
        lines++;
    EXPECT_EQ(lines, 48);
    const auto hours = feedserver::hourly_forecast(place, settings.seed, now, 48);
    EXPECT_EQ(hours[0].time, 1700000000 - 1700000000 % 3600);
    EXPECT_EQ(hours[0].offset, -5 * 3600); // New York in November
    for (const auto& h : hours) {
        EXPECT_GE(*h.precip_chance, 0);
        EXPECT_LE(*h.precip_chance, 100);
        EXPECT_LE(*h.feels_f, *h.temp_f + 20);
    }
}

} // namespace
