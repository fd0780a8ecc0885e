// Painted value indicators: a thermometer gauge, a bar meter and a compass
// dial. Each holds a double value; min and max set the gauge's and meter's
// range (the dial's value is in eighths of a turn from north).
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/os/translate.h"
#include "platform/ui/internal.h"
#include "platform/ui/qt_text.h"

namespace platform {
namespace {

class Indicator : public QWidget {
  public:
    Indicator(QWidget* parent, std::string kind) : QWidget(parent), kind_(std::move(kind)) {}
    double value = 0, min = 0, max = 100;
    QColor color = QColor(0xD8, 0x20, 0x20); // needle, bar or fill
    QColor face = QColor(0xF4, 0xF6, 0xFA);  // dial face, meter and tube background
    QColor frame = QColor(0x40, 0x40, 0x40); // outline

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (kind_ == "dial")
            Paint_dial(p);
        else if (kind_ == "gauge")
            Paint_gauge(p);
        else
            Paint_meter(p);
    }

  private:
    double Fraction() const {
        if (max <= min) return 0;
        return std::clamp((value - min) / (max - min), 0.0, 1.0);
    }

    // A thermometer: a tube with a bulb, filled to the value.
    void Paint_gauge(QPainter& p) {
        const double w = width(), h = height();
        const double tube = std::max(6.0, w * 0.3), bulb = tube * 1.8;
        const double x = (w - tube) / 2, top = 4, bottom = h - bulb - 2;
        p.setPen(QPen(frame, 1.2));
        p.setBrush(face);
        p.drawRoundedRect(QRectF(x, top, tube, bottom - top + tube), tube / 2, tube / 2);
        p.setBrush(color);
        p.drawEllipse(QPointF(w / 2, h - bulb / 2 - 2), bulb / 2, bulb / 2);
        p.setPen(Qt::NoPen);
        double fill = (bottom - top) * Fraction();
        p.drawRect(QRectF(x + 2, bottom - fill, tube - 4, fill + tube));
    }

    void Paint_meter(QPainter& p) {
        QRectF r(1, 1, width() - 2, height() - 2);
        p.setPen(QPen(frame, 1));
        p.setBrush(face);
        p.drawRect(r);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRect(QRectF(r.left() + 1, r.top() + 1, (r.width() - 2) * Fraction(), r.height() - 2));
    }

    // A compass with the needle pointing where the wind comes from.
    void Paint_dial(QPainter& p) {
        const double d = std::min(width(), height()) - 4;
        const QPointF c(width() / 2.0, height() / 2.0);
        p.setPen(QPen(frame, 1.6));
        p.setBrush(face);
        p.drawEllipse(c, d / 2, d / 2);
        p.setPen(QPen(marks_color(), 1));
        QFont f = font();
        f.setPixelSize(std::max(8, static_cast<int>(d / 9)));
        p.setFont(f);
        const QString marks[] = {
            //: The north mark on the wind direction dial: one letter
            Qt_text(Tr("Wind dial", "N")),
            //: The east mark on the wind direction dial: one letter
            Qt_text(Tr("Wind dial", "E")),
            //: The south mark on the wind direction dial: one letter
            Qt_text(Tr("Wind dial", "S")),
            //: The west mark on the wind direction dial: one letter
            Qt_text(Tr("Wind dial", "W")),
        };
        const QFontMetricsF metrics(f);
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2;
            // A mark of two letters ("Пн") gets the room of its width; the
            // east and west ones move inward by the extra width.
            const qreal w = std::max<qreal>(16, metrics.horizontalAdvance(marks[i]) + 2);
            const qreal inward = f.pixelSize() + (w - 16) / 2 * std::abs(std::sin(a));
            QPointF at = c + QPointF(std::sin(a), -std::cos(a)) * (d / 2 - inward);
            p.drawText(QRectF(at.x() - w / 2, at.y() - 8, w, 16), Qt::AlignCenter, marks[i]);
        }
        double a = value * M_PI / 4;
        QPointF dir(std::sin(a), -std::cos(a)), side(-dir.y(), dir.x());
        QPainterPath needle;
        needle.moveTo(c + dir * (d * 0.36));
        needle.lineTo(c + side * (d * 0.06));
        needle.lineTo(c - dir * (d * 0.2));
        needle.lineTo(c - side * (d * 0.06));
        needle.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(needle);
    }

    // The compass letters: dark on a light face, light on a dark one.
    QColor marks_color() const {
        return face.lightness() > 128 ? QColor(0x30, 0x30, 0x30) : QColor(0xF0, 0xF0, 0xF0);
    }

    std::string kind_;
};

class GaugeControl : public Control {
  public:
    GaugeControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        ind_ = new Indicator(p.content, def.kind);
        ind_->min = def.double_attr("min", 0);
        ind_->max = def.double_attr("max", def.kind == "dial" ? 8 : 100);
        if (!def.attr("oncolor").empty())
            ind_->color = To_qcolor(std::stoi(def.attr("oncolor"), nullptr, 16));
        if (def.kind == "meter") ind_->color = QColor(0x2A, 0x6C, 0xD0);
        adopt(ind_, def);
        ind_->value = def.double_attr("value", 0);
    }
    Value value() const override { return ind_->value; }
    bool set_value(const Value& v) override {
        if (std::holds_alternative<std::string>(v)) return false;
        ind_->value = To_double(v);
        ind_->update();
        return true;
    }
    int set_attr(CtrlAttr attr, int v) override {
        if (QColor* c = color_of(attr)) {
            *c = To_qcolor(v);
        } else if (attr == CtrlAttr::MinValue) {
            ind_->min = v;
        } else if (attr == CtrlAttr::MaxValue) {
            ind_->max = v;
        } else {
            return Control::set_attr(attr, v);
        }
        ind_->update();
        return UI_OK;
    }
    int get_attr(CtrlAttr attr, int& v) const override {
        if (QColor* c = const_cast<GaugeControl*>(this)->color_of(attr))
            v = (c->red() << 16) | (c->green() << 8) | c->blue();
        else if (attr == CtrlAttr::MinValue)
            v = static_cast<int>(ind_->min);
        else if (attr == CtrlAttr::MaxValue)
            v = static_cast<int>(ind_->max);
        else
            return Control::get_attr(attr, v);
        return UI_OK;
    }

  private:
    // The colour an attribute names: the needle of a dial, the bar of a meter
    // and the fill of a thermometer are one colour, as are the dial face and
    // the backgrounds of the meter and the tube.
    QColor* color_of(CtrlAttr attr) {
        switch (attr) {
        case CtrlAttr::OnColor:
        case CtrlAttr::NeedleColor:
        case CtrlAttr::FillColor:
            return &ind_->color;
        case CtrlAttr::DialColor:
        case CtrlAttr::BackColor:
            return &ind_->face;
        case CtrlAttr::FrameColor:
            return &ind_->frame;
        default:
            return nullptr;
        }
    }

    Indicator* ind_;
};

} // namespace

std::unique_ptr<Control> Make_gauge_control(Panel& panel, const uir::ControlDef& def) {
    return std::make_unique<GaugeControl>(panel, def);
}

} // namespace platform
