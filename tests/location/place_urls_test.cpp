// The request addresses are functions of a place alone: the same place gives
// the same address whatever the program's state.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "advisories/advisories.h"
#include "favorites/favorites.h"
#include "location/location.h"

namespace {

// Builds places and stations from literal strings and compares the addresses made for them with
// strings written out in full. The first test runs each place of a table through the conditions,
// advisory and favourite builders, with the host passed in as an argument. The second varies the
// LANGUAGE environment variable around the search builder, so it changes state of the whole
// process and puts it back at its end.
Place Make_place(const char* zip, const char* city, const char* state, const char* wmo,
                 const char* country = "") {
    Place p{};
    std::snprintf(p.Zip, sizeof p.Zip, "%s", zip);
    std::snprintf(p.City, sizeof p.City, "%s", city);
    std::snprintf(p.State, sizeof p.State, "%s", state);
    std::snprintf(p.International, sizeof p.International, "%s", wmo);
    std::snprintf(p.Country, sizeof p.Country, "%s", country);
    return p;
}

// Only the ID is filled in and the rest stays zero, so the ID is all that tells the two kinds of
// station apart: KNYC gives METAR=1 with STATION, KNYNEWYO12 gives PWS=1 with PWSSTATION.
StationRecord Station(const char* id) {
    StationRecord s{};
    std::snprintf(s.StationID, sizeof s.StationID, "%s", id);
    return s;
}

TEST(PlaceUrls, EveryRequestNamesThePlaceByZipThenCityAndStateThenStation) {
    const std::string h = "http://feeds.test:81";
    struct Case {
        Place place;
        std::string conditions, advisory, airport, personal; // empty: nothing to ask
    } cases[] = {
        {Make_place("10001", "New York", "NY", "03772"),
         h + "/auto/korvale/10001?METAR=1&PWS=1&almanac=1&5DayFct=1&client=brand%20x",
         h + "/auto/korvale/10001?Warning=1&Lang=pl",
         h + "/auto/korvale/10001?METAR=1&STATION=KNYC",
         h + "/auto/korvale/10001?PWS=1&PWSSTATION=KNYNEWYO12"},
        {Make_place("", "New York", "NY", "03772"),
         h + "/auto/korvale/NY/New_York.html?METAR=1&PWS=1&almanac=1&5DayFct=1&client=brand%20x",
         h + "/auto/korvale/NY/New_York.html?Warning=1&Lang=pl",
         h + "/auto/korvale/NY/New_York.html?METAR=1&STATION=KNYC",
         h + "/auto/korvale/NY/New_York.html?PWS=1&PWSSTATION=KNYNEWYO12"},
        {Make_place("", "", "NY", "03772"),
         h + "/auto/korvale/global/stations/03772.html?METAR=1&PWS=1&almanac=1&5DayFct=1&client="
             "brand%20x",
         h + "/auto/korvale/global/stations/03772.html?Warning=1&Lang=pl",
         h + "/auto/korvale/global/stations/03772.html?METAR=1",
         h + "/auto/korvale/global/stations/03772.html?PWS=1&PWSSTATION=KNYNEWYO12"},
        // A city abroad is searched for; nothing else asks by it.
        {Make_place("", "Saint Malo", "", "", "FR"),
         h + "/cgi-bin/findweather/getForecast?brand=korvale&query=Saint_Malo,FR", "", "", ""},
        // No value can add a query parameter or change the path.
        {Make_place("1/../x?y", "", "", ""),
         h + "/auto/korvale/1%2F..%2Fx%3Fy?METAR=1&PWS=1&almanac=1&5DayFct=1&client=brand%20x",
         h + "/auto/korvale/1%2F..%2Fx%3Fy?Warning=1&Lang=pl",
         h + "/auto/korvale/1%2F..%2Fx%3Fy?METAR=1&STATION=KNYC",
         h + "/auto/korvale/1%2F..%2Fx%3Fy?PWS=1&PWSSTATION=KNYNEWYO12"},
        {Make_place("", "", "", ""), "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.place.Zip) + "|" + c.place.City + "|" + c.place.International);
        EXPECT_EQ(Conditions_url(c.place, h, "brand x"), c.conditions);
        EXPECT_EQ(Advisory_url(c.place, h, "pl"), c.advisory);
        EXPECT_EQ(Favorite_url(c.place, Station("KNYC"), h), c.airport);
        EXPECT_EQ(Favorite_url(c.place, Station("KNYNEWYO12"), h), c.personal);
        // Having a country stands for being searched only within this table, where the one row
        // with a country has no zip, state or station number.
        EXPECT_EQ(Place_is_asked_by_search(c.place), c.place.Country[0] != '\0');
    }
}

TEST(PlaceUrls, ASearchKeepsItsPlusSignsAndEncodesTheRestAndAsksInTheReadersLanguage) {
    // The value is copied into a string because setenv may invalidate the pointer. Afterwards the
    // pointer serves only to tell an unset variable from an empty one.
    const char* was = std::getenv("LANGUAGE");
    const std::string saved = was ? was : "";
    const std::string search =
        "http://h/cgi-bin/findweather/getForecast?brand=korvale&query=Phoenix+AZ%26x%3D1";
    // The language code is cut from the front of the value: de_DE:en gives de and pt_BR gives pt,
    // while en_US adds no parameter.
    for (const auto& [language, suffix] : {std::pair{"de_DE:en", "&Lang=de"},
                                           std::pair{"pt_BR", "&Lang=pt"}, std::pair{"en_US", ""}}) {
        setenv("LANGUAGE", language, 1);
        // The & and = of the typed text become %26 and %3D, so x=1 stays part of the query. A
        // failed EXPECT lets the loop go on, so the variable is still restored below.
        EXPECT_EQ(Search_url("Phoenix+AZ&x=1", "http://h"), search + suffix);
    }
    was ? setenv("LANGUAGE", saved.c_str(), 1) : unsetenv("LANGUAGE");
}

} // namespace
