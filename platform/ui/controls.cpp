// The control kinds of the panel file, each on a Qt widget.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "platform/ui/accessibility.h"
#include "platform/ui/contrast.h"
#include "platform/ui/elided_label.h"
#include "platform/ui/internal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/text_fit.h"

namespace platform {

// Builds the controls of a panel from their definitions and keeps each one's value, colours, place
// and caption in step with its Qt widget. Make_control picks the class by kind; its constructor
// creates the widget and gives it to Control::adopt, which applies the common attributes, and only
// then sets the value and, as a rule, connects the signals. User actions come back through those
// signals to fire, which calls the panel's callback. Text goes through fit_text, which places the
// widget, and show_within, which elides what still does not fit. A timer has no widget, so the
// shared attribute code tests for one.
QColor To_qcolor(int rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Doubles are rounded, halves away from zero: 2.5 gives 3 and -2.5 gives -3. A text is read up to
// its first character that is not part of a number, so "12abc" gives 12 and "abc" gives 0.
int To_int(const Value& v) {
    if (auto i = std::get_if<int>(&v)) return *i;
    if (auto d = std::get_if<double>(&v)) return static_cast<int>(std::lround(*d));
    return std::atoi(std::get<std::string>(v).c_str());
}
double To_double(const Value& v) {
    if (auto i = std::get_if<int>(&v)) return *i;
    if (auto d = std::get_if<double>(&v)) return *d;
    return std::strtod(std::get<std::string>(v).c_str(), nullptr);
}
std::string To_text(const Value& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto i = std::get_if<int>(&v)) return std::to_string(*i);
    char buf[64];
    // Seventeen significant digits are enough to read the same double back, at the price of 0.1
    // printing as 0.10000000000000001. A whole double prints without a point, so 1.0 and the int 1
    // give the same text, which the list lookup by value relies on.
    std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(v));
    return buf;
}
// Any type other than "double" and "string" is read as an int.
Value Parse_value(const std::string& text, const std::string& type) {
    if (type == "double") return std::strtod(text.c_str(), nullptr);
    if (type == "string") return text;
    return std::atoi(text.c_str());
}

// Searches in panel order and returns the first match. The panel keeps ownership, so the pointer
// is good only as long as the control stays in the panel.
Control* Panel::control(int id) {
    for (auto& c : controls)
        if (c->id() == id) return c.get();
    return nullptr;
}

// A panel without a definition counts as an ordinary one, whose colours are fitted.
bool Panel::fits_colors() const {
    return !def || def->int_attr("exact_colors", 0) == 0;
}

// Only reads the definition; widget_ stays null until the derived constructor has made its widget
// and calls adopt.
Control::Control(Panel& panel, const uir::ControlDef& def)
    : panel_(panel), id_(def.id), name_(def.name), kind_(def.kind) {
    callback_name_ = def.attr("callback");
    callback_ = callback_name_.empty() ? nullptr : Lookup_ctrl_callback(callback_name_);
    label_ = def.attr("label");
    saved_ = def.int_attr("save", 1) != 0;
}

void Control::adopt(QWidget* w, const uir::ControlDef& def) {
    // Must come before the colour attributes below, since set_attr refuses a control that has no
    // widget.
    widget_ = w;
    w->setObjectName(QString::fromStdString(def.name));
    Mark_for_accessibility(w, *this, panel_.handle);
    // A size hint lays the text out: asked only when the panel file gives no size.
    const bool sized = def.attrs.count("width") && def.attrs.count("height");
    const QSize hint = sized ? QSize() : w->sizeHint();
    // The hint fills in only the missing side: with width=80 and no height, the width is 80 and
    // the height comes from the hint.
    int width = def.int_attr("width", hint.width());
    int height = def.int_attr("height", hint.height());
    // The place asked for, kept apart from the widget's current geometry. fit_text starts from it
    // each time, so growing for one long text does not add up with the next.
    base_ = QRect(def.int_attr("left"), def.int_attr("top"), width, height);
    w->setGeometry(base_);
    own_tip_ = QString::fromStdString(def.attr("tooltip"));
    if (!own_tip_.isEmpty()) w->setToolTip(own_tip_);
    if (def.int_attr("dimmed", 0)) w->setEnabled(false);
    if (!def.attr("color").empty())
        set_attr(CtrlAttr::TextColor, std::stoi(def.attr("color"), nullptr, 16));
    // Comes after the text colour on purpose or not, the result is the same: each call applies
    // both stored colours, so the text is fitted again once the background is known. The attribute
    // is hexadecimal, "FF8000" being red 255, green 128, blue 0.
    if (!def.attr("bgcolor").empty())
        set_attr(CtrlAttr::BackColor, std::stoi(def.attr("bgcolor"), nullptr, 16));
    if (!def.attr("font").empty()) {
        // Starts from the widget's present font, so a family chosen before adopt (the list box's
        // fixed font) stays and only size and weight change.
        QFont f = w->font();
        f.setPointSize(def.int_attr("font"));
        if (def.int_attr("bold", 0)) f.setBold(true);
        w->setFont(f);
    }
    w->setVisible(def.int_attr("visible", 1) != 0);
}

