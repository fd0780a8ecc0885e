#include "shell/notify.h"

#include "branding/branding.h"
#include "core/options.h"
#include "core/panels.h"
#include "platform/ui/tray.h"

void Notify_alert(const char* summary) {
    if (!Notify_desktop || !TrayIconHandle2 || !summary || !summary[0]) return;
    ShowTrayIconMessage(TrayIconHandle2, BrandData.application_title, summary);
}
