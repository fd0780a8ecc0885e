// Stale live values: a station that stopped reporting, or a feed that could
// not be refreshed, leaves values on screen that look current. Like the
// table's stale rows, the live view greys them and tells their age.
#include <string>

#include "branding/branding.h"
#include "core/options.h"
#include "core/panels.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "live/live_display.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/ui.h"

int Live_stale_shown; // 1 while the live values are greyed as stale

namespace {

// The live values that age with their observation.
const int kAgingControls[] = {LIVE_TEMPERATURE, LIVE_HUMIDITY, LIVE_DEWPOINT, LIVE_PRESSURE,
                              LIVE_RAIN_RATE,   LIVE_WIND,     LIVE_GUST,     LIVE_CHILL_HEAT,
                              LIVE_WIND_DIR,    LIVE_UPDATED};
constexpr int kStaleColor = 0x808080;

// Seconds since the live station's observation, or -1 when there is none.
long Live_observation_age() {
    if (Live_station_no < 1 || Live_station_no > No_rows || Feed_read_time == 0) return -1;
    const double at_read = static_cast<double>(MesoData[Live_station_no].AgeHours) * 3600.0;
    return static_cast<long>(at_read) + static_cast<long>(CurrentTime() - Feed_read_time);
}

std::string Live_age_text(long seconds) {
    // The counts are plain names: the catalogue tool reads the calls' words.
    const int minutes = int(seconds / 60), hours = minutes / 60;
    //: The tooltip of a live value that has not been observed anew; %n is a number, 2 or more
    if (minutes < 120) return Tr_n("Live view", "Observed %n minutes ago", nullptr, minutes);
    //: The tooltip of a live value that has not been observed anew; %n is a number, 2 or more
    return Tr_n("Live view", "Observed %n hours ago", nullptr, hours);
}

} // namespace

void Live_mark_stale_values() {
    if (PanelLive <= 0) return;
    // Two refresh intervals; real-time mode refreshes every minute at least.
    const long limit = 2L * 60L * (Update_timer > 0 ? Update_timer : 1);
    const long age = Live_observation_age();
    const bool stale = age > limit;
    if (!stale && !Live_stale_shown) return; // the real-time highlight owns the colours
    const std::string tooltip = stale ? Live_age_text(age) : std::string();
    for (int control : kAgingControls) {
        SetCtrlAttribute(PanelLive, control, CtrlAttr::TextColor,
                         stale ? kStaleColor : BrandData.font_textcolor);
        SetCtrlAttribute(PanelLive, control, CtrlAttr::Tooltip, tooltip);
    }
    Live_stale_shown = stale ? 1 : 0;
}