// The callback learns its origin from the panel handle and control id; its fourth argument is
// always null here. A control without a callback ignores the event.
void Control::fire(int event, int data1, int data2) {
    if (callback_) callback_(panel_.handle, id_, event, nullptr, data1, data2);
}

QString Control::caption() const {
    return qobject_cast<QAbstractButton*>(widget_.data()) ? Qt_text(label_) : QString();
}

// Places the control for a text that needs this many pixels, margins included. With a base width
// of 80 and 120 needed, it asks Grown_rect for a wider place; with 70 needed it returns to the
// base place, so a shorter text also undoes earlier growth. Until the panel is built the control
// stays at its base and the fit is only marked as pending.
void Control::fit_text(int needed) {
    needed_ = needed;
    fit_pending_ = false;
    QRect place = base_;
    if (needed > base_.width() && grows_) {
        if (panel_.built)
            place = Grown_rect(panel_, *this, base_, needed, text_align_);
        else
            fit_pending_ = true; // its neighbours are not all there yet
    }
    if (widget_->geometry() != place) widget_->setGeometry(place);
    // Comes after the geometry is set, because what has to be elided depends on the final width.
    show_within();
}

// Has an effect only once the panel's built flag is set; before that fit_text would put the work
// off again.
void Control::fit_pending() {
    if (fit_pending_) fit_text(needed_);
}

// For buttons and toggles only: the cast is not tested, so callers must know the kind. The whole
// label replaces an elided one before measuring. An empty label needs 0 pixels and so leaves the
// control at its base place.
void Control::fit_label() {
    auto* b = qobject_cast<QAbstractButton*>(widget_.data());
    const QString whole = Qt_text(label_);
    if (b->text() != whole) b->setText(whole);
    fit_text(whole.isEmpty() ? 0 : Text_width(b, whole) + Text_margins(b));
}

// The version for captions; other widgets leave at the cast. Texts and rings override it with
// their own test of what fits.
void Control::show_within() {
    auto* b = qobject_cast<QAbstractButton*>(widget_.data());
    if (!b) return;
    const QString whole = Qt_text(label_);
    // needed_ includes the margins and is compared with the full widget width, while the eliding
    // above the next step gets only the text's own room.
    const bool fits = needed_ <= b->width();
    const QString shown =
        fits ? whole
             : b->fontMetrics().elidedText(whole, Qt::ElideRight, Text_rect(b).width(),
                                           Qt::TextShowMnemonic);
    if (b->text() != shown) b->setText(shown);
    // The tooltip would show the shortcut marks as they are, so "&Save" becomes "Save". An empty
    // string here means that nothing is elided.
    elided_whole_ = fits ? QString() : QString(whole).remove('&');
    show_tooltip();
    // A screen reader says the whole label, not the elided one (unless the
    // control has a name of its own).
    if (b->accessibleName() == fit_name_) {
        // fit_name_ remembers the name last set from here. A widget whose name differs from it was
        // named elsewhere, and that name is left alone.
        fit_name_ = elided_whole_;
        b->setAccessibleName(fit_name_);
    }
}

// The whole text of an elided control wins over its own tip; the own tip comes back as soon as the
// text fits and elided_whole_ is empty.
void Control::show_tooltip() {
    const QString& tip = elided_whole_.isEmpty() ? own_tip_ : elided_whole_;
    if (widget_->toolTip() != tip) widget_->setToolTip(tip);
}

// Rings draw their text and box with the button roles, lists and fields with
// the text and base roles, texts with the window roles: set them all. Each
// text colour is fitted to the background it is drawn on, so that a brand or
// panel colour stays readable in a dark desktop theme too; a panel drawn as
// a picture ("exact_colors=1", the tray icon's) keeps its colours as given.
static void Apply_colors(QWidget* w, int text, int back, bool fit) {
    QPalette pal = w->palette();
    const bool button = qobject_cast<QAbstractButton*>(w) != nullptr;
    // A negative value means that no background was chosen, so the palette's own backgrounds stay
    // and the text is fitted to those.
    if (back >= 0) {
        pal.setColor(QPalette::Window, To_qcolor(back));
        pal.setColor(QPalette::Base, To_qcolor(back));
        if (!button) pal.setColor(QPalette::Button, To_qcolor(back));
        // Without this Qt would not paint the Window colour behind the widget's content.
        w->setAutoFillBackground(true);
    }
    const QColor wanted = To_qcolor(text);
    // With no background of its own the widget shows its parent's, so that is the colour its
    // window text has to stand out from.
    const QColor window = back >= 0 ? To_qcolor(back) : Background_behind(w);
    auto on = [&](const QColor& background) {
        return fit ? Readable_text(wanted, background) : wanted;
    };
    pal.setColor(QPalette::WindowText, on(window));
    // Reads Base from the edited palette, so a background set above already counts; the same holds
    // for Button below.
    pal.setColor(QPalette::Text, on(pal.color(QPalette::Base)));
    if (!button) pal.setColor(QPalette::ButtonText, on(pal.color(QPalette::Button)));
    w->setPalette(pal);
}

