// Picture controls, the lines of text boxes, and the picture of a whole panel.
// A picture shows one image file, scaled to fit and centred, with an optional
// outline. The image is read when it is displayed, so a file that changes on
// disk shows its new content only when displayed again.
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <functional>

#include "platform/ui/hidpi.h"
#include "platform/ui/internal.h"

namespace platform {
namespace {

class PictureWidget : public QWidget {
  public:
    using QWidget::QWidget;
    QImage image;
    int frame = -1; // outline colour, -1 for none
    std::function<void()> clicked;

    void Set_picture(const QString& path, const QImage& picture) {
        image = picture;
        file_ = picture.isNull() ? QString() : path;
        sharp_ = QImage();
        sharp_read_ = false;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!image.isNull()) {
            QSize size = image.size().scaled(this->size() - QSize(2, 2), Qt::KeepAspectRatio);
            QRect at(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
            const bool sharp = devicePixelRatioF() > 1 && !Sharp().isNull();
            p.drawImage(at, sharp ? sharp_ : image);
        }
        if (frame >= 0) {
            p.setPen(QPen(To_qcolor(frame), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && clicked) clicked();
        QWidget::mousePressEvent(e);
    }

  private:
    // The double-size picture is read only on a screen scaled above 1, the
    // first time it is drawn there: most screens never need it.
    const QImage& Sharp() {
        if (!sharp_read_) {
            sharp_ = Double_size_image(file_);
            sharp_read_ = true;
        }
        return sharp_;
    }
    QString file_; // where the picture came from, for its double size
    QImage sharp_;
    bool sharp_read_ = false;
};

// Its value is a plain int that indicator callbacks flip on a click.
class PictureControl : public Control {
  public:
    PictureControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        picture_ = new PictureWidget(p.content);
        picture_->clicked = [this] {
            fire(EVENT_LEFT_CLICK);
            fire(EVENT_COMMIT);
        };
        adopt(picture_, def);
        value_ = def.int_attr("value", 0);
        if (!def.attr("file").empty()) display_image(def.attr("file"));
    }
    Value value() const override { return value_; }
    bool set_value(const Value& v) override {
        if (std::holds_alternative<std::string>(v)) return false;
        value_ = To_int(v);
        return true;
    }

    // A file that cannot be read clears the picture.
    int display_image(const std::string& path) override {
        const QString file = QString::fromStdString(path);
        QImage image = QImageReader(file).read();
        picture_->Set_picture(file, image);
        file_ = image.isNull() ? std::string() : path;
        return image.isNull() ? UI_ERR_FILE : UI_OK;
    }
    int set_attr(CtrlAttr attr, int v) override {
        if (attr != CtrlAttr::FrameColor) return Control::set_attr(attr, v);
        picture_->frame = v;
        picture_->update();
        return UI_OK;
    }
    int get_attr(CtrlAttr attr, int& v) const override {
        if (attr != CtrlAttr::FrameColor) return Control::get_attr(attr, v);
        v = picture_->frame;
        return UI_OK;
    }
    int get_attr(CtrlAttr attr, std::string& v) const override {
        if (attr != CtrlAttr::ImageFile) return Control::get_attr(attr, v);
        v = file_;
        return UI_OK;
    }

  private:
    PictureWidget* picture_;
    std::string file_;
    int value_ = 0;
};

// Text boxes keep their text as lines joined by '\n'.
std::vector<std::string> Split_lines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t at = 0;
    while (true) {
        size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

std::string Join_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

Control* Text_box(int panel, int control, int& status) {
    Control* c = Find_control(panel, control, status);
    if (c && c->kind() != "textbox") {
        status = UI_ERR_BAD_ATTR;
        return nullptr;
    }
    return c;
}

} // namespace

std::unique_ptr<Control> Make_picture_control(Panel& panel, const uir::ControlDef& def) {
    return std::make_unique<PictureControl>(panel, def);
}

} // namespace platform

using namespace platform;

int DisplayImageFile(int panel, int control, const std::string& path) {
    int status;
    Control* c = Find_control(panel, control, status);
    return c ? c->display_image(path) : status;
}

int GetImageFile(int panel, int control, std::string& file) {
    return GetCtrlAttribute(panel, control, CtrlAttr::ImageFile, file);
}

int ResetTextBox(int panel, int control, const std::string& text) {
    int status;
    Control* c = Text_box(panel, control, status);
    if (!c) return status;
    c->set_value(Value(text));
    return UI_OK;
}

int InsertTextBoxLine(int panel, int control, int index, const std::string& text) {
    int status;
    Control* c = Text_box(panel, control, status);
    if (!c) return status;
    std::vector<std::string> lines = Split_lines(To_text(c->value()));
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (index < 0 || index > static_cast<int>(lines.size())) index = static_cast<int>(lines.size());
    lines.insert(lines.begin() + index, line);
    c->set_value(Value(Join_lines(lines)));
    return UI_OK;
}

int GetNumTextBoxLines(int panel, int control, int& count) {
    int status;
    Control* c = Text_box(panel, control, status);
    if (!c) return status;
    count = static_cast<int>(Split_lines(To_text(c->value())).size());
    return UI_OK;
}

int GetTextBoxLine(int panel, int control, int index, std::string& text) {
    int status;
    Control* c = Text_box(panel, control, status);
    if (!c) return status;
    std::vector<std::string> lines = Split_lines(To_text(c->value()));
    if (index < 0 || index >= static_cast<int>(lines.size())) return UI_ERR_INDEX;
    text = lines[index];
    return UI_OK;
}

int GetPanelDisplayPixels(int panel, int width, int height, std::vector<int>& pixels) {
    Panel* p = Find_panel(panel);
    if (!p || !p->content || width <= 0 || height <= 0) return UI_ERR_BAD_HANDLE;
    QWidget* area = p->content;
    // Drawn at the screen's pixel ratio, so that a larger target (the tray
    // icon of a scaled screen) gets the detail.
    const qreal ratio = std::max<qreal>(1, area->devicePixelRatioF());
    QImage shot(area->size() * ratio, QImage::Format_RGB32);
    if (shot.isNull()) return UI_ERR_BAD_ATTR;
    shot.setDevicePixelRatio(ratio);
    shot.fill(area->palette().color(QPalette::Window));
    // Drawn even while the panel is hidden: the tray icon's panel never shows.
    area->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    // The whole picture stretched into the target, pixel for pixel as a
    // canvas scales a bitmap, without blending colours.
    QImage scaled = shot.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] = static_cast<int>(row[x] & 0xFFFFFF);
    }
    return UI_OK;
}
