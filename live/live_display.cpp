// The live view. The neighborhood table re-sorts the station records after
// every feed, so the live station is followed by its identifier; its index is
// re-resolved only when the number of stations changed.
#include "live/live_display.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "branding/branding.h"
#include "core/clock.h"
#include "core/hooks.h"
#include "core/panels.h"
#include "core/place.h"
#include "core/units.h"
#include "feed/condition_words.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "live/csv.h"
#include "live/realtime.h"
#include "platform/os/screen_forms.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

int No_rows_z1; // station count at the last re-resolution

namespace {

// Below this wind chill (°F) the field shows the wind chill, else the heat index.
constexpr float kWindChillLimit = 65.0f;

bool Live_record_valid() {
    return Live_station_no >= 1 && Live_station_no <= No_rows;
}

template <size_t N> void Live_copy(char (&to)[N], const char* from) {
    std::snprintf(to, N, "%s", from);
}

// The value with `decimals`, a blank and the parameter's label.
std::string Live_format(float value, int decimals, int param) {
    return Screen_number(value, decimals) + " " + Units_label(param);
}

std::string Live_format(float value, int param) {
    return Live_format(value, Units_decimals(param), param);
}

// A text shown in the live panel and, while it is loaded, in the balloon.
void Live_to_both(int live_control, int balloon_control, const std::string& text) {
    SetCtrlVal(PanelLive, live_control, text);
    if (PanelBalloon) SetCtrlVal(PanelBalloon, balloon_control, text);
}

void Live_show_location() {
    std::string title = City;
    if (*State) title += std::string(", ") + State;
    if (*Ctry) title += std::string(", ") + Ctry;
    SetCtrlVal(PanelLive, LIVE_LOCATION, title);
}

void Live_show_link(const StationRecord& r) {
    SetCtrlAttribute(PanelLive, LIVE_LINK_LABEL, CtrlAttr::Visible, r.URLText[0] != '\0');
    SetCtrlVal(PanelLive, LIVE_LINK, r.URLText);
}

// Each quantity has its own "---" test: humidity and rain rate are limited
// at 0, the wind by its converted value and the gust by its value as read.
void Live_show_values(const StationRecord& r) {
    SetCtrlVal(PanelLive, LIVE_TEMP_GAUGE, static_cast<double>(r.TempDisp));
    Live_to_both(
        LIVE_TEMPERATURE, BALLOON_TEMPERATURE,
        r.TempF <= kMissingValue
            ? "---"
            : Live_format(r.TempDisp, Units_decimals(PARAM_TEMPERATURE) + 1, PARAM_TEMPERATURE));
    Live_to_both(LIVE_HUMIDITY, BALLOON_HUMIDITY,
                 r.HumidityDisp <= 0 ? "---" : Live_format(r.HumidityDisp, PARAM_HUMIDITY));
    SetCtrlVal(PanelLive, LIVE_HUMIDITY_METER, static_cast<double>(r.HumidityDisp));
    SetCtrlVal(PanelLive, LIVE_DEWPOINT,
               r.DewpointF <= kMissingValue ? "---" : Live_format(r.DewpointDisp, PARAM_DEWPOINT));
    Live_to_both(LIVE_PRESSURE, BALLOON_PRESSURE,
                 r.PressureIn <= kMissingValue ? "---"
                                               : Live_format(r.PressureDisp, PARAM_BAROMETER));
    Live_to_both(LIVE_RAIN_RATE, BALLOON_RAIN_RATE,
                 r.PrecipRate < 0 ? "---" : Live_format(r.PrecipRateDisp, PARAM_RAIN_RATE));
    //: The wind speed when there is no wind
    std::string wind = r.WindDisp == 0               ? Tr("Live view", "Calm")
                       : r.WindDisp <= kMissingValue ? "---"
                                                     : Live_format(r.WindDisp, PARAM_WIND_SPEED);
    SetCtrlVal(PanelLive, LIVE_WIND, wind);
    SetCtrlVal(PanelLive, LIVE_GUST,
               r.WindGustMPH <= kMissingValue || r.WindGustMPH == 0
                   ? "---"
                   : Live_format(r.WindGustDisp, PARAM_WIND_SPEED));
}

void Live_show_derived(const std::string& label, float& shown, float valueF) {
    SetCtrlVal(PanelLive, LIVE_CHILL_HEAT_LABEL, label);
    shown = Units_convert(PARAM_TEMPERATURE, valueF);
    SetCtrlVal(PanelLive, LIVE_CHILL_HEAT, Live_format(shown, PARAM_TEMPERATURE));
}

// Wind chill below 65 °F, else the heat index. The field's label is the panel
// file's, so its texts are translated in the panel's context. Only the one shown is stored
// in the record; the other is marked missing, so that nothing (the CSV file)
// reads a value left in the slot by an earlier refresh or another station.
// The wind-chill formula has no value for a negative wind speed (a missing
// one included): such a station shows "---" below 65 °F, where any wind
// would give a chill, and goes on to the heat index from 65 °F on.
void Live_show_chill_heat(StationRecord& r) {
    r.WindChillDisp = r.HeatIndexDisp = kMissingValue;
    if (r.TempF <= kMissingValue) {
        SetCtrlVal(PanelLive, LIVE_CHILL_HEAT, "---");
        return;
    }
    const bool wind_known = r.WindMPH >= 0;
    if (wind_known) {
        const float chill = Calc_windchill(Live_station_no, r.TempF, r.WindMPH);
        if (chill < kWindChillLimit)
            return Live_show_derived(Tr("LIVE", "Wind Chill:"), r.WindChillDisp, chill);
    } else if (r.TempF < kWindChillLimit) {
        SetCtrlVal(PanelLive, LIVE_CHILL_HEAT_LABEL, Tr("LIVE", "Wind Chill:"));
        SetCtrlVal(PanelLive, LIVE_CHILL_HEAT, "---");
        return;
    }
    if (r.Humidity <= kMissingValue) {
        SetCtrlVal(PanelLive, LIVE_CHILL_HEAT, "---");
        return;
    }
    //: LIVE.CHILL_HEAT_LABEL value from 65 °F on, in the place of "Wind Chill:"
    Live_show_derived(Tr("LIVE", "Heat Index:"), r.HeatIndexDisp,
                      HeatStressCalc(Live_station_no, r.TempF, r.HumidityDisp));
}

void Live_show_time_and_wind(const StationRecord& r) {
    char text[160];
    //: %1 is the observation's time, %2 its date
    SetCtrlVal(PanelLive, LIVE_UPDATED,
               Fill_in(Tr("Live view", "Updated at: %1 %2"),
                       {Observation_time_text(r), Observation_date_text(r)}));
    if (PanelBalloon) {
        std::snprintf(text, sizeof text, "%s, %s...%s", City, State,
                      Feed_condition_words(Cconds).c_str());
        SetCtrlVal(PanelBalloon, BALLOON_CONDITIONS, text);
        SetCtrlVal(PanelBalloon, BALLOON_TIME, Observation_time_text(r));
    }
    const std::string direction = Wind_direction_text(r.WindDir);
    SetCtrlVal(PanelLive, LIVE_WIND_DIAL, static_cast<double>(r.WindDirOctant));
    SetCtrlVal(PanelLive, LIVE_WIND_DIR, direction);
    if (PanelBalloon) {
        // A missing speed reads "---" like every other missing value, not -999.
        if (r.WindDisp <= kMissingValue)
            Copy_text(text, "---");
        else
            std::snprintf(text, sizeof text, "%s%s",
                          Screen_number(r.WindDisp, Units_decimals(PARAM_WIND_SPEED)).c_str(),
                          Units_label(PARAM_WIND_SPEED));
        //: %1 is a wind direction ("North", "NNE"), %2 the speed with its unit
        SetCtrlVal(PanelBalloon, BALLOON_WIND,
                   Fill_in(Tr("Balloon", "Winds from the %1 @ %2"), {direction, text}));
    }
}

// A feed without stations leaves nothing to show.
void Live_show_no_station() {
    for (int control : {LIVE_TEMPERATURE, LIVE_HUMIDITY, LIVE_DEWPOINT, LIVE_PRESSURE,
                        LIVE_RAIN_RATE, LIVE_WIND, LIVE_GUST, LIVE_CHILL_HEAT})
        SetCtrlVal(PanelLive, control, "---");
    for (int control : {LIVE_UPDATED, LIVE_WIND_DIR, LIVE_LINK, LIVE_STATION_ID})
        SetCtrlVal(PanelLive, control, "");
    SetCtrlAttribute(PanelLive, LIVE_LINK_LABEL, CtrlAttr::Visible, 0);
}

// The first record, the nearest station once the table has sorted them.
void Live_follow_first_station() {
    Live_station_no = 1;
    Live_copy(Station_id, MesoData[1].StationID);
}

} // namespace

