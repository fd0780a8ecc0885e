// The window as people see it: the real program against the demo data
// service, at the scale factor and in the palette its CTest run gives it
// (QT_SCALE_FACTOR; PELU_LOOK_DARK=1 for Fusion's dark palette). A few pixel
// rules stand in for a person looking: the status texts never run into each
// other, every text reads with a contrast of at least 4.5:1, tinted table
// cells included, and on a scaled screen the pictures are drawn from their
// double-size files. The screenshots stay in the build folder (look-*.png).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTableWidget>

#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/ui/bitmap.h"
#include "platform/ui/contrast.h"
#include "platform/ui/screen.h"
#include "tests/branding/gui_fixture.h"

namespace {

bool Dark() {
    const char* dark = std::getenv("PELU_LOOK_DARK");
    return dark && std::string(dark) == "1";
}

std::string Look_name() {
    const char* name = std::getenv("PELU_LOOK_NAME");
    return name ? name : "scale1";
}

// Fusion's usual dark palette.
QPalette Dark_palette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2A, 0x2A, 0x2A);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

QColor Pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// The colours a widget's text is drawn in and on: fields and lists draw with
// the text role on their base, buttons with the button roles, everything
// else with its own text colour on the nearest widget that fills its
// background.
std::pair<QColor, QColor> Colors_of(const QWidget* w) {
    const QPalette& pal = w->palette();
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QAbstractScrollArea*>(w))
        return {pal.color(QPalette::Text), pal.color(QPalette::Base)};
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QComboBox*>(w))
        return {pal.color(QPalette::ButtonText), pal.color(QPalette::Button)};
    for (const QWidget* at = w; at; at = at->parentWidget())
        if (at->autoFillBackground() || at->isWindow())
            return {pal.color(w->foregroundRole()), at->palette().color(at->backgroundRole())};
    return {pal.color(w->foregroundRole()), pal.color(QPalette::Window)};
}

