// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the splash picture with the program's own canvas and cycloid arithmetic: an epicycloid with its
// rolling and fixed circle, framed by a thin border, 413 x 412 pixels. Run it after changing how the
// canvas or the curve looks:  make_splash resources/bitmaps/SPLASH_BMP.png (which writes
// SPLASH_BMP.pixels beside it, the picture the program shows)
#include "UnfilteredPng.h"

#include <canvas/DrawingFrame.h>
#include <canvas/ccOszillograph.h>
#include <gui/App.h>
#include <gui/DataWindow.h>
#include <gui/Sleep.h>
#include <resources/SplashPicture.h>
#include <tools/cycloid/CycloidGeometry.h>
#include <tools/cycloid/CycloidPens.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

// The epicycloid of the cycloid window's start values, drawn on the oscilloscope canvas the way the
// cycloid window draws it: the rolling circle, the fixed circle, then the curve, in its pens.
class SplashCanvas : public ccOszillograph {
public:
    using ccOszillograph::ccOszillograph;

    void drawEpicycloid(int r, int R, int d)
    {
        const CycloidGeometry rolling(r, R, 0, Size().width(), Size().height());
        drawCircle(rolling.rollkreisStart(Kind), [&](int a) { return rolling.rollkreisPoint(Kind, a); });
        const CycloidGeometry fixed(0, R, 0, Size().width(), Size().height());
        drawCircle(fixed.festkreisStart(), [&](int a) { return fixed.festkreisPoint(a); });

        DrawingFrame frame(this, Frame, CycloidPens::Curve);
        const CycloidGeometry curve(r, R, d, Size().width(), Size().height());
        moveTo(frame.dc(), curve.curveStart(Kind));
        const double last = CycloidGeometry::lastAngle(1);
        for (double a = CycloidGeometry::firstAngle(Kind); a <= last; a += CycloidGeometry::angleStep(Kind)) {
            lineTo(frame.dc(), curve.curvePoint(Kind, a));
            frame.step(0);
        }
    }

private:
    static constexpr int Kind = CycloidOutside;
    static constexpr int CirclePause = 2;
    static constexpr DrawingFrame::Options Frame
        = DrawingFrame::ShowsDrawingPointer | DrawingFrame::RaisesFlagAtEnd;

    static void moveTo(gui::HDC dc, QPointF point) { gui::MoveToEx(dc, point.x(), point.y()); }
    static void lineTo(gui::HDC dc, QPointF point) { gui::LineTo(dc, point.x(), point.y()); }

    template <typename Point> void drawCircle(QPointF start, Point point)
    {
        DrawingFrame frame(this, Frame, CycloidPens::Circle);
        moveTo(frame.dc(), start);
        for (int a = 0; a <= 360; ++a) {
            lineTo(frame.dc(), point(a));
            frame.pause(CirclePause);
        }
    }
};

// The canvas has the size of the splash screen's picture: 275 x 254 dialog units.
class SplashCanvasWindow : public gui::DataWindow {
public:
    SplashCanvasWindow()
        : gui::DataWindow(nullptr)
        , canvas(new SplashCanvas(this))
    {
        canvas->Size(QSize(413, 413));
        resize(420, 423);
    }
    SplashCanvas *canvas;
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
    window.canvas->drawEpicycloid(20, 120, 20);

    QImage picture(413, 412, QImage::Format_RGB888);
    picture.fill(QColor(64, 64, 64));
    QPainter painter(&picture);
    painter.drawImage(QPoint(1, 1), window.canvas->surface());
    painter.end();
    // Beside the PNG file, the bytes the program makes the picture of (SplashPicture).
    const QString pngName = QString::fromLocal8Bit(argv[1]);
    QFile pixels(QString(pngName).replace(QStringLiteral(".png"), QStringLiteral(".pixels")));
    const QByteArray bytes = SplashPicture::encode(picture);
    if (bytes.isEmpty() || !pixels.open(QIODevice::WriteOnly) || pixels.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_splash: cannot write %s\n", qPrintable(pixels.fileName()));
        return 1;
    }
    if (!writeUnfilteredPng(picture, pngName)) {
        std::fprintf(stderr, "make_splash: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
