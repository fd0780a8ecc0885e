#include "astro/sun_moon_display.h"

#include <ctime>

#include "astro/astro.h"
#include "core/live_station.h"
#include "core/panels.h"
#include "core/place.h"
#include "core/units.h"
#include "feed/feed.h"
#include "feed/stations.h"
#include "platform/os/system.h"
#include "platform/ui/ui.h"

namespace {

// Hours west of UTC of this computer's clock, in [0, 24).
float Local_offset_hours_west() {
    time_t now = CurrentTime();
    struct tm local;
    localtime_r(&now, &local);
    float west = -static_cast<float>(local.tm_gmtoff) / 3600.0f;
    return west < 0 ? west + 24.0f : west;
}

// The live station's place and clock; before any feed has arrived, the home
// coordinates with this computer's clock.
Astro_site Live_site() {
    Astro_site site;
    site.Time_format = Time_format;
    if (Live_station_no >= 1 && Live_station_no <= No_rows) {
        const StationRecord& r = MesoData[Live_station_no];
        site.Lat = r.Lat;
        site.Lon = r.Lon;
        site.TZOffset = r.TZOffset;
    } else {
        site.Lat = Lat;
        site.Lon = Lon;
        site.TZOffset = Local_offset_hours_west();
    }
    return site;
}

} // namespace

void Calc_sun_moon(int month, int day, int year) {
    Sun_moon_result r = Compute_sun_moon(Live_site(), month, day, year, CurrentTime());
    SetCtrlVal(PanelLive, LIVE_SUNRISE, r.Sunrise);
    SetCtrlVal(PanelLive, LIVE_SUNSET, r.Sunset);
    SetCtrlVal(PanelLive, LIVE_MOONRISE, r.Moonrise);
    SetCtrlVal(PanelLive, LIVE_MOONSET, r.Moonset);
    SetCtrlVal(PanelLive, LIVE_MOON_AGE, r.Moon_age);
    SetCtrlVal(PanelLive, LIVE_ILLUMINATION, r.Illumination);
}
