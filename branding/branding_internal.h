// Shared by the parts of the branding subsystem; not for other subsystems.
#pragma once

#include <string>

// Forget the condition words shown and the header views' progress (tests).
void Brand_reset_icons();
void Brand_reset_header_pages();
// The brand file's top-right pane template ("" for a plain address), and
// filling it with the place now known: true when the pane's address changed.
extern std::string Brand_pane_template;
bool Brand_fill_right_pane();
// Whether a button opens a web page (its callback is one of the web links).
bool Brand_is_link_button(int panel, int control);
