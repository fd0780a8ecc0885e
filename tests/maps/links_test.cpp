// Every web link opens its address, with the feed's and the location's
// values percent-encoded.
#include <gtest/gtest.h>

#include "branding/branding.h"
#include "core/clock.h"
#include "core/panels.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "location/location.h"
#include "maps/links.h"
#include "tests/maps/maps_fixture.h"

namespace {

const std::string kBase = "http://base.example/";

// Starts the whole program through MapsTest, then puts known brand, date and station values into
// its globals. The tests click real buttons by committing them and compare the address handed to
// the recording opener.
class LinksTest : public MapsTest {
  protected:
    // The order matters: the base fixture starts the program, the radar, advisory and severe views
    // are then built so that their buttons exist, and the brand values are written last so that
    // the expected addresses rest on them and not on what the start left there.
    void SetUp() override {
        MapsTest::SetUp();
        Open_later_views();
        Copy_text(BrandData.url_base, kBase);
        Copy_text(BrandData.url_faq, "http://base.example/faq.asp");
        BrandData.url_base_includeus = 1;
        Yyyy = 2026, Month = 3, Day = 7;
        Live_station("KPHX");
    }
    // Makes record 1 the single row and the live station; records count from 1, and a
    // Live_station_no of 0 means none. The coordinates are exact in binary, so they print as
    // 33.500000 and -112.250000.
    static void Live_station(const char* id) {
        No_rows = 1;
        Live_station_no = 1;
        Copy_text(MesoData[1].StationID, id);
        Copy_text(MesoData[1].URL, "http://station.example/home?id=1");
        MesoData[1].Lat = 33.5f;
        MesoData[1].Lon = -112.25f;
    }
    // Clicks a button and returns what it opened ("" for nothing).
    static std::string Click(int panel, int control) {
        // Without this a button that opens nothing would return the address of the click before
        // it.
        g_opened.clear();
        Commit(panel, control);
        return g_opened.empty() ? "" : g_opened.back();
    }
};

TEST_F(LinksTest, EachButtonOpensItsPage) {
    Copy_text(TZName, "America/Phoenix");
    struct Case {
        int* panel;
        int control;
        std::string url;
    } cases[] = {
        {&PanelLive, LIVE_HISTORY_LINK,
         kBase + "history/airport/KPHX/2026/3/7/DailyHistory.html?FULLALMANAC=KPHX"},
        {&PanelLive, LIVE_STAR_LINK,
         kBase +
             "sky/ShowSky.asp?TheLat=33.500000&TheLon=-112.250000&TimeZoneName=America%2FPhoenix"},
        {&PanelLive, LIVE_SPONSOR_LINK, "http://station.example/home?id=1"},
        {&PanelLive, LIVE_FAQ_LINK, "http://base.example/faq.asp"},
        {&PanelMaps, MAPS_LINK, kBase + "US/Region/US/Temperature.html"},
        {&PanelRadar, RADAR_LINK, kBase + "radar/map.asp"},
        {&PanelRadar, RADAR_FAQ, kBase + "radar/help.asp"},
        {&PanelWarning, WARNING_SEVERE_LINK, kBase + "severe.asp"},
        {&PanelWarning, WARNING_KORVALE_LINK, "http://127.0.0.1:5/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Click(*c.panel, c.control), c.url) << c.url;

    // With the flag at 0 the second "US/" leaves the path, while the leading one stays.
    BrandData.url_base_includeus = 0;
    EXPECT_EQ(Click(PanelMaps, MAPS_LINK), kBase + "US/Region/Temperature.html");

    // Menu items bypass Click, so the record is emptied by hand. The two addresses are the
    // fixture's Maker_site (port 5) and Feed_host (port 1), each opened with a slash added.
    g_opened.clear();
    CallMenuItem(MenuHandle, 23);
    CallMenuItem(MenuHandle, 24);
    EXPECT_EQ(g_opened, (std::vector<std::string>{"http://127.0.0.1:5/", "http://127.0.0.1:1/"}));
}

TEST_F(LinksTest, TheSevereLinkFollowsTheSevereRing) {
    const char* pages[] = {"severe.asp", "severetoday.asp", "severetomorrow.asp", "stormreport.asp",
                           "tropical/"};
    // The ring is set but not committed; the link button alone is clicked, so its handler has to
    // go by the ring's value at that moment.
    for (int map = 0; map < 5; ++map) {
        SetCtrlVal(PanelAlert, ALERT_SEVERE, map);
        EXPECT_EQ(Click(PanelAlert, ALERT_LINK), kBase + pages[map]);
    }
}

TEST_F(LinksTest, StationIdentifiersAreEncoded) {
    // This identifier leads to the weatherstation page, the four-character one below to the
    // airport page. That page carries the identifier twice, in the path and in the query, and both
    // places must be encoded: "A#?&" becomes A%23%3F%26.
    Live_station("K&#? X");
    EXPECT_EQ(Click(PanelLive, LIVE_HISTORY_LINK),
              kBase + "weatherstation/WXDailyHistory.asp?ID=K%26%23%3F%20X");
    Live_station("A#?&");
    EXPECT_EQ(Click(PanelLive, LIVE_HISTORY_LINK),
              kBase +
                  "history/airport/A%23%3F%26/2026/3/7/DailyHistory.html?FULLALMANAC=A%23%3F%26");
    // Record 1 still holds the last station, so the number 0 alone must stop the link.
    Live_station_no = 0;
    EXPECT_EQ(Click(PanelLive, LIVE_HISTORY_LINK), "") << "no live station, nothing to open";
}

// A city with a state gives the city page, where a space turns into an underscore and other
// special characters are percent-encoded. Without a state the International station number picks a
// global page, and with neither nothing opens.
TEST_F(LinksTest, TheForecastPageByCityStateOrStation) {
    struct Case {
        const char *city, *state, *international;
        int includeus;
        std::string url;
    } cases[] = {
        {"Sun City", "AZ", "", 1, kBase + "US/AZ/Sun_City.html"},
        {"Sun City", "AZ", "", 0, kBase + "AZ/Sun_City.html"},
        {"Odd/Town?x#", "AZ", "", 1, kBase + "US/AZ/Odd%2FTown%3Fx%23.html"},
        {"London", "", "03772", 1, kBase + "global/stations/03772.html"},
        {"", "", "", 1, ""},
    };
    // Each case writes the three place fields and the flag, so neither the saved home location nor
    // the case before shows through.
    for (const Case& c : cases) {
        Copy_text(City, c.city);
        Copy_text(State, c.state);
        Copy_text(International, c.international);
        BrandData.url_base_includeus = c.includeus;
        EXPECT_EQ(Click(PanelLive, LIVE_FORECAST_LINK), c.url) << c.city;
    }
}

TEST_F(LinksTest, OnlyAWebAddressOfTheFeedOpensAsTheStationsSite) {
    Copy_text(MesoData[1].URL, "file:///etc/passwd");
    EXPECT_EQ(Click(PanelLive, LIVE_SPONSOR_LINK), "");
    Copy_text(MesoData[1].URL, "https://station.example/");
    EXPECT_EQ(Click(PanelLive, LIVE_SPONSOR_LINK), "https://station.example/");
}

// The base and the FAQ come from the downloaded brand file, whose address
// lines need only hold "http://" somewhere: a local file or another scheme
// opens nothing, from any link built on them.
TEST_F(LinksTest, LinksOnABrandBaseThatIsNoWebAddressOpenNothing) {
    for (const char* base : {"file:///usr/bin/", "javascript:alert(1)//", "/tmp/x/"}) {
        Copy_text(BrandData.url_base, base);
        Copy_text(BrandData.url_faq, std::string(base) + "faq.desktop");
        for (auto [panel, control] : {std::pair{PanelMaps, MAPS_LINK},
                                      {PanelRadar, RADAR_FAQ},
                                      {PanelWarning, WARNING_SEVERE_LINK},
                                      {PanelLive, LIVE_FAQ_LINK}})
            EXPECT_EQ(Click(panel, control), "") << base;
    }
    // The scheme is matched without regard to case, and the opened address keeps the spelling of
    // the base.
    Copy_text(BrandData.url_base, "HTTPS://base.example/");
    EXPECT_EQ(Click(PanelRadar, RADAR_FAQ), "HTTPS://base.example/radar/help.asp");
}

} // namespace
