#include "platform/ui/contrast.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double Channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

double Contrast_ratio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable_text(const QColor& wanted, const QColor& background) {
    if (Contrast_ratio(wanted, background) >= kReadableContrast) return wanted;
    const QColor black(0, 0, 0), white(255, 255, 255);
    const QColor end =
        Contrast_ratio(black, background) >= Contrast_ratio(white, background) ? black : white;
    // A grey has no hue to keep: black or white reads best. A colour moves
    // only as far as it must, so a brand's hue stays where it can.
    if (wanted.hsvSaturation() < 32) return end;
    for (int step = 1; step <= 20; ++step) {
        const QColor c = Mix(wanted, end, step / 20.0);
        if (Contrast_ratio(c, background) >= kReadableContrast) return c;
    }
    return end;
}

QColor Background_behind(const QWidget* w) {
    const QWidget* parent = w ? w->parentWidget() : nullptr;
    return parent ? parent->palette().color(QPalette::Window)
                  : QApplication::palette().color(QPalette::Window);
}

void Fit_panel_text(QWidget* content) {
    if (!content) return;
    QPalette pal = content->palette();
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    pal.setColor(QPalette::WindowText, Readable_text(text, pal.color(QPalette::Window)));
    content->setPalette(pal);
}

} // namespace platform
