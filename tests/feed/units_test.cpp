#include <cmath>
#include <cstdio>
#include <string>

#include "core/panels.h"
#include "live/units.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/ui.h"
#include "shell/reset_state.h"
#include "shell/settings.h"
#include "tests/feed/feed_test_env.h"

namespace {

// A value as the displays show it: "%0.*f %s" with the unit in force.
std::string Shown(int param, float us_value) {
    char text[64];
    std::snprintf(text, sizeof text, "%0.*f %s", Units_decimals(param),
                  Units_convert(param, us_value), Units_label(param));
    return text;
}

struct Conversion_case {
    int param;
    int unit;
    float value;
    const char* shown;
};

class UnitsTest : public FeedTest {};

TEST_F(UnitsTest, ConvertsEveryListedValueWithItsDecimalsAndLabel) {
    const Conversion_case cases[] = {
        {PARAM_TEMPERATURE, 0, 32,
         "32 \xC2\xB0"
         "F"},
        {PARAM_TEMPERATURE, 1, 32,
         "0 \xC2\xB0"
         "C"},
        {PARAM_TEMPERATURE, 1, 212,
         "100 \xC2\xB0"
         "C"},
        {PARAM_BAROMETER, 0, 29.92f, "29.92 in"},
        {PARAM_BAROMETER, 1, 29.92f, "760 mm"},
        {PARAM_BAROMETER, 2, 29.92f, "1013 mb"},
        {PARAM_BAROMETER, 3, 29.92f, "1013 hPa"},
        {PARAM_WIND_SPEED, 0, 10, "10 mph"},
        {PARAM_WIND_SPEED, 1, 10, "9 kts"},
        {PARAM_WIND_SPEED, 2, 10, "16 km/h"},
        {PARAM_WIND_SPEED, 3, 10, "4 m/s"},
        {PARAM_WIND_GUST, 2, 10, "16 km/h"},
        {PARAM_DISTANCE, 0, 1, "1.00 miles"},
        {PARAM_DISTANCE, 1, 1, "1.61 km"},
        {PARAM_RAIN_RATE, 1, 1.25f, "32 mm/h"},
        {PARAM_DEWPOINT, 1, 212,
         "100 \xC2\xB0"
         "C"},
    };
    for (const Conversion_case& c : cases) {
        Reset_units_state();
        Conversions[Param_list[c.param].Unit_group] = c.unit;
        EXPECT_EQ(Shown(c.param, c.value), c.shown)
            << Param_list[c.param].Full_name << " unit " << c.unit;
    }
}

TEST_F(UnitsTest, CelsiusOfThirtyTwoIsZeroAndTheParameterTableHoldsItsGroups) {
    Conversions[4] = 1;
    EXPECT_NEAR(Units_convert(PARAM_TEMPERATURE, 32), 0.0f, 1e-5);
    EXPECT_NEAR(Units_convert(PARAM_TEMPERATURE, 212), 100.0f, 1e-4);
    EXPECT_STREQ(Param_list[12].Full_name, "Distance");
    EXPECT_EQ(Param_list[12].Unit_group, 7);
    EXPECT_EQ(Param_list[13].Unit_group, 8);
    EXPECT_STREQ(Param_list[10].Short_name, "HeatIndex");
}

struct Derived_case {
    float temp_f, other, expected, tolerance;
};

TEST_F(UnitsTest, WindChillIsNeverAboveTheTemperature) {
    const Derived_case cases[] = {
        {20, 0, 20, 0},       // no wind: the smaller of 35.74 + 0.6215 T and T
        {10, 15, -7, 0.5f},   // the weather service's chart
        {50, 0, 50, 0},       // 35.74 + 31.1 = 66.8 is above T
        {-999, 10, -999, 0},  // missing temperature
        {-20, 30, -53, 0.5f}, // no lower bound
    };
    for (const Derived_case& c : cases)
        EXPECT_NEAR(Calc_windchill(3, c.temp_f, c.other), c.expected, c.tolerance)
            << c.temp_f << " F, " << c.other << " mph";
}

TEST_F(UnitsTest, HeatIndexFollowsTheRegressionAndIsNeverBelowTheTemperature) {
    const Derived_case cases[] = {
        {90, 50, 95, 0.5f},
        {80, 40, 80, 0},         // the regression gives 79.93: T itself
        {70, 10, 70, 0},         // shifted below the temperature: T itself
        {70, 90, 75.64f, 0.05f}, // 70 + (HI(80, 90) - 80)
    };
    for (const Derived_case& c : cases)
        EXPECT_NEAR(HeatStressCalc(1, c.temp_f, c.other), c.expected, c.tolerance)
            << c.temp_f << " F, " << c.other << " %";
    for (float r : {0.f, 20.f, 50.f, 100.f})
        EXPECT_GE(HeatStressCalc(1, 70, r), 70.0f) << r;
}

// ---- The units dialog -------------------------------------------------------

TEST_F(UnitsTest, ARowBehavesAsARadioGroupButTheUnitChangesOnlyOnClose) {
    Conversion_menu_callback();
    ASSERT_GT(PanelConversion, 0);
    CallCtrlCallback(PanelConversion, CONVERSION_BAROM_MB, EVENT_COMMIT, 0, 0);
    int in = -1, mb = -1;
    GetCtrlVal(PanelConversion, CONVERSION_BAROM_IN, in);
    GetCtrlVal(PanelConversion, CONVERSION_BAROM_MB, mb);
    EXPECT_EQ(in, 0);
    EXPECT_EQ(mb, 1);
    EXPECT_EQ(Conversions[5], 0);

    CallCtrlCallback(PanelConversion, CONVERSION_CLOSE, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(Conversions[5], 2);
    EXPECT_EQ(PanelConversion, 0);
}

TEST_F(UnitsTest, ClosingSavesEveryRowAndTheFormatsAndTheNextOpeningReadsThemBack) {
    Conversion_menu_callback();
    for (int control : {CONVERSION_TEMP_C, CONVERSION_WIND_MS, CONVERSION_RAIN_MMH,
                        CONVERSION_ALT_KM, CONVERSION_DIST_MM, CONVERSION_BAROM_HPA})
        CallCtrlCallback(PanelConversion, control, EVENT_COMMIT, 0, 0);
    SetCtrlVal(PanelConversion, CONVERSION_DATE_FORMAT, 1);
    SetCtrlVal(PanelConversion, CONVERSION_TIME_FORMAT, 1);
    CallCtrlCallback(PanelConversion, CONVERSION_CLOSE, EVENT_COMMIT, 0, 0);

    Reset_units_state();
    Conversion_menu_callback();
    EXPECT_EQ(Conversions[4], 1);
    EXPECT_EQ(Conversions[9], 1); // the temperature rate follows the temperature
    EXPECT_EQ(Conversions[2], 3);
    EXPECT_EQ(Conversions[6], 1);
    EXPECT_EQ(Conversions[7], 1);
    EXPECT_EQ(Conversions[8], 1);
    EXPECT_EQ(Conversions[5], 3);
    EXPECT_EQ(Date_format, 1);
    EXPECT_EQ(Time_format, 1);
    // Opening again while loaded keeps the same panel.
    const int panel = PanelConversion;
    Conversion_menu_callback();
    EXPECT_EQ(PanelConversion, panel);
}

TEST_F(UnitsTest, ARowWithNoButtonOnGivesTheUsUnit) {
    Conversions[2] = 3;
    Conversion_menu_callback();
    for (int control :
         {CONVERSION_WIND_MPH, CONVERSION_WIND_KTS, CONVERSION_WIND_KMH, CONVERSION_WIND_MS})
        SetCtrlVal(PanelConversion, control, 0);
    Get_conversion_settings();
    EXPECT_EQ(Conversions[2], 0);
}

TEST_F(UnitsTest, TheFileMenuOpensTheDialog) {
    Start_program();
    CallMenuItem(GetPanelMenuBar(PanelMenu), MENU_ITEM_UNITS);
    int visible = 0;
    GetPanelAttribute(PanelConversion, PanelAttr::Visible, visible);
    EXPECT_EQ(visible, 1);
}

} // namespace
