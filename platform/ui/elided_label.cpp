#include "platform/ui/elided_label.h"

#include <QEvent>
#include <QResizeEvent>

namespace platform {

void ElidedLabel::Set_full_text(const QString& text) {
    full_ = text;
    Refit();
}

void ElidedLabel::Set_own_tooltip(const QString& tip) {
    own_tip_ = tip;
    Refit();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Refit();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Refit();
}

void ElidedLabel::Refit() {
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(full_, Qt::ElideRight, room > 0 ? room : 0);
    if (shown != text()) QLabel::setText(shown);
    setToolTip(shown == full_ ? own_tip_ : full_);
}

} // namespace platform