// The caption of a button or toggle; other kinds show no caption of their own.
static void Apply_label_color(QWidget* w, int color) {
    if (!qobject_cast<QAbstractButton*>(w)) return;
    QPalette pal = w->palette();
    const QColor wanted = To_qcolor(color);
    // A caption may be drawn on the button's face or, as for a check box, straight on the panel.
    // The two roles are fitted separately because one shade need not be readable on both.
    pal.setColor(QPalette::ButtonText, Readable_text(wanted, pal.color(QPalette::Button)));
    pal.setColor(QPalette::WindowText, Readable_text(wanted, Background_behind(w)));
    w->setPalette(pal);
}

bool Control::fits_colors() const {
    return panel_.fits_colors();
}

// Starts from the colours as they were asked for, not from the shades last drawn, so repeated
// palette changes do not drift away from the wanted colour. Controls that were given no colour
// keep following the palette.
void Control::refit_colors() {
    if (!widget_ || !fits_colors()) return;
    if (colors_set_) Apply_colors(widget_, text_color_, back_color_, true);
    if (label_color_set_) Apply_label_color(widget_, label_color_);
}

int Control::set_attr(CtrlAttr attr, int value) {
    QWidget* w = widget_;
    if (!w) return UI_ERR_BAD_ATTR;
    // The geometry cases change the base place and leave the switch by break, to be fitted once at
    // the end; the other cases are complete and return at once.
    QRect& g = base_;
    switch (attr) {
    case CtrlAttr::Visible:
        w->setVisible(value != 0);
        return UI_OK;
    case CtrlAttr::Dimmed:
        w->setEnabled(value == 0);
        return UI_OK;
    case CtrlAttr::Frozen:
        w->setUpdatesEnabled(value == 0);
        return UI_OK;
    case CtrlAttr::TextColor:
        text_color_ = value;
        colors_set_ = true;
        Apply_colors(w, text_color_, back_color_, fits_colors());
        return UI_OK;
    case CtrlAttr::BackColor:
    case CtrlAttr::TextBgColor:
        // A new background can make the present text shade unreadable, so the text colour is
        // applied again along with it.
        back_color_ = value;
        colors_set_ = true;
        Apply_colors(w, text_color_, back_color_, fits_colors());
        return UI_OK;
    case CtrlAttr::LabelColor:
        label_color_ = value;
        label_color_set_ = true;
        Apply_label_color(w, value);
        return UI_OK;
    case CtrlAttr::Top:
        g.moveTop(value);
        break;
    case CtrlAttr::Left:
        g.moveLeft(value);
        break;
    case CtrlAttr::Height:
        g.setHeight(value);
        break;
    case CtrlAttr::Width:
        g.setWidth(value);
        break;
    default:
        return UI_ERR_BAD_ATTR;
    }
    // Uses the width measured last, since the text has not changed: a button made narrower elides
    // its caption, and one made wider shows it whole again.
    fit_text(needed_);
    return UI_OK;
}

int Control::set_attr(CtrlAttr attr, const std::string& value) {
    if (!widget_) return UI_ERR_BAD_ATTR;
    if (attr == CtrlAttr::Tooltip) {
        own_tip_ = Qt_text(value);
        show_tooltip();
        return UI_OK;
    }
    if (attr == CtrlAttr::LabelText) {
        label_ = value;
        // Other kinds only store the label, where get_attr can still read it; they draw no
        // caption.
        if (qobject_cast<QAbstractButton*>(widget_.data())) fit_label();
        return UI_OK;
    }
    return UI_ERR_BAD_ATTR;
}

int Control::get_attr(CtrlAttr attr, int& value) const {
    QWidget* w = widget_;
    if (!w) return UI_ERR_BAD_ATTR;
    switch (attr) {
    case CtrlAttr::Visible:
        // Asks for the control's own state relative to its parent, so a control on a hidden panel
        // still reads as visible unless it was hidden itself.
        value = w->isVisibleTo(w->parentWidget()) ? 1 : 0;
        return UI_OK;
    case CtrlAttr::Dimmed:
        // Qt also counts a disabled parent here, so a control on a disabled panel reads as dimmed.
        value = w->isEnabled() ? 0 : 1;
        return UI_OK;
    case CtrlAttr::TextColor:
        // The colour as it was set, which may differ from the fitted shade on the screen.
        value = text_color_;
        return UI_OK;
    case CtrlAttr::BackColor:
    case CtrlAttr::TextBgColor:
        // No chosen background is reported as white.
        value = back_color_ < 0 ? 0xFFFFFF : back_color_;
        return UI_OK;
    case CtrlAttr::LabelColor:
        value = label_color_;
        return UI_OK;
    case CtrlAttr::NextControl: {
        value = 0;
        auto& all = panel_.controls;
        // Follows the order of the panel's control vector. The last control has no successor and
        // leaves the value at 0; writing i + 1 < size keeps an empty vector from wrapping below
        // zero.
        for (size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i].get() == this) value = all[i + 1]->id();
        return UI_OK;
    }
    case CtrlAttr::Top:
        // Position and size are read from the widget, so after growing for a long text they can
        // differ from the values that were set.
        value = w->y();
        return UI_OK;
    case CtrlAttr::Left:
        value = w->x();
        return UI_OK;
    case CtrlAttr::Height:
        value = w->height();
        return UI_OK;
    case CtrlAttr::Width:
        value = w->width();
        return UI_OK;
    default:
        return UI_ERR_BAD_ATTR;
    }
}

