/*
 * Loads picture files together with their "@2x" neighbours. Icon_from_file reads the file's own
 * pictures first, then either adds the double-size ones at once or hands the icon to an engine
 * that adds them later. That engine passes every drawing request through Read_twice_for before the
 * wrapped icon answers it.
 */
#include "platform/ui/hidpi.h"
#include "platform/ui/screen.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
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
        // A missing or unreadable file adds nothing and leaves the icon null, which Icon_from_file
        // tests for.
        if (image.isNull()) break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
}

// An icon whose double-size pictures are read the first time it is drawn
// larger than its own pictures: on a screen of scale 1 they are never read.
class Double_size_when_asked : public QIconEngine {
  public:
    // own_ is computed from icon_, so icon_ must stay declared before it. A request this large
    // gives the largest picture the icon has.
    Double_size_when_asked(QIcon icon, QString twice)
        : icon_(std::move(icon)), own_(icon_.actualSize(QSize(4096, 4096))),
          twice_(std::move(twice)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Read_twice_for(size);
        return icon_.pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        Read_twice_for(size * scale);
        return icon_.pixmap(size, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The rectangle is in logical pixels: 24x24 on a device of ratio 2 needs 48x48, so an icon
        // whose own largest picture is 24x24 reads its double now.
        Read_twice_for(rect.size() * painter->device()->devicePixelRatio());
        icon_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Answers from the pictures read so far; asking for a size does not read the double-size file.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon_.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon_.availableSizes(mode, state);
    }
    bool isNull() override { return icon_.isNull(); }
    QString key() const override { return QStringLiteral("pelu-double-size-when-asked"); }
    // The copy takes twice_ along, so a clone made before the read does its own read later.
    QIconEngine* clone() const override { return new Double_size_when_asked(*this); }

  private:
    void Read_twice_for(QSize wanted) {
        if (twice_.isEmpty() ||
            (wanted.width() <= own_.width() && wanted.height() <= own_.height()))
            return;
        Add_images(icon_, twice_);
        // Cleared whether or not the file could be read, so it is tried once.
        twice_.clear();
    }

    QIcon icon_;
    QSize own_;     // the largest of the file's own pictures
    QString twice_; // the double-size file, until read
};

} // namespace

QIcon Icon_from_file(const QString& path, Double_size twice) {
    QIcon icon;
    Add_images(icon, path);
    if (icon.isNull()) return icon;
    const QString twice_file = Double_size_file(path);
    if (twice_file.isEmpty()) return icon;
    if (twice == Double_size::When_asked)
        return QIcon(new Double_size_when_asked(std::move(icon), twice_file));
    Add_images(icon, twice_file);
    return icon;
}

QImage Double_size_image(const QString& path) {
    const QString twice = Double_size_file(path);
    if (twice.isEmpty()) return {};
    QImage image = QImageReader(twice).read();
    // With ratio 2, a 48x48 picture takes up 24x24 logical pixels when drawn.
    if (!image.isNull()) image.setDevicePixelRatio(2);
    return image;
}

} // namespace platform

double Screen_scale() {
    // Qt gives the highest ratio among the screens; before the application object exists the
    // answer is 1.
    return qApp ? qApp->devicePixelRatio() : 1.0;
}
