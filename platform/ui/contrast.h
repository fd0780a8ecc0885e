// Private to the platform layer: text that stays readable on any background.
// Brand colours, tinted cells and the desktop's palette (a dark theme too)
// meet here; a text whose colour would be too faint on its background is
// drawn in a shade of the same colour that gives a contrast of at least 4.5:1.
#pragma once

#include <QColor>

class QWidget;

namespace platform {

inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, 1 (equal) to 21 (black on white).
double Contrast_ratio(const QColor& a, const QColor& b);
// `wanted` when it is readable on `background`; otherwise `wanted` moved
// towards black or white (whichever reads better) just far enough.
QColor Readable_text(const QColor& wanted, const QColor& background);
// The colour a widget's text is drawn on when it fills no background of its
// own: its parent's.
QColor Background_behind(const QWidget* w);
// Makes the default texts of a panel readable on its background and fits the
// text colours of its controls again (after its background or the palette
// changed).
void Fit_panel_text(QWidget* content);

} // namespace platform
