// Canvas controls: a list of shapes drawn again on every paint, so that they
// stay sharp on a scaled screen; the mouse and the arrow keys go to the
// control's callback.
#include "platform/ui/canvas.h"

#include <QAccessible>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <functional>
#include <map>

#include "platform/ui/internal.h"
#include "platform/ui/qt_text.h"

namespace platform {
namespace {

QRectF To_qrect(CanvasRect r) {
    return QRectF(r.left, r.top, r.width, r.height);
}

class CanvasWidget : public QWidget {
  public:
    explicit CanvasWidget(QWidget* parent) : QWidget(parent) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    using Shape = std::function<void(QPainter&)>;
    std::vector<Shape> shapes;
    QColor background = Qt::white;
    std::function<void(int event, int x, int y)> tell;

    // Pictures read once per file while the canvas lives: a chart draws the
    // same few condition pictures again and again.
    const QImage& Picture(const QString& file) {
        auto it = pictures_.find(file);
        if (it == pictures_.end()) it = pictures_.emplace(file, QImageReader(file).read()).first;
        return it->second;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillRect(rect(), background);
        for (const Shape& s : shapes) {
            p.save();
            s(p);
            p.restore();
        }
        if (hasFocus()) {
            QPen pen(palette().color(QPalette::Highlight), 2);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (tell) tell(EVENT_MOUSE_MOVE, int(e->position().x()), int(e->position().y()));
    }
    void mousePressEvent(QMouseEvent* e) override {
        setFocus(Qt::MouseFocusReason);
        if (e->button() == Qt::LeftButton && tell)
            tell(EVENT_LEFT_CLICK, int(e->position().x()), int(e->position().y()));
    }
    void leaveEvent(QEvent*) override {
        if (tell) tell(EVENT_MOUSE_LEAVE, 0, 0);
    }
    void keyPressEvent(QKeyEvent* e) override {
        static const std::pair<int, Canvas_key> keys[] = {{Qt::Key_Left, CANVAS_KEY_LEFT},
                                                          {Qt::Key_Right, CANVAS_KEY_RIGHT},
                                                          {Qt::Key_Home, CANVAS_KEY_HOME},
                                                          {Qt::Key_End, CANVAS_KEY_END}};
        for (const auto& [qt_key, key] : keys)
            if (e->key() == qt_key) {
                if (tell) tell(EVENT_KEYPRESS, key, 0);
                return;
            }
        QWidget::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        update();
        QWidget::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        update();
        QWidget::focusOutEvent(e);
    }

  private:
    std::map<QString, QImage> pictures_;
};

// Its value is an int the program may use as it likes (the chosen point).
class CanvasControl : public Control {
  public:
    CanvasControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        canvas_ = new CanvasWidget(p.content);
        canvas_->tell = [this](int event, int x, int y) { fire(event, x, y); };
        adopt(canvas_, def);
        canvas_->background = canvas_->palette().color(QPalette::Base);
    }
    Value value() const override { return value_; }
    bool set_value(const Value& v) override {
        if (std::holds_alternative<std::string>(v)) return false;
        value_ = To_int(v);
        return true;
    }
    CanvasWidget* canvas() const { return canvas_; }

  private:
    CanvasWidget* canvas_;
    int value_ = 0;
};

CanvasWidget* Canvas(int panel, int control, int& status) {
    Control* c = Find_control(panel, control, status);
    if (!c) return nullptr;
    if (c->kind() != "canvas") {
        status = UI_ERR_BAD_ATTR;
        return nullptr;
    }
    return static_cast<CanvasControl*>(c)->canvas();
}

int Add_shape(int panel, int control, CanvasWidget::Shape shape) {
    int status = UI_OK;
    CanvasWidget* w = Canvas(panel, control, status);
    if (!w) return status;
    w->shapes.push_back(std::move(shape));
    w->update();
    return UI_OK;
}

} // namespace

std::unique_ptr<Control> Make_canvas_control(Panel& panel, const uir::ControlDef& def) {
    return std::make_unique<CanvasControl>(panel, def);
}

} // namespace platform

