#include "neighborhood/neighborhood.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "branding/branding.h"
#include "core/clock.h"
#include "core/hooks.h"
#include "core/options.h"
#include "core/panels.h"
#include "core/units.h"
#include "feed/stations.h"
#include "platform/os/screen_forms.h"
#include "platform/os/system.h"
#include "platform/ui/ui.h"
#include "platform/os/url_encoding.h"

const Temp_color_row Temp_color_tbl[kTempColorRows] = {
    {-1000000.0f, 255, 255, 255},
    {0, 255, 255, 255},
    {10, 255, 0, 128},
    {20, 128, 0, 128},
    {30, 0, 0, 255},
    {40, 0, 128, 255},
    {50, 0, 128, 0},
    {60, 0, 255, 0},
    {70, 255, 255, 0},
    {80, 255, 128, 0},
    {90, 255, 0, 0},
    {100, 128, 0, 0},
    {1000000.0f, 128, 0, 0},
};

namespace {

// Columns of the table, in the panel file's order.
enum Neighborhood_column : int {
    COL_STATION = 1,
    COL_TIME,
    COL_CITY,
    COL_DISTANCE,
    COL_TEMP,
    COL_DEWPOINT,
    COL_HUMIDITY,
    COL_WIND_DIR,
    COL_WIND,
    COL_GUST,
    COL_PRESSURE,
    COL_RAIN_RATE,
};

// Every cell of the table is tinted against this base: pale colours only.
constexpr int kTintBase = 200;

int Neighborhood_make_color(int red, int green, int blue) {
    return (red << 16) | (green << 8) | blue;
}

int Neighborhood_channel(int channel, const Temp_color_row& row) {
    return channel == 2 ? row.red : channel == 3 ? row.green : row.blue;
}

// ---- Filling the rows ---------------------------------------------------------

void Neighborhood_text(int row, int column, const char* text) {
    SetTableCellVal(PanelNet, NET_TABLE, row, column, std::string(text));
}

void Neighborhood_tint(int row, int column, double score, int grey) {
    const int color = Get_temp_color(static_cast<float>(score), kTintBase, grey);
    SetTableCellAttribute(PanelNet, NET_TABLE, row, column, CellAttr::BackColor, color);
}

// A measured value with its unit's decimals, or "---" when the feed had none;
// its cell takes the colour scale either way (a missing value scores white).
void Neighborhood_value(int row, int column, bool present, float value, int decimals,
                        double score) {
    char text[48] = "---";
    if (present) std::snprintf(text, sizeof text, "%s", Screen_number(value, decimals).c_str());
    Neighborhood_text(row, column, text);
    Neighborhood_tint(row, column, score, 0);
}

void Neighborhood_fill_row(int row, const StationRecord& s) {
    Neighborhood_text(row, COL_STATION, s.StationID);
    Neighborhood_text(row, COL_TIME, Observation_time_text(s).c_str());
    Neighborhood_tint(row, COL_TIME, 100.0 * s.AgeHours / 0.25, 1);
    Neighborhood_text(row, COL_CITY, s.City);
    SetTableCellVal(PanelNet, NET_TABLE, row, COL_DISTANCE, static_cast<double>(s.DistanceDisp));
    Neighborhood_tint(row, COL_DISTANCE, 100.0 * s.DistanceMiles / 10.0, 1);

    // Temperatures carry one decimal more than the unit's own; dew points do not.
    const int temp_decimals = Units_decimals(PARAM_TEMPERATURE);
    Neighborhood_value(row, COL_TEMP, s.TempF > kMissingValue, s.TempDisp, temp_decimals + 1,
                       100.0 * (s.TempF + 20.0) / 130.0);
    Neighborhood_value(row, COL_DEWPOINT, s.DewpointF > kMissingValue, s.DewpointDisp,
                       temp_decimals, 100.0 * (s.DewpointF + 20.0) / 130.0);
    Neighborhood_value(row, COL_HUMIDITY, s.HumidityDisp > 0, s.HumidityDisp,
                       Units_decimals(PARAM_HUMIDITY), s.HumidityDisp);
    // The wind direction is left without a colour of its own.
    Neighborhood_text(row, COL_WIND_DIR, Wind_direction_text(s.WindDir).c_str());
    const int wind_decimals = Units_decimals(PARAM_WIND_SPEED);
    Neighborhood_value(row, COL_WIND, s.WindMPH > kMissingValue, s.WindDisp, wind_decimals,
                       2.5 * s.WindMPH);
    // A gust of 0 is no gust.
    Neighborhood_value(row, COL_GUST, s.WindGustMPH > kMissingValue && s.WindGustMPH != 0,
                       s.WindGustDisp, wind_decimals, 2.5 * s.WindGustMPH);
    Neighborhood_value(row, COL_PRESSURE, s.PressureIn > kMissingValue, s.PressureDisp,
                       Units_decimals(PARAM_BAROMETER), 100.0 * (s.PressureIn - 29.0) / 2.0);
    Neighborhood_value(row, COL_RAIN_RATE, s.PrecipRateDisp >= 0, s.PrecipRateDisp,
                       Units_decimals(PARAM_RAIN_RATE), 100.0 * s.PrecipRate / 0.2);
}

// Puts MesoData[1..rows] nearest first. Stations at the same distance keep
// the feed's order (the airport station before the personal stations), so
// the table does not shuffle them from one refresh to the next.
void Neighborhood_sort_records(int rows) {
    static StationRecord sorted[kMaxStations + 1]; // too large for the stack
    int order[kMaxStations + 1];
    for (int i = 1; i <= rows; i++)
        order[i] = i;
    std::stable_sort(order + 1, order + rows + 1, [](int a, int b) {
        return MesoData[a].DistanceDisp < MesoData[b].DistanceDisp;
    });
    for (int r = 1; r <= rows; r++)
        sorted[r] = MesoData[order[r]];
    for (int r = 1; r <= rows; r++)
        MesoData[r] = sorted[r];
}

// ---- Links --------------------------------------------------------------------

// An airport (four-letter identifier) links to today's history page, a
// personal station to its own daily page. The identifier comes from a feed,
// so it is percent-encoded: it cannot add a query or a fragment of its own.
std::string Neighborhood_station_page(const std::string& station) {
    const std::string id = Url_encode(station);
    char url[1024];
    if (station.size() == 4)
        std::snprintf(url, sizeof url,
                      "%shistory/airport/%s/%i/%i/%i/DailyHistory.html?FULLALMANAC=%s",
                      BrandData.url_base, id.c_str(), Yyyy, Month, Day, id.c_str());
    else
        std::snprintf(url, sizeof url, "%sweatherstation/WXDailyHistory.asp?ID=%s",
                      BrandData.url_base, id.c_str());
    return url;
}

// The map service's page at the station's position.
std::string Neighborhood_map_page(const StationRecord& s) {
    std::string host = Map_service;
    if (!host.empty() && host.back() == '/') host.pop_back(); // the path brings its own "/"
    char path[160];
    std::snprintf(path, sizeof path,
                  "/maps/map.adp?latlongtype=decimal&latitude=%0.4f&longitude=%0.4f",
                  static_cast<double>(s.Lat), static_cast<double>(s.Lon));
    return host + path;
}

// The page behind a cell, or an empty text when the cell links nowhere.
std::string Neighborhood_link(int panel, int control, int row, int column) {
    if (column == COL_STATION) {
        std::string station;
        if (GetTableCellVal(panel, control, row, column, station) < 0) return "";
        return Neighborhood_station_page(station);
    }
    if (column == COL_CITY && row >= 1 && row <= No_rows && row <= kMaxStations)
        return Neighborhood_map_page(MesoData[row]);
    return "";
}

} // namespace

