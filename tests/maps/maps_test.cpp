// The maps, radar and severe views: picture addresses from the selectors,
// the map-type lists, the hidden-window rule and the loading meters.
#include <gtest/gtest.h>

#include "core/options.h"
#include "core/panels.h"
#include "location/location.h"
#include "maps/maps.h"
#include "maps/web_views.h"
#include "shell/reset_state.h"
#include "tests/common/feedserver_thread.h"
#include "tests/feedserver/image_stand_in.h"
#include "tests/maps/maps_fixture.h"

namespace {

// The fixture's Map_host and the picture folder, shared by the expected addresses below.
const std::string kMaps = "http://127.0.0.1:2/data/640x480/";

// The file name is built as "2x", place, type and an optional "_anim". Outside the United States
// the country stands in for the region, so "de" with "ne" gives 2xde_st.gif. Types without an
// animation fall back to the still picture and tell the user.
TEST_F(MapsTest, MapAddressesFollowCountryRegionTypeAndAnimation) {
    struct Case {
        const char *country, *region, *type;
        int animate;
        std::string url;
        // True where animation is asked for but the still picture is loaded instead, with a popup.
        bool refused;
    } cases[] = {
        {"us", "us", "st", 0, kMaps + "2xus_st.gif", false},
        {"us", "us", "st", 1, kMaps + "2xus_st_anim.gif", false},
        {"us", "ne", "ws", 1, kMaps + "2xne_ws_anim.gif", false},
        {"us", "ne", "jt", 1, kMaps + "ne_jt_anim.gif", false}, // the regional jet stream: no "2x"
        {"us", "us", "jt", 1, kMaps + "2xus_jt_anim.gif", false},
        {"us", "ne", "jt", 0, kMaps + "2xne_jt.gif", false},
        {"us", "us", "sf", 1, kMaps + "2xus_sf_anim.gif", false},
        {"us", "us", "ozone", 1, kMaps + "2xus_ozone_anim.gif", false},
        {"us", "us", "uv", 1, kMaps + "2xus_uv.gif", true},
        {"us", "se", "snow", 1, kMaps + "2xse_snow.gif", true},
        {"de", "us", "ws", 1, kMaps + "2xde_ws_anim.gif", false},
        {"de", "ne", "st", 0, kMaps + "2xde_st.gif", false},
        {"de", "us", "jt", 1, kMaps + "2xde_jt.gif", true},
    };
    CallMenuItem(MenuHandle, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.region + " " + c.type);
        // Messages pile up across cases, and the checks below count those of one case.
        popups.messages.clear();
        // Country, then region, then type: a commit of the first two can refill the type list and
        // put it back to its first entry, so a type chosen earlier would be lost. The ASSERT
        // catches a type that the current list does not hold.
        SetCtrlVal(PanelMaps, MAPS_COUNTRY, c.country);
        Commit(PanelMaps, MAPS_COUNTRY);
        SetCtrlVal(PanelMaps, MAPS_REGION, c.region);
        Commit(PanelMaps, MAPS_REGION);
        ASSERT_EQ(SetCtrlVal(PanelMaps, MAPS_MAP_TYPE, c.type), UI_OK);
        // Set again for each case, because a refused animation clears the box. It is not committed
        // itself; the commit of the type has to pick it up.
        SetCtrlVal(PanelMaps, MAPS_ANIMATE, c.animate);
        Commit(PanelMaps, MAPS_MAP_TYPE);
        EXPECT_EQ(Shown_url(), c.url);
        EXPECT_FALSE(View_visible()) << "hidden until the picture has loaded";
        if (c.refused) {
            ASSERT_EQ(popups.messages.size(), 1u);
            EXPECT_EQ(popups.messages[0].title, "Animation");
            EXPECT_EQ(popups.messages[0].text, "Animation Feature not available");
            // Starts at 1 so that a failed read cannot pass for a cleared box. The stored option
            // Animate_maps must be cleared along with the box.
            int animate = 1;
            GetCtrlVal(PanelMaps, MAPS_ANIMATE, animate);
            EXPECT_EQ(animate, 0);
            EXPECT_EQ(Animate_maps, 0);
        } else {
            EXPECT_TRUE(popups.messages.empty());
        }
    }
}

