// SPDX-License-Identifier: GPL-3.0-or-later
// Runs with QT_SCALE_FACTOR=2: two device pixels to each of the program's pixels.
#include "CanvasDrawing.h"
#include "TestWindow.h"

#include <gui/App.h>
#include <gui/Gdi.h>
#include <output/PictureEntries.h>

#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace CanvasDrawing;

namespace {
// The colour of a pixel of the program's, when all its device pixels agree; invalid when they differ.
QColor logicalPixel(const QImage &image, int x, int y)
{
    // One pixel of the program's is a square of ratio by ratio device pixels. At ratio 2, (299,
    // 100) covers columns 598 to 599 and rows 200 to 201.
    const int ratio = qRound(image.devicePixelRatio());
    const QColor first = image.pixelColor(x * ratio, y * ratio);
    for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
            if (image.pixelColor(x * ratio + dx, y * ratio + dy) != first)
                return {};
    return first;
}
// The pixels alone, for comparing pictures from different sources.
QImage plain(const QImage &image)
{
    // QCOMPARE of two images also looks at format and device pixel ratio, so both are made equal
    // here. RGB32 ignores alpha as well.
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}
} // namespace

// Each test, and each row of one, gets a window of its own from init(), so lines drawn by one
// cannot show up in the next. The tests compare in two units: logicalPixel() takes the program's
// pixels, while size() and pixelColor() of the surface count device pixels.
class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void surfaceHasDeviceResolution();
    void gridAndCrossFillWholePixels_data();
    void gridAndCrossFillWholePixels();
    void lineIsSharpAndWhereExpected_data();
    void lineIsSharpAndWhereExpected();
    void slantedCurveKeepsExactColours();
    void screenShowsTheSurfacePixelForPixel();
    void savedPictureHasDeviceResolution();

private:
    // Turns null by itself when the window is deleted, so cleanup() can delete it without
    // checking.
    QPointer<TestWindow> window;
};

void HighDpiTest::initTestCase()
{
    // Qt reads the scale factor as the application starts, before this runs, so it has to come
    // from the environment. A failure here makes Qt Test skip all the other tests.
    QVERIFY2(qFuzzyCompare(qApp->devicePixelRatio(), 2.0), "run with QT_SCALE_FACTOR=2");
}

void HighDpiTest::init()
{
    window = gui::Window::create<TestWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
}

void HighDpiTest::cleanup()
{
    delete window.data();
}

void HighDpiTest::surfaceHasDeviceResolution()
{
    const ccOszillograph *canvas = window->canvas;
    QCOMPARE(canvas->Size(), QSize(600, 400));
    QCOMPARE(canvas->nBreite(), 600u);
    // The surface counts device pixels, 600 * 2 by 400 * 2, while Size() and nBreite() stay in the
    // program's pixels.
    QCOMPARE(canvas->surface().size(), QSize(1200, 800));
    QCOMPARE(canvas->surface().devicePixelRatio(), 2.0);
    QCOMPARE(canvas->surface().deviceIndependentSize(), QSizeF(600, 400));
}

void HighDpiTest::gridAndCrossFillWholePixels_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("background") << QPoint(30, 20) << Grey;
    QTest::newRow("vertical grid line") << QPoint(60, 25) << Grid;
    QTest::newRow("right of it") << QPoint(61, 25) << Grey;
    QTest::newRow("horizontal grid line") << QPoint(25, 40) << Grid;
    QTest::newRow("below it") << QPoint(25, 41) << Grey;
    // The cross is two pixels wide around the middle, 600 / 2 = 300, and so takes columns 299 and
    // 300.
    QTest::newRow("cross, left half") << QPoint(299, 100) << Yellow;
    QTest::newRow("cross, right half") << QPoint(300, 100) << Yellow;
    QTest::newRow("beside the cross") << QPoint(302, 100) << Grey;
    // The last pixel, device columns 1198 to 1199 and rows 798 to 799: the background must reach
    // the very end of the surface.
    QTest::newRow("lower right corner") << QPoint(599, 399) << Grey;
}

void HighDpiTest::gridAndCrossFillWholePixels()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    // For a pixel of mixed colours logicalPixel() returns an invalid colour, which equals none of
    // the expected ones, so a blurred edge fails too.
    QCOMPARE(logicalPixel(window->canvas->surface(), at.x(), at.y()), colour);
}

