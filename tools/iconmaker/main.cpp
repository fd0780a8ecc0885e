// Build-time tool: draws the program's icons (toolbar and tray) as 32x32 ICO
// files with simple, bold shapes that stay recognisable at 16 pixels. Every
// picture also comes drawn at twice the size, as NAME@2x beside NAME, for
// screens with a scale factor above 1.
//
//   pelu-iconmaker OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

#include "icon_writer.h"

// The advisory and alarm indicators (alerts.cpp).
int Write_alert_icons(const char* folder);
// The condition pictures of the live view (conditions.cpp).
bool Write_condition_pictures(const QString& folder);

namespace {

void Sun(QPainter& p, QPointF c, qreal r) {
    p.setPen(QPen(QColor(0xF5, 0xA6, 0x00), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        qreal a = i * M_PI / 4;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (r + 2),
                   c + QPointF(std::cos(a), std::sin(a)) * (r + 5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xC8, 0x1E));
    p.drawEllipse(c, r, r);
}

void Cloud(QPainter& p, QRectF r, QColor fill) {
    QPainterPath path;
    path.addRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.45, r.width(), r.height() * 0.55),
                        r.height() * 0.27, r.height() * 0.27);
    path.addEllipse(QRectF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.15,
                           r.width() * 0.42, r.height() * 0.7));
    path.addEllipse(
        QRectF(r.left() + r.width() * 0.45, r.top(), r.width() * 0.45, r.height() * 0.8));
    p.setPen(QPen(QColor(0x50, 0x5A, 0x6A), 1.4));
    p.setBrush(fill);
    p.drawPath(path.simplified());
}

void Text(QPainter& p, QRectF r, const QString& s, QColor color, int px) {
    QFont f("DejaVu Sans");
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, s);
}