int Control::get_attr(CtrlAttr attr, std::string& value) const {
    if (attr == CtrlAttr::LabelText) {
        value = label_;
        return UI_OK;
    }
    if (attr == CtrlAttr::Tooltip && widget_) {
        // Gives the tooltip as shown, which is the whole text while the control is elided.
        value = widget_->toolTip().toStdString();
        return UI_OK;
    }
    // This and the callback name need no widget, so they work for a timer too.
    if (attr == CtrlAttr::Kind) {
        value = kind_;
        return UI_OK;
    }
    if (attr == CtrlAttr::CallbackName) {
        value = callback_name_;
        return UI_OK;
    }
    return UI_ERR_BAD_ATTR;
}

namespace {

// Texts cross the Qt boundary as UTF-8; older Latin-1 texts still show right.
QString From_bytes(const std::string& s) {
    return platform::Qt_text(s);
}
std::string To_bytes(const QString& s) {
    return platform::Std_text(s);
}

// A number field. It keeps the exact value it was given (the spin box only
// shows it rounded to its precision), so saved values come back unchanged.
class NumericControl : public Control {
  public:
    NumericControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        is_double_ = def.attr("type", "int") == "double";
        box_ = new QDoubleSpinBox(p.content);
        // An int field is the same spin box without decimals.
        box_->setDecimals(is_double_ ? def.int_attr("precision", 2) : 0);
        box_->setRange(def.double_attr("min", -1e9), def.double_attr("max", 1e9));
        // Makes typing report once, on Enter or when the focus leaves, instead of at every key.
        box_->setKeyboardTracking(false);
        if (def.int_attr("readonly", 0)) {
            box_->setReadOnly(true);
            box_->setButtonSymbols(QAbstractSpinBox::NoButtons);
        }
        adopt(box_, def);
        // Stored after the range is set and before the signal is connected, so the box shows the
        // value within its limits and loading raises no event.
        store(Parse_value(def.attr("value", "0"), is_double_ ? "double" : "int"));
        QObject::connect(box_, &QDoubleSpinBox::valueChanged, [this](double v) {
            // Setting the box from store also emits this signal. Ignoring it then keeps the exact
            // value from being replaced by the rounded one, and the program's own changes from
            // reaching the callback.
            if (updating_) return;
            value_ = is_double_ ? Value(v) : Value(static_cast<int>(std::lround(v)));
            fire(EVENT_VAL_CHANGED);
            fire(EVENT_COMMIT);
        });
    }
    Value value() const override { return value_; }
    bool set_value(const Value& v) override {
        // Texts are refused rather than converted, and SetCtrlVal then returns UI_ERR_BAD_ATTR.
        if (std::holds_alternative<std::string>(v)) return false;
        store(v);
        return true;
    }
    int set_attr(CtrlAttr attr, int v) override {
        // A new limit can move the box: with a value of 3 and a new minimum of 5 Qt changes it to
        // 5. As updating_ is not set here, value_ follows and the callback gets both events.
        if (attr == CtrlAttr::MinValue)
            box_->setMinimum(v);
        else if (attr == CtrlAttr::MaxValue)
            box_->setMaximum(v);
        else
            return Control::set_attr(attr, v);
        return UI_OK;
    }

  private:
    void store(const Value& v) {
        // With a precision of 2, a double field given 3.14159 keeps that value and shows 3.14; an
        // int field given 2.7 keeps 3.
        value_ = is_double_ ? Value(To_double(v)) : Value(To_int(v));
        updating_ = true;
        box_->setValue(To_double(value_));
        updating_ = false;
    }
    QDoubleSpinBox* box_;
    bool is_double_;
    bool updating_ = false;
    Value value_;
};

