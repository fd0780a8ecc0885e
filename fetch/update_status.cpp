#include "fetch/update_status.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/options.h"
#include "core/panels.h"
#include "core/units.h"
#include "fetch/fetch.h"
#include "platform/os/screen_forms.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/text.h"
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
std::string Status_age(time_t when) {
    const long interval = 60L * (Update_timer > 0 ? Update_timer : 1);
    const long age = static_cast<long>(CurrentTime() - when);
    if (age <= interval + 60) return {};
    // The counts are plain names: the catalogue tool reads the calls' words.
    const int minutes = int(age / 60), hours = minutes / 60, days = hours / 24;
    //: Added to "Updated 14:05" and the like; %n is a number, 2 or more
    if (minutes < 120) return Tr_n("Status strip", ", %n minutes ago", nullptr, minutes);
    //: Added to "Updated 14:05" and the like; %n is a number, 2 or more
    if (hours < 48) return Tr_n("Status strip", ", %n hours ago", nullptr, hours);
    //: Added to "Updated 14:05" and the like; %n is a number, 2 or more
    return Tr_n("Status strip", ", %n days ago", nullptr, days);
}

std::string g_shown; // the text the strip shows now

void Status_failed(bool offline, const char* why) {
    if (!Failing_since) Failing_since = CurrentTime();
    Failing_offline = offline ? 1 : 0;
    Copy_text(Failure_text, why);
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
    //: %1 is the reason, as the system gives it (often in English)
    const char* text = TR_NOOP("Status strip", "The weather data service could not start: %1");
    Copy_text(Data_service_error, why.empty() ? "" : Fill_in(Tr_text("Status strip", text), {why}));
    Update_status_show();
}

void Update_status_offline() {
    //: Why the updates fail: this computer has no network
    Status_failed(true, Tr("Status strip", "no network").c_str());
}

void Update_status_text(char* text, int size) {
    if (size <= 0) return;
    text[0] = '\0';
    char since[24], from[24];
    Status_clock(Failing_since, since);
    Status_clock(Last_update_time, from);
    const std::string age = Status_age(Last_update_time);
    std::string shown;
    // Without its data service the program has nothing new to show: say why.
    if (Data_service_error[0] && (Failing_since || !Last_update_time)) {
        shown = Data_service_error;
    } else if (Failing_since) {
        //: %1 is the time of the first failure
        const std::string offline = Tr("Status strip", "Offline since %1");
        //: %1 is the time of the first failure, %2 why the updates fail
        const std::string failing = Tr("Status strip", "Updates failing since %1 (%2)");
        shown =
            Failing_offline ? Fill_in(offline, {since}) : Fill_in(failing, {since, Failure_text});
        //: Added to "Offline since %1" and the like; %1 is the time of the last update
        if (Last_update_time)
            shown += Fill_in(Tr("Status strip", ", showing data from %1"), {from}) + age;
    } else if (Last_update_time) {
        // Data kept over a suspend is not current: its age says so.
        //: %1 is the time of the last update
        shown = Fill_in(Tr("Status strip", "Updated %1"), {from}) + age;
    }
    Copy_text(text, static_cast<size_t>(size), shown);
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
