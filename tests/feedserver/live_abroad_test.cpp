// Weather abroad in the live service: MeteoAlarm's and Environment Canada's
// warnings (read, folded, placed, ranked, in the reader's language) and the
// advisory feed the program makes of them, over the recordings and fixtures
// of our own, played on loopback.
#include "tests/common/run_command.h"
#include "tests/feedserver/replay_server.h"
#include "tools/feedserver/live/archive_almanac.h"
#include "tools/feedserver/live/cap.h"
#include "tools/feedserver/live/convert.h"
#include "tools/feedserver/live/eccc_alerts.h"
#include "tools/feedserver/live/meteoalarm.h"
#include "tools/feedserver/live/nuts_areas.h"
#include "tools/feedserver/live/service.h"
#include "tools/feedserver/live/warnings_abroad.h"
#include "tools/feedserver/options.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace live = feedserver::live;
using nlohmann::json;

namespace {

std::time_t at(const char* iso) {
    return *live::parse_iso_time(iso);
}

std::vector<std::string> events(const live::Warnings& w) {
    std::vector<std::string> out;
    for (const live::Alert& a : w.alerts)
        out.push_back(a.code + " " + a.event);
    return out;
}

std::vector<live::CapAlert> fixture_feed(const std::string& name) {
    return live::read_meteoalarm(
        json::parse(replay::read_file(replay::fixture_dir() + "/" + name), nullptr, false));
}

std::vector<live::CapAlert> one_document(const std::string& path) {
    std::optional<live::CapAlert> a = live::read_cap_xml(replay::read_file(path));
    return a ? std::vector<live::CapAlert>{*a} : std::vector<live::CapAlert>{};
}

// Kraków lies inside the fixture's polygons and in "Lesser Poland".
const live::PlaceNames kKrakow{"Poland", "Lesser Poland", {"Kraków", "Lesser Poland"}};
const double kKrakowLat = 50.06, kKrakowLon = 19.94;

TEST(MeteoalarmWarnings, PlacedByPolygonAndNameFoldedAndRankedInTheReadersLanguage) {
    auto in_force =
        live::alerts_in_force(fixture_feed("meteoalarm-poland.json"), at("2024-06-01T12:00:00Z"));
    live::Warnings w =
        live::warnings_for(in_force, kKrakowLat, kKrakowLon, kKrakow, "pl", live::meteoalarm_rank);
    // The update replaced the yellow thunderstorm warning, the cancellation
    // took the heat warning, the fog warning had expired, green is no
    // warning, the red wind warning's polygon is elsewhere and the Tatra
    // zone is not a name of Kraków's. The worst first; Polish where written.
    EXPECT_EQ(events(w),
              (std::vector<std::string>{"THU Red thunderstorm warning", "WAT Orange rain warning",
                                        "WND Ostrzeżenie żółte: silny wiatr"}));
    EXPECT_EQ(w.notice, "");
    ASSERT_EQ(w.alerts.size(), 3u);
    EXPECT_EQ(w.alerts[2].nws_headline, "Wind, yellow");
    EXPECT_EQ(w.alerts[2].description, "Prędkość wiatru do 60 km/h.");

    // A reader of neither language gets English.
    live::Warnings de =
        live::warnings_for(in_force, kKrakowLat, kKrakowLon, kKrakow, "de", live::meteoalarm_rank);
    ASSERT_EQ(de.alerts.size(), 3u);
    EXPECT_EQ(de.alerts[2].event, "Yellow wind warning");
}

TEST(MeteoalarmWarnings, AlertsThatCannotBePlacedAreSaidSo) {
    auto in_force =
        live::alerts_in_force(fixture_feed("meteoalarm-poland.json"), at("2024-06-01T12:00:00Z"));
    // Zakopane: outside every polygon, and no area bears one of its names.
    live::Warnings w = live::warnings_for(in_force, 49.30, 19.95, {"Poland", "", {"Zakopane"}},
                                          "en", live::meteoalarm_rank);
    EXPECT_TRUE(w.alerts.empty());
    EXPECT_EQ(w.notice, "Warnings for Poland cannot be placed for this location");
}

TEST(MeteoalarmWarnings, LevelsMapToTheProgramsCodes) {
    struct Case {
        const char* level;
        const char* type;
        int want_level;
        const char* want_code;
    } cases[] = {
        {"2; yellow; Moderate", "1; Wind", 2, "WND"},
        {"3; orange; Severe", "1; Wind", 3, "SVR"},
        {"4; red; Extreme", "1; Wind", 4, "WWW"},
        {"4; red; Extreme", "12; flooding", 4, "FLO"},
        {"3; orange; Severe", "2; snow-ice", 3, "SNO"},
        {"2; Yellow; Moderate", "5; heat", 2, "HEA"},
        {"1; green; Minor", "1; Wind", 0, ""},
        {"", "1; Wind", 0, ""},
    };
    for (const Case& c : cases) {
        live::CapInfo info;
        info.parameters = {{"awareness_level", c.level}, {"awareness_type", c.type}};
        live::Rank r = live::meteoalarm_rank(info);
        EXPECT_EQ(r.level, c.want_level) << c.level << " " << c.type;
        EXPECT_EQ(r.code, c.want_code) << c.level << " " << c.type;
    }
}

// The tests' own NUTS table: boxes around the Rhône, Savoie and Haute-Savoie.
std::string nuts_fixture_path() {
    return replay::fixture_dir() + "/nuts-areas-savoies.txt";
}

const live::NutsAreas& nuts_fixture() {
    static const live::NutsAreas areas(nuts_fixture_path());
    return areas;
}

// One yellow warning over one area, as MeteoAlarm's feeds carry them.
std::vector<live::CapAlert> one_alert_over(live::CapArea area) {
    live::CapInfo info;
    info.language = "en-GB";
    info.event = "Yellow snow-ice warning";
    info.parameters = {{"awareness_level", "2; yellow; Moderate"},
                       {"awareness_type", "2; snow-ice"}};
    info.areas = {std::move(area)};
    live::CapAlert alert;
    alert.identifier = "own-fixture";
    alert.infos = {std::move(info)};
    return {alert};
}

std::vector<live::CapPoint> box(double south, double west, double north, double east) {
    return {{south, west}, {south, east}, {north, east}, {north, west}, {south, west}};
}

TEST(MeteoalarmWarnings, AnAreaIsPlacedByItsPolygonElseItsNutsCodeElseItsName) {
    // Annecy (Haute-Savoie, NUTS 2013 FR718, 2021 FRK28).
    const double lat = 45.90, lon = 6.12;
    const live::PlaceNames annecy{"France", "", {"Annecy", "Haute-Savoie"}};
    const live::NutsAreas no_table("/nonexistent/nuts_areas.txt");
    const auto around_annecy = box(45.8, 6.0, 46.0, 6.3), around_paris = box(48.7, 2.2, 49.0, 2.5);
    struct Case {
        const char* what;
        std::vector<std::vector<live::CapPoint>> polygons;
        std::vector<std::pair<std::string, std::string>> codes;
        const char* name;
        const live::NutsAreas* areas;
        bool placed;
    } cases[] = {
        {"a polygon elsewhere, whatever the code",
         {around_paris},
         {{"NUTS3", "FR718"}},
         "Haute-Savoie",
         &nuts_fixture(),
         false},
        {"a polygon around it, whatever the code",
         {around_annecy},
         {{"NUTS3", "FR716"}},
         "Rhône",
         &nuts_fixture(),
         true},
        {"the code of another department, whatever the name",
         {},
         {{"NUTS3", "FR716"}},
         "Haute-Savoie",
         &nuts_fixture(),
         false},
        {"its department's code, whatever the name",
         {},
         {{"NUTS3", "FR718"}},
         "Savoie",
         &nuts_fixture(),
         true},
        {"its department's newer code", {}, {{"NUTS3", "FRK28"}}, "", &nuts_fixture(), true},
        {"its older region of level 2", {}, {{"NUTS2", "FR71"}}, "", &nuts_fixture(), true},
        {"its newer region of level 2", {}, {{"NUTS2", "FRK2"}}, "", &nuts_fixture(), true},
        {"a region of level 2 the table lacks: by name",
         {},
         {{"NUTS2", "FRK1"}},
         "Haute Savoie",
         &nuts_fixture(),
         true},
        {"an EMMA_ID has no outline: by name",
         {},
         {{"EMMA_ID", "FR035"}},
         "Haute Savoie",
         &nuts_fixture(),
         true},
        {"a code the table lacks: by name",
         {},
         {{"NUTS3", "FR999"}},
         "Haute Savoie",
         &nuts_fixture(),
         true},
        {"no table: by name", {}, {{"NUTS3", "FR716"}}, "Haute-Savoie", &no_table, true},
    };
    for (const Case& c : cases) {
        live::CapArea area;
        area.name = c.name;
        area.polygons = c.polygons;
        area.codes = c.codes;
        live::Warnings w = live::warnings_for(one_alert_over(area), lat, lon, annecy, "en",
                                              live::meteoalarm_rank, c.areas);
        EXPECT_EQ(w.alerts.size(), c.placed ? 1u : 0u) << c.what;
        EXPECT_EQ(w.notice, "") << c.what;
    }
}

// One region of a GISCO NUTS GeoJSON file: a box, in degrees.
json nuts_feature(const char* code, const char* name, double south, double west, double north,
                  double east) {
    json ring =
        json::array({{west, south}, {east, south}, {east, north}, {west, north}, {west, south}});
    return {{"type", "Feature"},
            {"properties", {{"NUTS_ID", code}, {"NAME_LATN", name}, {"LEVL_CODE", 3}}},
            {"geometry", {{"type", "Polygon"}, {"coordinates", json::array({ring})}}}};
}

TEST(NutsAreas, TheConvertersTableIsTheOneTheServiceReads) {
    char dir[] = "/tmp/pelu-nuts-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string d = dir;
    auto write = [&](const char* file, std::initializer_list<json> features) {
        std::ofstream(d + "/" + file)
            << json{{"type", "FeatureCollection"}, {"features", features}};
    };
    write("regions.geojson", {nuts_feature("FRK28", "Haute-Savoie", 45.68, 5.80, 46.40, 7.04)});
    // An older code of the same region, and one whose region changed.
    write("older.geojson", {nuts_feature("FR718", "Haute-Savoie", 45.69, 5.81, 46.39, 7.03),
                            nuts_feature("FR101", "Paris", 48.81, 2.22, 48.91, 2.47)});
    Command_result r = Run_command(std::string("python3 ") + PELU_SOURCE_DIR_DEFAULT +
                                   "/tools/nuts_areas/make_nuts_areas.py --regions " + d +
                                   "/regions.geojson --older " + d + "/older.geojson --out " + d +
                                   "/nuts_areas.txt 2>&1");
    ASSERT_EQ(r.status, 0) << r.output;
    std::string table = replay::read_file(d + "/nuts_areas.txt");
    EXPECT_NE(table.find("\nFR718 =FRK28\n"), std::string::npos) << table;
    EXPECT_NE(table.find("# \xC2\xA9 EuroGeographics for the administrative boundaries."),
              std::string::npos)
        << table;

    const live::NutsAreas areas(d + "/nuts_areas.txt");
    const double annecy[] = {45.90, 6.12}, paris[] = {48.86, 2.35};
    EXPECT_EQ(areas.contains("NUTS3", "FR718", annecy[0], annecy[1]), true);
    EXPECT_EQ(areas.contains("NUTS3", "FRK28", paris[0], paris[1]), false);
    EXPECT_EQ(areas.contains("NUTS3", "FR101", paris[0], paris[1]), true);
    EXPECT_EQ(areas.contains("NUTS3", "FR101", annecy[0], annecy[1]), false);
    std::filesystem::remove_all(d);
}

class RecordedWarnings : public ::testing::Test {
  protected:
    void SetUp() override {
        real_ = replay::realdata_dir();
        if (real_.empty()) GTEST_SKIP() << "no recorded responses on this machine";
    }
    std::string real_;
};

TEST_F(RecordedWarnings, TheCroatianFeedGivesRijekaItsWindWarningsInCroatian) {
    auto all = live::read_meteoalarm(
        json::parse(replay::read_file(real_ + "/meteoalarm/api-feeds-croatia-2024-01-07.json"),
                    nullptr, false));
    ASSERT_EQ(all.size(), 63u);
    auto in_force = live::alerts_in_force(all, at("2024-01-07T12:00:00Z"));
    // "Rijeka region" is Rijeka's: the two red and the orange warning for
    // the days ahead; the yellow ones of the days before have expired.
    live::PlaceNames rijeka{"Croatia", "Primorje-Gorski Kotar", {"Rijeka"}};
    live::Warnings hr =
        live::warnings_for(in_force, 45.33, 14.44, rijeka, "hr", live::meteoalarm_rank);
    EXPECT_EQ(events(hr), (std::vector<std::string>{"WWW Crveno upozorenje za vjetar",
                                                    "WWW Crveno upozorenje za vjetar",
                                                    "SVR Narančasto upozorenje za vjetar"}));
    live::Warnings en =
        live::warnings_for(in_force, 45.33, 14.44, rijeka, "en", live::meteoalarm_rank);
    ASSERT_EQ(en.alerts.size(), 3u);
    EXPECT_EQ(en.alerts[0].event, "Red wind warning");
}

TEST_F(RecordedWarnings, AFrenchCapDocumentIsAnUpdateInTwoLanguagesPlacedByItsDepartment) {
    auto doc = one_document(real_ + "/meteoalarm/cap-france-avalanches-2022-12-07.xml");
    ASSERT_EQ(doc.size(), 1u);
    EXPECT_EQ(doc[0].msg_type, "Update");
    EXPECT_EQ(doc[0].references,
              std::vector<std::string>{"2.49.0.0.250.0.FR.20221206160108.315028"});
    ASSERT_EQ(doc[0].infos.size(), 2u);
    EXPECT_EQ(live::infos_for_language(doc[0], "fr")[0]->event, "Vigilance jaune avalanches");
    EXPECT_EQ(live::infos_for_language(doc[0], "pl")[0]->event, "Moderate avalanches warning");
    // Annecy's department is "Haute-Savoie"; the document writes "Haute Savoie".
    live::PlaceNames annecy{
        "France", "Auvergne-Rhône-Alpes", {"Annecy", "Haute-Savoie", "Auvergne-Rhône-Alpes"}};
    auto in_force = live::alerts_in_force(doc, at("2022-12-07T05:00:00Z"));
    live::Warnings w =
        live::warnings_for(in_force, 45.9, 6.12, annecy, "fr", live::meteoalarm_rank);
    ASSERT_EQ(w.alerts.size(), 1u);
    EXPECT_EQ(w.alerts[0].code, "WND"); // yellow: a level-2 code
    // One minute after it expired it is gone.
    EXPECT_TRUE(live::alerts_in_force(doc, at("2022-12-07T05:02:00Z")).empty());
}

TEST_F(RecordedWarnings, TheFrenchAvalancheWarningIsPlacedByItsDepartmentsCodes) {
    // The document names six Alpine departments by NUTS 2013 code and draws
    // no polygon; the places are given no names, so only the codes place
    // them. The tests' table has two of those departments (FR717, FR718).
    auto in_force = live::alerts_in_force(
        one_document(real_ + "/meteoalarm/cap-france-avalanches-2022-12-07.xml"),
        at("2022-12-07T05:00:00Z"));
    struct Case {
        const char* town;
        double lat, lon;
        bool placed;
    } cases[] = {
        {"Annecy (FR718)", 45.90, 6.12, true},
        {"Chambéry (FR717)", 45.57, 5.92, true},
        {"Lyon (Rhône)", 45.76, 4.84, false},
    };
    for (const Case& c : cases) {
        live::Warnings w = live::warnings_for(in_force, c.lat, c.lon, {"France", "", {}}, "fr",
                                              live::meteoalarm_rank, &nuts_fixture());
        EXPECT_EQ(w.alerts.size(), c.placed ? 1u : 0u) << c.town;
        if (c.placed) {
            EXPECT_EQ(w.notice, "") << c.town;
        }
    }
}

TEST_F(RecordedWarnings, EnvironmentCanadaFrostAdvisoryInEnglishOrFrenchByPolygon) {
    auto doc = one_document(real_ + "/eccc/T_WOCN11_C_CWHX_202210101814_1032737847.cap");
    auto in_force = live::alerts_in_force(doc, at("2022-10-10T19:00:00Z"));
    const live::PlaceNames kentville{"Canada", "Nova Scotia", {"Kentville"}};
    live::Warnings en =
        live::warnings_for(in_force, 45.05, -64.5, kentville, "en", live::eccc_rank);
    live::Warnings fr =
        live::warnings_for(in_force, 45.05, -64.5, kentville, "fr", live::eccc_rank);
    ASSERT_EQ(en.alerts.size(), 1u);
    ASSERT_EQ(fr.alerts.size(), 1u);
    EXPECT_EQ(en.alerts[0].headline, "frost advisory in effect");
    EXPECT_EQ(fr.alerts[0].event, "gel");
    EXPECT_EQ(live::eccc_rank(*live::infos_for_language(in_force[0], "en")[0]).level, 2);
    // Out at sea no polygon holds the place, and nothing is left to place.
    live::Warnings sea =
        live::warnings_for(in_force, 42.0, -60.0, kentville, "en", live::eccc_rank);
    EXPECT_TRUE(sea.alerts.empty());
    EXPECT_EQ(sea.notice, "");
}

TEST_F(RecordedWarnings, EnvironmentCanadaEndedAreaShowsNothing) {
    auto doc = one_document(real_ + "/eccc/T_WOCN20_C_CWVR_202210101743_2051382770.cap");
    auto in_force = live::alerts_in_force(doc, at("2022-10-10T18:00:00Z"));
    const live::PlaceNames bc{"Canada", "British Columbia", {}};
    // Cranbrook: still in effect (a statement, level 1).
    live::Warnings cranbrook =
        live::warnings_for(in_force, 49.3, -115.47, bc, "en", live::eccc_rank);
    ASSERT_EQ(cranbrook.alerts.size(), 1u);
    EXPECT_EQ(cranbrook.alerts[0].headline, "special air quality statement in effect");
    EXPECT_EQ(cranbrook.alerts[0].code, "SPE");
    // Similkameen: the statement has ended there.
    EXPECT_TRUE(
        live::warnings_for(in_force, 49.33, -120.72, bc, "en", live::eccc_rank).alerts.empty());
}

TEST(EcccAlerts, FoldersOfTheProvincesOfficesAndTheirDocuments) {
    EXPECT_EQ(live::eccc_offices("British Columbia"), std::vector<std::string>{"CWVR"});
    EXPECT_EQ(live::eccc_offices("Atlantis").size(), 6u);
    auto paths = live::eccc_hour_paths("CWVR", at("2022-10-10T01:30:00Z"));
    ASSERT_EQ(paths.size(), 24u);
    EXPECT_EQ(paths[0], "/alerts/cap/20221010/CWVR/01/");
    EXPECT_EQ(paths[2], "/alerts/cap/20221009/CWVR/23/");
    EXPECT_EQ(live::eccc_listed_files("<a href=\"../\">up</a> <a href=\"T_WOCN20_C_CWVR_1.cap\">"
                                      "x</a> <a href=\"../../etc/passwd.cap\">"),
              std::vector<std::string>{"T_WOCN20_C_CWVR_1.cap"});
}

// ---- The almanac from the archive ------------------------------------------

TEST_F(RecordedWarnings, AlmanacFromTheRecordedArchiveWithRecordYearsAnd29February) {
    json archive = json::parse(
        replay::read_file(
            real_ +
            "/openmeteo/"
            "archive-jersey-city-40.74,-74.04-daily-2016-02-15..2026-02-14-fahrenheit.json"),
        nullptr, false);
    struct Case {
        live::CalendarDay today;
        int normal_high, normal_low, record_high, record_high_year, record_low, record_low_year;
    } cases[] = {
        // The recording starts in 2016: normals of 2017-2020, records of 2017-2025.
        {{2026, 1, 20}, 43, 24, 49, 2019, 11, 2025},
        {{2026, 2, 28}, 51, 32, 63, 2024, 24, 2022},
        // 29 February: the leap years alone (2016, 2020, 2024).
        {{2028, 2, 29}, 47, 34, 57, 2016, 25, 2020},
    };
    for (const Case& c : cases) {
        std::optional<live::ClimateReport> a = live::almanac_from_archive(archive, c.today);
        ASSERT_TRUE(a) << c.today.month << "/" << c.today.day;
        EXPECT_EQ(a->normal_high, c.normal_high);
        EXPECT_EQ(a->normal_low, c.normal_low);
        EXPECT_EQ(a->record_high, c.record_high);
        EXPECT_EQ(a->record_high_year, c.record_high_year);
        EXPECT_EQ(a->record_low, c.record_low);
        EXPECT_EQ(a->record_low_year, c.record_low_year);
        // This recording asked for no precipitation.
        EXPECT_FALSE(a->month_precip);
        EXPECT_FALSE(a->year_precip);
        EXPECT_EQ(a->source, "ERA5 reanalysis");
    }
}

TEST(ArchiveAlmanac, MissingValuesAreLeftOutAndRainIsSummedToYesterday) {
    json archive = {
        {"daily_units",
         {{"temperature_2m_max", "°F"}, {"temperature_2m_min", "°C"}, {"precipitation_sum", "mm"}}},
        {"daily",
         {{"time",
           {"1950-07-04", "1995-07-04", "2000-07-04", "2010-07-04", "2010-07-05", "2024-06-30",
            "2024-07-01", "2024-07-02", "2024-07-03"}},
          {"temperature_2m_max", {101.0, 90.0, nullptr, 99.0, 120.0, 80.0, 80.0, 80.0, 80.0}},
          {"temperature_2m_min", {5.0, 20.0, 18.0, 15.0, -40.0, 10.0, 10.0, 10.0, 10.0}},
          {"precipitation_sum", {0.0, 0.0, 0.0, 0.0, 0.0, 25.4, 12.7, nullptr, 6.35}}}}};
    std::optional<live::ClimateReport> a = live::almanac_from_archive(archive, {2024, 7, 4});
    ASSERT_TRUE(a);
    // Normals of 1991-2020: 90 and 99 (2000 has no maximum); 20, 18 and 15 °C.
    EXPECT_EQ(a->normal_high, 95);
    EXPECT_EQ(a->normal_low, 64);
    // Records since 1940; the fifth of July is another day.
    EXPECT_EQ(a->record_high, 101);
    EXPECT_EQ(a->record_high_year, 1950);
    EXPECT_EQ(a->record_low, 41);
    EXPECT_EQ(a->record_low_year, 1950);
    ASSERT_TRUE(a->month_precip && a->year_precip);
    EXPECT_NEAR(*a->month_precip, 0.75, 1e-9);
    EXPECT_NEAR(*a->year_precip, 1.75, 1e-9);
    EXPECT_FALSE(live::almanac_from_archive(json{{"daily", json::object()}}, {2024, 7, 4}));
    // The request covers 1940 to yesterday, across the turn of a year.
    EXPECT_NE(live::archive_request("1.5", "-2", {2025, 1, 1}).find("&end_date=2024-12-31&"),
              std::string::npos);
}

// ---- Through the service -------------------------------------------------

constexpr const char* kEcccListing =
    "=<html><body><a href=\"../\">Parent</a>\n"
    "<a href=\"T_WOCN20_C_CWVR_202210101700_0000000001.cap\">T_WOCN20_...cap</a></body></html>";

replay::Server::Route abroad_routes(const std::string& real) {
    const std::string fx = replay::fixture_dir() + "/";
    return [=](const std::string& path, const httplib::Params& q) -> std::string {
        auto param = [&](const char* k) {
            auto it = q.find(k);
            return it == q.end() ? std::string() : it->second;
        };
        if (path == "/v1/search" && param("name") == "Tokyo")
            return "={\"results\": [{\"name\": \"Tokyo\", \"latitude\": 35.69, \"longitude\": "
                   "139.69, \"country\": \"Japan\", \"country_code\": \"JP\"}]}";
        if (path == "/v1/search" && param("name") == "Lyon")
            return "={\"results\": [{\"name\": \"Lyon\", \"latitude\": 45.75, \"longitude\": 4.85, "
                   "\"country\": \"France\", \"country_code\": \"FR\", \"admin1\": "
                   "\"Auvergne-Rh\\u00f4ne-Alpes\", \"admin2\": \"Rh\\u00f4ne\"}]}";
        if (path == "/v1/search" && param("name") == "Vancouver")
            return "={\"results\": [{\"name\": \"Vancouver\", \"latitude\": 49.25, \"longitude\": "
                   "-123.12, \"country\": \"Canada\", \"country_code\": \"CA\", \"admin1\": "
                   "\"British Columbia\"}]}";
        if (path == "/api/v1/warnings/feeds-france") return fx + "meteoalarm-france.json";
        if (path == "/v1/forecast") return fx + "openmeteo-london-5day.json";
        if (path == "/v1/archive" && !real.empty())
            return real +
                   "/openmeteo/archive-jersey-city-40.74,-74.04-daily-2016-02-15..2026-02-14-"
                   "fahrenheit.json";
        if (path == "/alerts/cap/20221010/CWVR/18/") return kEcccListing;
        if (path == "/alerts/cap/20221010/CWVR/18/T_WOCN20_C_CWVR_202210101700_0000000001.cap")
            return fx + "eccc-vancouver-wind.cap";
        return "";
    };
}

class AbroadService : public ::testing::Test {
  protected:
    void SetUp() override { start(""); }
    // A service with the nuts-areas option `nuts_areas`, or with none: no
    // table at all, whatever the build tree holds.
    void start(const std::string& nuts_areas) {
        up_ = std::make_unique<replay::Server>(abroad_routes(replay::realdata_dir()));
        live::LiveOptions o;
        o.geocoding_base = o.meteoalarm_base = o.eccc_alerts_base = up_->base();
        o.open_meteo_archive_base = up_->base();
        o.nws_base = o.metar_base = o.open_meteo_base = up_->base();
        o.timeout_ms = 2000;
        o.nuts_areas_file = "/nonexistent/nuts_areas.txt";
        if (!nuts_areas.empty()) {
            feedserver::Options command_line;
            std::string error;
            ASSERT_TRUE(
                feedserver::parse_options({"--nuts-areas", nuts_areas}, command_line, error))
                << error;
            o.nuts_areas_file = command_line.live_options.nuts_areas_file;
        }
        service_ = std::make_unique<live::LiveService>(o, true);
    }
    std::optional<feedserver::Answer> answer(const char* wmo, const char* lang, const char* now) {
        feedserver::Query q{{"Warning", "1"}};
        if (*lang) q.emplace("Lang", lang);
        return service_->answer(std::string("/auto/korvale/global/stations/") + wmo + ".html", q,
                                "127.0.0.1:1", at(now));
    }
    std::string advisories(const char* wmo, const char* lang, const char* now) {
        auto a = answer(wmo, lang, now);
        return a && a->status == 200 ? a->body : "";
    }
    std::unique_ptr<replay::Server> up_;
    std::unique_ptr<live::LiveService> service_;
};

// What the program makes of an advisory feed, as pelu-inspect prints it.
json program_view(const std::string& feed) {
    char dir[] = "/tmp/pelu-abroad-XXXXXX";
    if (!mkdtemp(dir)) return json();
    std::string file = std::string(dir) + "/warning.txt";
    FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(feed.data(), 1, feed.size(), f);
    std::fclose(f);
    Command_result r =
        Run_command(std::string("XDG_DATA_HOME=") + dir + " XDG_CONFIG_HOME=" + dir + " " +
                    PELU_INSPECT_PATH + " advisories " + file + " 2>/dev/null");
    Run_command(std::string("rm -rf ") + dir);
    return json::parse(r.output, nullptr, false);
}

TEST_F(AbroadService, ACountryWithoutAWarningServiceIsSaidSo) {
    std::string feed = advisories("47662", "", "2024-06-01T12:00:00Z");
    json view = program_view(feed);
    ASSERT_TRUE(view.is_object()) << feed;
    EXPECT_EQ(view["Warning_flag"], 0);
    EXPECT_EQ(view["text"], json::array({"No warning service for Japan"})) << feed;
}

TEST_F(AbroadService, MeteoalarmFeedOfTheCountryInTheReadersLanguageAskedOnce) {
    std::string fr = advisories("07481", "fr", "2022-12-07T12:00:00Z");
    std::string en = advisories("07481", "", "2022-12-07T12:00:00Z");
    json view = program_view(fr);
    ASSERT_TRUE(view.is_object()) << fr;
    // Lyon lies in the Rhône: the orange thunderstorm warning, not the
    // avalanche warning of Haute-Savoie.
    EXPECT_EQ(view["Warning_flag"], 3);
    EXPECT_EQ(view["Warning_description"], "Severe Thunderstorm Watch");
    EXPECT_NE(fr.find("WarningMsg:VIGILANCE ORANGE ORAGES"), std::string::npos) << fr;
    EXPECT_NE(fr.find("Orages violents attendus en soir\xC3\xA9"
                      "e."),
              std::string::npos)
        << fr;
    EXPECT_NE(fr.find(live::kMeteoalarmCredit), std::string::npos);
    EXPECT_EQ(fr.find("avalanche"), std::string::npos);
    EXPECT_NE(en.find("WarningMsg:SEVERE THUNDERSTORM WARNING"), std::string::npos) << en;
    EXPECT_EQ(up_->count("/api/v1/warnings/feeds-france"), 1);
}

TEST_F(AbroadService, ANutsTableTellsAParisPlaceItIsOutsideTheFeedsDepartments) {
    // The geocoder knows nothing of Paris, so no name places it. Without a
    // table the feed's warnings cannot be placed there, and the first request
    // that needed the table says in its log line that there is none.
    auto first = answer("07150", "fr", "2022-12-07T12:00:00Z");
    ASSERT_TRUE(first);
    EXPECT_NE(first->body.find("Warnings for France cannot be placed"), std::string::npos)
        << first->body;
    EXPECT_NE(first->log_note.find("no NUTS table at /nonexistent/nuts_areas.txt"),
              std::string::npos)
        << first->log_note;
    EXPECT_EQ(answer("07150", "fr", "2022-12-07T12:00:00Z")->log_note, "");

    // With one, the feed's NUTS codes (Rhône, Haute-Savoie) say it is in neither.
    start(nuts_fixture_path());
    auto placed = answer("07150", "fr", "2022-12-07T12:00:00Z");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->log_note, "");
    json view = program_view(placed->body);
    ASSERT_TRUE(view.is_object()) << placed->body;
    EXPECT_EQ(view["Warning_flag"], 0) << placed->body;
    EXPECT_EQ(placed->body.find("cannot be placed"), std::string::npos) << placed->body;
}

