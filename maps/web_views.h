// The embedded web views of the main window's panes.
#pragma once

// Sets up the web view of the map pane (offsets, progress handler).
void Setup_webmap_view();
// Sets up the web views of the banner, logo, right-hand and brand icon panes.
void Setup_frame_web_views();
