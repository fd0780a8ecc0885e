#include "shell/single_copy.h"

#include "core/panels.h"
#include "platform/os/single_instance.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/ui/popup.h"
#include "platform/ui/ui.h"
#include "shell/refresh.h"
#include "shell/startup.h"
#include "shell/tray_image.h"

namespace {

void Show_for_later_start(const InstanceRequest& request) {
    if (!request.show || PanelMenu <= 0) return;
    int visible = 0;
    GetPanelAttribute(PanelMenu, PanelAttr::Visible, visible);
    BringPanelToFront(PanelMenu, request.activation_token);
    Tray_flag = 0;
    // As a click on the tray icon does: a window that was hidden shows fresh views.
    if (!visible) Refresh_all();
}

} // namespace

int Claim_single_copy(bool hidden) {
    InstanceFault fault;
    switch (ClaimSingleInstance(UserDataFolder(), ThisStartRequest(hidden), fault)) {
    case InstanceClaim::First:
        return -1;
    case InstanceClaim::HandedOver:
        return 0;
    case InstanceClaim::Unreachable:
        break;
    }
    InitUserInterface(0, nullptr);
    // The message speaks the language of the settings the running copy uses.
    Find_folders();
    Load_chosen_language();
    MessagePopup(Tr("Single copy", "Pelu Is Already Running"), InstanceFaultText(fault));
    return 1;
}

void Listen_for_later_starts() {
    ListenForLaterStarts(Show_for_later_start);
}

void Release_single_copy() {
    ReleaseSingleInstance();
}
