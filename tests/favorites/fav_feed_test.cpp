// A favourite's feed read into its row: the display text and its tint.
#include <string>

#include "shell/reset_state.h"
#include "tests/favorites/favorites_fixture.h"

namespace {

class FavFeedTest : public FavoritesTest {
  protected:
    // Reads `feed` as favourite 1 whose address is `url`.
    void Read(const std::string& url, const std::string& feed) {
        std::snprintf(Fav_url[1], sizeof Fav_url[1], "%s", url.c_str());
        Write_file(std::string(Directory_data) + "/fav1.txt", feed);
        Process_fav_data(1);
    }
};

const std::string kAirport = "http://h/auto/korvale/85048?METAR=1&STATION=KPHX";
const std::string kPersonal = "http://h/auto/korvale/AZ/Phoenix.html?PWS=1&PWSSTATION=KAZPHX007";
const std::string kInternational = "http://h/auto/korvale/global/stations/03772.html?METAR=1";
const std::string kHead = "City:Phoenix\nState:AZ\nRADREGION:sw\nMETAR:\nIcon:sunny\n";

std::string Block(const std::string& header, const std::string& temp,
                  const std::string& more = "") {
    return header + "\nCity:Phoenix\nTempF:" + temp + "\nHumidity:45\nWindDir:NNW\nWindMPH:5\n" +
           more;
}

struct FavCase {
    const char* name;
    std::string url;
    std::string feed;
    bool metric; // Celsius, km/h and mm/h
    const char* display;
    int bg;
};

TEST_F(FavFeedTest, TheRowShowsTheFavouritesOwnBlockTintedByTemperature) {
    // 71.6 F scores 70.46 on the colour scale: (255, 249, 0) plus 150, cut at 255.
    const int warm = 0xFFFF96;
    const FavCase cases[] = {
        {"US units", kAirport, kHead + Block("Station:KPHX", "71.6"), false, "72\xC2\xB0 45% NNW@5",
         warm},
        {"US units with rain", kAirport, kHead + Block("Station:KPHX", "71.6", "PrecipRate:0.12\n"),
         false, "72\xC2\xB0 45% NNW@5 0.12", warm},
        {"metric with rain", kAirport, kHead + Block("Station:KPHX", "71.6", "PrecipRate:0.12\n"),
         true, "22\xC2\xB0 45% NNW@8 3", warm},
        {"N/A temperature and humidity", kAirport,
         kHead + "Station:KPHX\nTempF:N/A\nHumidity:N/A\nWindDir:NNW\nWindMPH:5\n", false, "---",
         0xA0A0A0},
        {"airport: personal blocks around it are skipped", kAirport,
         kHead + Block("StationID:KAZPHX007", "40") + Block("Station:KPHX", "71.6") +
             Block("StationID:KAZPHX008", "40"),
         false, "72\xC2\xB0 45% NNW@5", warm},
        {"personal station: every block counts, the last wins", kPersonal,
         kHead + Block("Station:KPHX", "40") + Block("StationID:KAZPHX007", "71.6"), false,
         "72\xC2\xB0 45% NNW@5", warm},
        {"international airport: every block counts", kInternational,
         kHead + Block("Station:EGLL", "71.6"), false, "72\xC2\xB0 45% NNW@5", warm},
        {"the last matching block wins", kAirport,
         kHead + Block("Station:KPHX", "40") + Block("Station:KPHX", "71.6"), false,
         "72\xC2\xB0 45% NNW@5", warm},
    };
    for (const FavCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_favorites_state();
        Reset_units_state();
        if (c.metric) {
            Conversions[4] = Conversions[9] = 1; // Celsius
            Conversions[2] = 2;                  // km/h
            Conversions[6] = 1;                  // mm/h
        }
        Read(c.url, c.feed);
        EXPECT_EQ(Text(LIVE_FAV_DATA_1), c.display);
        EXPECT_EQ(Back_color(LIVE_FAV_DATA_1), c.bg);
    }
}

TEST_F(FavFeedTest, AGustBelowTheWindIsRaisedAndNaGivesZero) {
    Read(kAirport, kHead + "Station:KPHX\nTempF:N/A\nHumidity:30\nWindMPH:10\nWindGustMPH:5\n"
                           "PressureIn:29.92\nDewpointF:40\nWindDir: SW \n");
    const StationRecord& r = FavData[1];
    EXPECT_STREQ(r.StationID, "KPHX");
    EXPECT_EQ(r.TempF, 0);
    EXPECT_EQ(r.WindGustMPH, 5);
    EXPECT_EQ(r.WindGustDisp, 10);
    EXPECT_FLOAT_EQ(r.PressureIn, 29.92f);
    EXPECT_EQ(r.DewpointF, 40);
    EXPECT_STREQ(r.WindDir, "SW");
    EXPECT_EQ(Text(LIVE_FAV_DATA_1), "0\xC2\xB0 30% SW@10");
    EXPECT_STREQ(Fav_data[1], "0\xC2\xB0 30% SW@10");
}

TEST_F(FavFeedTest, AFailedDownloadKeepsTheLastValuesOrShowsTheEmptyRow) {
    Process_fav_data(1); // no file, no data yet
    EXPECT_EQ(Text(LIVE_FAV_DATA_1), "---");
    EXPECT_EQ(Back_color(LIVE_FAV_DATA_1), 0xA0A0A0);

    Read(kAirport, kHead + Block("Station:KPHX", "71.6", "PrecipRate:0.12\n"));
    std::remove((std::string(Directory_data) + "/fav1.txt").c_str());
    Process_fav_data(1);
    // The rain rate shown starts from 0 with every read.
    EXPECT_EQ(Text(LIVE_FAV_DATA_1), "72\xC2\xB0 45% NNW@5");
}

} // namespace