// The counts tell the lists apart: 16 entries for the United States at the start, 8 for another
// country, 11 for Alaska and 15 for a region chosen after Alaska. Alaska_list_flag records that
// the Alaskan list is in place, so that leaving Alaska brings one refill.
TEST_F(MapsTest, TheMapTypeListFollowsCountryAndAlaska) {
    auto choose = [](int control, const char* value) {
        SetCtrlVal(PanelMaps, control, value);
        Commit(PanelMaps, control);
    };
    EXPECT_EQ(List_count(), 16);
    choose(MAPS_COUNTRY, "fr");
    EXPECT_EQ(List_count(), 8);
    int dimmed = 0;
    GetCtrlAttribute(PanelMaps, MAPS_REGION, CtrlAttr::Dimmed, dimmed);
    EXPECT_EQ(dimmed, 1) << "regions belong to the United States";
    choose(MAPS_COUNTRY, "us");
    EXPECT_EQ(List_count(), 16);
    EXPECT_STREQ(Maptype, "st") << "a new list starts at its first entry";

    choose(MAPS_REGION, "ne");
    EXPECT_EQ(List_count(), 16) << "a region change alone leaves the list";
    choose(MAPS_REGION, "ak");
    EXPECT_EQ(List_count(), 11);
    EXPECT_EQ(Alaska_list_flag, 1);
    // Leaving Alaska is what refills the list here: "ne" above kept 16 entries, while "se" now
    // gets the 15 of the region list.
    choose(MAPS_REGION, "se");
    EXPECT_EQ(List_count(), 15);
    EXPECT_EQ(Alaska_list_flag, 0);
    std::string label;
    GetLabelFromIndex(PanelMaps, MAPS_MAP_TYPE, 11, label);
    EXPECT_EQ(label, "Fronts") << "the region list has no Infrared Sat";

    // Entry 3 serves as a marker. A refill would go back to the first entry, so finding 3 after
    // the next region change shows that the list was left alone.
    SetCtrlIndex(PanelMaps, MAPS_MAP_TYPE, 3);
    choose(MAPS_REGION, "mw");
    int index = 0;
    GetCtrlIndex(PanelMaps, MAPS_MAP_TYPE, index);
    EXPECT_EQ(index, 3) << "leaving Alaska refills the list once only";
}

// A screen reader hears the country for the whole-country region, whatever
// the region ring's label reads in the program's language.
TEST_F(MapsTest, TheMapsSpokenNameFollowsTheRegionsValueNotItsLabel) {
    CallMenuItem(MenuHandle, 16);
    // Swaps the first entry for one with the same value "us" and another label. A name taken from
    // the label would then speak the translated text instead of "United States".
    DeleteListItem(PanelMaps, MAPS_REGION, 0, 1);
    InsertListItem(PanelMaps, MAPS_REGION, 0, "(the whole country, translated)", std::string("us"));
    auto spoken = [](const char* region) {
        SetCtrlVal(PanelMaps, MAPS_REGION, region);
        Commit(PanelMaps, MAPS_REGION);
        std::string name;
        GetCtrlAttribute(PanelWebmap, WEBMAP_VIEW, CtrlAttr::AccessibleName, name);
        return name;
    };
    EXPECT_EQ(spoken("us"), "Temperature map, United States");
    EXPECT_EQ(spoken("ne"), "Temperature map, Northeast");
}

// Saves an Alaskan choice, spoils both the state and the controls, and recalls. The recall has to
// rebuild the list as well as select in it.
TEST_F(MapsTest, TheSavedMapTypeListComesBackWithItsCountry) {
    SetCtrlVal(PanelMaps, MAPS_REGION, "ak");
    Commit(PanelMaps, MAPS_REGION);
    SetCtrlVal(PanelMaps, MAPS_MAP_TYPE, "snow");
    Save_maps_panel();
    // Has to come between saving and recalling, so that the recalled values cannot simply be left
    // over in the globals.
    Reset_maps_state();
    SetCtrlVal(PanelMaps, MAPS_REGION, "us");
    // Leaves a list of two entries under region "us". Going from 2 to 11 entries shows that the
    // recall refilled it, and "snow" shows that the saved type was selected after the refill.
    ClearListCtrl(PanelMaps, MAPS_MAP_TYPE);
    InsertListItem(PanelMaps, MAPS_MAP_TYPE, -1, "Temperature", "st");
    InsertListItem(PanelMaps, MAPS_MAP_TYPE, -1, "Snow", "snow");

    Recall_maps_panel();
    EXPECT_EQ(List_count(), 11);
    EXPECT_EQ(Alaska_list_flag, 1);
    EXPECT_STREQ(Maptype, "snow");
    EXPECT_STREQ(Region, "ak");
}

