// What a web view shows, and its limits, for tests and benchmarks.
#pragma once

#include <string>

struct WebViewInfo {
    std::string url;     // the address of the last Navigate
    std::string content; // "none", "picture", "animation", "page" or "message"
    int frames = 0;      // frames of the picture shown (1 for a still picture)
    bool animating = false;
    bool loading = false;
    std::string message; // the failed-load message, when one is shown
    std::string text;    // the plain text of a page, when one is shown
    int width = 0;       // size of the picture or page shown
    int height = 0;
};

int GetWebViewInfo(int panel, int control, WebViewInfo& info);
// The size cap of one load and the time after which a silent server counts as
// gone; 0 restores the defaults (20 MB, 15 seconds).
void SetWebViewLimits(long maxBytes, int timeoutMs);
// Acts as if the user clicked a link of the page shown.
int ClickWebViewLink(int panel, int control, const std::string& href);
