// The "Hourly" view: the next 48 hours as one chart. From the top: a
// condition picture every three hours; the temperature and feels-like lines
// on the left scale; the chance (wide bars) and amount (narrow bars) of
// precipitation; the wind's speed with an arrow where it blows to; the
// hours. Night hours are shaded, the present moment is a line, and the hour
// under the mouse or chosen with the arrow keys is read out below the chart
// and to a screen reader.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "branding/branding.h"
#include "core/folders.h"
#include "core/panels.h"
#include "core/units.h"
#include "feed/condition_words.h"
#include "feed/hourly.h"
#include "feed/stations.h"
#include "hourly/hourly.h"
#include "location/location.h"
#include "platform/os/screen_forms.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"

int PanelHourly;          // the hourly view's panel, 0 until first shown
int Hourly_selected = -1; // the hour read out; -1 follows the present hour

namespace {

// Every third hour carries a picture, a wind arrow and a clock label.
constexpr int kLabelEvery = 3;

// The series' colours, for a light and for a dark theme.
struct Hourly_palette {
    int background, text, grid;
    int temp, feels, chance, amount, now, night;
    int night_alpha;
};

Hourly_palette Hourly_colors() {
    int background = 0xFFFFFF, text = 0x000000;
    CanvasThemeColors(PanelHourly, HOURLY_CHART, background, text);
    const int luminance = ((background >> 16 & 255) * 299 + (background >> 8 & 255) * 587 +
                           (background & 255) * 114) /
                          1000;
    if (luminance < 128)
        return {background, text,     0x5A6068, 0xFF7A5C, 0xC9A0E8,
                0x2E5C8A,   0x6FB1FF, 0x5BD97A, 0xFFFFFF, 18};
    return {background, text,     0xC8CDD2, 0xD0381E, 0x8E44AD,
            0xA8CCEE,   0x1F5FA8, 0x1B8A3A, 0x1E2A4A, 22};
}

// Where the parts of the chart lie in a canvas of width w and height h.
struct Hourly_layout {
    float left, right;               // the hours' columns
    float step;                      // width of one hour
    float icons_top;                 // the condition pictures
    float temp_top, temp_bottom;     // the temperature band
    float precip_top, precip_bottom; // the precipitation band
    float wind_top, wind_bottom;     // the wind row
    float labels_top;                // the clock labels
    float height;
    float Column(int i) const { return left + (i + 0.5f) * step; }
};

Hourly_layout Hourly_layout_for(int width, int height, int hours) {
    Hourly_layout l{};
    l.left = 48;
    l.right = static_cast<float>(width) - 46;
    l.step = (l.right - l.left) / std::max(1, hours);
    l.height = static_cast<float>(height);
    l.icons_top = 3;
    l.temp_top = 32;
    l.temp_bottom = l.height * 0.56f;
    l.precip_top = l.temp_bottom + 10;
    l.precip_bottom = l.height - 72;
    l.wind_top = l.height - 66;
    l.wind_bottom = l.height - 34;
    l.labels_top = l.height - 30;
    return l;
}

bool Present(float v) {
    return v > kMissingValue;
}

// The temperature scale: whole steps of 5 or 10 degrees around every value.
struct Hourly_scale {
    float low = 0, high = 10, step = 5;
    float Y(const Hourly_layout& l, float v) const {
        return l.temp_bottom - (v - low) / (high - low) * (l.temp_bottom - l.temp_top);
    }
};

Hourly_scale Hourly_temp_scale() {
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < No_hours; i++)
        for (float v : {HourlyData[i].TempDisp, HourlyData[i].FeelsDisp})
            if (Present(v)) low = std::min(low, v), high = std::max(high, v);
    Hourly_scale s;
    if (low > high) return s;
    s.step = high - low > 25 ? 10 : 5;
    s.low = std::floor(low / s.step) * s.step;
    s.high = std::max(std::ceil(high / s.step) * s.step, s.low + 2 * s.step);
    return s;
}

void Text(float x, float y, float w, float h, const std::string& text, int color, CanvasAlign align,
          int points = 8, bool bold = false) {
    CanvasDrawText(PanelHourly, HOURLY_CHART, {x, y, w, h}, text, color, align, points, bold);
}

std::string Number_text(float v, int param) {
    return Screen_number(v, Units_decimals(param));
}

// Amounts of an hour are small: millimetres get a decimal too.
int Amount_decimals() {
    return std::max(1, Units_decimals(PARAM_RAINFALL));
}

