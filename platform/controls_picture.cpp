// Picture controls, the lines of text boxes, and the picture of a whole panel.
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <functional>

#include "platform/internal.h"

namespace platform {
namespace {

// A label that reports a press of the left button as a click on the control.
class ClickLabel : public QLabel {
  public:
    explicit ClickLabel(QWidget* parent) : QLabel(parent) {}
    std::function<void()> clicked;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && clicked) clicked();
        QLabel::mousePressEvent(e);
    }
};

// Shows an image file scaled into its area. Its value is a plain int that
// indicator callbacks flip on a click.
class PictureControl : public Control {
  public:
    PictureControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        label_ = new ClickLabel(p.content);
        label_->setAlignment(Qt::AlignCenter);
        label_->clicked = [this] {
            fire(EVENT_LEFT_CLICK);
            fire(EVENT_COMMIT);
        };
        adopt(label_, def);
        value_ = def.int_attr("value", 0);
        if (!def.attr("file").empty()) show_file(def.attr("file"));
    }
    Value value() const override { return value_; }
    bool set_value(const Value& v) override {
        if (std::holds_alternative<std::string>(v)) return false;
        value_ = To_int(v);
        return true;
    }
    // ICO files hold several sizes: the reader picks the largest, which is
    // then scaled smoothly to the control.
    bool show_file(const std::string& path) {
        file_.clear();
        QImageReader reader(QString::fromStdString(path));
        QImage image = reader.read();
        if (image.isNull()) {
            label_->clear();
            return false;
        }
        file_ = path;
        label_->setPixmap(QPixmap::fromImage(
            image.scaled(label_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        return true;
    }
    const std::string& file() const { return file_; }

  private:
    ClickLabel* label_;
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

int DisplayImageFile(int panel, int control, const std::string& file) {
    int status;
    Control* c = Find_control(panel, control, status);
    if (!c) return status;
    auto* picture = dynamic_cast<PictureControl*>(c);
    if (!picture) return UI_ERR_BAD_ATTR;
    return picture->show_file(file) ? UI_OK : UI_ERR_FILE;
}

int GetImageFile(int panel, int control, std::string& file) {
    int status;
    Control* c = Find_control(panel, control, status);
    if (!c) return status;
    auto* picture = dynamic_cast<PictureControl*>(c);
    if (!picture) return UI_ERR_BAD_ATTR;
    file = picture->file();
    return UI_OK;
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
    QImage shot(area->size(), QImage::Format_RGB32);
    if (shot.isNull()) return UI_ERR_BAD_ATTR;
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