void Get_station_id() {
    int index = 0;
    if (GetCtrlVal(PanelLive, LIVE_STATION_LIST, index) < 0) return;
    if (index < 1 || index > No_rows) return;
    Live_station_no = index;
    Live_copy(Station_id, MesoData[index].StationID);
}

void Set_temperature_gauge_range() {
    const bool celsius = Conversions[Param_list[PARAM_TEMPERATURE].Unit_group] == 1;
    SetCtrlAttribute(PanelLive, LIVE_TEMP_GAUGE, CtrlAttr::MinValue, celsius ? -45 : -50);
    SetCtrlAttribute(PanelLive, LIVE_TEMP_GAUGE, CtrlAttr::MaxValue, celsius ? 50 : 120);
}

void Update_station_list() {
    ClearListCtrl(PanelLive, LIVE_STATION_LIST);
    const int decimals = Units_decimals(PARAM_DISTANCE);
    for (int i = 1; i <= No_rows; i++) {
        StationRecord& r = MesoData[i];
        if (r.City[0] == '\0') Live_copy(r.City, r.Neighborhood);
        char text[700];
        std::snprintf(text, sizeof text, "%s: %s %s %s (%s)", r.City, r.Neighborhood,
                      Screen_number(r.DistanceDisp, decimals).c_str(), Units_label(PARAM_DISTANCE),
                      r.StationID);
        InsertListItem(PanelLive, LIVE_STATION_LIST, -1, text, i);
    }
}

