// data.csv: when it is written, the 41 columns, and the settings panel.
#include <sstream>

#include "core/options.h"
#include "platform/os/system.h"
#include "shell/settings.h"
#include "tests/live/live_fixture.h"

namespace {

class CsvTest : public LiveTest {
  protected:
    void SetUp() override {
        LiveTest::SetUp();
        Directory_csv = data_folder() + "/csv";
        MakeDir(Directory_csv);
        Csv_file_timer = 1;
        std::snprintf(Create_csv_pathname, sizeof Create_csv_pathname, "%s", csv_file().c_str());
    }
    std::string csv_file() const { return std::string(Directory_csv) + "/data.csv"; }
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

// Columns that only ever hold the placeholder.
const int kPlaceholderColumns[] = {11, 13, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27,
                                   28, 30, 33, 34, 35, 36, 37, 38, 39, 40, 41};

TEST_F(CsvTest, WritesOnlyOnMinutesThatAreMultiplesOfTheInterval) {
    Parse_stations();
    const struct {
        int interval, minute;
        bool written;
    } cases[] = {{0, 0, false}, {5, 10, true}, {5, 12, false}, {45, 45, true}, {45, 30, false}};
    for (const auto& c : cases) {
        DeleteFile(csv_file());
        Csv_file_timer = c.interval;
        Minute = c.minute;
        Update_live_display();
        EXPECT_EQ(FileExists(csv_file()), c.written) << c.interval << " at " << c.minute;
    }
}

TEST_F(CsvTest, TheLineHoldsTheLiveStationsValuesIn41Columns) {
    Parse_stations();
    Show("KCOLD1");
    const std::string line = Read_file(csv_file());
    char expected[400];
    std::snprintf(expected, sizeof expected,
                  "1.01,2023,11,14,22,18,20,10,15,45,-999,50,-999,30,30.10,-999,-999,0.02,%d,"
                  "-999,-999,-999,-999,-999,-999,-999,-999,-999,21,-999,-999,21,"
                  "-999,-999,-999,-999,-999,-999,-999,-999,-999",
                  Ciconno);
    EXPECT_EQ(line, expected);
    EXPECT_EQ(Fields(line).size(), 41u);
}

TEST_F(CsvTest, MissingValuesAndDirectionsByColumn) {
    Parse_stations();
    const struct {
        const char* station;
        int column;
        const char* text;
    } cases[] = {
        {"KCOLD1", 10, "45"},      {"KHOT1", 10, "90"},    // NE, East
        {"KMISS1", 8, "-999"},     {"KMISS1", 9, "-999"},  // wind, gust
        {"KMISS1", 12, "-999"},    {"KMISS1", 14, "-999"}, // humidity, temperature
        {"KMISS1", 15, "-999.00"},                         // pressure in inches
        {"KMISS1", 18, "-999.00"},                         // rain rate in in/h
        {"KMISS1", 29, "-999"},    {"KMISS1", 31, "-999"}, // nothing computed
        {"KMISS1", 32, "-999"},                            // dew point
        {"KHOT1", 29, "-999"},     {"KHOT1", 31, "89"},    // heat index only
    };
    for (const auto& c : cases) {
        Show(c.station);
        const std::vector<std::string> fields = Fields(Read_file(csv_file()));
        ASSERT_EQ(fields.size(), 41u);
        EXPECT_EQ(fields[c.column - 1], c.text) << c.station << " column " << c.column;
        for (int column : kPlaceholderColumns)
            EXPECT_EQ(fields[column - 1], "-999") << column;
    }
}

// The record slot may hold a wind chill from an earlier feed or station;
// the file gets -999 for the one not computed at this refresh.
TEST_F(CsvTest, ADerivedValueNotComputedNowIsNotTakenFromTheSlot) {
    Parse_stations();
    MesoData[Index_of("KHOT1")].WindChillDisp = 12;
    Show("KHOT1");
    EXPECT_EQ(Fields(Read_file(csv_file()))[28], "-999");
}

// The observation time is the live record's own, even when the records were
// reordered after the parse.
TEST_F(CsvTest, DateAndTimeBelongToTheStationOfTheLine) {
    Parse_stations();
    Show("KMISS1"); // Time 1700001800: 22:43:20
    std::swap(MesoData[1], MesoData[Live_station_no]);
    Live_station_no = 1;
    Update_live_display();
    const std::vector<std::string> fields = Fields(Read_file(csv_file()));
    EXPECT_EQ(fields[1] + fields[2] + fields[3], "20231114");
    EXPECT_EQ(fields[4] + ":" + fields[5] + ":" + fields[6], "22:43:20");
}

TEST_F(CsvTest, EachWriteReplacesTheWholeFile) {
    Parse_stations();
    Show("KCOLD1");
    Show("KHOT1");
    EXPECT_EQ(Fields(Read_file(csv_file()))[13], "85"); // one line, from the second refresh
    // A write that dies before its rename leaves the previous line whole.
    SetBeforeRenameHook([](const std::string&) { return false; });
    Show("KCOLD1");
    SetBeforeRenameHook(nullptr);
    EXPECT_EQ(Fields(Read_file(csv_file()))[13], "85");
}

TEST_F(CsvTest, SettingsPanelFallsBackToTheDefaultFolderAndKeepsItsState) {
    Csv_menu_callback();
    ASSERT_GT(PanelCsv, 0);
    SetCtrlVal(PanelCsv, CSV_FOLDER, "");
    SetCtrlVal(PanelCsv, CSV_INTERVAL, 5);
    CallCtrlCallback(PanelCsv, CSV_CLOSE, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(PanelCsv, 0);
    EXPECT_EQ(Csv_file_timer, 5);
    EXPECT_EQ(std::string(Create_csv_pathname), csv_file());
    Csv_menu_callback(); // the saved state comes back
    std::string folder;
    GetCtrlVal(PanelCsv, CSV_FOLDER, folder);
    EXPECT_EQ(folder, Directory_csv);
    // Browsing chooses another folder; cancelling keeps it.
    const std::string other = home() + "/logs";
    popups.selection_answers.push_back(other);
    CallCtrlCallback(PanelCsv, CSV_BROWSE, EVENT_COMMIT, 0, 0);
    CallCtrlCallback(PanelCsv, CSV_BROWSE, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(std::string(Create_csv_pathname), other + "/data.csv");
    GetCtrlVal(PanelCsv, CSV_FOLDER, folder);
    EXPECT_EQ(folder, other);
}

std::vector<std::string> Opened;
bool Record_opening(const std::string& target) {
    Opened.push_back(target);
    return true;
}

TEST_F(CsvTest, OpenAndHelpUseTheDesktopsHandler) {
    Opened.clear();
    SetDocumentOpener(Record_opening);
    std::snprintf(Maker_site, sizeof Maker_site, "http://maker.test");
    Csv_menu_callback();
    CallCtrlCallback(PanelCsv, CSV_OPEN, EVENT_COMMIT, 0, 0);
    CallCtrlCallback(PanelCsv, CSV_HELP, EVENT_COMMIT, 0, 0);
    ASSERT_EQ(Opened.size(), 2u);
    EXPECT_EQ(Opened[0], std::string(Create_csv_pathname));
    EXPECT_EQ(Opened[1], "http://maker.test/Corvana+csv+File+Format");
}

} // namespace
