#include "maps/web_views.h"

// Filled when the web views are built.
void Setup_webmap_view() {}
void Setup_frame_web_views() {}
