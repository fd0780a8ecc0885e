// The candidates of an ambiguous search.
#include <gtest/gtest.h>

#include "tests/location/location_fixture.h"

namespace {

class ResultsListTest : public LocationTest {
  protected:
    void SetUp() override {
        LocationTest::SetUp();
        Write_file(std::string(Directory_data) + "/metar.txt",
                   Read_file(std::string(std::getenv("PELU_SOURCE_DIR")) +
                             "/tests/fixtures/location/list.txt"));
        Generate_list_data();
        ASSERT_GT(PanelList, 0);
    }
    static std::string Label(int index) {
        std::string s;
        GetLabelFromIndex(PanelList, LIST_CANDIDATES, index, s);
        return s;
    }
    static void Choose(int index) {
        SetCtrlIndex(PanelList, LIST_CANDIDATES, index);
        CallCtrlCallback(PanelList, LIST_OK, EVENT_COMMIT, 0, 0);
    }
};

TEST_F(ResultsListTest, CandidatesAreListedInFileOrderInThreeColumns) {
    int count = 0;
    GetNumListItems(PanelList, LIST_CANDIDATES, count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(Label(0), "Springfield                   IL US ");
    EXPECT_EQ(Label(1), "San Diego                     CA US ");
    EXPECT_EQ(Label(2), "London                        -- GB ");
}

TEST_F(ResultsListTest, ChoosingTheSecondAppliesRecordOne) {
    Location.Mode = Place_mode::Search;
    Choose(1);
    EXPECT_EQ(PanelList, 0);
    EXPECT_NE(Location.Mode, Place_mode::Search);
    EXPECT_TRUE(Conditions_request_now().searching);
    EXPECT_STREQ(City, "San_Diego");
    EXPECT_STREQ(State, "CA");
    EXPECT_STREQ(Zip, "92101");
    EXPECT_STREQ(International, "");
    EXPECT_EQ(Field(SETTINGS_ZIP), "92101");
    EXPECT_NE(std::string(Metar_str).find("/auto/korvale/92101?"), std::string::npos);
}

TEST_F(ResultsListTest, AForeignCandidateIsRequestedByItsStation) {
    Choose(2);
    EXPECT_STREQ(Country, "GB");
    EXPECT_STREQ(Zip, "");
    EXPECT_STREQ(State, "");
    EXPECT_STREQ(International, "03772");
    EXPECT_NE(std::string(Metar_str).find("/global/stations/03772.html?"), std::string::npos);
}

TEST_F(ResultsListTest, CancelReturnsHome) {
    Type(SETTINGS_ZIP, "10001");
    Get_location_settings();
    Location.Mode = Place_mode::Search;
    std::snprintf(Zip, sizeof Zip, "62701");
    CallCtrlCallback(PanelList, LIST_CANCEL, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(PanelList, 0);
    EXPECT_NE(Location.Mode, Place_mode::Search);
    EXPECT_FALSE(Conditions_request_now().searching);
    EXPECT_STREQ(Zip, "10001");
}

// A key counts only at the start of its line: a comment that mentions one
// between a record's lines changes nothing, while blanks before a key are fine.
TEST_F(ResultsListTest, OnlyKeysAtTheStartOfALineCount) {
    Write_file(std::string(Directory_data) + "/metar.txt", "RESULTS=list\n"
                                                           "DB.0.city.underscore=Portland\n"
                                                           "  DB.0.city=Portland\n"
                                                           "DB.0.state=OR\n"
                                                           "<!-- was DB.0.state=WA -->\n"
                                                           "\tDB.0.country=US\n"
                                                           "DB.0.zip=97201\n"
                                                           "DB.0.wmo=99999\n");
    Generate_list_data();
    EXPECT_EQ(Label(0), "Portland                      OR US ");
    Choose(0);
    EXPECT_STREQ(City, "Portland");
    EXPECT_STREQ(State, "OR");
    EXPECT_STREQ(Zip, "97201");
}

} // namespace
