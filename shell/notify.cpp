#include "shell/notify.h"

#include "branding/branding.h"
#include "platform/tray.h"
#include "shell/startup.h"

int Notify_desktop = 1; // 1: notify on the desktop

void Notify_alert(const char* summary) {
    if (!Notify_desktop || !TrayIconHandle2 || !summary || !summary[0]) return;
    ShowTrayIconMessage(TrayIconHandle2, BrandData.application_title, summary);
}