float Interp_color(int channel, float score) {
    // Written so that a score that is not a number falls to the lowest row.
    if (!(score >= Temp_color_tbl[0].score)) score = Temp_color_tbl[0].score;
    if (score > Temp_color_tbl[kTempColorRows - 1].score)
        score = Temp_color_tbl[kTempColorRows - 1].score;
    int i = 0;
    while (i < kTempColorRows - 1 && Temp_color_tbl[i].score < score)
        i++;
    if (i == 0) return static_cast<float>(Neighborhood_channel(channel, Temp_color_tbl[0]));
    const Temp_color_row& lo = Temp_color_tbl[i - 1];
    const Temp_color_row& hi = Temp_color_tbl[i];
    const double v0 = Neighborhood_channel(channel, lo);
    const double v1 = Neighborhood_channel(channel, hi);
    return static_cast<float>(v0 + (v1 - v0) * (static_cast<double>(score) - lo.score) /
                                       (static_cast<double>(hi.score) - lo.score));
}

int Get_temp_color(float score, int base, int grey) {
    if (grey) {
        if (!(score >= 0)) score = 0;
        if (score > 255) score = 255;
        const int level = std::min(255, base + static_cast<int>(255 - score));
        return Neighborhood_make_color(level, level, level);
    }
    int channels[3];
    for (int c = 0; c < 3; c++)
        channels[c] = std::min(255, base + static_cast<int>(Interp_color(c + 2, score)));
    return Neighborhood_make_color(channels[0], channels[1], channels[2]);
}

void Update_meso_table() {
    const int rows = std::clamp(No_rows, 0, kMaxStations);
    Neighborhood_sort_records(rows);
    if (PanelNet <= 0) return; // the table is built when first shown
    // Hidden while it is rebuilt, so the table is drawn once, complete.
    SetCtrlAttribute(PanelNet, NET_TABLE, CtrlAttr::Visible, 0);
    SetCtrlAttribute(PanelNet, NET_REBUILDING, CtrlAttr::Visible, 1);

    DeleteTableRows(PanelNet, NET_TABLE, 1, -1);
    InsertTableRows(PanelNet, NET_TABLE, 1, rows);
    for (int r = 1; r <= rows; r++)
        Neighborhood_fill_row(r, MesoData[r]);

    Hooks.Resize_panel();
    SetCtrlAttribute(PanelNet, NET_REBUILDING, CtrlAttr::Visible, 0);
    SetCtrlAttribute(PanelNet, NET_TABLE, CtrlAttr::Visible, 1);
}

int Mesonet_table_callback(int panel, int control, int event, void*, int, int) {
    if (event != EVENT_LEFT_DOUBLE_CLICK) return 0;
    int row = 0, column = 0;
    if (GetActiveTableCell(panel, control, row, column) < 0) return 0;
    const std::string page = Neighborhood_link(panel, control, row, column);
    if (!page.empty()) OpenWebPage(page);
    return 0;
}

void Register_neighborhood_callbacks() {
    RegisterCtrlCallback("Mesonet_table_callback", Mesonet_table_callback);
}
