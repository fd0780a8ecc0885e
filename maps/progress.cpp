// Loading progress of the web views: the map pane's page meter and the
// status strip's overall meter, summed over the progress slots.
#include <algorithm>
#include <string>

#include "core/panels.h"
#include "maps/maps.h"
#include "platform/ui/ui.h"
#include "platform/ui/webview.h"

int Progress[12];     // bytes received by each web view's load, by slot (0 when none runs)
int Progress_max[12]; // bytes expected by each web view's load, by slot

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
    SetCtrlVal(PanelWebmap, WEBMAP_CREDIT, credit.empty() ? credit : "Picture: " + credit);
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

// Each slot counts once: the slot just written is already in the sum.
void Show_overall_progress() {
    double received = 0, expected = 0;
    for (int i = 1; i <= 11; ++i) {
        received += Progress[i];
        if (Progress[i] != 0) expected += Progress_max[i];
    }
    // Nothing loading: the meter rests at empty.
    double fraction = expected > 0 ? std::min(1.0, received / expected) : 0.0;
    SetCtrlVal(PanelStatus, STATUS_OVERALL_PROGRESS, fraction);
}
