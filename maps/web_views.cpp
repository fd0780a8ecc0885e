#include "maps/web_views.h"

#include "maps/maps.h"
#include "platform/webview.h"
#include "shell/startup.h"

// The map pane's web view shows its pictures without the page margins and
// reports its progress to the page and overall meters.
void Setup_webmap_view() {
    WebmapHandle = WEBMAP_VIEW;
    SetWebAttribute(PanelWebmap, WebmapHandle, WebAttr::FullScreen, 0);
    SetWebAttribute(PanelWebmap, WebmapHandle, WebAttr::Resizable, 0);
    SetWebAttribute(PanelWebmap, WebmapHandle, WebAttr::Top, -25);
    SetWebAttribute(PanelWebmap, WebmapHandle, WebAttr::Left, -15);
    SetWebProgressHandler(PanelWebmap, WebmapHandle, ProgressChange);
}

// Filled when the header pages are built.
void Setup_frame_web_views() {}
