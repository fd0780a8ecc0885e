/*
 * New text, a new own tooltip, a changed width and a changed font or style all lead to Refit,
 * which compares the whole text's width with the room and sets the visible text and tooltip.
 * Full_width measures lazily and keeps the result; whoever changes the text or font must set it
 * back to -1 before calling Refit.
 */
#include "platform/ui/elided_label.h"

#include <QEvent>
#include <QResizeEvent>
#include <QStringList>

#include <algorithm>

#include "platform/ui/text_fit.h"

namespace platform {

void ElidedLabel::Set_full_text(const QString& text) {
    if (text == full_ && full_width_ >= 0) return;
    full_ = text;
    full_width_ = -1;
    Refit();
}

// A text of several lines is as wide as its widest line.
int ElidedLabel::Full_width() const {
    if (full_width_ >= 0) return full_width_;
    full_width_ = 0;
    if (!full_.isEmpty())
        for (const QString& line : full_.split('\n'))
            full_width_ = std::max(full_width_, fontMetrics().horizontalAdvance(line));
    return full_width_;
}

void ElidedLabel::Set_own_tooltip(const QString& tip) {
    own_tip_ = tip;
    Refit();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) Refit();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        full_width_ = -1;
        Refit();
    }
}

void ElidedLabel::Refit() {
    const int room = Text_rect(this).width();
    const bool whole = Full_width() <= room;
    QString shown = full_;
    if (!whole) {
        // Each line is cut on its own, so the number of lines stays the same.
        QStringList lines = full_.split('\n');
        for (QString& line : lines)
            line = fontMetrics().elidedText(line, Qt::ElideRight, std::max(room, 0));
        shown = lines.join('\n');
    }
    if (shown != text()) QLabel::setText(shown);
    const QString tip = whole ? own_tip_ : full_;
    // Once text is cut, the whole text takes the tooltip's place; own_tip_ is kept and returns
    // when it fits.
    if (tip != toolTip()) setToolTip(tip);
}

} // namespace platform