// The chart's own short day names, Sunday first.
const char* const kWeekdays[] = {
    //: A short weekday name (Sunday) under the chart's hours
    TR_NOOP("Hourly forecast", "Sun"), TR_NOOP("Hourly forecast", "Mon"),
    TR_NOOP("Hourly forecast", "Tue"), TR_NOOP("Hourly forecast", "Wed"),
    TR_NOOP("Hourly forecast", "Thu"), TR_NOOP("Hourly forecast", "Fri"),
    TR_NOOP("Hourly forecast", "Sat")};

std::string Weekday(const struct tm& local) {
    return Tr_text("Hourly forecast", kWeekdays[local.tm_wday % 7]);
}

struct tm Local(int i) {
    struct tm local;
    Hourly_local_time(HourlyData[i], local);
    return local;
}

void Draw_night(const Hourly_layout& l, const Hourly_palette& c) {
    for (int i = 0; i < No_hours; i++)
        if (!HourlyData[i].Daylight)
            CanvasFillRect(PanelHourly, HOURLY_CHART,
                           {l.left + i * l.step, 0, l.step, l.wind_bottom}, c.night, c.night_alpha);
}

void Draw_grid(const Hourly_layout& l, const Hourly_palette& c, const Hourly_scale& s) {
    for (float v = s.low; v <= s.high + 0.01f; v += s.step) {
        const float y = s.Y(l, v);
        CanvasDrawLine(PanelHourly, HOURLY_CHART, {{l.left, y}, {l.right, y}}, c.grid, 1);
        Text(0, y - 8, l.left - 4, 16,
             Number_text(v, PARAM_TEMPERATURE) + Units_label(PARAM_TEMPERATURE), c.text,
             CanvasAlign::Right);
    }
    for (float share : {0.0f, 0.5f, 1.0f}) {
        const float y = l.precip_bottom - share * (l.precip_bottom - l.precip_top);
        CanvasDrawLine(PanelHourly, HOURLY_CHART, {{l.left, y}, {l.right, y}}, c.grid, 1);
        Text(l.right + 4, y - 8, 44, 16, std::to_string(static_cast<int>(share * 100)) + " %",
             c.text, CanvasAlign::Left);
    }
    // A line at each local midnight, with the new day's name under it.
    for (int i = 1; i < No_hours; i++)
        if (Local(i).tm_hour == 0) {
            const float x = l.left + i * l.step;
            CanvasDrawLine(PanelHourly, HOURLY_CHART, {{x, 0}, {x, l.labels_top + 14}}, c.text, 1);
        }
}

// A line through the hours that have a value; a missing value breaks it.
void Draw_series(const Hourly_layout& l, const Hourly_scale& s, float HourRecord::*value, int color,
                 float width, bool dashed) {
    std::vector<CanvasPoint> run;
    auto flush = [&] {
        if (run.size() >= 2) CanvasDrawLine(PanelHourly, HOURLY_CHART, run, color, width, dashed);
        run.clear();
    };
    for (int i = 0; i < No_hours; i++) {
        const float v = HourlyData[i].*value;
        if (!Present(v)) {
            flush();
            continue;
        }
        run.push_back({l.Column(i), s.Y(l, v)});
    }
    flush();
}

void Draw_precipitation(const Hourly_layout& l, const Hourly_palette& c) {
    const float band = l.precip_bottom - l.precip_top;
    float most = 0;
    for (int i = 0; i < No_hours; i++)
        most = std::max(most, HourlyData[i].PrecipDisp);
    // The amounts' scale: at least a tenth of an inch (2.5 mm), so a drizzle
    // stays a small bar.
    const float top = std::max(most, Units_convert(PARAM_RAINFALL, 0.1f));
    for (int i = 0; i < No_hours; i++) {
        const HourRecord& r = HourlyData[i];
        const float x = l.Column(i);
        if (Present(r.PrecipChance) && r.PrecipChance > 0) {
            const float h = r.PrecipChance / 100 * band;
            CanvasFillRect(PanelHourly, HOURLY_CHART,
                           {x - l.step * 0.42f, l.precip_bottom - h, l.step * 0.84f, h}, c.chance);
        }
        if (Present(r.PrecipDisp) && r.PrecipDisp > 0) {
            const float h = std::max(1.5f, r.PrecipDisp / top * band);
            CanvasFillRect(PanelHourly, HOURLY_CHART,
                           {x - l.step * 0.2f, l.precip_bottom - h, l.step * 0.4f, h}, c.amount);
        }
    }
    char scale[40];
    std::snprintf(scale, sizeof scale, "%s %s", Screen_number(top, Amount_decimals()).c_str(),
                  Units_label(PARAM_RAINFALL));
    Text(0, l.precip_top + 2, l.left - 4, 14, scale, c.amount, CanvasAlign::Right, 7);
}

