// The current condition and the five forecast days on the live view: texts,
// and the picture of each condition word. A picture is read again only when
// its word changes or a refresh asks for every picture.
#include <cstdio>
#include <cstring>
#include <string>

#include "branding/branding.h"
#include "branding/branding_internal.h"
#include "core/folders.h"
#include "core/panels.h"
#include "core/units.h"
#include "feed/condition_words.h"
#include "feed/feed.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace {

char Shown_cicon[20];    // the current condition's word shown last
char Shown_ficon[6][20]; // each forecast day's word shown last (1 to 5)

struct Day_controls {
    int picture, name, hilo, text;
};

const Day_controls kDays[6] = {
    {0, 0, 0, 0},
    {LIVE_DAY_PICTURE_1, LIVE_DAY_NAME_1, LIVE_DAY_HILO_1, LIVE_DAY_TEXT_1},
    {LIVE_DAY_PICTURE_2, LIVE_DAY_NAME_2, LIVE_DAY_HILO_2, LIVE_DAY_TEXT_2},
    {LIVE_DAY_PICTURE_3, LIVE_DAY_NAME_3, LIVE_DAY_HILO_3, LIVE_DAY_TEXT_3},
    {LIVE_DAY_PICTURE_4, LIVE_DAY_NAME_4, LIVE_DAY_HILO_4, LIVE_DAY_TEXT_4},
    {LIVE_DAY_PICTURE_5, LIVE_DAY_NAME_5, LIVE_DAY_HILO_5, LIVE_DAY_TEXT_5},
};

// Shows the picture of `icon` unless the same word is shown already.
void Icons_show(int control, const char* icon, char (&shown)[20]) {
    if (!icon[0] || (!Refresh_icon_flag && std::strcmp(icon, shown) == 0)) return;
    DisplayImageFile(PanelLive, control, Condition_icon_file(icon));
    Copy_text(shown, icon);
}

void Icons_visible(int control, bool visible) {
    SetCtrlAttribute(PanelLive, control, CtrlAttr::Visible, visible ? 1 : 0);
}

void Icons_day_texts(int day, bool have_forecast) {
    const Day_controls& c = kDays[day];
    if (!have_forecast) {
        for (int control : {c.name, c.hilo, c.text})
            SetCtrlVal(PanelLive, control, "---");
        return;
    }
    const char* unit = Units_label(PARAM_TEMPERATURE);
    char hilo[100];
    std::snprintf(hilo, sizeof hilo, "%s%s | %s%s", Fhi[day], unit, Flo[day], unit);
    SetCtrlVal(PanelLive, c.name, Feed_day_name(Fday[day]));
    SetCtrlVal(PanelLive, c.hilo, hilo);
    SetCtrlVal(PanelLive, c.text, Feed_condition_words(Fconds[day]));
}

} // namespace

// Only the words of the condition tables name a picture: the word comes
// from the feed and must never choose another file.
std::string Condition_icon_file(const char* icon) {
    return std::string(Directory_name) + "/icons/" + (Feed_known_icon(icon) ? icon : "unknown") +
           ".bmp";
}

void Update_icons(int forecast_days) {
    const std::string now_words = Feed_condition_words(Cconds);
    SetCtrlVal(PanelLive, LIVE_CONDITION, now_words);
    for (int day = 1; day <= 5; ++day)
        Icons_day_texts(day, forecast_days != 0);
    Icons_show(LIVE_CONDITION_PICTURE, Cicon, Shown_cicon);
    for (int day = 1; day <= 5; ++day)
        Icons_show(kDays[day].picture, Ficon[day], Shown_ficon[day]);
    // A listener hears what each picture shows: its condition's words.
    SetCtrlAttribute(PanelLive, LIVE_CONDITION_PICTURE, CtrlAttr::AccessibleName, now_words);
    for (int day = 1; day <= 5; ++day)
        SetCtrlAttribute(PanelLive, kDays[day].picture, CtrlAttr::AccessibleName,
                         Feed_day_name(Fday[day]) + ": " + Feed_condition_words(Fconds[day]));
    const bool now = Cicon[0] != '\0';
    for (int control : {LIVE_CONDITION_PICTURE, LIVE_CONDITION_CAPTION, LIVE_CONDITION})
        Icons_visible(control, now);
    for (int day = 1; day <= 5; ++day) {
        const Day_controls& c = kDays[day];
        for (int control : {c.picture, c.name, c.hilo, c.text})
            Icons_visible(control, Ficon[day][0] != '\0');
    }
    Refresh_icon_flag = 0;
}

void Brand_reset_icons() {
    Shown_cicon[0] = '\0';
    std::memset(Shown_ficon, 0, sizeof Shown_ficon);
}
