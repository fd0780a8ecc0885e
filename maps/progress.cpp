// Loading progress of the map pane's web view: its page meter, and its slot
// of the status strip's overall meter.
#include <string>

#include "core/panels.h"
#include "maps/maps.h"
#include "platform/os/translate.h"
#include "platform/ui/ui.h"
#include "platform/ui/webview.h"

namespace {

constexpr int kMapSlot = 1;
// Past this many bytes a picture is far enough along to show.
constexpr int kShowAfterBytes = 307200;

void Show_webmap_view() {
    SetCtrlAttribute(PanelWebmap, WebmapHandle, CtrlAttr::Visible, 1);
}

// The source of the picture that has just loaded, on the line below it.
void Show_picture_credit() {
    std::string credit;
    GetWebViewCredit(PanelWebmap, WebmapHandle, credit);
    //: Under a map picture; %1 names who made it, as the data service names it
    SetCtrlVal(PanelWebmap, WEBMAP_CREDIT,
               credit.empty() ? credit : Fill_in(Tr("Maps", "Picture: %1"), {credit}));
}

} // namespace

void ProgressChange(int, int, int progress, int progressMax) {
    if (progress >= 0) {
        if (progressMax != 0) {
            SetCtrlVal(PanelWebmap, WEBMAP_PAGE_PROGRESS,
                       static_cast<double>(progress) / progressMax);
            Progress[kMapSlot] = progress;
            Progress_max[kMapSlot] = progressMax;
            if (progress > kShowAfterBytes) Show_webmap_view();
        } else {
            SetCtrlVal(PanelWebmap, WEBMAP_PAGE_PROGRESS, 0.0);
            Progress[kMapSlot] = 0;
        }
    }
    if (progress == 0 && progressMax == 0) { // the load has ended
        Show_webmap_view();
        Show_picture_credit();
    }
    Show_overall_progress();
}
