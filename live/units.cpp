#include "live/units.h"

#include <algorithm>

#include "core/folders.h"
#include "core/hooks.h"
#include "core/panels.h"
#include "core/settings_store.h"
#include "fetch/fetch.h"
#include "live/live_display.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/ui.h"

namespace {

// A row of the units dialog: its toggles in unit order and the group it sets.
struct Units_row {
    int group;
    int count;
    int controls[kUnitsPerGroup];
};

// In the order the settings are read: distance, rainfall, barometer, rain
// rate, temperature, wind.
const Units_row kUnitsRows[] = {
    {7, 2, {CONVERSION_ALT_MILES, CONVERSION_ALT_KM}},
    {8, 2, {CONVERSION_DIST_IN, CONVERSION_DIST_MM}},
    {5, 4, {CONVERSION_BAROM_IN, CONVERSION_BAROM_MM, CONVERSION_BAROM_MB, CONVERSION_BAROM_HPA}},
    {6, 2, {CONVERSION_RAIN_INH, CONVERSION_RAIN_MMH}},
    {4, 2, {CONVERSION_TEMP_F, CONVERSION_TEMP_C}},
    {2, 4, {CONVERSION_WIND_MPH, CONVERSION_WIND_KTS, CONVERSION_WIND_KMH, CONVERSION_WIND_MS}},
};

constexpr int kTempRateGroup = 9; // follows the temperature row

// The units dialog, open or not: the start reads its settings unopened.
const Saved_view kUnitsDialog{PanelConversion, STATE_CONVERSION, PNL_CONVERSION};

// The index of the first toggle of the row that is on, or 0 when none is.
int Units_read_row(const Units_row& row) {
    for (int unit = 0; unit < row.count; unit++) {
        int on = 0;
        Read_setting(kUnitsDialog, row.controls[unit], on);
        if (on) return unit;
    }
    return 0;
}

// Turns on the operated toggle of its row and every other one off.
int Units_radio_row(int panel, int control, int event, const Units_row& row) {
    if (event != EVENT_COMMIT) return 0;
    for (int unit = 0; unit < row.count; unit++)
        SetCtrlVal(panel, row.controls[unit], row.controls[unit] == control ? 1 : 0);
    return 0;
}

const Units_row& Units_row_of_group(int group) {
    for (const Units_row& row : kUnitsRows)
        if (row.group == group) return row;
    return kUnitsRows[0];
}

} // namespace

void Conversion_menu(int, int, void*, int) {
    Conversion_menu_callback();
    DisplayPanel(PanelConversion);
}

void Conversion_menu_callback() {
    if (PanelConversion > 0) return;
    PanelConversion = LoadPanel(0, kPanelFile, PNL_CONVERSION);
    if (PanelConversion <= 0) return;
    RecallPanelState(PanelConversion, Settings_file(), STATE_CONVERSION);
    Get_conversion_settings();
}

void Get_conversion_settings() {
    std::fill(Conversions + 1, Conversions + kUnitGroups, 0);
    for (const Units_row& row : kUnitsRows) {
        Conversions[row.group] = Units_read_row(row);
        if (row.group == 4) Conversions[kTempRateGroup] = Conversions[row.group];
    }
    Read_setting(kUnitsDialog, CONVERSION_DATE_FORMAT, Date_format);
    Read_setting(kUnitsDialog, CONVERSION_TIME_FORMAT, Time_format);
}

int Close_conversion(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Get_conversion_settings();
    Close_conversion_settings();
    Set_temperature_gauge_range();
    // The new units show with the next parse: it must come even when the
    // feed arrived a moment ago.
    Fetch_allow_repeat();
    Hooks.Update_all();
    return 0;
}

void Close_conversion_settings() {
    SavePanelState(PanelConversion, Settings_file(), STATE_CONVERSION);
    PanelConversion = DiscardPanel(PanelConversion);
}

int Temp_convert(int panel, int control, int event, void*, int, int) {
    return Units_radio_row(panel, control, event, Units_row_of_group(4));
}

int Barometer_convert(int panel, int control, int event, void*, int, int) {
    return Units_radio_row(panel, control, event, Units_row_of_group(5));
}

int Altitude_convert(int panel, int control, int event, void*, int, int) {
    return Units_radio_row(panel, control, event, Units_row_of_group(7));
}

int Dist_convert(int panel, int control, int event, void*, int, int) {
    return Units_radio_row(panel, control, event, Units_row_of_group(8));
}

int Rain_convert(int panel, int control, int event, void*, int, int) {
    return Units_radio_row(panel, control, event, Units_row_of_group(6));
}

int Wind_convert(int panel, int control, int event, void*, int, int) {
    return Units_radio_row(panel, control, event, Units_row_of_group(2));
}

void Register_units_callbacks() {
    RegisterMenuCallback("Conversion_menu", Conversion_menu);
    RegisterCtrlCallback("Close_conversion", Close_conversion);
    RegisterCtrlCallback("Temp_convert", Temp_convert);
    RegisterCtrlCallback("Barometer_convert", Barometer_convert);
    RegisterCtrlCallback("Altitude_convert", Altitude_convert);
    RegisterCtrlCallback("Dist_convert", Dist_convert);
    RegisterCtrlCallback("Rain_convert", Rain_convert);
    RegisterCtrlCallback("Wind_convert", Wind_convert);
}

void Reset_units_state() {
    std::fill(Conversions, Conversions + kUnitGroups, 0);
    Date_format = Time_format = 0;
}