class StringControl : public Control {
  public:
    StringControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        edit_ = new QLineEdit(p.content);
        edit_->setMaxLength(def.int_attr("maxlength", 259));
        if (def.int_attr("readonly", 0)) edit_->setReadOnly(true);
        adopt(edit_, def);
        // The length limit is already in force, so a longer starting text is cut to it.
        edit_->setText(From_bytes(def.attr("value")));
        QObject::connect(edit_, &QLineEdit::returnPressed, [this] { fire(EVENT_COMMIT); });
        // textEdited is emitted for the user's typing and not for setText, so SetCtrlVal raises no
        // event; EVENT_COMMIT comes with Enter.
        QObject::connect(edit_, &QLineEdit::textEdited, [this] { fire(EVENT_VAL_CHANGED); });
    }
    Value value() const override { return To_bytes(edit_->text()); }
    bool set_value(const Value& v) override {
        // Numbers are accepted as well and shown as To_text writes them.
        edit_->setText(From_bytes(To_text(v)));
        return true;
    }

  private:
    QLineEdit* edit_;
};

class TextMsgControl : public Control {
  public:
    // A one-line text too long for its place takes the room beside it, or
    // ends in "..." with the whole text as its tooltip; a strip's text
    // ("elide=1") elides in place. A text that wraps keeps its place and,
    // when its lines do not all fit, gives the whole text as its tooltip.
    // An autosized text takes the size its text needs, as a caption does.
    TextMsgControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        autosize_ = def.int_attr("autosize", 0) != 0;
        const bool wraps = def.int_attr("wrap", 0) != 0;
        // elided_ stays null for autosized and wrapping texts, and the methods below tell the
        // modes apart by that. When it is set, label_widget_ points to the same widget.
        if (!autosize_ && !wraps) elided_ = new ElidedLabel(p.content);
        label_widget_ = elided_ ? elided_ : new QLabel(p.content);
        label_widget_->setWordWrap(wraps);
        if (def.attr("align") == "center") text_align_ = Qt::AlignCenter;
        if (def.attr("align") == "right") text_align_ = Qt::AlignRight | Qt::AlignVCenter;
        if (text_align_ != Qt::AlignLeft) label_widget_->setAlignment(text_align_);
        grows_ = def.int_attr("elide", 0) == 0;
        // Laid out by its size hint when the panel file gives no size.
        if (!elided_) label_widget_->setText(From_bytes(def.attr("value")));
        adopt(label_widget_, def);
        // Only adopt fills own_tip_, and the label has to know it because it is the label, not
        // show_within, that handles the tooltip of an elided text.
        if (elided_) elided_->Set_own_tooltip(own_tip_);
        // Needs the base place from adopt, since fitting starts there.
        Show(From_bytes(def.attr("value")));
    }
    Value value() const override {
        return To_bytes(elided_ ? elided_->Full_text() : label_widget_->text());
    }
    bool set_value(const Value& v) override {
        Show(From_bytes(To_text(v)));
        return true;
    }
    int set_attr(CtrlAttr attr, const std::string& value) override {
        const int status = Control::set_attr(attr, value);
        // The base class has just stored the new tip; passing it on keeps the label's copy in
        // step.
        if (elided_ && attr == CtrlAttr::Tooltip) elided_->Set_own_tooltip(own_tip_);
        return status;
    }
    using Control::set_attr;
    QString caption() const override {
        return elided_ ? elided_->Full_text() : label_widget_->text();
    }

  private:
    void Show(const QString& text) {
        if (elided_) {
            elided_->Set_full_text(text);
            fit_text(elided_->Full_width() + Text_margins(elided_));
        } else if (autosize_) {
            label_widget_->setText(text);
            label_widget_->adjustSize();
            // The new size becomes the base place, so that a later change of position or size
            // starts from what the text really takes.
            base_ = label_widget_->geometry();
        } else {
            label_widget_->setText(text);
            show_within();
        }
    }
    // A wrapped text: its tooltip says all when its lines take more height
    // than it has (measured only when it is wider than one line).
    void show_within() override {
        if (elided_ || autosize_) return;
        const QString text = label_widget_->text();
        // The cheap tests come first. In a room 200 pixels wide, a text of 180 without a line
        // break is whole at once; one of 300, or one with a break, is laid out to compare its
        // height with the label's.
        const QRect room = Text_rect(label_widget_);
        const bool whole =
            text.isEmpty() ||
            (label_widget_->fontMetrics().horizontalAdvance(text) <= room.width() &&
             !text.contains('\n')) ||
            label_widget_->heightForWidth(label_widget_->width()) <= label_widget_->height();
        elided_whole_ = whole ? QString() : text;
        show_tooltip();
    }
    QLabel* label_widget_;
    ElidedLabel* elided_ = nullptr;
    bool autosize_ = false;
};

class TextBoxControl : public Control {
  public:
    TextBoxControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        edit_ = new QPlainTextEdit(p.content);
        // Read-only unless the panel file says otherwise, the reverse of the one-line string
        // field.
        edit_->setReadOnly(def.int_attr("readonly", 1) != 0);
        adopt(edit_, def);
        // No signal is connected for this kind, so neither typing nor a new value raises an event.
        edit_->setPlainText(From_bytes(def.attr("value")));
    }
    Value value() const override { return To_bytes(edit_->toPlainText()); }
    bool set_value(const Value& v) override {
        edit_->setPlainText(From_bytes(To_text(v)));
        return true;
    }

  private:
    QPlainTextEdit* edit_;
};