TEST_F(MapsTest, AHiddenMainWindowLoadsNoMapOrRadarButTheSevereMap) {
    Open_later_views();
    // Open_later_views ends on another view, so the maps view is brought back to have a known
    // picture loaded before the window hides.
    CallMenuItem(MenuHandle, 16);
    const std::string before = Shown_url();
    ASSERT_EQ(before, kMaps + "2xus_st.gif");
    // The argument 0 hides the panels, 1 shows them again.
    Hide_panels(0);
    // Tries both ways to a load, the update functions called directly and the commits of the
    // selectors. The address must stay at the old picture through them.
    Update_map(1);
    Update_nexrad(0);
    SetCtrlVal(PanelMaps, MAPS_MAP_TYPE, "rh");
    Commit(PanelMaps, MAPS_MAP_TYPE);
    Commit(PanelRadar, RADAR_RADAR);
    EXPECT_EQ(Shown_url(), before);

    // The severe ring is the exception: its commit sends the web view to the new picture although
    // the window is hidden.
    SetCtrlVal(PanelAlert, ALERT_SEVERE, 4);
    Commit(PanelAlert, ALERT_SEVERE);
    EXPECT_EQ(Shown_url(), "http://127.0.0.1:2/data/images/tropical.gif");
}

TEST_F(MapsTest, AWindowShownAgainFromTheTrayLoadsTheViewsPicture) {
    CallMenuItem(MenuHandle, 16);
    Hide_panels(0);
    // The type changes while hidden, so the old picture's address stays. Showing the window must
    // then load from the selector's current value, "rh", and not repeat the earlier address.
    SetCtrlVal(PanelMaps, MAPS_MAP_TYPE, "rh");
    Commit(PanelMaps, MAPS_MAP_TYPE);
    EXPECT_EQ(Shown_url(), kMaps + "2xus_st.gif");
    Hide_panels(1);
    EXPECT_EQ(Shown_url(), kMaps + "2xus_rh.gif");
}

// Kind 0 asks Radar_host for the station with the home place, kind 1 asks Icon_host for a picture
// named after Radregion, and kind 2 asks Map_host for the national "rd" map.
TEST_F(MapsTest, RadarKindsTakeTheirHostsAndTheHomePlace) {
    Copy_text(City, "Sun City");
    Copy_text(State, "AZ");
    // Both values are exact in binary, so their six printed decimals match without rounding.
    Lat = 33.25f;
    Lon = -111.5f;
    Copy_text(Nexrad, "IWA");
    Copy_text(Radregion, "sw");
    // Comes after the assignments above, whose station and place the expected addresses carry.
    Show_radar_location();
    // The city is encoded by itself, hence %20 for its space, while the ",+" that joins it to the
    // state stays as it is.
    const std::string place = "&noclutter=1&lat=33.250000&lon=-111.500000&label=Sun%20City,+AZ";
    // For kind 0, animation changes three parameters: num is 6 instead of 1, delay 50 instead of
    // 15, and scale is 1 instead of empty. The other kinds just add "_anim" to the file name.
    struct Case {
        int kind, animate;
        std::string url;
    } cases[] = {
        {0, 1,
         "http://127.0.0.1:3/cgi-bin/radar/TOVNIDS?station=IWA&brand=tvk&num=6&delay=50&type=N0R"
         "&frame=0&scale=1" +
             place},
        {0, 0,
         "http://127.0.0.1:3/cgi-bin/radar/TOVNIDS?station=IWA&brand=tvk&num=1&delay=15&type=N0R"
         "&frame=0&scale=" +
             place},
        {1, 1, "http://127.0.0.1:4/data/640x480/2xradarsw_anim.gif"},
        {1, 0, "http://127.0.0.1:4/data/640x480/2xradarsw.gif"},
        {2, 1, kMaps + "2xus_rd_anim.gif"},
        {2, 0, kMaps + "2xus_rd.gif"},
    };
    CallMenuItem(MenuHandle, 17);
    for (const Case& c : cases) {
        // The kind is set without a commit of its own; committing the animation box must read both
        // controls.
        SetCtrlVal(PanelRadar, RADAR_RADAR, c.kind);
        SetCtrlVal(PanelRadar, RADAR_ANIMATE, c.animate);
        Commit(PanelRadar, RADAR_ANIMATE);
        EXPECT_EQ(Shown_url(), c.url);
        EXPECT_FALSE(View_visible());
    }
    // An edited station box is read at the next change, encoded.
    SetCtrlVal(PanelRadar, RADAR_RADAR, 0);
    // The ampersand must arrive as %26, or it would start a new parameter. Searching up to
    // "&brand" checks that the value ends where it should.
    SetCtrlVal(PanelRadar, RADAR_STATION, "A&B");
    Commit(PanelRadar, RADAR_STATION);
    EXPECT_NE(Shown_url().find("station=A%26B&brand"), std::string::npos) << Shown_url();
}

