// The condition pictures of the live view: one 64x64 BMP per condition word
// of the conditions feed, plus "unknown". Each is drawn on its own square of
// sky, so it reads the same on a dark brand background as on a light one,
// and with bold shapes, so it stays clear at the 40 to 48 pixels the live
// view shows it.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <vector>

namespace {

enum class Sun { None, Full, Small, Peek, Dim };
enum class Clouds { None, Small, Medium, Large, Two };
enum class Fall { None, Rain, Snow, Mix, Flurries };

struct Condition_picture {
    const char* word;
    QColor sky_top, sky_bottom;
    Sun sun;
    Clouds clouds;
    bool dark_cloud;
    Fall fall;
    int amount; // drops or flakes
    bool bolt;
    bool fog;
};

const QColor kBlueTop(0x2F, 0x7F, 0xD4), kBlueBottom(0x8C, 0xC8, 0xF2);
const QColor kGreyTop(0x7D, 0x8C, 0x9E), kGreyBottom(0xB8, 0xC4, 0xD0);
const QColor kStormTop(0x3A, 0x42, 0x58), kStormBottom(0x6E, 0x78, 0x90);
const QColor kSnowTop(0x9C, 0xB4, 0xCC), kSnowBottom(0xDC, 0xE6, 0xF0);
const QColor kHazeTop(0xB8, 0xA8, 0x88), kHazeBottom(0xE2, 0xD8, 0xC0);

const std::vector<Condition_picture> kConditionPictures = {
    {"sunny", kBlueTop, kBlueBottom, Sun::Full, Clouds::None, false, Fall::None, 0, false, false},
    {"clear", QColor(0x1E, 0x5A, 0xB0), QColor(0x6A, 0xAE, 0xE8), Sun::Small, Clouds::None, false,
     Fall::None, 0, false, false},
    {"mostlysunny", kBlueTop, kBlueBottom, Sun::Full, Clouds::Small, false, Fall::None, 0, false,
     false},
    {"partlysunny", kBlueTop, kBlueBottom, Sun::Full, Clouds::Medium, false, Fall::None, 0, false,
     false},
    {"partlycloudy", kBlueTop, kBlueBottom, Sun::Peek, Clouds::Medium, false, Fall::None, 0, false,
     false},
    {"mostlycloudy", kGreyTop, kGreyBottom, Sun::Peek, Clouds::Large, false, Fall::None, 0, false,
     false},
    {"cloudy", kGreyTop, kGreyBottom, Sun::None, Clouds::Two, false, Fall::None, 0, false, false},
    {"fog", kGreyTop, kGreyBottom, Sun::None, Clouds::None, false, Fall::None, 0, false, true},
    {"hazy", kHazeTop, kHazeBottom, Sun::Dim, Clouds::None, false, Fall::None, 0, false, true},
    {"rain", kGreyTop, kGreyBottom, Sun::None, Clouds::Large, true, Fall::Rain, 5, false, false},
    {"chancerain", kBlueTop, kBlueBottom, Sun::Peek, Clouds::Large, false, Fall::Rain, 3, false,
     false},
    {"tstorms", kStormTop, kStormBottom, Sun::None, Clouds::Large, true, Fall::Rain, 3, true,
     false},
    {"thunderstorms", kStormTop, kStormBottom, Sun::None, Clouds::Large, true, Fall::Rain, 3, true,
     false},
    {"chancetstorms", kBlueTop, kBlueBottom, Sun::Peek, Clouds::Large, true, Fall::None, 0, true,
     false},
    {"snow", kSnowTop, kSnowBottom, Sun::None, Clouds::Large, false, Fall::Snow, 4, false, false},
    {"chancesnow", kBlueTop, kBlueBottom, Sun::Peek, Clouds::Large, false, Fall::Snow, 3, false,
     false},
    {"flurries", kSnowTop, kSnowBottom, Sun::None, Clouds::Large, false, Fall::Flurries, 3, false,
     false},
    {"chanceflurries", kBlueTop, kBlueBottom, Sun::Peek, Clouds::Large, false, Fall::Flurries, 2,
     false, false},
    {"sleat", kGreyTop, kGreyBottom, Sun::None, Clouds::Large, true, Fall::Mix, 5, false, false},
    {"chancesleat", kBlueTop, kBlueBottom, Sun::Peek, Clouds::Large, false, Fall::Mix, 3, false,
     false},
    {"unknown", QColor(0x70, 0x78, 0x84), QColor(0xA8, 0xB0, 0xBA), Sun::None, Clouds::None, false,
     Fall::None, 0, false, false},
};

void Draw_sun(QPainter& p, QPointF c, qreal r, bool rays, QColor core) {
    if (rays) {
        p.setPen(QPen(QColor(0xFF, 0xB0, 0x00), 3.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(c + d * (r + 4), c + d * (r + 10));
        }
    }
    p.setPen(QPen(QColor(0xE8, 0x90, 0x00), 2));
    p.setBrush(core);
    p.drawEllipse(c, r, r);
}

void Draw_cloud(QPainter& p, QRectF r, bool dark) {
    const qreal h = r.height(), w = r.width();
    QPainterPath base, left, right;
    base.addRoundedRect(QRectF(r.left(), r.top() + h * 0.42, w, h * 0.58), h * 0.29, h * 0.29);
    left.addEllipse(QRectF(r.left() + w * 0.14, r.top() + h * 0.16, w * 0.42, h * 0.66));
    right.addEllipse(QRectF(r.left() + w * 0.40, r.top(), w * 0.48, h * 0.8));
    const QPainterPath path = base.united(left).united(right);
    p.setPen(QPen(dark ? QColor(0x30, 0x36, 0x44) : QColor(0x5A, 0x66, 0x78), 2));
    p.setBrush(dark ? QColor(0x8A, 0x94, 0xA6) : QColor(0xFA, 0xFC, 0xFF));
    p.drawPath(path);
}

void Draw_flake(QPainter& p, QPointF c, qreal r) {
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal a = i * M_PI / 3;
        const QPointF d(std::cos(a) * r, std::sin(a) * r);
        p.drawLine(c - d, c + d);
    }
}

void Draw_drop(QPainter& p, QPointF top) {
    p.setPen(QPen(QColor(0x1A, 0x5C, 0xC8), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(top, top + QPointF(-3, 8));
}

void Draw_fall(QPainter& p, Fall fall, int amount) {
    for (int i = 0; i < amount; ++i) {
        const QPointF at(14 + i * (38.0 / std::max(1, amount - 1)), 46 + (i % 2) * 7);
        const bool flake =
            fall == Fall::Snow || fall == Fall::Flurries || (fall == Fall::Mix && i % 2 == 1);
        if (flake)
            Draw_flake(p, at + QPointF(0, 3), fall == Fall::Flurries ? 3.5 : 4.2);
        else if (fall != Fall::None)
            Draw_drop(p, at);
    }
}

void Draw_bolt(QPainter& p) {
    QPolygonF bolt({QPointF(34, 34), QPointF(24, 50), QPointF(31, 50), QPointF(26, 62),
                    QPointF(42, 44), QPointF(34, 44), QPointF(40, 34)});
    p.setPen(QPen(QColor(0x90, 0x60, 0x00), 1.5));
    p.setBrush(QColor(0xFF, 0xD2, 0x1E));
    p.drawPolygon(bolt);
}

void Draw_fog(QPainter& p) {
    p.setPen(QPen(QColor(0xF4, 0xF4, 0xF4), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 30 + i * 8, shift = (i % 2) * 6;
        p.drawLine(QPointF(10 + shift, y), QPointF(48 + shift, y));
    }
}

void Draw_unknown(QPainter& p) {
    QFont f("DejaVu Sans");
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, "?");
}

void Draw_condition(QPainter& p, const Condition_picture& c) {
    QLinearGradient sky(0, 0, 0, 64);
    sky.setColorAt(0, c.sky_top);
    sky.setColorAt(1, c.sky_bottom);
    p.fillRect(QRectF(0, 0, 64, 64), sky);
    const bool falls = c.fall != Fall::None || c.bolt;
    switch (c.sun) {
    case Sun::Full:
        Draw_sun(p, c.clouds == Clouds::None ? QPointF(32, 32) : QPointF(24, 24),
                 c.clouds == Clouds::None ? 14 : 11, true, QColor(0xFF, 0xD2, 0x30));
        break;
    case Sun::Small:
        Draw_sun(p, QPointF(32, 32), 15, false, QColor(0xFF, 0xE0, 0x60));
        break;
    case Sun::Peek:
        Draw_sun(p, QPointF(44, falls ? 19 : 22), 9, true, QColor(0xFF, 0xD2, 0x30));
        break;
    case Sun::Dim:
        Draw_sun(p, QPointF(32, 24), 12, false, QColor(0xF2, 0xC8, 0x70));
        break;
    case Sun::None:
        break;
    }
    const qreal top = falls ? 10 : 20;
    switch (c.clouds) {
    case Clouds::Small:
        Draw_cloud(p, QRectF(28, 32, 30, 20), c.dark_cloud);
        break;
    case Clouds::Medium:
        Draw_cloud(p, QRectF(20, 28, 38, 26), c.dark_cloud);
        break;
    case Clouds::Large:
        Draw_cloud(p, QRectF(6, top, 52, 34), c.dark_cloud);
        break;
    case Clouds::Two:
        Draw_cloud(p, QRectF(22, 10, 36, 24), true);
        Draw_cloud(p, QRectF(6, 24, 48, 30), false);
        break;
    case Clouds::None:
        break;
    }
    if (c.bolt) Draw_bolt(p);
    Draw_fall(p, c.fall, c.amount);
    if (c.fog) Draw_fog(p);
    if (QString(c.word) == "unknown") Draw_unknown(p);
    p.setPen(QPen(QColor(0x20, 0x28, 0x34, 0x90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 63, 63));
}

} // namespace

// Writes FOLDER/WORD.bmp (64 x 64) and FOLDER/WORD@2x.bmp (128 x 128) for
// every condition word; false when one cannot be written.
bool Write_condition_pictures(const QString& folder) {
    for (const Condition_picture& c : kConditionPictures) {
        for (int scale : {1, 2}) {
            QImage image(64 * scale, 64 * scale, QImage::Format_RGB32);
            {
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                p.scale(scale, scale);
                Draw_condition(p, c);
            }
            const QString path =
                QString("%1/%2%3.bmp").arg(folder, c.word, scale == 1 ? "" : "@2x");
            if (!image.save(path, "BMP")) return false;
        }
    }
    return true;
}