TEST_F(AbroadService, EnvironmentCanadaWarningsFromTheProvincesOfficeWithTheCredit) {
    std::string fr = advisories("71892", "fr", "2022-10-10T18:30:00Z");
    json view = program_view(fr);
    ASSERT_TRUE(view.is_object()) << fr;
    EXPECT_EQ(view["Warning_flag"], 3);
    EXPECT_NE(fr.find("WarningDesc:avertissement de vent en vigueur"), std::string::npos) << fr;
    EXPECT_NE(fr.find(live::kEcccCredit), std::string::npos);
    std::string en = advisories("71892", "", "2022-10-10T18:30:00Z");
    EXPECT_NE(en.find("WarningDesc:wind warning in effect"), std::string::npos) << en;
    // Only the Pacific office's folders of the last day were read.
    for (const auto& [address, n] : up_->counts()) {
        if (address.rfind("/alerts/cap/", 0) == 0) {
            EXPECT_NE(address.find("/CWVR/"), std::string::npos) << address;
        }
    }
}

TEST_F(AbroadService, APlaceAbroadGetsTheArchivesAlmanacOnceADayWithItsSource) {
    if (replay::realdata_dir().empty()) GTEST_SKIP() << "no recorded responses on this machine";
    feedserver::Query q{{"METAR", "1"}, {"PWS", "1"}, {"almanac", "1"}, {"5DayFct", "1"}};
    std::string feed;
    for (int i = 0; i < 2; ++i) {
        auto a = service_->answer("/auto/korvale/global/stations/07481.html", q, "127.0.0.1:1",
                                  at("2026-01-20T12:00:00Z"));
        ASSERT_TRUE(a && a->status == 200);
        feed = a->body;
    }
    for (const char* line : {"AverageHigh:43\n", "AverageLow:24\n", "RecordHigh:49\n",
                             "RecordHighYear:2019\n", "RecordLow:11\n", "RecordLowYear:2025\n",
                             "MonthToDatePrecip:NA\n", "AlmanacSource:ERA5 reanalysis\n"})
        EXPECT_NE(feed.find(line), std::string::npos) << line << feed;
    auto asked = up_->counts();
    ASSERT_EQ(up_->count("/v1/archive"), 1);
    for (const auto& [address, n] : asked) {
        if (address.rfind("/v1/archive", 0) == 0) {
            EXPECT_NE(address.find("&start_date=1940-01-01&end_date=2026-01-19&"),
                      std::string::npos)
                << address;
        }
    }
}

} // namespace