const std::vector<std::pair<const char*, Draw>> kIcons = {
    {"location",
     [](QPainter& p) { // map pin
         QPainterPath pin;
         pin.moveTo(16, 30);
         pin.cubicTo(6, 18, 5, 14, 5, 12);
         pin.arcTo(QRectF(5, 1, 22, 22), 180, -180);
         pin.cubicTo(27, 14, 26, 18, 16, 30);
         p.setPen(QPen(QColor(0x8A, 0x10, 0x10), 1.5));
         p.setBrush(QColor(0xE0, 0x2A, 0x2A));
         p.drawPath(pin);
         p.setBrush(Qt::white);
         p.setPen(Qt::NoPen);
         p.drawEllipse(QPointF(16, 12), 4.5, 4.5);
     }},
    {"refresh",
     [](QPainter& p) { // circular arrow
         p.setPen(QPen(QColor(0x1E, 0x8C, 0x3A), 4, Qt::SolidLine, Qt::FlatCap));
         p.setBrush(Qt::NoBrush);
         p.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 280 * 16);
         QPolygonF head({QPointF(17, 0.5), QPointF(27, 6), QPointF(17, 12)});
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(0x1E, 0x8C, 0x3A));
         p.drawPolygon(head);
     }},
    {"nlv",
     [](QPainter& p) { // thermometer: live conditions
         p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
         p.setBrush(Qt::white);
         p.drawRoundedRect(QRectF(12, 2, 8, 22), 4, 4);
         p.setBrush(QColor(0xD8, 0x20, 0x20));
         p.drawEllipse(QPointF(16, 25), 6, 6);
         p.setPen(Qt::NoPen);
         p.drawRect(QRectF(14.5, 9, 3, 14));
     }},
    {"davar",
     [](QPainter& p) { // table of stations
         p.setPen(QPen(QColor(0x1F, 0x4E, 0x8C), 1.5));
         p.setBrush(Qt::white);
         p.drawRect(QRectF(3, 5, 26, 22));
         p.setBrush(QColor(0x1F, 0x4E, 0x8C));
         p.drawRect(QRectF(3, 5, 26, 6));
         for (int y : {16, 21})
             p.drawLine(QPointF(3, y), QPointF(29, y));
         for (int x : {12, 20})
             p.drawLine(QPointF(x, 5), QPointF(x, 27));
     }},
    {"maps",
     [](QPainter& p) { // folded map
         QPolygonF map({QPointF(2, 6), QPointF(11, 3), QPointF(21, 6), QPointF(30, 3),
                        QPointF(30, 26), QPointF(21, 29), QPointF(11, 26), QPointF(2, 29)});
         p.setPen(QPen(QColor(0x5A, 0x6A, 0x2A), 1.5));
         p.setBrush(QColor(0xB8, 0xDC, 0x8A));
         p.drawPolygon(map);
         p.drawLine(QPointF(11, 3), QPointF(11, 26));
         p.drawLine(QPointF(21, 6), QPointF(21, 29));
         p.setPen(QPen(QColor(0x2A, 0x6C, 0xD0), 2.5));
         p.drawLine(QPointF(4, 20), QPointF(28, 10));
     }},
    {"radar",
     [](QPainter& p) { // radar sweep
         p.setPen(QPen(QColor(0x20, 0xC0, 0x40), 1.2));
         p.setBrush(QColor(0x0A, 0x2A, 0x14));
         p.drawEllipse(QPointF(16, 16), 14, 14);
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(16, 16), 9, 9);
         p.drawEllipse(QPointF(16, 16), 4, 4);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(0x40, 0xFF, 0x60, 170));
         p.drawPie(QRectF(2, 2, 28, 28), 30 * 16, 50 * 16);
         p.setBrush(QColor(0xFF, 0xD0, 0x20));
         p.drawEllipse(QPointF(21, 12), 2.2, 2.2);
     }},
    {"warning",
     [](QPainter& p) { // advisory triangle
         QPolygonF tri({QPointF(16, 2), QPointF(30.5, 28), QPointF(1.5, 28)});
         p.setPen(QPen(QColor(0x70, 0x50, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.setBrush(QColor(0xFF, 0xD0, 0x10));
         p.drawPolygon(tri);
         Text(p, QRectF(0, 8, 32, 22), "!", Qt::black, 18);
     }},
    {"usa",
     [](QPainter& p) { // flag: country-wide advisories
         p.setPen(Qt::NoPen);
         for (int i = 0; i < 7; ++i) {
             p.setBrush(i % 2 ? Qt::white : QColor(0xC8, 0x10, 0x2E));
             p.drawRect(QRectF(2, 5 + i * 3.2, 28, 3.2));
         }
         p.setBrush(QColor(0x0A, 0x31, 0x61));
         p.drawRect(QRectF(2, 5, 13, 11.2));
         p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(2, 5, 28, 22.4));
     }},
    {"alert",
     [](QPainter& p) { // alarm bell
         QPainterPath bell;
         bell.moveTo(5, 24);
         bell.cubicTo(9, 20, 8, 14, 9, 11);
         bell.cubicTo(10, 5, 22, 5, 23, 11);
         bell.cubicTo(24, 14, 23, 20, 27, 24);
         bell.closeSubpath();
         p.setPen(QPen(QColor(0x8A, 0x4A, 0x00), 1.5));
         p.setBrush(QColor(0xF5, 0x8C, 0x1E));
         p.drawPath(bell);
         p.drawEllipse(QPointF(16, 27), 3, 3);
         p.drawLine(QPointF(16, 3), QPointF(16, 6));
     }},
    {"hourly",
     [](QPainter& p) { // the next hours: rain bars under a temperature line
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(0x2A, 0x6C, 0xD0));
         const qreal bars[] = {4, 9, 14, 7, 3};
         for (int i = 0; i < 5; ++i)
             p.drawRect(QRectF(4 + i * 5.2, 29 - bars[i], 4, bars[i]));
         QPainterPath line;
         line.moveTo(3, 16);
         line.cubicTo(9, 6, 15, 5, 19, 10);
         line.cubicTo(23, 15, 26, 9, 29, 6);
         p.setPen(QPen(QColor(0xD8, 0x3A, 0x1E), 2.4, Qt::SolidLine, Qt::RoundCap));
         p.setBrush(Qt::NoBrush);
         p.drawPath(line);
     }},
    {"assist",
     [](QPainter& p) { // about: information
         p.setPen(QPen(QColor(0x10, 0x3C, 0x80), 1.5));
         p.setBrush(QColor(0x2A, 0x6C, 0xD0));
         p.drawEllipse(QPointF(16, 16), 14, 14);
         Text(p, QRectF(0, 0, 32, 32), "i", Qt::white, 22);
     }},
    {"korvale",
     [](QPainter& p) { // the maker's site: globe
         p.setPen(QPen(QColor(0x10, 0x50, 0x70), 1.6));
         p.setBrush(QColor(0x5A, 0xB4, 0xE6));
         p.drawEllipse(QPointF(16, 16), 14, 14);
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(16, 16), 6, 14);
         p.drawLine(QPointF(2, 16), QPointF(30, 16));
         p.drawLine(QPointF(16, 2), QPointF(16, 30));
     }},
    {"tovik",
     [](QPainter& p) { // the data service's site: cloud with rain
         Cloud(p, QRectF(2, 4, 28, 18), QColor(0xE8, 0xEE, 0xF6));
         p.setPen(QPen(QColor(0x2A, 0x6C, 0xD0), 2.2, Qt::SolidLine, Qt::RoundCap));
         for (int x : {9, 16, 23})
             p.drawLine(QPointF(x, 24), QPointF(x - 2, 30));
     }},
    {"pelu",
     [](QPainter& p) { // the program: sun behind a cloud
         Sun(p, QPointF(12, 11), 6.5);
         Cloud(p, QRectF(6, 12, 25, 17), Qt::white);
     }},
};

} // namespace

bool Write_icon(const QString& folder, const QString& name, const Draw& draw) {
    for (int scale : {1, 2}) {
        QImage img(32 * scale, 32 * scale, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            draw(p);
        }
        QImageWriter w(QString("%1/%2%3.ico").arg(folder, name, scale == 1 ? "" : "@2x"), "ico");
        if (!w.write(img)) return false;
    }
    return true;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: pelu-iconmaker OUTPUT_FOLDER\n";
        return 2;
    }
    QDir().mkpath(argv[1]);
    for (const auto& [name, draw] : kIcons) {
        if (!Write_icon(argv[1], name, draw)) {
            std::cerr << "cannot write the icon " << name << " in " << argv[1] << "\n";
            return 1;
        }
    }
    if (Write_alert_icons(argv[1]) != 0) return 1;
    if (!Write_condition_pictures(argv[1])) return 1;
    return 0;
}