// An arrow pointing where the wind blows to, and its speed beside it.
void Draw_wind(const Hourly_layout& l, const Hourly_palette& c, int i) {
    const HourRecord& r = HourlyData[i];
    const float x = l.Column(i), y = l.wind_top + 9;
    if (Present(r.WindDeg) && Present(r.WindMPH) && r.WindMPH >= 0.5f) {
        const double to = (r.WindDeg + 180) * M_PI / 180; // blowing towards
        const float dx = static_cast<float>(std::sin(to)), dy = static_cast<float>(-std::cos(to));
        const float half = 8;
        const CanvasPoint tip{x + dx * half, y + dy * half};
        const CanvasPoint tail{x - dx * half, y - dy * half};
        CanvasDrawLine(PanelHourly, HOURLY_CHART, {tail, tip}, c.text, 1.6f);
        CanvasFillPolygon(PanelHourly, HOURLY_CHART,
                          {tip,
                           {tip.x - dx * 6 - dy * 4, tip.y - dy * 6 + dx * 4},
                           {tip.x - dx * 6 + dy * 4, tip.y - dy * 6 - dx * 4}},
                          c.text);
    }
    if (Present(r.WindDisp))
        Text(x - 20, l.wind_top + 18, 40, 14, Number_text(r.WindDisp, PARAM_WIND_SPEED), c.text,
             CanvasAlign::Center, 7);
}

void Draw_hour_marks(const Hourly_layout& l, const Hourly_palette& c) {
    Text(0, l.wind_top + 2, l.left - 4, 14, Units_label(PARAM_WIND_SPEED), c.text,
         CanvasAlign::Right, 7);
    // The first day's name, unless its midnight is the first hour's label.
    if (Local(0).tm_hour != 0)
        Text(0, l.labels_top, l.left - 4, 16, Weekday(Local(0)), c.text, CanvasAlign::Right, 8,
             true);
    for (int i = 0; i < No_hours; i++) {
        const struct tm local = Local(i);
        if (local.tm_hour % kLabelEvery != 0) continue;
        const float x = l.Column(i);
        CanvasDrawImage(PanelHourly, HOURLY_CHART, {x - 12, l.icons_top, 24, 24},
                        Condition_icon_file(HourlyData[i].Icon));
        Draw_wind(l, c, i);
        char clock[16];
        Hourly_clock_text(local.tm_hour, clock, sizeof clock);
        Text(x - 26, l.labels_top, 52, 16, local.tm_hour == 0 ? Weekday(local) : clock, c.text,
             CanvasAlign::Center, 8, local.tm_hour == 0);
    }
}

// The present moment as a line, where it falls in the hours.
void Draw_now(const Hourly_layout& l, const Hourly_palette& c, time_t now) {
    if (No_hours == 0) return;
    const float hours = static_cast<float>(now - HourlyData[0].Time) / 3600.0f;
    if (hours < 0 || hours > No_hours) return;
    const float x = l.left + hours * l.step;
    CanvasDrawLine(PanelHourly, HOURLY_CHART, {{x, l.temp_top - 2}, {x, l.wind_bottom}}, c.now, 2);
    //: Marks the present moment on the chart
    Text(x + 3, l.temp_top - 2, 40, 14, Tr("Hourly forecast", "Now"), c.now, CanvasAlign::Left, 7,
         true);
}

int Present_hour(time_t now) {
    for (int i = 0; i < No_hours; i++)
        if (now < HourlyData[i].Time + 3600) return i;
    return No_hours - 1;
}

int Shown_hour() {
    if (Hourly_selected >= 0 && Hourly_selected < No_hours) return Hourly_selected;
    return Present_hour(CurrentTime());
}

std::string With_unit(float v, int param) {
    return Number_text(v, param) + " " + Units_label(param);
}

