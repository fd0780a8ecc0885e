#include "maps/web_views.h"

#include "branding/branding.h"
#include "core/panels.h"
#include "fetch/fetch.h"
#include "maps/maps.h"
#include "platform/ui/webview.h"

// The map pane's web view shows its pictures without the page margins and
// reports its progress to the page and overall meters. Each of its views
// loads its picture whenever it is shown, so a radar loop left behind (for
// another view, or the tray) is let go at once.
void Setup_webmap_view() {
    WebmapHandle = WEBMAP_VIEW;
    SetWebAttribute(PanelWebmap, WebmapHandle, WebAttr::ReleaseWhenHidden, 1);
    SetWebAttribute(PanelWebmap, WebmapHandle, WebAttr::FullScreen, 0);
    SetWebAttribute(PanelWebmap, WebmapHandle, WebAttr::Resizable, 0);
    SetWebAttribute(PanelWebmap, WebmapHandle, WebAttr::Top, -25);
    SetWebAttribute(PanelWebmap, WebmapHandle, WebAttr::Left, -15);
    SetWebProgressHandler(PanelWebmap, WebmapHandle, ProgressChange);
}

namespace {

// One frame pane's web view: its page offsets hide the browser's margins.
// Each page and picture is asked once however many callers want it within
// the feeds' repeat time; a visible pane keeps its page while a new copy
// loads, and when that fails.
void Setup_frame_view(int panel, int& handle, int control, int full_screen, int top, int left,
                      WebProgressFn handler, bool keep_shown = true) {
    handle = control;
    SetWebAttribute(panel, handle, WebAttr::KeepShown, keep_shown);
    SetWebAttribute(panel, handle, WebAttr::RepeatSeconds, kFetch_repeat_seconds);
    SetWebAttribute(panel, handle, WebAttr::FullScreen, full_screen);
    SetWebAttribute(panel, handle, WebAttr::Resizable, full_screen);
    SetWebAttribute(panel, handle, WebAttr::Top, top);
    SetWebAttribute(panel, handle, WebAttr::Left, left);
    SetWebProgressHandler(panel, handle, handler);
}

} // namespace

// The banner, logo, right-hand and brand icon panes (branding/ loads their
// pages). The hidden brand-icon pane shows a failed load: its picture becomes
// the link buttons' only when one arrived.
void Setup_frame_web_views() {
    Setup_frame_view(PanelBanner, BannerHandle, BANNER_VIEW, 0, -15, -10, BannerChange);
    Setup_frame_view(PanelLogo, LogoHandle, LOGO_VIEW, 1, -15, -10, LogoChange);
    Setup_frame_view(PanelRlogo, RlogoHandle, RLOGO_VIEW, 1, -15, -10, RlogoChange);
    Setup_frame_view(PanelBrandicon, BrandiconHandle, BRANDICON_VIEW, 1, -17, -12, BrandiconChange,
                     false);
}