class ToggleControl : public Control {
  public:
    ToggleControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        box_ = new QCheckBox(p.content);
        adopt(box_, def);
        fit_label();
        box_->setChecked(def.int_attr("value", 0) != 0);
        // clicked comes from the user, by mouse or keyboard, and not from setChecked, so
        // SetCtrlVal changes the box without calling back.
        QObject::connect(box_, &QCheckBox::clicked, [this] {
            fire(EVENT_VAL_CHANGED);
            fire(EVENT_COMMIT);
        });
    }
    Value value() const override { return box_->isChecked() ? 1 : 0; }
    bool set_value(const Value& v) override {
        if (std::holds_alternative<std::string>(v)) return false;
        box_->setChecked(To_int(v) != 0);
        return true;
    }

  private:
    QCheckBox* box_;
};

class ButtonControl : public Control {
  public:
    ButtonControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        auto* b = new QPushButton(p.content);
        adopt(b, def);
        fit_label();
        QObject::connect(b, &QPushButton::clicked, [this] { fire(EVENT_COMMIT); });
    }
    // Makes Value_control turn value reads away, so the 0 below does not reach GetCtrlVal.
    bool has_value() const override { return false; }
    Value value() const override { return 0; }
    bool set_value(const Value&) override { return false; }
};

// A round indicator lamp.
class Lamp : public QWidget {
  public:
    using QWidget::QWidget;
    bool on = false;
    QColor on_color = Qt::red;
    QColor off_color = QColor(0x60, 0x60, 0x60);

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The smaller side decides, so the lamp stays round: 20 by 30 gives a diameter of 18. The
        // two pixels taken off leave room for the outline on both sides.
        int d = std::min(width(), height()) - 2;
        p.setBrush(on ? on_color : off_color);
        p.setPen(QPen(Qt::darkGray, 1));
        p.drawEllipse(1, 1, d, d);
    }
};

class LedControl : public Control {
  public:
    LedControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        lamp_ = new Lamp(p.content);
        if (!def.attr("oncolor").empty())
            lamp_->on_color = To_qcolor(std::stoi(def.attr("oncolor"), nullptr, 16));
        adopt(lamp_, def);
        lamp_->on = def.int_attr("value", 0) != 0;
    }
    Value value() const override { return lamp_->on ? 1 : 0; }
    bool set_value(const Value& v) override {
        if (std::holds_alternative<std::string>(v)) return false;
        lamp_->on = To_int(v) != 0;
        // The state is a plain field that Qt knows nothing about, so the repaint has to be asked
        // for.
        lamp_->update();
        return true;
    }
    int set_attr(CtrlAttr attr, int v) override {
        if (attr != CtrlAttr::OnColor) return Control::set_attr(attr, v);
        lamp_->on_color = To_qcolor(v);
        lamp_->update();
        return UI_OK;
    }
    int get_attr(CtrlAttr attr, int& v) const override {
        if (attr != CtrlAttr::OnColor) return Control::get_attr(attr, v);
        QColor c = lamp_->on_color;
        // The inverse of To_qcolor: red 255, green 128, blue 0 packs to 0xFF8000.
        v = (c.red() << 16) | (c.green() << 8) | c.blue();
        return UI_OK;
    }

  private:
    Lamp* lamp_;
};

// A timer: no widget, delivers EVENT_TIMER_TICK at its interval.
class TimerControl : public Control {
  public:
    TimerControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        // The panel file gives seconds and the timer wants milliseconds: 0.25 becomes 250. The
        // TimerInterval attribute is already in milliseconds and is passed on unchanged.
        timer_.setInterval(static_cast<int>(def.double_attr("interval", 1.0) * 1000));
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(EVENT_TIMER_TICK); });
        // Runs by default. The ticks come from the event loop, so none arrives while the panel is
        // still being constructed.
        if (def.int_attr("enabled", 1)) timer_.start();
    }
    bool has_value() const override { return false; }
    Value value() const override { return 0; }
    bool set_value(const Value&) override { return false; }
    // Does not fall back on Control::set_attr, whose attributes all need a widget. Enabling a
    // timer that already runs starts its interval anew.
    int set_attr(CtrlAttr attr, int v) override {
        if (attr == CtrlAttr::TimerInterval)
            timer_.setInterval(v);
        else if (attr == CtrlAttr::TimerEnabled)
            v ? timer_.start() : timer_.stop();
        else
            return UI_ERR_BAD_ATTR;
        return UI_OK;
    }
    int get_attr(CtrlAttr attr, int& v) const override {
        if (attr == CtrlAttr::TimerInterval)
            v = timer_.interval();
        else if (attr == CtrlAttr::TimerEnabled)
            v = timer_.isActive() ? 1 : 0;
        else
            return UI_ERR_BAD_ATTR;
        return UI_OK;
    }

  private:
    // Owned by the control alone (no parent widget), so discarding the panel's
    // widgets never deletes it a second time.
    QTimer timer_;
};

