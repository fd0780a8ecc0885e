// Private to the platform layer: texts that fit their place in every
// language. A control keeps its place from the panel file; a text too wide
// for it takes the room beside it where no other control is, and what still
// does not fit is elided with the whole text in the control's tooltip.
//
// Everything here measures a text's width once when the text is set and
// asks the style for its margins: no text is laid out for a text that fits.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace platform {

struct Panel;
class Control;

// The rect, in the widget's own coordinates, where it draws its text: a
// label's contents, a button's inside, a toggle's text beside its box, a
// ring's field beside its arrow.
QRect Text_rect(const QWidget* w);

// How much wider than its text the widget must be to show it whole.
int Text_margins(const QWidget* w);

// The width of `text` in the widget's font; a button's "&" marks a mnemonic
// and takes no room.
int Text_width(const QWidget* w, const QString& text);

// The place `c` takes to be `needed` pixels wide, from `base` (its place in
// the panel file): it grows to the right (to the left for right-aligned
// text, both ways for centred text) up to the next control on its row or
// the panel's edge, never further over another control, hidden ones
// included (they may show later).
QRect Grown_rect(Panel& panel, const Control& c, const QRect& base, int needed,
                 Qt::Alignment align);

} // namespace platform
