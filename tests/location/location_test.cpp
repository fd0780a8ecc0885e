// Home location settings, request URLs and the free-text search.
#include <gtest/gtest.h>

#include "shell/reset_state.h"
#include "tests/location/location_fixture.h"

namespace {

TEST_F(LocationTest, TheRequestFollowsZipThenCityAndStateThenStation) {
    struct Case {
        const char *zip, *city, *state, *wmo, *country;
        std::string path; // after the feed host; empty: unchanged
    } cases[] = {
        {"10001", "New York", "NY", "03772", "",
         "/auto/korvale/10001?METAR=1&PWS=1&almanac=1&5DayFct=1&client=korvale"},
        {"", "New York", "NY", "03772", "",
         "/auto/korvale/NY/New_York.html?METAR=1&PWS=1&almanac=1&5DayFct=1&client=korvale"},
        {"", "", "NY", "03772", "",
         "/auto/korvale/global/stations/03772.html?METAR=1&PWS=1&almanac=1&5DayFct=1&client="
         "korvale"},
        {"", "Paris", "", "", "FR",
         "/cgi-bin/findweather/getForecast?brand=korvale&query=Paris,FR"},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        std::snprintf(Metar_str, sizeof Metar_str, "unchanged");
        std::snprintf(Zip, sizeof Zip, "%s", c.zip);
        std::snprintf(City, sizeof City, "%s", c.city);
        std::snprintf(State, sizeof State, "%s", c.state);
        std::snprintf(International, sizeof International, "%s", c.wmo);
        std::snprintf(Country, sizeof Country, "%s", c.country);
        Get_metar_string();
        EXPECT_EQ(Metar_str, c.path.empty() ? "unchanged" : Host() + c.path)
            << c.zip << c.city << c.wmo;
        EXPECT_EQ(Conditions_request_now().new_location, c.country[0] && !c.state[0] && !c.zip[0]);
    }
}

TEST_F(LocationTest, ACityOfTwoWordsIsWrittenWithAnUnderscore) {
    Type(SETTINGS_CITY, "  New York ");
    Type(SETTINGS_STATE, "NY");
    Get_location_settings();
    EXPECT_STREQ(Local_city, "New_York");
    EXPECT_STREQ(City, "New_York");
    EXPECT_NE(std::string(Metar_str).find("/NY/New_York.html?"), std::string::npos);
}

TEST_F(LocationTest, EmptyCoordinatesShowTheOnesInUseAndTheLockDimsThem) {
    Lat = 40.75f;
    Lon = -73.99f;
    Get_location_settings();
    double lat = 0, lon = 0;
    GetCtrlVal(PanelSettings, SETTINGS_LAT, lat);
    GetCtrlVal(PanelSettings, SETTINGS_LON, lon);
    EXPECT_FLOAT_EQ(static_cast<float>(lat), 40.75f);
    EXPECT_FLOAT_EQ(static_cast<float>(lon), -73.99f);

    SetCtrlVal(PanelSettings, SETTINGS_LAT, 33.3);
    SetCtrlVal(PanelSettings, SETTINGS_LOCK, 1);
    CallCtrlCallback(PanelSettings, SETTINGS_LOCK, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(Lock_lon_lat, 1);
    EXPECT_FLOAT_EQ(Lat, 33.3f);
    int dimmed = 0;
    GetCtrlAttribute(PanelSettings, SETTINGS_LAT, CtrlAttr::Dimmed, dimmed);
    EXPECT_EQ(dimmed, 1);
}

TEST_F(LocationTest, AnEmptyHomeCannotBeConfirmed) {
    CallCtrlCallback(PanelSettings, SETTINGS_CLOSE, EVENT_COMMIT, 0, 0);
    ASSERT_EQ(popups.messages.size(), 1u);
    EXPECT_EQ(popups.messages[0].title, "Home Location");
    EXPECT_EQ(popups.messages[0].text, "Home location not defined. Please enter a location.");
    EXPECT_GT(PanelSettings, 0);

    Type(SETTINGS_ZIP, "85048");
    CallCtrlCallback(PanelSettings, SETTINGS_CLOSE, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(PanelSettings, 0);
    EXPECT_EQ(Settings_menu_callback(), 0); // saved: recalls now
    EXPECT_EQ(Field(SETTINGS_ZIP), "85048");
}

TEST_F(LocationTest, SearchesForAZipAndForACityAndState) {
    popups.prompt_answers = {"85048"};
    CallCtrlCallback(PanelSettings, SETTINGS_FIND, EVENT_COMMIT, 0, 0);
    ASSERT_EQ(popups.prompts.size(), 1u);
    EXPECT_EQ(popups.prompts[0].title, "Find Weather");
    EXPECT_STREQ(Zip, "85048");
    EXPECT_EQ(Field(SETTINGS_ZIP), "85048");
    EXPECT_EQ(Location.Mode, Place_mode::Search);
    EXPECT_TRUE(Conditions_request_now().searching);
    EXPECT_NE(Location.Mode, Place_mode::Home);
    EXPECT_EQ(Conditions_request_url(),
              Host() + "/cgi-bin/findweather/getForecast?brand=korvale&query=85048");
    EXPECT_NE(std::string(Metar_str).find("/auto/korvale/85048?"), std::string::npos);

    Reset_fetch_state();
    Type(SETTINGS_SEARCH, "Phoenix, AZ");
    CallCtrlCallback(PanelSettings, SETTINGS_SEARCH, EVENT_COMMIT, 0, 0);
    EXPECT_STREQ(Search_location, "Phoenix++AZ");
    EXPECT_STREQ(Zip, "");
    EXPECT_STREQ(City, "");
    EXPECT_STREQ(State, "");
    EXPECT_EQ(Conditions_request_url(),
              Host() + "/cgi-bin/findweather/getForecast?brand=korvale&query=Phoenix++AZ");
}

// Typed text crosses the text field as UTF-8, and its bytes are what the
// request percent-encodes: a geocoder reads UTF-8.
TEST_F(LocationTest, ACityInAnyLanguageLeavesAsPercentEncodedUtf8) {
    const struct {
        const char *typed, *query;
    } cases[] = {
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "%C5%81%C3%B3d%C5%BA"},                            // Łódź
        {"K\xC3\xB6ln", "K%C3%B6ln"},                       // Köln
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "%E6%9D%B1%E4%BA%AC"}, // 東京
    };
    for (const auto& c : cases) {
        Reset_fetch_state();
        Type(SETTINGS_SEARCH, c.typed);
        EXPECT_EQ(Field(SETTINGS_SEARCH), c.typed);
        CallCtrlCallback(PanelSettings, SETTINGS_SEARCH, EVENT_COMMIT, 0, 0);
        EXPECT_EQ(Conditions_request_url(),
                  Host() + "/cgi-bin/findweather/getForecast?brand=korvale&query=" + c.query);
    }
}

TEST_F(LocationTest, NoSearchTextCanAddAParameterOrLeaveTheQuery) {
    for (const char* text :
         {"a&b=c", "x#frag", "what?now", "Z\xFCrich", "../../etc", "100% sure"}) {
        std::snprintf(Search_location, sizeof Search_location, "%s", text);
        Update_location_callback();
        std::string url = Conditions_request_url();
        std::string query = url.substr(url.find("query=") + 6);
        EXPECT_EQ(url.find('?'), url.rfind('?')) << url;
        EXPECT_EQ(query.find_first_of("&#?=/ "), std::string::npos) << url;
        for (unsigned char c : url)
            EXPECT_LT(c, 0x80) << url;
        Reset_fetch_state();
    }
    std::snprintf(Zip, sizeof Zip, "1/../x?y");
    Get_metar_string();
    EXPECT_NE(std::string(Metar_str).find("/auto/korvale/1%2F..%2Fx%3Fy?METAR"), std::string::npos)
        << Metar_str;
}

TEST_F(LocationTest, GoingHomeRestoresTheEnteredPlaceAndEndsTheSearch) {
    Type(SETTINGS_ZIP, "10001");
    Get_location_settings();
    Location.Mode = Place_mode::Search;
    std::snprintf(Zip, sizeof Zip, "99999");
    Location.Mode = Place_mode::New_location;
    Go_home_function();
    EXPECT_EQ(Location.Mode, Place_mode::Home);
    EXPECT_NE(Location.Mode, Place_mode::Search);
    EXPECT_STREQ(Zip, "10001");
    EXPECT_NE(std::string(Metar_str).find("/auto/korvale/10001?"), std::string::npos);
}

} // namespace
