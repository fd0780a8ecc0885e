// A favourite's own feed (the station-block format of the conditions feed)
// and its row on the live panel: one short line of the station's values,
// tinted by temperature with stronger tints than the station table's.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/folders.h"
#include "core/panels.h"
#include "core/units.h"
#include "favorites/favorites.h"
#include "feed/stations.h"
#include "neighborhood/neighborhood.h"
#include "platform/os/screen_forms.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace {

constexpr int kFavTintBase = 150; // the table uses 200: paler tints

// The value keys of a favourite's feed in the order they are tried; the
// first found anywhere in the line decides.
enum Fav_key {
    FAV_TEMPF,
    FAV_DEWPOINTF,
    FAV_HUMIDITY,
    FAV_WINDDIR,
    FAV_WINDMPH,
    FAV_WIND,
    FAV_WINDGUSTMPH,
    FAV_PRESSUREIN,
    FAV_PRECIPRATE,
    FAV_NONE
};
const char* const kFavKeys[FAV_NONE] = {
    "TempF:", "DewpointF:",   "Humidity:",   "WindDir:",   "WindMPH:",
    "Wind:",  "WindGustMPH:", "PressureIn:", "PrecipRate:"};

// The leading decimal number of a value (blanks before it allowed); 0 when
// there is none, as for "N/A".
float Fav_number(const char* text) {
    while (*text == ' ' || *text == '\t')
        ++text;
    const char* p = text;
    if (*p == '-' || *p == '+') ++p;
    const char* digits = p;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        ++p;
    if (*p == '.') ++p;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        ++p;
    if (p == digits || (p == digits + 1 && *digits == '.')) return 0;
    return std::strtof(std::string(text, p).c_str(), nullptr);
}

// Stores a value pair: as read, and converted to the user's unit of `param`.
void Fav_pair(const char* value, int param, float& delivered, float& shown) {
    delivered = Fav_number(value);
    shown = Units_convert(param, delivered);
}

void Fav_value_line(const char* line, StationRecord& r) {
    int key = 0;
    while (key < FAV_NONE && !std::strstr(line, kFavKeys[key]))
        ++key;
    if (key == FAV_NONE) return;
    // The value follows the key, which stands at the start of the line.
    const char* value = line + std::strlen(kFavKeys[key]);
    switch (key) {
    case FAV_TEMPF:
        Fav_pair(value, PARAM_TEMPERATURE, r.TempF, r.TempDisp);
        break;
    case FAV_DEWPOINTF:
        Fav_pair(value, PARAM_TEMPERATURE, r.DewpointF, r.DewpointDisp);
        break;
    case FAV_HUMIDITY:
        Fav_pair(value, PARAM_HUMIDITY, r.Humidity, r.HumidityDisp);
        break;
    case FAV_WINDDIR:
        Copy_text(r.WindDir, Trim_text(value));
        break;
    case FAV_WINDMPH:
    case FAV_WIND:
        Fav_pair(value, PARAM_WIND_SPEED, r.WindMPH, r.WindDisp);
        break;
    case FAV_WINDGUSTMPH:
        Fav_pair(value, PARAM_WIND_SPEED, r.WindGustMPH, r.WindGustDisp);
        if (r.WindGustDisp < r.WindDisp) r.WindGustDisp = r.WindDisp;
        break;
    case FAV_PRESSUREIN:
        Fav_pair(value, PARAM_BAROMETER, r.PressureIn, r.PressureDisp);
        break;
    case FAV_PRECIPRATE:
        Fav_pair(value, PARAM_RAIN_RATE, r.PrecipRate, r.PrecipRateDisp);
        break;
    }
}

// A block header: stores the station's identifier and returns whether the
// block is the favourite's own. Returns -1 for a line that is no header.
int Fav_block_header(const char* line, int i) {
    const char* key = std::strstr(line, "StationID:") ? "StationID:"
                      : std::strstr(line, "Station:") ? "Station:"
                                                      : nullptr;
    if (!key) return -1;
    Copy_text(FavData[i].StationID, Trim_text(line + std::strlen(key)));
    const bool named = Favorite_names_station(i, FavData[i].StationID);
    // A favourite without "&STATION=" (a personal station, or the airport of
    // an international place) takes every block.
    const bool airport_wanted = std::strstr(Fav_url[i], "&STATION=") != nullptr;
    return named || !airport_wanted ? 1 : 0;
}

} // namespace

void Fav_show_empty_row(int i) {
    SetCtrlVal(PanelLive, Live_data_display[i], "---");
    SetCtrlAttribute(PanelLive, Live_data_display[i], CtrlAttr::BackColor, kFavEmptyColor);
}

void Process_fav_data(int i) {
    if (i < 1 || i > kMaxFavorites) return;
    FavData[i].PrecipRateDisp = 0;
    const std::string path = std::string(Directory_data) + "/fav" + std::to_string(i) + ".txt";
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char line[200];
        int own = 0; // the current block is the favourite's own
        while (std::fgets(line, sizeof line, f)) {
            const int header = Fav_block_header(line, i);
            if (header >= 0)
                own = header;
            else if (own)
                Fav_value_line(line, FavData[i]);
        }
        std::fclose(f);
    }
    // Before the first data (or after a feed without them) the row stays empty.
    if (FavData[i].TempF == 0 && FavData[i].HumidityDisp == 0)
        Fav_show_empty_row(i);
    else
        Update_fav_display(i);
}

void Update_fav_display(int i) {
    if (i < 1 || i > kMaxFavorites) return;
    const StationRecord& r = FavData[i];
    char part[260];
    std::snprintf(part, sizeof part, "%s\xC2\xB0 %0.0f%% %s@%s",
                  Screen_number(r.TempDisp, Units_decimals(PARAM_TEMPERATURE)).c_str(),
                  static_cast<double>(r.HumidityDisp), Wind_direction_text(r.WindDir).c_str(),
                  Screen_number(r.WindDisp, Units_decimals(PARAM_WIND_SPEED)).c_str());
    std::string text = part;
    if (r.PrecipRateDisp > 0) {
        text += " " + Screen_number(r.PrecipRateDisp, Units_decimals(PARAM_RAIN_RATE));
    }
    Copy_text(Fav_data[i], text);
    SetCtrlVal(PanelLive, Live_data_display[i], Fav_data[i]);
    const float score = 100.0f * (r.TempF + 20.0f) / 130.0f;
    SetCtrlAttribute(PanelLive, Live_data_display[i], CtrlAttr::BackColor,
                     Get_temp_color(score, kFavTintBase, 0));
}
