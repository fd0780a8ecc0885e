#include "platform/ui/elided_label.h"

#include <QEvent>
#include <QResizeEvent>

#include "platform/ui/text_fit.h"

namespace platform {

void ElidedLabel::Set_full_text(const QString& text) {
    if (text == full_ && full_width_ >= 0) return;
    full_ = text;
    full_width_ = -1;
    Refit();
}

int ElidedLabel::Full_width() const {
    if (full_width_ < 0) full_width_ = full_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(full_);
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
    const QString shown =
        whole ? full_ : fontMetrics().elidedText(full_, Qt::ElideRight, room > 0 ? room : 0);
    if (shown != text()) QLabel::setText(shown);
    const QString tip = whole ? own_tip_ : full_;
    if (tip != toolTip()) setToolTip(tip);
}

} // namespace platform
