// Private to the platform layer: accessible names, roles and tab order.
#pragma once

#include <string>

class QWidget;

namespace platform {

class Control;
struct Panel;

// Tags a control's widget with its panel, id and kind, so that a screen
// reader asking about a painted widget (picture, lamp, gauge) learns its
// role and value.
void Mark_for_accessibility(QWidget* w, const Control& c, int panel);
// Names every control of a freshly loaded panel from the panel file and
// orders the Tab key through its controls as they read.
void Describe_panel_controls(Panel& p);
int Set_accessible_name(Control& c, const std::string& name);
int Get_accessible_name(const Control& c, std::string& name);

} // namespace platform