void HighDpiTest::lineIsSharpAndWhereExpected_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    // Pixels that the line must fill completely; those in the next column must be of one colour,
    // but not the line's.
    QTest::addColumn<QList<QPoint>>("covered");
    QTest::addColumn<QList<QPoint>>("free");
    // Where the line runs straight; its round ends are finer at the higher resolution.
    QTest::addColumn<QRect>("whole");
    // A pen of width 2 at y = 300 fills rows 299 and 300, and leaves 298 and 301 free. The checked
    // area starts at 52 and stops at 148, short of the round ends at 50 and 150.
    QTest::newRow("wide, across") << QPoint(50, 300) << QPoint(150, 300) << 2
                                  << QList<QPoint> { { 100, 299 }, { 100, 300 }, { 51, 300 }, { 149, 299 } }
                                  << QList<QPoint> { { 100, 298 }, { 100, 301 }, { 152, 300 }, { 47, 300 } }
                                  << QRect(QPoint(52, 295), QPoint(148, 305));
    QTest::newRow("wide, down") << QPoint(430, 50) << QPoint(430, 250) << 2
                                << QList<QPoint> { { 429, 150 }, { 430, 150 }, { 430, 51 } }
                                << QList<QPoint> { { 428, 150 }, { 431, 150 }, { 430, 253 } }
                                << QRect(QPoint(425, 52), QPoint(435, 248));
    // An odd width lies evenly around its column: 3 pixels at x = 470 fill 469 to 471.
    QTest::newRow("odd width, down") << QPoint(470, 50) << QPoint(470, 250) << 3
                                     << QList<QPoint> { { 469, 150 }, { 470, 150 }, { 471, 150 } }
                                     << QList<QPoint> { { 468, 150 }, { 472, 150 }, { 470, 253 } }
                                     << QRect(QPoint(465, 52), QPoint(475, 248));
    // A thin line leaves out its end point: from 70 to 170 it fills 70 to 169. Having no round
    // ends, it is checked beyond both of them, from 65 to 175.
    QTest::newRow("thin, across") << QPoint(70, 130) << QPoint(170, 130) << 1
                                  << QList<QPoint> { { 70, 130 }, { 120, 130 }, { 169, 130 } }
                                  << QList<QPoint> { { 120, 129 }, { 120, 131 }, { 170, 130 }, { 69, 130 } }
                                  << QRect(QPoint(65, 125), QPoint(175, 135));
    QTest::newRow("thin, down") << QPoint(250, 70) << QPoint(250, 170) << 1
                                << QList<QPoint> { { 250, 70 }, { 250, 169 } }
                                << QList<QPoint> { { 249, 120 }, { 251, 120 }, { 250, 69 }, { 250, 170 } }
                                << QRect(QPoint(245, 65), QPoint(255, 175));
}

// Every pixel of the program's is two by two device pixels of one colour: no blur at the edges, and
// the line on the same pixels as on a plain screen.
void HighDpiTest::lineIsSharpAndWhereExpected()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, width);
    QFETCH(QList<QPoint>, covered);
    QFETCH(QList<QPoint>, free);
    QFETCH(QRect, whole);
    drawLine(window->canvas, from, to, width);
    const QImage &surface = window->canvas->surface();
    auto where = [](QPoint p) { return qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())); };
    for (const QPoint &p : covered)
        QVERIFY2(logicalPixel(surface, p.x(), p.y()) == Cyan, where(p));
    for (const QPoint &p : free) {
        // Validity has to be checked as well: an invalid colour also differs from Cyan, so a half
        // covered pixel would otherwise count as free.
        const QColor c = logicalPixel(surface, p.x(), p.y());
        QVERIFY2(c.isValid() && c != Cyan, where(p));
    }
    // A QRect made from two points includes both, and bottom() and right() are the last row and
    // column, hence <=.
    for (int y = whole.top(); y <= whole.bottom(); ++y)
        for (int x = whole.left(); x <= whole.right(); ++x)
            QVERIFY2(logicalPixel(surface, x, y).isValid(), where(QPoint(x, y)));
}

// A slanted curve is drawn at the finer resolution, so its edges no longer follow whole pixels of
// the program's; its pixels still carry the pen's colour and nothing in between.
void HighDpiTest::slantedCurveKeepsExactColours()
{
    // One wide and one thin line, so that both kinds of pen are covered.
    drawLine(window->canvas, { 20, 380 }, { 580, 30 }, 2);
    drawLine(window->canvas, { 20, 30 }, { 333, 377 }, 1);
    const QImage &surface = window->canvas->surface();
    QSet<QRgb> colours;
    // Runs over device pixels, 1200 by 800, not over the program's.
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            colours.insert(surface.pixel(x, y));
    // The sets must be equal: a single smoothed edge pixel would add a fifth colour, and a missing
    // line, grid or cross would take one away.
    QCOMPARE(colours, QSet<QRgb>({ Grey.rgb(), Grid.rgb(), Yellow.rgb(), Cyan.rgb() }));
    // On the slanted line, half way: the centre of the pen lies on it.
    QCOMPARE(surface.pixelColor(2 * 300, 2 * 205), Cyan);
}

void HighDpiTest::screenShowsTheSurfacePixelForPixel()
{
    ccOszillograph *canvas = window->canvas;
    drawLine(canvas, { 20, 380 }, { 580, 30 }, 2);
    drawLine(canvas, { 50, 300 }, { 150, 300 }, 2);
    gui::App::ApplicationExec(1);

    // What the control paints on the screen, rendered at the screen's resolution.
    const QPixmap shown = canvas->grab();
    // With a ratio of 1 the picture would have only 600 by 400 pixels and could not match the
    // surface.
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    const QImage onScreen = shown.toImage();
    QCOMPARE(plain(onScreen), plain(canvas->surface()));
}

void HighDpiTest::savedPictureHasDeviceResolution()
{
    drawLine(window->canvas, { 20, 380 }, { 580, 30 }, 2);
    // Removes the folder and the picture in it at the end of the test, also when a check fails.
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("bild.png"));
    QVERIFY(PictureEntries::of(window->canvas)->commands().savePng(fileName));
    const QImage saved(fileName);
    // A file that is missing or cannot be read gives a null image of size 0 by 0, so this check
    // also catches a failed save.
    QCOMPARE(saved.size(), QSize(1200, 800));
    // PNG keeps pixels without loss, so they can be compared exactly.
    QCOMPARE(plain(saved), plain(window->canvas->surface()));
}

QTEST_MAIN(HighDpiTest)
#include "tst_highdpi.moc"
