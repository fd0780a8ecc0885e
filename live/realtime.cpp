#include "live/realtime.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "branding/branding.h"
#include "core/options.h"
#include "core/panels.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "platform/ui/ui.h"

char Previous_values[kRealtimeValues][80]; // live texts at the previous update
int Previous_values_flag;                  // 1 once Previous_values hold texts
int Previous_station_no;                   // live station at the previous update

namespace {

// The live panel's current-value texts that the real-time highlight watches.
const int kRealtimeControls[kRealtimeValues] = {LIVE_TEMPERATURE, LIVE_HUMIDITY,   LIVE_DEWPOINT,
                                                LIVE_PRESSURE,    LIVE_RAIN_RATE,  LIVE_WIND,
                                                LIVE_GUST,        LIVE_CHILL_HEAT, LIVE_WIND_DIR};

constexpr int kChangedColor = 0xFF0000;

// A whole number, or "--" for a missing value.
std::string Whole(float value) {
    if (value <= kMissingValue) return "--";
    char text[32];
    std::snprintf(text, sizeof text, "%0.0f", value);
    return text;
}

} // namespace

void Realtime_update() {
    if (Update_timer != 0) return;
    for (int i = 0; i < kRealtimeValues; ++i) {
        char now[80] = "";
        GetCtrlVal(PanelLive, kRealtimeControls[i], now);
        if (std::strcmp(now, Previous_values[i]) == 0)
            SetCtrlAttribute(PanelLive, kRealtimeControls[i], CtrlAttr::TextColor,
                             BrandData.font_textcolor);
        else if (Previous_values_flag && Live_station_no == Previous_station_no)
            SetCtrlAttribute(PanelLive, kRealtimeControls[i], CtrlAttr::TextColor, kChangedColor);
        std::snprintf(Previous_values[i], sizeof Previous_values[i], "%s", now);
    }
    Previous_values_flag = 1;
    Previous_station_no = Live_station_no;
}

void Update_title() {
    if (Live_station_no < 1 || Live_station_no > No_rows) return;
    const StationRecord& r = MesoData[Live_station_no];
    char title[120];
    std::snprintf(title, sizeof title, "%s\xC2\xB0 %s%% %s@%s", Whole(r.TempDisp).c_str(),
                  Whole(r.HumidityDisp).c_str(), Wind_direction_text(r.WindDir).c_str(),
                  Whole(r.WindDisp).c_str());
    SetPanelAttribute(PanelMenu, PanelAttr::Title, title);
}

void Reset_realtime_state() {
    std::memset(Previous_values, 0, sizeof Previous_values);
    Previous_values_flag = Previous_station_no = 0;
}
