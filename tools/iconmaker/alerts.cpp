// The advisory and alarm indicators: alert_gray (nothing in force) and one
// warning sign per advisory level, green, yellow, amber and red (red also
// marks an alarm). Big shapes and a thick mark, so they read at 16 pixels.
#include <QPainter>
#include <QPainterPath>

#include <iostream>

#include "icon_writer.h"

namespace {

void Draw_quiet(QPainter& p) {
    p.setPen(QPen(QColor(0x5A, 0x5A, 0x5A), 2));
    p.setBrush(QColor(0xA8, 0xA8, 0xA8));
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xD8, 0xD8));
    p.drawEllipse(QPointF(16, 16), 6, 6);
}

// A rounded triangle in the level's colour with a thick exclamation mark.
void Draw_sign(QPainter& p, QColor fill, QColor edge, QColor mark) {
    QPainterPath sign;
    sign.moveTo(16, 1.5);
    sign.lineTo(31, 29);
    sign.lineTo(1, 29);
    sign.closeSubpath();
    p.setPen(QPen(edge, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(sign);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawRoundedRect(QRectF(13.6, 9, 4.8, 12), 2, 2);
    p.drawEllipse(QPointF(16, 25), 2.6, 2.6);
}

struct Alert_icon {
    const char* name;
    QColor fill, edge, mark;
};

bool Write_alert(const QString& folder, const char* name, const Alert_icon* sign) {
    return Write_icon(folder, name, [sign](QPainter& p) {
        if (sign)
            Draw_sign(p, sign->fill, sign->edge, sign->mark);
        else
            Draw_quiet(p);
    });
}

} // namespace

// Writes the five indicator icons into `folder`; 0, or 1 when one cannot be written.
int Write_alert_icons(const char* folder) {
    static const Alert_icon kSigns[] = {
        {"alert_green", QColor(0x2E, 0xB8, 0x3C), QColor(0x10, 0x50, 0x18), Qt::white},
        {"alert_yellow", QColor(0xFF, 0xE0, 0x1C), QColor(0x6A, 0x5A, 0x00), Qt::black},
        {"alert_amber", QColor(0xFF, 0x98, 0x10), QColor(0x7A, 0x40, 0x00), Qt::black},
        {"alert_red", QColor(0xE0, 0x1E, 0x1E), QColor(0x6A, 0x00, 0x00), Qt::white},
    };
    bool ok = Write_alert(folder, "alert_gray", nullptr);
    for (const Alert_icon& sign : kSigns)
        ok = Write_alert(folder, sign.name, &sign) && ok;
    if (!ok) std::cerr << "cannot write the alert icons in " << folder << "\n";
    return ok ? 0 : 1;
}
