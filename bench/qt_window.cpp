// The least a Qt Widgets program does to show a window: one label. The
// start-up benchmark measures it the way it measures Pelu, so Pelu's figures
// can be read against what the toolkit itself costs on the same machine.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Pelu");
    label.resize(795, 620);
    label.show();
    return app.exec();
}
