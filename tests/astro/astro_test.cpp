// Sun and moon: the reference figures of the rise and set search, the clock
// texts, the moon phase, and our two choices (polar day and night show "None";
// an event in the last half minute of the day shows 23:59).
#include "astro/astro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <ostream>
#include <string>
#include <utility>

namespace {

time_t Utc(int year, int month, int day, int hour, int minute) {
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return timegm(&t);
}

Astro_site Site(float lat, float lon, float tz, int time_format = 0) {
    Astro_site s;
    s.Lat = lat;
    s.Lon = lon;
    s.TZOffset = tz;
    s.Time_format = time_format;
    return s;
}

// One rise and set case: nullptr means "not checked" (no reference figure).
struct Astro_case {
    const char* name;
    float lat, lon, tz;
    int year, month, day;
    int time_format;
    const char* sunrise;
    const char* sunset;
    const char* moonrise;
    const char* moonset;
};

const Astro_case Astro_cases[] = {
    // Boston in July, 12- and 24-hour forms.
    {"Boston_2011_07_27_12h", 42.36f, -71.06f, 4, 2011, 7, 27, 0, "5:31 AM", "8:09 PM", "2:09 AM",
     "5:45 PM"},
    {"Boston_2011_07_27_24h", 42.36f, -71.06f, 4, 2011, 7, 27, 1, "5:31", "20:09", "2:09", "17:45"},
    // Boston in December (UTC-5).
    {"Boston_2011_12_21", 42.36f, -71.06f, 5, 2011, 12, 21, 0, "7:10 AM", "4:15 PM", nullptr,
     nullptr},
    // Vienna (UTC+2, TZOffset 22: the date moves back a day).
    {"Vienna_2011_06_21", 48.2f, 16.37f, 22, 2011, 6, 21, 0, "4:54 AM", "8:59 PM", "11:54 PM",
     "11:02 AM"},
    // Sydney (UTC+10, TZOffset 14).
    {"Sydney_2011_06_21", -33.87f, 151.21f, 14, 2011, 6, 21, 0, "7:00 AM", "4:54 PM", nullptr,
     nullptr},
    // A live record of zeros (before the first feed).
    {"Zero_record_2011_07_27", 0, 0, 0, 2011, 7, 27, 0, "6:03 AM", "6:10 PM", nullptr, nullptr},
    // No moonrise; no moonset.
    {"Boston_2011_07_24_no_moonrise", 42.36f, -71.06f, 4, 2011, 7, 24, 0, nullptr, nullptr, "None",
     "2:56 PM"},
    {"Boston_2011_07_08_no_moonset", 42.36f, -71.06f, 4, 2011, 7, 8, 0, nullptr, nullptr, "1:45 PM",
     "None"},

    // Polar day and polar night show "None" for the
    // Sun as for the Moon (Tromso, 69.65 N).
    {"Tromso_polar_day_2011_06_21", 69.65f, 18.96f, 22, 2011, 6, 21, 0, "None", "None", nullptr,
     nullptr},
    {"Tromso_polar_night_2011_12_21_24h", 69.65f, 18.96f, 23, 2011, 12, 21, 1, "None", "None",
     nullptr, nullptr},
    // The Sun rises, but sets only after midnight: the sunset is "None".
    {"Tromso_2011_05_17_no_sunset", 69.65f, 18.96f, 22, 2011, 5, 17, 0, "1:23 AM", "None", nullptr,
     nullptr},
    // The Moon neither rises nor sets; then sets without rising.
    {"Tromso_2011_07_12_moon_none", 69.65f, 18.96f, 22, 2011, 7, 12, 0, nullptr, nullptr, "None",
     "None"},
    {"Tromso_2011_07_29_moon_sets_only", 69.65f, 18.96f, 22, 2011, 7, 29, 0, nullptr, nullptr,
     "None", "10:17 PM"},

    // An event in the last half minute of the day
    // (the rounded time is 24:00) shows as 23:59, still on this day.
    {"Reykjavik_2011_06_28_sunset_end_of_day_12h", 64.13f, -21.9f, 0, 2011, 6, 28, 0, "3:01 AM",
     "11:59 PM", nullptr, nullptr},
    {"Reykjavik_2011_06_28_sunset_end_of_day_24h", 64.13f, -21.9f, 0, 2011, 6, 28, 1, "3:01",
     "23:59", nullptr, nullptr},
    {"Vienna_2012_11_07_moonrise_end_of_day_12h", 48.2f, 16.37f, 23, 2012, 11, 7, 0, nullptr,
     nullptr, "11:59 PM", "12:56 PM"},
    {"Vienna_2012_11_07_moonrise_end_of_day_24h", 48.2f, 16.37f, 23, 2012, 11, 7, 1, nullptr,
     nullptr, "23:59", "12:56"},
};

// Shown by GoogleTest (and in CTest's names) as the case's name.
void PrintTo(const Astro_case& c, std::ostream* os) {
    *os << c.name;
}

class AstroRiseSet : public ::testing::TestWithParam<Astro_case> {
  protected:
    void SetUp() override { Astro_reset(); }
};

// A text against its reference figure, when the case has one; with the flag
// (M8 for a rise, W8 for a set) that says whether the event was found.
void Expect_event(const char* text, int flag, const char* expected) {
    if (!expected) return;
    EXPECT_STREQ(text, expected);
    EXPECT_EQ(flag, std::strcmp(expected, "None") != 0 ? 1 : 0) << expected;
}

TEST_P(AstroRiseSet, TextsAsTheLiveViewShowsThem) {
    const Astro_case& c = GetParam();
    const Astro_site site = Site(c.lat, c.lon, c.tz, c.time_format);
    Calc_sunrise_sunset(site, c.year, c.month, c.day);
    Expect_event(Sunrise, M8, c.sunrise);
    Expect_event(Sunset, W8, c.sunset);
    Calc_moonrise_moonset(site, c.year, c.month, c.day);
    Expect_event(Moonrise, M8, c.moonrise);
    Expect_event(Moonset, W8, c.moonset);

    // Compute_sun_moon shows the same texts.
    const Sun_moon_result r = Compute_sun_moon(c.lat, c.lon, c.tz, c.month, c.day, c.year,
                                               c.time_format != 0, Utc(2011, 7, 27, 12, 0));
    for (const auto& [text, expected] : {std::pair{r.Sunrise, c.sunrise},
                                         {r.Sunset, c.sunset},
                                         {r.Moonrise, c.moonrise},
                                         {r.Moonset, c.moonset}})
        if (expected) {
            EXPECT_STREQ(text, expected);
        }
}

INSTANTIATE_TEST_SUITE_P(Reference, AstroRiseSet, ::testing::ValuesIn(Astro_cases),
                         [](const ::testing::TestParamInfo<Astro_case>& info) {
                             return std::string(info.param.name);
                         });

TEST(Astro, NoMoonriseShowsNoneEvenWhenTheSunRose) {
    const Sun_moon_result r =
        Compute_sun_moon(42.36f, -71.06f, 4, 7, 24, 2011, false, Utc(2011, 7, 24, 12, 0));
    EXPECT_STRNE(r.Sunrise, "None");
    EXPECT_STRNE(r.Sunset, "None");
    EXPECT_STREQ(r.Moonrise, "None");
    EXPECT_STREQ(r.Moonset, "2:56 PM");
}

TEST(Astro, PolarDayReplacesAnEarlierSunTimeWithNone) {
    // The live view follows the station shown: a stale time from another
    // station must not stay on screen.
    Astro_reset();
    Calc_sunrise_sunset(Site(42.36f, -71.06f, 4), 2011, 6, 21);
    EXPECT_STRNE(Sunrise, "None");
    Calc_sunrise_sunset(Site(69.65f, 18.96f, 22), 2011, 6, 21);
    EXPECT_STREQ(Sunrise, "None");
    EXPECT_STREQ(Sunset, "None");
    EXPECT_EQ(M8, 0);
    EXPECT_EQ(W8, 0);
}

TEST(Astro, EventTextAtTheEndOfTheDay) {
    char text[20];
    Astro_event_text(text, 24.004f, 0); // event at 23:59:44, rounded to 24:00
    EXPECT_STREQ(text, "11:59 PM");
    Astro_event_text(text, 24.004f, 1);
    EXPECT_STREQ(text, "23:59");
    Astro_event_text(text, 23.99f, 1); // event at 23:58:54, rounded to 23:59
    EXPECT_STREQ(text, "23:59");
    Astro_event_text(text, 23.98f, 1);
    EXPECT_STREQ(text, "23:58");
    Astro_event_text(text, 0.009f, 0); // event at 0:00:02, the start of the day
    EXPECT_STREQ(text, "12:00 AM");
    Astro_event_text(text, 0.009f, 1);
    EXPECT_STREQ(text, "0:00");
}

TEST(Astro, ClockTexts) {
    EXPECT_EQ(Get_ampm_hour(0), 12);
    EXPECT_EQ(Get_ampm_hour(1), 1);
    EXPECT_EQ(Get_ampm_hour(11), 11);
    EXPECT_EQ(Get_ampm_hour(12), 12);
    EXPECT_EQ(Get_ampm_hour(13), 1);
    EXPECT_EQ(Get_ampm_hour(23), 11);
    EXPECT_STREQ(Get_am_pm(0), "AM");
    EXPECT_STREQ(Get_am_pm(11), "AM");
    EXPECT_STREQ(Get_am_pm(12), "PM");
    EXPECT_STREQ(Get_am_pm(23), "PM");

    char text[20];
    Astro_clock_text(text, 0, 5, 0);
    EXPECT_STREQ(text, "12:05 AM");
    Astro_clock_text(text, 12, 0, 0);
    EXPECT_STREQ(text, "12:00 PM");
    Astro_clock_text(text, 13, 7, 0);
    EXPECT_STREQ(text, "1:07 PM");
    Astro_clock_text(text, 0, 5, 1);
    EXPECT_STREQ(text, "0:05");
    Astro_clock_text(text, 13, 7, 1);
    EXPECT_STREQ(text, "13:07");
}

TEST(Astro, JulianTime) {
    float day = 1, sidereal = -1;
    Get_julian_time(Site(0, 0, 0), &day, nullptr, nullptr, &sidereal, 2000, 1, 1);
    EXPECT_FLOAT_EQ(day, -0.5f);
    EXPECT_GE(sidereal, 0.0f);
    EXPECT_LT(sidereal, 6.2832f);
    // Greenwich mean sidereal time at 2000-01-01 0h UT is 6h 39m 52s.
    EXPECT_NEAR(sidereal, (6 + 39 / 60.0 + 52 / 3600.0) * 15 * M_PI / 180, 1e-4);

    // The time-zone fraction is added; west of Greenwich, the date stays.
    Get_julian_time(Site(0, 0, 6), &day, nullptr, nullptr, &sidereal, 2000, 1, 1);
    EXPECT_FLOAT_EQ(day, -0.25f);
    // East of Greenwich (TZOffset 22, UTC+2): local midnight of 2 January is
    // 22:00 UT of 1 January.
    Get_julian_time(Site(0, 0, 22), &day, nullptr, nullptr, &sidereal, 2000, 1, 2);
    EXPECT_FLOAT_EQ(day, -0.5f + 22.0f / 24);
    // The date moved back from the first of a month is the last of the previous.
    float day_a, day_b;
    Get_julian_time(Site(0, 0, 22), &day_a, nullptr, nullptr, &sidereal, 2011, 3, 1);
    Get_julian_time(Site(0, 0, 0), &day_b, nullptr, nullptr, &sidereal, 2011, 2, 28);
    EXPECT_FLOAT_EQ(day_a, day_b + 22.0f / 24);
    Get_julian_time(Site(0, 0, 0), &day_a, nullptr, nullptr, &sidereal, 2011, 3, 0);
    EXPECT_FLOAT_EQ(day_a, day_b);
}

struct tm Broken_down(int year, int month, int day, int hour, int minute, int second) {
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(Astro, JdateAndJtime) {
    struct tm t = Broken_down(2000, 1, 1, 12, 0, 0);
    EXPECT_EQ(jdate(&t), 2451545);
    EXPECT_DOUBLE_EQ(jtime(&t), 2451545.0);
    t = Broken_down(2000, 1, 1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(jtime(&t), 2451544.5);
    t = Broken_down(1980, 1, 1, 0, 0, 0); // the phase method's epoch, 1980 January 0.0 + 1
    EXPECT_DOUBLE_EQ(jtime(&t), 2444239.5);
    t = Broken_down(2011, 7, 27, 18, 0, 0);
    EXPECT_DOUBLE_EQ(jtime(&t), 2455770.25);
}

TEST(Astro, Kepler) {
    EXPECT_NEAR(kepler(0, 0.016718), 0.0, 1e-9);
    const double E = kepler(90, 0.016718);
    EXPECT_NEAR(E - 0.016718 * std::sin(E), M_PI / 2, 1e-6);
}

TEST(Astro, MoonAgeRounding) {
    EXPECT_EQ(Astro_moon_age(0.0), 0);
    EXPECT_EQ(Astro_moon_age(1e-9), 1);
    EXPECT_EQ(Astro_moon_age(0.5), 1);
    EXPECT_EQ(Astro_moon_age(1.0), 1);
    EXPECT_EQ(Astro_moon_age(1.0001), 2);
    EXPECT_EQ(Astro_moon_age(29.0001), 30);
    EXPECT_EQ(Astro_moon_age(29.53058868), 30);
}

TEST(Astro, IlluminationRounding) {
    char text[20];
    Astro_illumination_text(text, 0.996);
    EXPECT_STREQ(text, "100%");
    Astro_illumination_text(text, 0.004);
    EXPECT_STREQ(text, "0%");
    Astro_illumination_text(text, 0.73);
    EXPECT_STREQ(text, "73%");
}

TEST(Astro, MoonPhaseAtKnownMoments) {
    // Full moon of 2011-07-15 06:40 UTC.
    Calculate_moon_phase(Utc(2011, 7, 15, 6, 40));
    EXPECT_NEAR(Cphase, 1.0, 1e-3);
    EXPECT_NEAR(Moonphase, 29.53058868 / 2, 0.8);
    // New moon of 2011-07-30 18:40 UTC.
    Calculate_moon_phase(Utc(2011, 7, 30, 18, 40));
    EXPECT_NEAR(Cphase, 0.0, 1e-3);
    EXPECT_TRUE(Moonphase < 0.5 || Moonphase > 29.0);
    // The age is always within one synodic month.
    for (int d = 0; d < 60; d++) {
        Calculate_moon_phase(Utc(2011, 1, 1 + d, 0, 0));
        EXPECT_GE(Moonphase, 0.0);
        EXPECT_LT(Moonphase, 29.53058868);
        EXPECT_GE(Cphase, 0.0);
        EXPECT_LE(Cphase, 1.0);
    }
}

TEST(Astro, ComputeSunMoonGivesTheSixValues) {
    const Sun_moon_result r =
        Compute_sun_moon(42.36f, -71.06f, 4, 7, 27, 2011, false, Utc(2011, 7, 27, 12, 0));
    EXPECT_STREQ(r.Sunrise, "5:31 AM");
    EXPECT_STREQ(r.Sunset, "8:09 PM");
    EXPECT_STREQ(r.Moonrise, "2:09 AM");
    EXPECT_STREQ(r.Moonset, "5:45 PM");
    EXPECT_EQ(r.Moon_age, 27); // 26.1 days after the new moon of 1 July
    EXPECT_STREQ(r.Illumination, "12%");
    // The globals are left as Calc_sun_moon leaves them: M8 and W8 from the Moon.
    EXPECT_STREQ(Moonrise, "2:09 AM");
    EXPECT_EQ(M8, 1);
    EXPECT_EQ(W8, 1);
    EXPECT_EQ(Astro_moon_age(Moonphase), 27);

    // At the full moon, 100% and age 15.
    const Sun_moon_result full =
        Compute_sun_moon(42.36f, -71.06f, 4, 7, 15, 2011, true, Utc(2011, 7, 15, 6, 40));
    EXPECT_EQ(full.Moon_age, 15);
    EXPECT_STREQ(full.Illumination, "100%");
}

TEST(Astro, ResetClearsEverything) {
    Compute_sun_moon(42.36f, -71.06f, 4, 7, 27, 2011, false, Utc(2011, 7, 27, 12, 0));
    Astro_reset();
    EXPECT_STREQ(Sunrise, "");
    EXPECT_STREQ(Sunset, "");
    EXPECT_STREQ(Moonrise, "");
    EXPECT_STREQ(Moonset, "");
    EXPECT_EQ(M8, 0);
    EXPECT_EQ(W8, 0);
    EXPECT_EQ(Cphase, 0.0);
    EXPECT_EQ(Moonphase, 0.0);
}

} // namespace
