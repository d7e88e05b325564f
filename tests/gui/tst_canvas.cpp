// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDrawing.h"
#include "SleepRecorder.h"
#include "TestWindow.h"

#include <canvas/CanvasColours.h>
#include <gui/App.h>
#include <gui/Gdi.h>
#include <gui/Sleep.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <limits>

using namespace CanvasDrawing;

namespace {
QColor at(const ccOszillograph *canvas, int x, int y)
{
    return canvas->surface().pixelColor(x, y);
}
} // namespace

class CanvasTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sizeIsRoundedDownToTens();
    void screenColours_data();
    void screenColours();
    void paintsGreyGridAndCross();
    void wipeHappensAtNextEventProcessing();
    void exposeWithoutEraseKeepsCurves();
    void continueFlagReadsBack();
    void lineLeavesOutItsEndPoint();
    void wideLineOfNoLengthLeavesADotWhereALineWouldRun();
    void lineAcrossTheIntRangeIsClipped();
    void pointThatIsNotFiniteDrawsNothing();
    void drawingIsOnScreenBeforeItSleeps();

private:
    QPointer<TestWindow> window;
};

void CanvasTest::init()
{
    window = gui::Window::create<TestWindow>();
    QCoreApplication::processEvents();
}

void CanvasTest::cleanup()
{
    delete window.data();
}

void CanvasTest::sizeIsRoundedDownToTens()
{
    // The form gives the canvas 406 x 248 dialog units, 609 x 403 pixels.
    QCOMPARE(window->canvas->Size(), QSize(600, 400));
    QCOMPARE(window->canvas->surface().size(), QSize(600, 400));
    QCOMPARE(window->canvas->nBreite(), 600u);
    QCOMPARE(window->canvas->nHoehe(), 400u);
    QCOMPARE(window->canvas->nRasterX(), 60u);
    QCOMPARE(window->canvas->nRasterY(), 40u);
}

// The screen's colours: everything else, the tests included, takes them from this one place, so
// here they are pinned.
void CanvasTest::screenColours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("background") << CanvasColours::Background << QColor(130, 130, 130);
    QTest::newRow("grid") << CanvasColours::Grid << QColor(240, 240, 240);
    QTest::newRow("cross") << CanvasColours::Cross << QColor(255, 255, 0);
}

void CanvasTest::screenColours()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, expected);
    QCOMPARE(colour, expected);
}

void CanvasTest::paintsGreyGridAndCross()
{
    const ccOszillograph *canvas = window->canvas;
    for (int i = 1; i <= 9; ++i) {
        const QColor expected = i == 5 ? Yellow : Grid;
        QCOMPARE(at(canvas, i * 60, 17), expected);
        QCOMPARE(at(canvas, 17, i * 40), expected);
        QCOMPARE(at(canvas, i * 60 + 1, 17), Grey);
        QCOMPARE(at(canvas, 17, i * 40 + 1), Grey);
    }
    // The border lines are not drawn: ten cells, nine lines each way.
    QCOMPARE(at(canvas, 0, 17), Grey);
    QCOMPARE(at(canvas, 599, 17), Grey);
    QCOMPARE(at(canvas, 17, 0), Grey);
    QCOMPARE(at(canvas, 17, 399), Grey);
    QCOMPARE(at(canvas, 30, 20), Grey);
    // The cross is two pixels wide and covers the fifth grid lines.
    QCOMPARE(at(canvas, 300, 17), Yellow);
    QCOMPARE(at(canvas, 17, 200), Yellow);
    QCOMPARE(at(canvas, 300, 200), Yellow);
}

void CanvasTest::wipeHappensAtNextEventProcessing()
{
    ccOszillograph *canvas = window->canvas;
    drawLine(canvas, { 10, 100 }, { 200, 100 });
    QCOMPARE(at(canvas, 50, 100), Cyan);

    gui::InvalidateRect(canvas->Handle(), nullptr, true);
    QCOMPARE(at(canvas, 50, 100), Cyan);

    gui::App::ApplicationExec(1);
    QCOMPARE(at(canvas, 50, 100), Grey);
    QCOMPARE(at(canvas, 60, 100), Grid);
}

void CanvasTest::exposeWithoutEraseKeepsCurves()
{
    ccOszillograph *canvas = window->canvas;
    drawLine(canvas, { 10, 100 }, { 200, 100 });
    const QRect part(0, 0, 100, 400);
    gui::InvalidateRect(canvas->Handle(), &part, false);
    gui::App::ApplicationExec(1);
    QCOMPARE(at(canvas, 50, 100), Cyan);
    QCOMPARE(at(canvas, 60, 100), Grid); // the grid is drawn again over the curve
    QCOMPARE(at(canvas, 120, 100), Cyan); // outside the region nothing was repainted
}