// "Fri 3 PM: 67 °F, feels like 65 °F; Sunny; precipitation 20 %, 0.01 in;
// wind 10 mph from the NW, gusts 18 mph; dew point 44 °F, humidity 43 %".
std::string Hourly_readout(int i) {
    const HourRecord& r = HourlyData[i];
    const struct tm local = Local(i);
    char clock[16];
    Hourly_clock_text(local.tm_hour, clock, sizeof clock);
    std::string out = Weekday(local) + " " + clock + ": ";
    out += Present(r.TempDisp) ? With_unit(r.TempDisp, PARAM_TEMPERATURE) : "---";
    //: %1 is a temperature with its unit
    if (Present(r.FeelsDisp))
        out += Fill_in(Tr("Hourly forecast", ", feels like %1"),
                       {With_unit(r.FeelsDisp, PARAM_TEMPERATURE)});
    out += "; " + Feed_condition_words(Feed_condition_text(r.Icon));
    //: %1 is the chance of precipitation ("20 %")
    if (Present(r.PrecipChance))
        out += Fill_in(Tr("Hourly forecast", "; precipitation %1"),
                       {std::to_string(static_cast<int>(r.PrecipChance)) + " %"});
    if (Present(r.PrecipDisp)) {
        char amount[32];
        std::snprintf(amount, sizeof amount, "%s%s %s", Present(r.PrecipChance) ? ", " : "; ",
                      Screen_number(r.PrecipDisp, Amount_decimals()).c_str(),
                      Units_label(PARAM_RAINFALL));
        out += amount;
    }
    if (Present(r.WindDisp)) {
        //: %1 is a wind speed with its unit
        out +=
            Fill_in(Tr("Hourly forecast", "; wind %1"), {With_unit(r.WindDisp, PARAM_WIND_SPEED)});
        static const char* const points[] = {
            //: An abbreviated wind direction (north)
            TR_NOOP("Wind direction", "N"), TR_NOOP("Wind direction", "NE"),
            TR_NOOP("Wind direction", "E"), TR_NOOP("Wind direction", "SE"),
            TR_NOOP("Wind direction", "S"), TR_NOOP("Wind direction", "SW"),
            TR_NOOP("Wind direction", "W"), TR_NOOP("Wind direction", "NW")};
        //: %1 is an abbreviated wind direction ("NW")
        if (Present(r.WindDeg) && r.WindDisp > 0)
            out += Fill_in(Tr("Hourly forecast", " from the %1"),
                           {Tr_text("Wind direction",
                                    points[static_cast<int>(std::lround(r.WindDeg / 45)) % 8])});
        //: %1 is a wind speed with its unit
        if (Present(r.WindGustDisp))
            out += Fill_in(Tr("Hourly forecast", ", gusts %1"),
                           {With_unit(r.WindGustDisp, PARAM_WIND_GUST)});
    }
    //: %1 is a temperature with its unit
    if (Present(r.DewpointDisp))
        out += Fill_in(Tr("Hourly forecast", "; dew point %1"),
                       {With_unit(r.DewpointDisp, PARAM_DEWPOINT)});
    //: %1 is the relative humidity ("43 %")
    if (Present(r.Humidity))
        out += Fill_in(Tr("Hourly forecast", ", humidity %1"),
                       {std::to_string(static_cast<int>(r.Humidity)) + " %"});
    return out;
}

// The chosen hour: a band under the lines, and its values read out.
void Draw_selection(const Hourly_layout& l, const Hourly_palette& c, int i) {
    CanvasFillRect(PanelHourly, HOURLY_CHART,
                   {l.left + i * l.step, l.temp_top, l.step, l.wind_bottom - l.temp_top}, c.text,
                   40);
}

void Show_readout(int i) {
    const std::string text = Hourly_readout(i);
    SetCtrlVal(PanelHourly, HOURLY_READOUT, text);
    CanvasSetDescription(PanelHourly, HOURLY_CHART, text);
}

void Show_texts(const Hourly_palette& c) {
    const char* region = State[0] ? State : Ctry;
    const std::string place = std::string(City) + (region[0] ? ", " : "") + region;
    //: %1 is the place ("Boston, MA")
    SetCtrlVal(PanelHourly, HOURLY_HEADING,
               City[0] ? Fill_in(Tr("Hourly forecast", "Next 48 hours for %1"), {place})
                       : Tr("Hourly forecast", "Next 48 hours"));
    //: %1 names where the forecast comes from, as the data service names it
    SetCtrlVal(PanelHourly, HOURLY_CREDIT,
               No_hours ? Fill_in(Tr("Hourly forecast", "Source: %1"), {Hourly_source})
                        : Tr("Hourly forecast", "No hourly forecast has arrived yet."));
    const std::pair<int, int> keys[] = {{HOURLY_KEY_TEMP, c.temp},
                                        {HOURLY_KEY_FEELS, c.feels},
                                        {HOURLY_KEY_CHANCE, c.chance},
                                        {HOURLY_KEY_AMOUNT, c.amount},
                                        {HOURLY_KEY_WIND, c.text}};
    for (const auto& [control, color] : keys)
        SetCtrlAttribute(PanelHourly, control, CtrlAttr::TextColor, color);
    if (!No_hours) SetCtrlVal(PanelHourly, HOURLY_READOUT, "");
}