// A live station that is gone from a feed whose count changed, or an index
// that does not point at a station of this feed, gives way to the first
// (nearest) station: the view never shows a record beyond No_rows.
void Update_live_station_no() {
    if (No_rows == 0) return;
    if (No_rows == No_rows_z1 && Live_record_valid()) return;
    No_rows_z1 = No_rows;
    bool found = false;
    for (int i = 1; i <= No_rows && !found; i++) {
        if (std::strcmp(MesoData[i].StationID, Station_id) != 0) continue;
        Live_station_no = i;
        SetCtrlVal(PanelLive, LIVE_STATION_LIST, i);
        found = true;
    }
    if (!found) Live_follow_first_station();
    Update_station_list();
    SetCtrlVal(PanelLive, LIVE_STATION_ID, MesoData[Live_station_no].StationID);
}

void Update_live_display() {
    Update_live_station_no();
    SetCtrlVal(PanelLive, LIVE_STATION_LIST, Live_station_no);
    Live_show_location();
    if (Live_record_valid()) {
        StationRecord& r = MesoData[Live_station_no];
        // The identifier field follows the station shown, also after the
        // user picks another one from the list.
        SetCtrlVal(PanelLive, LIVE_STATION_ID, r.StationID);
        Live_show_link(r);
        Live_show_values(r);
        Live_show_chill_heat(r);
        Live_show_time_and_wind(r);
    } else {
        Live_show_no_station();
    }
    Hooks.Live_station_shown();
    Realtime_update();
    Live_mark_stale_values();
    Update_title();
    Create_csv_file();
}

void Live_select_station(int index) {
    SetCtrlIndex(PanelLive, LIVE_STATION_LIST, index);
}

void Live_show_almanac(const Almanac_texts& t) {
    const std::pair<int, const char*> fields[] = {
        {LIVE_AVERAGE_HIGH, t.AverageHigh},        {LIVE_AVERAGE_LOW, t.AverageLow},
        {LIVE_RECORD_HIGH, t.RecordHigh},          {LIVE_RECORD_LOW, t.RecordLow},
        {LIVE_RECORD_HIGH_YEAR, t.RecordHighYear}, {LIVE_RECORD_LOW_YEAR, t.RecordLowYear},
        {LIVE_MONTH_PRECIP, t.MonthToDatePrecip},  {LIVE_YEAR_PRECIP, t.YearToDatePrecip},
        {LIVE_ALMANAC_SOURCE, t.Source},
    };
    for (const auto& [control, text] : fields)
        SetCtrlVal(PanelLive, control, text);
}

void Set_busy_indicator(int on) {
    SetCtrlVal(PanelLive, LIVE_BUSY, on ? 1 : 0);
}

int Station_id_callback(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    Get_station_id();
    Update_live_display();
    return 0;
}

int International_stations(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    // The base comes from the downloaded brand file: only a web page opens.
    OpenWebPage(std::string(BrandData.url_base) + "about/faq/international_cities.asp");
    return 0;
}

void Register_live_callbacks() {
    RegisterCtrlCallback("Station_id_callback", Station_id_callback);
    RegisterCtrlCallback("International_stations", International_stations);
}

void Reset_live_state() {
    Live_station_no = No_rows_z1 = Live_stale_shown = 0;
    Station_id[0] = '\0';
}
