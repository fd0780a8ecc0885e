// Shared by the parts of the branding subsystem; not for other subsystems.
#pragma once

#include <string>

// Forget the condition words shown and the header views' progress (tests).
void Brand_reset_icons();
void Brand_reset_header_pages();
// Whether a button opens a web page (its callback is one of the web links).
bool Brand_is_link_button(int panel, int control);