// Rings and list boxes share the item list: each item has a label and a
// value; the control's value is the value of the selected item.
class ListControl : public Control {
  public:
    ListControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        type_ = def.attr("type", "int");
        // Fills only the item vector. The widget does not exist yet, so the derived constructors
        // copy the items into it with items_changed.
        for (const auto& c : def.choices)
            items_.push_back({c.label, Parse_value(c.value, type_)});
    }
    std::vector<ListItem>* items() override { return &items_; }
    Value value() const override {
        // The selection lives in the widget alone. With nothing selected the value is an empty
        // text for string lists and 0 for the others.
        int i = current_index();
        if (i < 0 || i >= static_cast<int>(items_.size()))
            return type_ == "string" ? Value(std::string()) : Value(0);
        return items_[i].value;
    }
    // Values are compared as text, so the int 1, the double 1.0 and the text "1" match each other.
    // Among equal values the first item is chosen; with no match the selection stays and the
    // result is false.
    bool set_value(const Value& v) override {
        for (size_t i = 0; i < items_.size(); ++i)
            if (To_text(items_[i].value) == To_text(v)) {
                set_current_index(static_cast<int>(i));
                return true;
            }
        return false;
    }

  protected:
    std::string type_;
    std::vector<ListItem> items_;
};

// A ring whose chosen item, when wider than the ring can show, ends in
// "...". Each item's width is measured once, as it is added.
class FittedCombo : public QComboBox {
  public:
    using QComboBox::QComboBox;
    // Adds the item; returns its width.
    int Insert(int index, const QString& text) {
        const int width = fontMetrics().horizontalAdvance(text);
        insertItem(index, text);
        // Kept with the item, so Elides can decide at every repaint without measuring text again,
        // and the width moves along when items are inserted before it.
        setItemData(index, width, kWidthRole);
        return width;
    }
    bool Elides() const {
        // The index is -1 while nothing is chosen, and then there is nothing to elide.
        const int i = currentIndex();
        return i >= 0 && itemData(i, kWidthRole).toInt() > Text_rect(this).width();
    }

  protected:
    // QComboBox's own drawing, with the chosen item elided when it must be.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        // Shortens only the copy of the text used for this drawing; the item and currentText keep
        // the whole text, which the tooltip needs.
        if (Elides())
            opt.currentText =
                fontMetrics().elidedText(opt.currentText, Qt::ElideRight, Text_rect(this).width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
    }

  private:
    static constexpr int kWidthRole = Qt::UserRole + 1;
};

// A ring takes the room its widest item needs, where there is room; an item
// still too wide ends in "..." with the whole item in the ring's tooltip.
class RingControl : public ListControl {
  public:
    RingControl(Panel& p, const uir::ControlDef& def) : ListControl(p, def) {
        combo_ = new FittedCombo(p.content);
        adopt(combo_, def);
        // Comes after adopt because the items are measured in the widget's font, which adopt may
        // change.
        items_changed();
        if (!def.attr("value").empty()) set_value(Parse_value(def.attr("value"), type_));
        // activated comes only when the user picks an item, also when it is the one already
        // chosen. The program's own choices therefore raise no event.
        QObject::connect(combo_, &QComboBox::activated, [this] {
            fire(EVENT_VAL_CHANGED);
            fire(EVENT_COMMIT);
        });
        // This signal also covers choices made by the program. It calls back to nobody and only
        // brings the tooltip in line with the item now shown.
        QObject::connect(combo_, &QComboBox::currentIndexChanged, [this] { show_within(); });
    }
    void items_changed() override {
        // Keeps the position, not the item: if item 0 is deleted while 2 is chosen, 2 now names
        // the item that followed. A position past the new end is dropped, and the ring shows its
        // first item, if it has one.
        int keep = combo_->currentIndex();
        combo_->clear();
        widest_ = 0;
        for (const auto& it : items_)
            widest_ = std::max(widest_, combo_->Insert(combo_->count(), From_bytes(it.label)));
        if (keep >= 0 && keep < combo_->count()) combo_->setCurrentIndex(keep);
        fit_text(widest_ + Text_margins(combo_));
    }
    // Adding an item can only raise the widest width, so the others need no new look;
    // items_changed starts again from 0 because items may have gone.
    void item_inserted(int index) override {
        widest_ = std::max(widest_, combo_->Insert(index, From_bytes(items_[index].label)));
        fit_text(widest_ + Text_margins(combo_));
    }
    int current_index() const override { return combo_->currentIndex(); }
    void set_current_index(int i) override { combo_->setCurrentIndex(i); }

  private:
    void show_within() override {
        elided_whole_ = combo_->Elides() ? combo_->currentText() : QString();
        show_tooltip();
    }
    FittedCombo* combo_;
    int widest_ = 0;
};

