// A picture control: shows one image file, scaled to fit and centred, with an
// optional outline. The image is read when it is displayed, so a file that
// changes on disk shows its new content only when displayed again.
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/internal.h"

namespace platform {
namespace {

class PictureWidget : public QWidget {
  public:
    using QWidget::QWidget;
    QImage image;
    int frame = -1; // outline colour, -1 for none

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!image.isNull()) {
            QSize size = image.size().scaled(this->size() - QSize(2, 2), Qt::KeepAspectRatio);
            QRect at(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
            p.drawImage(at, image);
        }
        if (frame >= 0) {
            p.setPen(QPen(To_qcolor(frame), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

class PictureControl : public Control {
  public:
    PictureControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        picture_ = new PictureWidget(p.content);
        adopt(picture_, def);
        if (!def.attr("file").empty()) display_image(def.attr("file"));
    }
    bool has_value() const override { return false; }
    Value value() const override { return 0; }
    bool set_value(const Value&) override { return false; }

    int display_image(const std::string& path) override {
        QImage image;
        if (!image.load(QString::fromStdString(path))) return UI_ERR_FILE;
        picture_->image = image;
        file_ = path;
        picture_->update();
        return UI_OK;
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
};

} // namespace

std::unique_ptr<Control> Make_picture_control(Panel& panel, const uir::ControlDef& def) {
    return std::make_unique<PictureControl>(panel, def);
}

} // namespace platform

int DisplayImageFile(int panel, int control, const std::string& path) {
    int status;
    platform::Control* c = platform::Find_control(panel, control, status);
    return c ? c->display_image(path) : status;
}
