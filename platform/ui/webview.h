// The web view: a control of kind `webview` that shows one web address at a
// time. It is our own light view, not a browser engine: it downloads on a
// worker thread and shows GIF (animated ones animate while the view is on
// screen), PNG, JPEG and BMP pictures and simple HTML pages with their
// pictures; a link clicked in a page opens in the user's browser. A failed
// load shows a short plain message naming the host and the reason.
//
// Pages are laid out with a browser's margins (10 pixels left, 15 top); the
// Top and Left attributes shift the page by that many pixels, so the usual
// small negative offsets hide the margins. FullScreen 1 shows no scroll bars
// (0: scroll bars when the page is larger than the view); Resizable 1 scales
// a picture larger than the view down to fit it, keeping its proportions.
//
// Every call returns the status codes of platform/ui.h; a control that is not
// a web view gives UI_ERR_BAD_ATTR.
#pragma once

#include <string>

#include "platform/ui/ui.h"

// KeepShown 1: a load keeps the page shown until its answer is in, whatever
// its address, and a load that fails leaves that page shown (a header pane
// never goes blank); 0, the default, empties the view for a new address.
// RepeatSeconds n > 0: a Navigate to the address being loaded, or to the one
// shown when it arrived whole less than n seconds ago, sends no request; the
// page's pictures are then also shared with the other such views for n
// seconds. 0, the default, loads on every Navigate.
// ReleaseWhenHidden 1: the picture or page shown is let go when the view is
// hidden (its view left, the window put in the tray), for a view that
// navigates anew whenever it is shown again; a load in flight goes on.
enum class WebAttr {
    FullScreen,
    Resizable,
    Top,
    Left,
    KeepShown,
    RepeatSeconds,
    ReleaseWhenHidden
};
// Called on the user-interface thread: bytes received and expected while a
// load runs, then exactly one (0, 0) at its end (a failed load included).
using WebProgressFn = void (*)(int panel, int control, int progress, int progressMax);
// A new Navigate or Refresh stops the load in flight; the stopped load sends
// nothing more, the new one reports as above. The view stays empty until the
// new page has loaded.
int WebNavigate(int panel, int control, const std::string& url);
// Loads the current address again, keeping the page shown until its new copy
// is in (nothing happens before the first Navigate).
int WebRefresh(int panel, int control);
int SetWebAttribute(int panel, int control, WebAttr attr, int value);
// The user asked for fresh pages: the next Navigate of every view loads, and
// no page picture is taken from an earlier load.
void WebAllowRepeat();
int SetWebProgressHandler(int panel, int control, WebProgressFn handler);
// Whose picture the view shows, as its server named it (the X-Image-Credit
// header); "" when it did not, or while nothing has loaded.
int GetWebViewCredit(int panel, int control, std::string& credit);