using namespace platform;

int CanvasClear(int panel, int control, int color) {
    int status = UI_OK;
    CanvasWidget* w = Canvas(panel, control, status);
    if (!w) return status;
    w->shapes.clear();
    w->background = To_qcolor(color);
    w->update();
    return UI_OK;
}

int CanvasFillRect(int panel, int control, CanvasRect r, int color, int alpha) {
    QColor c = To_qcolor(color);
    c.setAlpha(std::clamp(alpha, 0, 255));
    return Add_shape(panel, control, [r, c](QPainter& p) { p.fillRect(To_qrect(r), c); });
}

int CanvasFillPolygon(int panel, int control, const std::vector<CanvasPoint>& points, int color) {
    QPolygonF polygon;
    for (const CanvasPoint& pt : points)
        polygon << QPointF(pt.x, pt.y);
    const QColor c = To_qcolor(color);
    return Add_shape(panel, control, [polygon, c](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(polygon);
    });
}

int CanvasDrawLine(int panel, int control, const std::vector<CanvasPoint>& points, int color,
                   float width, bool dashed) {
    QPolygonF line;
    for (const CanvasPoint& pt : points)
        line << QPointF(pt.x, pt.y);
    QPen pen(To_qcolor(color), width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    return Add_shape(panel, control, [line, pen](QPainter& p) {
        p.setPen(pen);
        p.drawPolyline(line);
    });
}

int CanvasDrawText(int panel, int control, CanvasRect r, const std::string& text, int color,
                   CanvasAlign align, int points, bool bold) {
    const QString qtext = Qt_text(text);
    const QColor c = To_qcolor(color);
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine |
                      (align == CanvasAlign::Left    ? Qt::AlignLeft
                       : align == CanvasAlign::Right ? Qt::AlignRight
                                                     : Qt::AlignHCenter);
    return Add_shape(panel, control, [r, qtext, c, flags, points, bold](QPainter& p) {
        QFont f = p.font();
        f.setPointSize(std::max(1, points));
        f.setBold(bold);
        p.setFont(f);
        p.setPen(c);
        p.drawText(To_qrect(r), flags, qtext);
    });
}

int CanvasDrawImage(int panel, int control, CanvasRect r, const std::string& file) {
    int status = UI_OK;
    CanvasWidget* w = Canvas(panel, control, status);
    if (!w) return status;
    const QImage& image = w->Picture(QString::fromStdString(file));
    if (image.isNull()) return UI_ERR_FILE;
    return Add_shape(panel, control, [r, image](QPainter& p) {
        QSizeF size = QSizeF(image.size()).scaled(r.width, r.height, Qt::KeepAspectRatio);
        QRectF at(r.left + (r.width - size.width()) / 2, r.top + (r.height - size.height()) / 2,
                  size.width(), size.height());
        p.drawImage(at, image);
    });
}

int CanvasThemeColors(int panel, int control, int& background, int& text) {
    int status = UI_OK;
    CanvasWidget* w = Canvas(panel, control, status);
    if (!w) return status;
    background = static_cast<int>(w->palette().color(QPalette::Base).rgb() & 0xFFFFFF);
    text = static_cast<int>(w->palette().color(QPalette::Text).rgb() & 0xFFFFFF);
    return UI_OK;
}

int CanvasSetDescription(int panel, int control, const std::string& text) {
    int status = UI_OK;
    CanvasWidget* w = Canvas(panel, control, status);
    if (!w) return status;
    const QString description = Qt_text(text);
    if (w->accessibleDescription() == description) return UI_OK;
    w->setAccessibleDescription(description);
    QAccessibleEvent changed(w, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    return UI_OK;
}

int CanvasGetDescription(int panel, int control, std::string& text) {
    int status = UI_OK;
    CanvasWidget* w = Canvas(panel, control, status);
    if (!w) return status;
    text = w->accessibleDescription().toStdString();
    return UI_OK;
}
