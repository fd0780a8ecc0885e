#include "platform/ui/bitmap.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <map>

#include "platform/os/system.h"
#include "platform/ui/internal.h"

using namespace platform;

namespace {

// Bitmaps live on the user-interface thread only, like the panels.
std::map<int, QImage>& Bitmaps() {
    static std::map<int, QImage> bitmaps;
    return bitmaps;
}

int Keep(const QImage& image, int& bitmap) {
    static int next = 0;
    if (image.isNull()) return UI_ERR_FILE;
    bitmap = ++next;
    Bitmaps()[bitmap] = image;
    return UI_OK;
}

const QImage* Find_bitmap(int bitmap) {
    auto it = Bitmaps().find(bitmap);
    return it == Bitmaps().end() ? nullptr : &it->second;
}

QAbstractButton* Button_of(int panel, int control, int& status) {
    Control* c = Find_control(panel, control, status);
    if (!c) return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(c->widget());
    if (!button) status = UI_ERR_BAD_ATTR;
    return button;
}

} // namespace

int GetPanelDisplayBitmap(int panel, int& bitmap) {
    Panel* p = Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    return Keep(p->content->grab().toImage(), bitmap);
}

int GetBitmapFromFile(const std::string& path, int& bitmap) {
    return Keep(QImage(QString::fromStdString(path)), bitmap);
}

int GetCtrlBitmap(int panel, int control, int& bitmap) {
    int status;
    QAbstractButton* button = Button_of(panel, control, status);
    if (!button) return status;
    bitmap = 0;
    if (button->icon().isNull()) return UI_OK;
    return Keep(button->icon().pixmap(button->iconSize()).toImage(), bitmap);
}

int SetCtrlBitmap(int panel, int control, int bitmap) {
    int status;
    QAbstractButton* button = Button_of(panel, control, status);
    if (!button) return status;
    if (bitmap == 0) {
        button->setIcon(QIcon());
        return UI_OK;
    }
    const QImage* image = Find_bitmap(bitmap);
    if (!image) return UI_ERR_BAD_HANDLE;
    button->setIcon(QIcon(QPixmap::fromImage(*image)));
    return UI_OK;
}

int SaveBitmapToFile(const std::string& path, int bitmap) {
    const QImage* image = Find_bitmap(bitmap);
    if (!image) return UI_ERR_BAD_HANDLE;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image->save(&buffer, "BMP")) return UI_ERR_FILE;
    return WriteFileAtomically(path, bytes.toStdString()) == 0 ? UI_OK : UI_ERR_FILE;
}

int GetBitmapSize(int bitmap, int& width, int& height) {
    const QImage* image = Find_bitmap(bitmap);
    if (!image) return UI_ERR_BAD_HANDLE;
    width = image->width();
    height = image->height();
    return UI_OK;
}

int DiscardBitmap(int bitmap) {
    return Bitmaps().erase(bitmap) ? UI_OK : UI_ERR_BAD_HANDLE;
}
