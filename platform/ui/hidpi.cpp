#include "platform/ui/hidpi.h"
#include "platform/ui/screen.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace platform {

QString Double_size_file(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    if (suffix.isEmpty() || info.completeBaseName().endsWith("@2x")) return {};
    const QString twice = info.path() + "/" + info.completeBaseName() + "@2x." + suffix;
    return QFileInfo::exists(twice) ? twice : QString();
}

namespace {

// Every picture of the file: an icon file may hold several sizes.
void Add_images(QIcon& icon, const QString& path) {
    QImageReader reader(path);
    do {
        const QImage image = reader.read();
        if (image.isNull()) break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
}

} // namespace

QIcon Icon_from_file(const QString& path) {
    QIcon icon;
    Add_images(icon, path);
    if (icon.isNull()) return icon;
    const QString twice = Double_size_file(path);
    if (!twice.isEmpty()) Add_images(icon, twice);
    return icon;
}

QImage Double_size_image(const QString& path) {
    const QString twice = Double_size_file(path);
    if (twice.isEmpty()) return {};
    QImage image = QImageReader(twice).read();
    if (!image.isNull()) image.setDevicePixelRatio(2);
    return image;
}

} // namespace platform

double Screen_scale() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}
