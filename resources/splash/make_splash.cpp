// Draws the splash picture with the program's own canvas and cycloid code: an epicycloid with its
// rolling and fixed circle, framed by a thin border, 413 x 412 pixels. Run it after changing how the
// canvas or the curve looks:  make_splash resources/bitmaps/SPLASH_BMP.png
#include "UnfilteredPng.h"

#include <gui/App.h>
#include <gui/DataWindow.h>
#include <gui/Sleep.h>
#include <tools/cycloid/ccCycloide.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

// The canvas has the size of the splash screen's picture: 275 x 254 dialog units.
class SplashCanvasWindow : public gui::DataWindow {
public:
    SplashCanvasWindow()
        : gui::DataWindow(nullptr)
        , canvas(new ccCycloide(this))
    {
        canvas->Size(QSize(413, 413));
        resize(420, 423);
    }
    ccCycloide *canvas;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_splash OUTPUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    gui::setSleepFunction([](int) {});

    SplashCanvasWindow window;
    gui::App::ApplicationExec(1); // background, grid and cross
    const int r = 20, R = 120, d = 20, runs = 1, pause = 0, outside = 2;
    window.canvas->DrawRollkreis(r, R, d, runs, pause, outside);
    window.canvas->DrawFestkreis(r, R, d, runs, pause, outside);
    window.canvas->DrawCycloide(r, R, d, runs, pause, outside);

    QImage picture(413, 412, QImage::Format_RGB888);
    picture.fill(QColor(64, 64, 64));
    QPainter painter(&picture);
    painter.drawImage(QPoint(1, 1), window.canvas->surface());
    painter.end();
    if (!writeUnfilteredPng(picture, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_splash: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