// Whether a widget shows text of its own.
bool Shows_text(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return !button->text().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

class LookTest : public DemoGuiTest {
  protected:
    void SetUp() override {
        DemoGuiTest::SetUp();
        if (Dark()) {
            QApplication::setStyle(QStyleFactory::create("Fusion"));
            QApplication::setPalette(Dark_palette());
        }
    }
    static QImage Grab(int panel) {
        int bitmap = 0;
        EXPECT_EQ(GetPanelDisplayBitmap(panel, bitmap), 0);
        const std::string file = Look_file("panel-" + std::to_string(panel) + ".bmp");
        SaveBitmapToFile(file, bitmap);
        DiscardBitmap(bitmap);
        return QImage(QString::fromStdString(file));
    }
    static std::string Look_file(const std::string& what) {
        return std::string(PELU_LOOK_FOLDER) + "/look-" + Look_name() + "-" + what;
    }
    static QRect Rect_of(int panel, int control) {
        int left = 0, top = 0, width = 0, height = 0;
        GetCtrlAttribute(panel, control, CtrlAttr::Left, left);
        GetCtrlAttribute(panel, control, CtrlAttr::Top, top);
        GetCtrlAttribute(panel, control, CtrlAttr::Width, width);
        GetCtrlAttribute(panel, control, CtrlAttr::Height, height);
        return {left, top, width, height};
    }
};

TEST_F(LookTest, TheWindowReadsAtEveryScaleAndInTheDark) {
    Start_and_settle();
    ASSERT_FALSE(HasFatalFailure());
    const double scale = Screen_scale();

    // Long texts in the status strip, the version notice beside them.
    const std::string failing = "Updates failing since 16:04 (the data service does not answer)";
    Paint_count texts;
    SetCtrlVal(PanelStatus, STATUS_MESSAGE, failing);
    SetCtrlVal(PanelStatus, STATUS_WARNING_TEXT,
               "Severe Thunderstorm Warning until 18:45 for the whole county");
    SetCtrlVal(PanelStatus, STATUS_ALARM_TEXT, "Temperature, Humidity, Wind, Rain Rate");
    SetCtrlAttribute(PanelStatus, STATUS_NEW_VERSION, CtrlAttr::LabelText,
                     std::string("Version 9.9 is out"));
    SetCtrlAttribute(PanelStatus, STATUS_NEW_VERSION, CtrlAttr::Visible, 1);
    Wait_for_drawing(texts);

    // The 1x layout is the panel file's; a scaled screen shows it larger, whole.
    EXPECT_EQ(Rect_of(PanelStatus, STATUS_MESSAGE), QRect(392, 3, 210, 18));
    const QImage status = Grab(PanelStatus);
    int status_width = 0;
    GetPanelAttribute(PanelStatus, PanelAttr::Width, status_width);
    EXPECT_NEAR(status.width(), status_width * scale, 1.0);

    // A text too long for its place ends in "..." and says all in its tooltip.
    std::string message, tip;
    GetCtrlVal(PanelStatus, STATUS_MESSAGE, message);
    GetCtrlAttribute(PanelStatus, STATUS_MESSAGE, CtrlAttr::Tooltip, tip);
    EXPECT_EQ(message, failing);
    EXPECT_EQ(tip, failing);

    // No status text runs into the next control: the gap between them shows
    // only the strip's own background.
    const int order[] = {STATUS_WARNING_PICTURE, STATUS_WARNING_TEXT, STATUS_ALARM_PICTURE,
                         STATUS_ALARM_TEXT,      STATUS_MESSAGE,      STATUS_NEW_VERSION};
    const QColor strip = Pixel(status, 1, status.height() / 2);
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        const QRect a = Rect_of(PanelStatus, order[i]), b = Rect_of(PanelStatus, order[i + 1]);
        EXPECT_FALSE(a.intersects(b)) << i;
        const int from = static_cast<int>(std::ceil((a.right() + 1) * scale)) + 1;
        const int to = static_cast<int>(std::floor(b.left() * scale)) - 2;
        for (int x = from; x <= to; ++x)
            for (int y = static_cast<int>(3 * scale); y < static_cast<int>(21 * scale); ++y)
                ASSERT_EQ(Pixel(status, x, y), strip) << "text spills at " << x << "," << y;
    }

    // Every text of the window reads on its background.
    std::vector<std::string> faint;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || !Shows_text(w)) continue;
            const auto [text, back] = Colors_of(w);
            const double ratio = platform::Contrast_ratio(text, back);
            if (ratio < 4.5)
                faint.push_back(w->objectName().toStdString() + " (" +
                                w->metaObject()->className() + ") " + text.name().toStdString() +
                                " on " + back.name().toStdString());
        }
    }
    EXPECT_TRUE(faint.empty()) << faint.size() << " faint texts, first: " << faint.front();

    // Tinted table cells: a full block in the text colour shows the colour
    // each cell's text is really drawn in.
    Paint_count table_view;
    CallMenuItem(GetPanelMenuBar(PanelMenu), MENU_ITEM_NEIGHBORHOOD);
    Wait_for_drawing(table_view);
    auto* table = QApplication::activeWindow()
                      ? QApplication::activeWindow()->findChild<QTableWidget*>("TABLE")
                      : nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!table) table = top->findChild<QTableWidget*>("TABLE");
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->rowCount(), 0);
    const int rows = std::min(table->rowCount(), 4);
    Paint_count blocks;
    for (int r = 1; r <= rows; ++r)
        for (int c = 5; c <= 7; ++c)
            SetTableCellVal(PanelNet, NET_TABLE, r, c, std::string("\xE2\x96\x88\xE2\x96\x88"));
    Wait_for_drawing(blocks);
    const QImage cells = table->viewport()->grab().toImage();
    const double ratio = cells.devicePixelRatio();
    for (int r = 0; r < rows; ++r)
        for (int c = 4; c <= 6; ++c) {
            const QRect cell = table->visualItemRect(table->item(r, c));
            const QColor back = cells.pixelColor(static_cast<int>((cell.right() - 2) * ratio),
                                                 static_cast<int>((cell.top() + 2) * ratio));
            double best = 1;
            for (int x = cell.left() * ratio; x < cell.right() * ratio; ++x)
                best = std::max(best, platform::Contrast_ratio(
                                          cells.pixelColor(x, cell.center().y() * ratio), back));
            EXPECT_GE(best, 4.5) << "row " << r << " column " << c << " on "
                                 << back.name().toStdString();
        }
    cells.save(QString::fromStdString(Look_file("table.png")));

    // On a scaled screen the condition picture is drawn from its double-size
    // file: it matches that file closely, and the single-size file less.
    Paint_count live_view;
    CallMenuItem(GetPanelMenuBar(PanelMenu), MENU_ITEM_LIVE);
    Wait_for_drawing(live_view);
    const QImage live = Grab(PanelLive);
    std::string file;
    GetCtrlAttribute(PanelLive, LIVE_CONDITION_PICTURE, CtrlAttr::ImageFile, file);
    const QRect at = Rect_of(PanelLive, LIVE_CONDITION_PICTURE);
    if (scale >= 2 && !file.empty()) {
        const QString twice = QString::fromStdString(file).replace(".bmp", "@2x.bmp");
        const QImage sharp(twice), plain(QString::fromStdString(file));
        ASSERT_FALSE(sharp.isNull()) << twice.toStdString();
        auto difference = [&](const QImage& source) {
            const QSize size = source.size().scaled(at.size() - QSize(2, 2), Qt::KeepAspectRatio);
            const QRect inside(at.left() + (at.width() - size.width()) / 2,
                               at.top() + (at.height() - size.height()) / 2, size.width(),
                               size.height());
            const QImage drawn =
                source.scaled(size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            double sum = 0;
            for (int y = 4; y < drawn.height() - 4; ++y)
                for (int x = 4; x < drawn.width() - 4; ++x) {
                    const QColor a = drawn.pixelColor(x, y);
                    const QColor b = live.pixelColor(static_cast<int>(inside.left() * scale) + x,
                                                     static_cast<int>(inside.top() * scale) + y);
                    sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                           std::abs(a.blue() - b.blue());
                }
            return sum / ((drawn.width() - 8) * (drawn.height() - 8) * 3);
        };
        const double from_sharp = difference(sharp), from_plain = difference(plain);
        EXPECT_LT(from_sharp, 6.0);
        EXPECT_LT(from_sharp, from_plain);
    }

    // The whole window, for people to look at.
    int bitmap = 0;
    if (GetPanelDisplayBitmap(PanelMenu, bitmap) == 0) {
        SaveBitmapToFile(Look_file("window.bmp"), bitmap);
        DiscardBitmap(bitmap);
    }
    status.save(QString::fromStdString(Look_file("status.png")));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The shared test set-up chooses the off-screen platform; this test wants
    // the real X display when there is one.
    if (std::getenv("DISPLAY")) unsetenv("QT_QPA_PLATFORM");
    return RUN_ALL_TESTS();
}
