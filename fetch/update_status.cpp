#include "fetch/update_status.h"

#include <cstdio>
#include <cstring>

#include "core/options.h"
#include "core/panels.h"
#include "core/units.h"
#include "fetch/fetch.h"
#include "platform/os/screen_forms.h"
#include "platform/os/system.h"
#include "platform/ui/ui.h"

time_t Last_update_time;      // last whole conditions feed; 0: never
time_t Failing_since;         // first failure since the last success; 0: none
int Failing_offline;          // 1: the last failure reached no service
char Failure_text[96];        // why the last update failed
char Data_service_error[300]; // why the program's own data service could not start

namespace {

// The clock time of `when`: the 24-hour "%02d:%02d" the user chose in the
// units dialog, else the locale's short form.
void Status_clock(time_t when, char (&text)[24]) {
    struct tm t;
    localtime_r(&when, &t);
    if (Time_format)
        std::snprintf(text, sizeof text, "%02d:%02d", t.tm_hour % 24, t.tm_min % 60);
    else
        std::snprintf(text, sizeof text, "%s", Screen_time(t.tm_hour % 24, t.tm_min % 60).c_str());
}

// How old data from `when` is, once it is older than the refresh interval
// (real-time mode: a minute) and a minute to spare: ", 3 hours ago".
void Status_age(time_t when, char (&text)[40]) {
    text[0] = '\0';
    const long interval = 60L * (Update_timer > 0 ? Update_timer : 1);
    const long age = static_cast<long>(CurrentTime() - when);
    if (age <= interval + 60) return;
    const long minutes = age / 60;
    if (minutes < 120)
        std::snprintf(text, sizeof text, ", %ld minutes ago", minutes);
    else if (minutes < 48 * 60)
        std::snprintf(text, sizeof text, ", %ld hours ago", minutes / 60);
    else
        std::snprintf(text, sizeof text, ", %ld days ago", minutes / (24 * 60));
}

std::string g_shown; // the text the strip shows now

void Status_failed(bool offline, const char* why) {
    if (!Failing_since) Failing_since = CurrentTime();
    Failing_offline = offline ? 1 : 0;
    std::snprintf(Failure_text, sizeof Failure_text, "%s", why);
    Update_status_show();
}

} // namespace

void Update_status_download(const Fetch_outcome& outcome) {
    if (!outcome.ok) {
        // No answer at all is being offline; an answer that went wrong is the
        // service's own error.
        Status_failed(outcome.unreachable, outcome.error);
        return;
    }
    Last_update_time = CurrentTime();
    Failing_since = 0;
    Failing_offline = 0;
    Failure_text[0] = '\0';
    Update_status_show();
}

void Update_status_data_service(const std::string& why) {
    if (why.empty())
        Data_service_error[0] = '\0';
    else
        std::snprintf(Data_service_error, sizeof Data_service_error,
                      "The weather data service could not start: %s", why.c_str());
    Update_status_show();
}

void Update_status_offline() {
    Status_failed(true, "no network");
}

void Update_status_text(char* text, int size) {
    if (size <= 0) return;
    text[0] = '\0';
    char since[24], from[24], age[40];
    Status_clock(Failing_since, since);
    Status_clock(Last_update_time, from);
    Status_age(Last_update_time, age);
    // Without its data service the program has nothing new to show: say why.
    if (Data_service_error[0] && (Failing_since || !Last_update_time)) {
        std::snprintf(text, size, "%s", Data_service_error);
    } else if (Failing_since) {
        int n = Failing_offline ? std::snprintf(text, size, "Offline since %s", since)
                                : std::snprintf(text, size, "Updates failing since %s (%s)", since,
                                                Failure_text);
        if (Last_update_time && n >= 0 && n < size)
            std::snprintf(text + n, size - n, ", showing data from %s%s", from, age);
    } else if (Last_update_time) {
        // Data kept over a suspend is not current: its age says so.
        std::snprintf(text, size, "Updated %s%s", from, age);
    }
}

void Update_status_show() {
    char text[200];
    Update_status_text(text, sizeof text);
    // The strip's message line: it also carries the service's own error
    // page ("Server Error"), which the next update's state replaces. The
    // tooltip keeps the whole text where the line is too narrow.
    SetCtrlVal(PanelStatus, STATUS_MESSAGE, text);
    SetCtrlAttribute(PanelStatus, STATUS_MESSAGE, CtrlAttr::Tooltip, std::string(text));
    g_shown = text;
}

void Update_status_age() {
    char text[200];
    Update_status_text(text, sizeof text);
    if (g_shown != text) Update_status_show();
}

void Reset_update_status() {
    Last_update_time = Failing_since = 0;
    Failing_offline = 0;
    Failure_text[0] = '\0';
    Data_service_error[0] = '\0';
    g_shown.clear();
}