class ListBoxControl : public ListControl {
  public:
    ListBoxControl(Panel& p, const uir::ControlDef& def) : ListControl(p, def) {
        list_ = new QListWidget(p.content);
        // Set before adopt, which takes the widget's font as the start for a "font" size of its
        // own.
        if (!def.attr("fixedfont").empty())
            list_->setFont(QFont("DejaVu Sans Mono", def.int_attr("fixedfont", 9)));
        adopt(list_, def);
        items_changed();
        QObject::connect(list_, &QListWidget::itemClicked, [this] {
            fire(EVENT_VAL_CHANGED);
            fire(EVENT_COMMIT);
        });
        // The arrow keys choose an item as a click does (a click tells on
        // its release, above; the program's own choices tell nothing).
        QObject::connect(list_, &QListWidget::currentRowChanged, [this](int row) {
            // With a mouse button down the row changes at the press, and itemClicked tells at the
            // release; reporting here too would give the callback the same choice twice.
            if (updating_ || row < 0 || QGuiApplication::mouseButtons() != Qt::NoButton) return;
            fire(EVENT_VAL_CHANGED);
            fire(EVENT_COMMIT);
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked,
                         [this] { fire(EVENT_LEFT_DOUBLE_CLICK); });
        // A right click selects the item under the mouse, then tells the
        // callback, which may offer a context menu (event data 1: the row).
        list_->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(list_, &QWidget::customContextMenuRequested, [this](const QPoint& at) {
            const int row = list_->indexAt(at).row();
            if (row >= 0) list_->setCurrentRow(row);
            // Below the last item the row is -1. The selection then stays, and the callback still
            // hears of the click.
            fire(EVENT_RIGHT_CLICK, row);
        });
    }
    void items_changed() override {
        // Clearing and refilling move the current row several times; the guard keeps these steps
        // from reaching the callback as the user's choices.
        Quietly quiet(updating_);
        int keep = list_->currentRow();
        list_->clear();
        for (const auto& it : items_)
            list_->addItem(From_bytes(it.label));
        // The position is kept as long as it exists; otherwise the first row is selected, so a
        // list with items does not end up without a selection.
        if (keep >= 0 && keep < list_->count())
            list_->setCurrentRow(keep);
        else if (list_->count() > 0)
            list_->setCurrentRow(0);
    }
    void item_inserted(int index) override {
        Quietly quiet(updating_);
        list_->insertItem(index, From_bytes(items_[index].label));
        // The first item put into an empty list becomes the selected one.
        if (list_->currentRow() < 0) list_->setCurrentRow(0);
    }
    int current_index() const override { return list_->currentRow(); }
    void set_current_index(int i) override {
        Quietly quiet(updating_);
        list_->setCurrentRow(i);
    }

  private:
    // Marks the list's own changes while they are made.
    struct Quietly {
        // Remembers the former state instead of simply clearing the flag at the end, so an inner
        // guard does not switch off an outer one that is still at work.
        explicit Quietly(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
        ~Quietly() { flag_ = was_; }
        bool& flag_;
        bool was_;
    };
    QListWidget* list_;
    bool updating_ = false;
};

} // namespace

// Ownership of the new control passes to the caller. A null result comes with a message in error
// when the callback or the kind is unknown.
std::unique_ptr<Control> Make_control(Panel& panel, const uir::ControlDef& def,
                                      std::string& error) {
    // Tested before anything is built, because the constructor would accept the missing callback
    // as null and the control would then stay silent.
    if (!def.attr("callback").empty() && !Lookup_ctrl_callback(def.attr("callback"))) {
        error = "unknown callback " + def.attr("callback");
        return nullptr;
    }
    const std::string& k = def.kind;
    if (k == "numeric") return std::make_unique<NumericControl>(panel, def);
    if (k == "string") return std::make_unique<StringControl>(panel, def);
    if (k == "textmsg") return std::make_unique<TextMsgControl>(panel, def);
    if (k == "textbox") return std::make_unique<TextBoxControl>(panel, def);
    if (k == "toggle") return std::make_unique<ToggleControl>(panel, def);
    if (k == "button") return std::make_unique<ButtonControl>(panel, def);
    if (k == "led") return std::make_unique<LedControl>(panel, def);
    if (k == "timer") return std::make_unique<TimerControl>(panel, def);
    if (k == "ring") return std::make_unique<RingControl>(panel, def);
    if (k == "listbox") return std::make_unique<ListBoxControl>(panel, def);
    if (k == "table") return Make_table_control(panel, def);
    // One maker serves the three kinds and gets the definition, which still says which of them is
    // meant.
    if (k == "gauge" || k == "meter" || k == "dial") return Make_gauge_control(panel, def);
    if (k == "picture") return Make_picture_control(panel, def);
    if (k == "webview") return Make_webview_control(panel, def);
    if (k == "canvas") return Make_canvas_control(panel, def);
    error = "control kind '" + k + "' is not available";
    return nullptr;
}

} // namespace platform