void Hourly_draw() {
    const Hourly_palette c = Hourly_colors();
    CanvasClear(PanelHourly, HOURLY_CHART, c.background);
    Show_texts(c);
    if (No_hours == 0) return;
    int width = 0, height = 0;
    GetCtrlAttribute(PanelHourly, HOURLY_CHART, CtrlAttr::Width, width);
    GetCtrlAttribute(PanelHourly, HOURLY_CHART, CtrlAttr::Height, height);
    const Hourly_layout l = Hourly_layout_for(width, height, No_hours);
    const Hourly_scale s = Hourly_temp_scale();
    const int shown = Shown_hour();
    Draw_night(l, c);
    Draw_selection(l, c, shown);
    Draw_grid(l, c, s);
    Draw_precipitation(l, c);
    Draw_series(l, s, &HourRecord::FeelsDisp, c.feels, 1.6f, true);
    Draw_series(l, s, &HourRecord::TempDisp, c.temp, 2.6f, false);
    Draw_hour_marks(l, c);
    Draw_now(l, c, CurrentTime());
    Show_readout(shown);
}

// The hour under the canvas's x, or -1 off the hours.
int Hour_at(int x) {
    int width = 0, height = 0;
    GetCtrlAttribute(PanelHourly, HOURLY_CHART, CtrlAttr::Width, width);
    GetCtrlAttribute(PanelHourly, HOURLY_CHART, CtrlAttr::Height, height);
    const Hourly_layout l = Hourly_layout_for(width, height, No_hours);
    if (x < l.left || x >= l.right) return -1;
    return std::clamp(static_cast<int>((x - l.left) / l.step), 0, No_hours - 1);
}

void Select(int hour) {
    if (No_hours == 0 || hour == Shown_hour()) return;
    Hourly_selected = std::clamp(hour, 0, No_hours - 1);
    Hourly_draw();
}

} // namespace

int Hourly_chart_callback(int, int, int event, void*, int eventData1, int) {
    if (No_hours == 0) return 0;
    const int shown = Shown_hour();
    switch (event) {
    case EVENT_MOUSE_MOVE:
    case EVENT_LEFT_CLICK:
        if (int hour = Hour_at(eventData1); hour >= 0) Select(hour);
        break;
    case EVENT_KEYPRESS:
        if (eventData1 == CANVAS_KEY_LEFT) Select(shown - 1);
        if (eventData1 == CANVAS_KEY_RIGHT) Select(shown + 1);
        if (eventData1 == CANVAS_KEY_HOME) Select(0);
        if (eventData1 == CANVAS_KEY_END) Select(No_hours - 1);
        break;
    default:
        break;
    }
    return 0;
}

void Show_hourly_view() {
    if (PanelHourly <= 0) {
        PanelHourly = LoadPanel(PanelMenu, kPanelFile, PNL_HOURLY);
        if (PanelHourly <= 0) {
            PanelHourly = 0;
            return;
        }
        SetCtrlAttribute(PanelHourly, HOURLY_CHART, CtrlAttr::AccessibleName,
                         Tr("Hourly forecast",
                            "Hourly forecast chart: temperature and feels-like lines, chance and "
                            "amount of precipitation as bars, wind speed and direction. The left "
                            "and right arrow keys choose an hour."));
    }
    Hourly_selected = -1; // opened on the present hour
    Hourly_draw();
    DisplayPanel(PanelHourly);
}

void Hide_hourly_view() {
    if (PanelHourly > 0) HidePanel(PanelHourly);
}

void Update_hourly_view() {
    if (PanelHourly > 0) Hourly_draw();
}

void Register_hourly_callbacks() {
    RegisterCtrlCallback("Hourly_chart_callback", Hourly_chart_callback);
}

void Reset_hourly_view_state() {
    // Gone already when the main window was discarded first.
    if (PanelHourly > 0) DiscardPanel(PanelHourly);
    PanelHourly = 0;
    Hourly_selected = -1;
}
