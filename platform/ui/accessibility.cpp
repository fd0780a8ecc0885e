// What a screen reader says for each control, and the order the Tab key
// follows through a panel.
//
// A control's name comes from the panel file: its own `spoken` text when the
// file gives one (what the layout cannot tell, such as the alarm row of a
// Browse button), else its label (a toggle's label after the caption that
// starts its row: "Barometer in"), else the caption beside it (the text
// control named NAME_LABEL, or a caption just left of it or just above it),
// else its tooltip. Captions are tied to their control as its buddy, so the
// reader names the relation too. The program's own painted widgets
// (pictures, lamps, gauges) report a role and their value.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "platform/os/translate.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/internal.h"
#include "platform/ui/qt_text.h"

namespace platform {
namespace {

const char* const kPanelProperty = "pelu_panel";
const char* const kControlProperty = "pelu_control";
const char* const kKindProperty = "pelu_kind";

// "Longitude:" names its field "Longitude".
QString Caption_name(QString text) {
    text = text.trimmed();
    while (text.endsWith(':'))
        text.chop(1);
    return text.remove('&').trimmed();
}

bool Is_caption(const Control& c) {
    return c.kind() == "textmsg" && c.widget() && !c.caption().isEmpty();
}

// A caption just left of the control on its line, or just above it in its
// column; the nearest wins.
Control* Caption_by_position(Panel& p, const Control& c) {
    const QRect r = c.widget()->geometry();
    Control* best = nullptr;
    int best_gap = 1 << 30;
    for (auto& other : p.controls) {
        if (other.get() == &c || !Is_caption(*other)) continue;
        const QRect t = other->widget()->geometry();
        int gap = -1;
        const bool same_line = std::abs(t.center().y() - r.center().y()) <= 10;
        if (same_line && t.right() <= r.left() + 4 && r.left() - t.right() <= 40)
            gap = r.left() - t.right();
        else if (std::abs(t.left() - r.left()) <= 8 && t.bottom() <= r.top() + 4 &&
                 r.top() - t.bottom() <= 8)
            gap = r.top() - t.bottom();
        if (gap >= 0 && gap < best_gap) {
            best = other.get();
            best_gap = gap;
        }
    }
    return best;
}

Control* Caption_of(Panel& p, const Control& c) {
    for (auto& other : p.controls)
        if (other->name() == c.name() + "_LABEL" && Is_caption(*other)) return other.get();
    return Caption_by_position(p, c);
}

// The caption that starts the line of a row of toggles ("Barometer:" before
// "in", "mm", "mb"), so that alike toggles of two rows differ.
Control* Row_caption(Panel& p, const Control& c) {
    const QRect r = c.widget()->geometry();
    Control* first = nullptr;
    for (auto& other : p.controls) {
        if (!Is_caption(*other)) continue;
        const QRect t = other->widget()->geometry();
        if (std::abs(t.center().y() - r.center().y()) <= 10 && t.right() <= r.left() &&
            (!first || t.left() < first->widget()->x()))
            first = other.get();
    }
    return first;
}

// Kinds whose widget shows its own caption (a button's or a toggle's text).
bool Shows_own_label(const Control& c) {
    return c.kind() == "button" || c.kind() == "toggle";
}

QString Name_of(Panel& p, Control& c, const uir::ControlDef& def) {
    if (!def.attr("spoken").empty()) return Qt_text(def.attr("spoken"));
    if (c.kind() == "toggle" && !def.attr("label").empty())
        if (Control* row = Row_caption(p, c))
            return Caption_name(row->caption()) + " " + Qt_text(def.attr("label"));
    if (Shows_own_label(c) && !def.attr("label").empty()) return {};
    if (!def.attr("label").empty()) return Caption_name(Qt_text(def.attr("label")));
    if (Control* caption = Caption_of(p, c)) {
        auto* label = qobject_cast<QLabel*>(caption->widget());
        if (label) label->setBuddy(c.widget());
        return Caption_name(caption->caption());
    }
    return Qt_text(def.attr("tooltip"));
}

// Reading order: lines from the top, each from the left. Controls whose
// middles are within half a line of each other share a line.
bool Reads_before(QWidget* a, QWidget* b) {
    const QRect ra = a->geometry(), rb = b->geometry();
    if (std::abs(ra.center().y() - rb.center().y()) > 10) return ra.center().y() < rb.center().y();
    return ra.left() < rb.left();
}

void Order_tab_chain(Panel& p) {
    std::vector<QWidget*> chain;
    for (auto& c : p.controls) {
        QWidget* w = c->widget();
        if (w && w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    }
    std::stable_sort(chain.begin(), chain.end(), Reads_before);
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

Control* Control_behind(QObject* o) {
    int status;
    return Find_control(o->property(kPanelProperty).toInt(), o->property(kControlProperty).toInt(),
                        status);
}

// A painted widget of the program: a picture, a lamp, or a gauge, meter or
// dial. A lamp says whether it is lit; a gauge gives its value.
class PaintedAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    PaintedAccessible(QWidget* w, QAccessible::Role role, bool has_value)
        : QAccessibleWidget(w, role), has_value_(has_value) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && Kind() == "led") {
            Control* c = Control_behind(object());
            bool lit = c && To_int(c->value()) != 0;
            //: What a screen reader says after the name of a lamp that is lit
            const QString on = Qt_text(Tr("Screen reader", "on"));
            //: What a screen reader says after the name of a lamp that is not lit
            const QString off = Qt_text(Tr("Screen reader", "off"));
            text = (text.isEmpty() ? QString() : text + ", ") + (lit ? on : off);
        }
        if (t == QAccessible::Value && has_value_) text = currentValue().toString();
        return text;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && has_value_)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override {
        Control* c = Control_behind(object());
        return c ? QVariant(std::round(To_double(c->value()) * 10) / 10) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {} // shown, never set by the reader
    QVariant maximumValue() const override { return Limit(CtrlAttr::MaxValue); }
    QVariant minimumValue() const override { return Limit(CtrlAttr::MinValue); }
    QVariant minimumStepSize() const override { return 0; }

  private:
    std::string Kind() const { return object()->property(kKindProperty).toString().toStdString(); }
    QVariant Limit(CtrlAttr attr) const {
        Control* c = Control_behind(object());
        int v = 0;
        return c && c->get_attr(attr, v) == UI_OK ? QVariant(v) : QVariant();
    }
    bool has_value_;
};

// A web view is read as one picture with its name (a map, the banner): the
// widgets it is built of are not controls of their own.
class WebViewAccessible : public QAccessibleWidget {
  public:
    explicit WebViewAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* Painted_factory(const QString& class_name, QObject* o) {
    if (!o || !o->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(o);
    // A toolbar's separator is no control.
    if (class_name == QLatin1String("QToolBarSeparator"))
        return new QAccessibleWidget(w, QAccessible::Separator);
    if (class_name != QLatin1String("QWidget")) return nullptr;
    const QString kind = o->property(kKindProperty).toString();
    if (kind == "webview") return new WebViewAccessible(w);
    if (kind == "picture" || kind == "led")
        return new PaintedAccessible(w, QAccessible::Graphic, false);
    if (kind == "gauge" || kind == "meter")
        return new PaintedAccessible(w, QAccessible::ProgressBar, true);
    if (kind == "dial") return new PaintedAccessible(w, QAccessible::Dial, true);
    // A chart says its name and its chosen point (the accessible description).
    if (kind == "canvas") return new QAccessibleWidget(w, QAccessible::Chart);
    return nullptr;
}

} // namespace

void Mark_for_accessibility(QWidget* w, const Control& c, int panel) {
    static const bool installed = [] {
        QAccessible::installFactory(Painted_factory);
        return true;
    }();
    (void)installed;
    w->setProperty(kPanelProperty, panel);
    w->setProperty(kControlProperty, c.id());
    w->setProperty(kKindProperty, QString::fromStdString(c.kind()));
}

void Describe_panel_controls(Panel& p) {
    for (auto& c : p.controls) {
        if (!c->widget() || c->kind() == "textmsg") continue;
        const uir::ControlDef* def = p.def->control(c->id());
        if (!def) continue;
        QString name = Name_of(p, *c, *def);
        if (!name.isEmpty()) c->widget()->setAccessibleName(name);
    }
    Order_tab_chain(p);
}

int Set_accessible_name(Control& c, const std::string& name) {
    if (!c.widget()) return UI_ERR_BAD_ATTR;
    c.widget()->setAccessibleName(Qt_text(name));
    return UI_OK;
}

int Get_accessible_name(const Control& c, std::string& name) {
    if (!c.widget()) return UI_ERR_BAD_ATTR;
    QString text = c.widget()->accessibleName();
    if (text.isEmpty() && Shows_own_label(c)) text = c.caption();
    name = text.toStdString();
    return UI_OK;
}

} // namespace platform