// Entries 0 and 3 come from Feed_host (port 1), the other three from Map_host (port 2).
TEST_F(MapsTest, TheSevereRingPicksItsPictureAndHost) {
    const char* expected[] = {
        "http://127.0.0.1:1/data/severe/current_severe_nosponsor.gif",
        "http://127.0.0.1:2/data/severe/today_severeforecast.gif",
        "http://127.0.0.1:2/data/severe/tomorrow_severeforecast.gif",
        "http://127.0.0.1:1/data/severe/current_REP_nosponsor.gif",
        "http://127.0.0.1:2/data/images/tropical.gif",
    };
    CallMenuItem(MenuHandle, 19);
    // Showing the view loads entry 0 before the ring has been touched.
    EXPECT_EQ(Shown_url(), expected[0]);
    for (int map = 0; map < 5; ++map) {
        SetCtrlVal(PanelAlert, ALERT_SEVERE, map);
        Commit(PanelAlert, ALERT_SEVERE);
        EXPECT_EQ(Shown_url(), expected[map]);
    }
    // An index past the last entry gives an empty address.
    EXPECT_EQ(Severe_url(5), "");
}

// Progress and Progress_max hold one slot for each loading item; slot 1 is the web map and slot 6
// the banner. The page meter is slot 1's own share, the overall meter the sum of progress over the
// sum of maxima. The steps build on each other, so their order matters.
TEST_F(MapsTest, ProgressFillsThePageAndOverallMeters) {
    auto meter = [](int panel, int control) {
        double v = -1;
        GetCtrlVal(panel, control, v);
        return v;
    };
    Hide_webmap_view();
    Progress[6] = 500, Progress_max[6] = 1000; // the banner is loading too
    ProgressChange(PanelWebmap, WEBMAP_VIEW, 1000, 4000);
    EXPECT_DOUBLE_EQ(meter(PanelWebmap, WEBMAP_PAGE_PROGRESS), 0.25);
    EXPECT_EQ(Progress[1], 1000);
    EXPECT_EQ(Progress_max[1], 4000);
    // The banner's 500 of 1000 and the map's 1000 of 4000 add up to 1500 of 5000, which is 0.3.
    EXPECT_DOUBLE_EQ(meter(PanelStatus, STATUS_OVERALL_PROGRESS), 1500.0 / 5000.0);
    EXPECT_FALSE(View_visible());

    // The limit is strict: 307200 keeps the view hidden and 307201 shows it, long before the
    // maximum of 900000 is reached.
    ProgressChange(PanelWebmap, WEBMAP_VIEW, 307200, 900000);
    EXPECT_FALSE(View_visible());
    ProgressChange(PanelWebmap, WEBMAP_VIEW, 307201, 900000);
    EXPECT_TRUE(View_visible()) << "far enough along to show";

    Hide_webmap_view();
    // A maximum of 0 stores a progress of 0 whatever the first number is, and leaves the map out
    // of the overall sum: 500 of 1000 is 0.5, where counting the kept 900000 would give almost
    // nothing. The view stays hidden, since 20 of 0 is not the end of a load.
    ProgressChange(PanelWebmap, WEBMAP_VIEW, 20, 0);
    EXPECT_DOUBLE_EQ(meter(PanelWebmap, WEBMAP_PAGE_PROGRESS), 0.0);
    EXPECT_EQ(Progress[1], 0);
    EXPECT_EQ(Progress_max[1], 900000) << "a maximum of 0 keeps the stored one";
    EXPECT_DOUBLE_EQ(meter(PanelStatus, STATUS_OVERALL_PROGRESS), 0.5);
    EXPECT_FALSE(View_visible());

    // With the banner back at 0 no progress is left to count, so the overall meter drops from 0.5
    // to 0. The report of 0 of 0 ends the load and shows the view, however little had arrived.
    Progress[6] = 0;
    ProgressChange(PanelWebmap, WEBMAP_VIEW, 0, 0);
    EXPECT_TRUE(View_visible()) << "the load has ended";
    EXPECT_DOUBLE_EQ(meter(PanelStatus, STATUS_OVERALL_PROGRESS), 0.0);
}

