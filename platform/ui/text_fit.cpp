#include "platform/ui/text_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

#include "platform/ui/internal.h"

namespace platform {
namespace {

// The space kept between a grown control and the next one.
constexpr int kGap = 4;

QStyleOptionButton Button_option(const QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    return opt;
}

} // namespace

QRect Text_rect(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
    if (auto* box = qobject_cast<const QCheckBox*>(w)) {
        const QStyleOptionButton opt = Button_option(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box);
    }
    if (auto* button = qobject_cast<const QPushButton*>(w)) {
        // The style's button margin on top of its frame, as a button's own
        // size asks for, so the text does not touch the frame.
        const QStyleOptionButton opt = Button_option(button);
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, button);
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &opt, button)
            .adjusted(margin / 2, 0, -(margin - margin / 2), 0);
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        // The label is drawn one pixel in from each side of the field.
        return combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo)
            .adjusted(1, 0, -1, 0);
    }
    return w->rect();
}

int Text_margins(const QWidget* w) {
    return w->width() - Text_rect(w).width();
}

int Text_width(const QWidget* w, const QString& text) {
    if (!qobject_cast<const QAbstractButton*>(w) || !text.contains('&'))
        return w->fontMetrics().horizontalAdvance(text);
    QString shown = text;
    shown.replace("&&", QString(QChar(0x1))).remove('&').replace(QChar(0x1), "&");
    return w->fontMetrics().horizontalAdvance(shown);
}

QRect Grown_rect(Panel& panel, const Control& c, const QRect& base, int needed,
                 Qt::Alignment align) {
    int left_limit = 0, right_limit = panel.def->int_attr("width", 400);
    for (const auto& other : panel.controls) {
        QWidget* w = other->widget();
        if (other.get() == &c || !w) continue;
        // A hidden value the panel file places nowhere is no neighbour.
        const uir::ControlDef* def = panel.def->control(other->id());
        if (def && !def->attrs.count("left") && !def->attrs.count("top")) continue;
        const QRect r = w->geometry();
        if (r.bottom() < base.top() || r.top() > base.bottom()) continue; // not on its row
        // One it stands clear of keeps a gap from it; into one it already
        // overlaps it grows no further.
        if (r.right() > base.right())
            right_limit =
                std::min(right_limit, r.left() > base.right() ? r.left() - kGap : base.right() + 1);
        if (r.left() < base.left())
            left_limit =
                std::max(left_limit, r.right() < base.left() ? r.right() + 1 + kGap : base.left());
    }
    const int extra = needed - base.width();
    const int room_left = std::max(0, base.left() - left_limit);
    const int room_right = std::max(0, right_limit - (base.right() + 1));
    int grow_left = 0, grow_right = 0;
    if (align & Qt::AlignRight)
        grow_left = std::min(extra, room_left);
    else if (align & Qt::AlignHCenter)
        grow_left = grow_right = std::min({(extra + 1) / 2, room_left, room_right});
    else
        grow_right = std::min(extra, room_right);
    return base.adjusted(-grow_left, 0, grow_right, 0);
}

} // namespace platform