void CanvasTest::continueFlagReadsBack()
{
    ccOszillograph *canvas = window->canvas;
    QVERIFY(canvas->lWeiter());
    QCOMPARE(canvas->lWeiter(false), false);
    QVERIFY(!canvas->lWeiter());
    canvas->lWeiter(true);
    QVERIFY(canvas->lWeiter());
}

void CanvasTest::lineLeavesOutItsEndPoint()
{
    ccOszillograph *canvas = window->canvas;
    drawLine(canvas, { 10, 300 }, { 20, 300 });
    QCOMPARE(at(canvas, 10, 300), Cyan);
    QCOMPARE(at(canvas, 19, 300), Cyan);
    QCOMPARE(at(canvas, 20, 300), Grey);
}

// A curve whose segments shrink to a point must not break: the dot covers the rows and columns that a
// wide line through that point covers.
void CanvasTest::wideLineOfNoLengthLeavesADotWhereALineWouldRun()
{
    ccOszillograph *canvas = window->canvas;
    drawLine(canvas, { 100, 300 }, { 100, 300 }, 2);
    drawLine(canvas, { 200, 300 }, { 260, 300 }, 2);
    drawLine(canvas, { 100, 350 }, { 100, 350 }, 1);
    for (int y = 297; y <= 303; ++y) {
        const bool lineRow = at(canvas, 230, y) == Cyan;
        QCOMPARE(at(canvas, 100, y) == Cyan, lineRow);
    }
    QCOMPARE(at(canvas, 99, 300) == Cyan || at(canvas, 101, 300) == Cyan, true);
    QVERIFY(at(canvas, 98, 300) != Cyan && at(canvas, 102, 300) != Cyan);
    QVERIFY(at(canvas, 100, 350) != Cyan); // a one-pixel line of no length paints nothing
}

void CanvasTest::lineAcrossTheIntRangeIsClipped()
{
    ccOszillograph *canvas = window->canvas;
    const double minInt = std::numeric_limits<int>::min();
    const double maxInt = std::numeric_limits<int>::max();
    const QColor red(255, 0, 0);
    drawLine(canvas, { minInt, 0 }, { maxInt, 400 }, 1, red);
    for (int x : { 0, 1, 150, 299, 450, 598, 599 }) {
        QCOMPARE(at(canvas, x, 200), red);
        QVERIFY(at(canvas, x, 199) != red);
        QVERIFY(at(canvas, x, 201) != red);
    }
}

void CanvasTest::pointThatIsNotFiniteDrawsNothing()
{
    ccOszillograph *canvas = window->canvas;
    const QImage before = canvas->surface().copy();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    gui::HDC dc = gui::GetDC(canvas->Handle());
    gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, 2, Cyan);
    gui::HPEN previous = gui::SelectObject(dc, pen);
    gui::MoveToEx(dc, 30, 30);
    QVERIFY(!gui::LineTo(dc, nan, 50));
    QVERIFY(!gui::LineTo(dc, 50, inf));
    QVERIFY(!gui::MoveToEx(dc, nan, nan));
    QCOMPARE(canvas->surface(), before);
    // The pen stayed where it was: the next line starts at (30, 30).
    gui::LineTo(dc, 30, 35);
    QCOMPARE(at(canvas, 30, 32), Cyan);
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    gui::ReleaseDC(canvas->Handle(), dc);
}

// The offscreen platform keeps a window's on-screen pixels in its backing store, which grabWindow
// reads: what it shows during the sleep is what a user would see.
void CanvasTest::drawingIsOnScreenBeforeItSleeps()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ccOszillograph *canvas = window->canvas;
    const QPoint onWindow = canvas->mapTo(window.data(), QPoint(100, 300));

    QColor beforeSleep;
    QColor duringSleep;
    auto screenPixel = [&] {
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
        return shot.pixelColor(onWindow);
    };
    SleepRecorder sleeper([&](int) { duringSleep = screenPixel(); });
    window->drawing = [&] {
        drawLine(canvas, { 50, 300 }, { 150, 300 }, 2);
        beforeSleep = screenPixel();
        gui::Sleep(3000, canvas);
    };
    QTest::mouseClick(window->zeichnen, Qt::LeftButton);

    QCOMPARE(sleeper.pauses(), QList<int> { 3000 });
    QCOMPARE(at(canvas, 100, 300), Cyan);
    QVERIFY(beforeSleep != Cyan); // painted on the surface only, not yet shown
    QCOMPARE(duringSleep, Cyan);
}

QTEST_MAIN(CanvasTest)
#include "tst_canvas.moc"