// The maps view against the demo data service: the picture arrives and the
// view shows it.
TEST_F(MapsTest, TheMapsViewShowsThePictureOfTheDemoService) {
    feedserver::Options options;
    // Port 0 lets the system pick a free port. The server must therefore be started before its
    // address is known and copied to Map_host, and that before the view is shown.
    options.port = 0;
    options.quiet = true;
    options.live = false; // the demo's pictures
    Feedserver_thread server;
    int port = server.start(options);
    ASSERT_GT(port, 0);
    Copy_text(Map_host, server.host());

    CallMenuItem(MenuHandle, 16);
    SetCtrlVal(PanelMaps, MAPS_ANIMATE, 1);
    Commit(PanelMaps, MAPS_ANIMATE);
    WebViewInfo info;
    // The load runs on while events are handled, and the still picture may come first, so the wait
    // asks for the content as well as for visibility. The checks after it turn a timeout into a
    // failure.
    Wait_for(
        [&] {
            GetWebViewInfo(PanelWebmap, WEBMAP_VIEW, info);
            return View_visible() && info.content == "animation";
        },
        10s);
    EXPECT_EQ(info.url,
              "http://127.0.0.1:" + std::to_string(port) + "/data/640x480/2xus_st_anim.gif");
    EXPECT_EQ(info.content, "animation");
    EXPECT_GT(info.frames, 1);
    EXPECT_EQ(info.width, 640);
    EXPECT_TRUE(View_visible());
}

// The maps view on the live source: the table's picture from a stand-in for
// the public hosts, with its source on the line below it.
TEST_F(MapsTest, TheMapsViewShowsAndCreditsAPictureOfTheLiveSource) {
    // Declared before the server so that it is destroyed after it; the server fetches its pictures
    // from here.
    image_stand_in::StandIn hosts;
    feedserver::Options options;
    options.port = 0;
    options.quiet = true;
    options.live = true;
    options.live_options.image_base = hosts.base();
    Feedserver_thread server;
    ASSERT_GT(server.start(options), 0);
    Copy_text(Map_host, server.host());

    CallMenuItem(MenuHandle, 16);
    WebViewInfo info;
    std::string credit;
    Wait_for(
        [&] {
            GetWebViewInfo(PanelWebmap, WEBMAP_VIEW, info);
            GetCtrlVal(PanelWebmap, WEBMAP_CREDIT, credit);
            // The credit is a control of its own, so the wait covers it together with the picture.
            return View_visible() && info.content == "picture" && !credit.empty();
        },
        10s);
    EXPECT_EQ(hosts.last_path(), "/graphical.weather.gov/images/conus/T1_conus.png");
    EXPECT_EQ(info.content, "picture");
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(credit, "Picture: NOAA/NWS National Digital Forecast Database");

    // A picture without a credit (the demo's) leaves the line empty.
    Copy_text(Map_host, "http://127.0.0.1:1");
    Hide_webmap_view();
    // Nothing answers at the new host, so no new credit can come in; the old one must be cleared
    // by the load itself.
    Update_map(0);
    Wait_for(
        [&] {
            GetCtrlVal(PanelWebmap, WEBMAP_CREDIT, credit);
            return credit.empty();
        },
        10s);
    EXPECT_EQ(credit, "");
}

} // namespace
