// The temperature in the tray, drawn for the size the panel shows it at:
// a 32-pixel picture shrunk into a 22-pixel slot loses its digits, and one
// blown up to 48 pixels (or 96 on a scaled screen) blurs them.
#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "platform/ui/internal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/tray.h"

namespace {

QColor Color_of(int rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The largest bold font whose ink of `text` fits `room`, narrowed for long
// texts ("-25", "100") before it is made smaller. The ink grows with the
// pixel size: one measurement at a reference size tells about where the
// fitting size lies, and the search starts a few sizes above it. Every size
// tried keeps a font engine for the rest of the run.
QFont Fitting_font(const QString& text, const QSizeF& room) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setStretch(text.size() > 2 ? QFont::Condensed : QFont::Unstretched);
    constexpr int kReference = 100, kAbove = 3;
    font.setPixelSize(kReference);
    const QRectF reference = QFontMetricsF(font).tightBoundingRect(text);
    int start = static_cast<int>(room.height() * 1.4);
    if (reference.width() > 0 && reference.height() > 0) {
        const double scale =
            std::min(room.width() / reference.width(), room.height() / reference.height());
        start = std::min(start, static_cast<int>(kReference * scale) + kAbove);
    }
    for (int px = start; px > 4; --px) {
        font.setPixelSize(px);
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        if (ink.width() <= room.width() && ink.height() <= room.height()) return font;
    }
    font.setPixelSize(4);
    return font;
}

QImage Draw(const QString& text, int background, int textColor, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // White stands for transparent, as in the icon file.
    image.fill(background == 0xFFFFFF ? QColor(Qt::transparent) : Color_of(background));
    const double margin = size >= 32 ? size / 16.0 : 1.0;
    const QSizeF room(size - 2 * margin, size - 2 * margin);
    const QFont font = Fitting_font(text, room);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Color_of(textColor));
    // The ink, not the line box, is centred: digits have no descenders.
    painter.drawText(
        QPointF((size - ink.width()) / 2 - ink.left(), (size - ink.height()) / 2 - ink.top()),
        text);
    return image;
}

} // namespace

std::vector<unsigned> DrawTrayText(const std::string& text, int background, int textColor,
                                   int size) {
    const QImage image = Draw(platform::Qt_text(text), background, textColor, size);
    std::vector<unsigned> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<size_t>(y) * size + x] = image.pixel(x, y);
    return pixels;
}

QIcon platform::Tray_text_icon(const std::string& text, int background, int textColor) {
    QIcon icon;
    const QString qtext = platform::Qt_text(text);
    for (int size : kTrayTextSizes)
        icon.addPixmap(QPixmap::fromImage(Draw(qtext, background, textColor, size)));
    return icon;
}
