// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDrawing.h"
#include "FakeSleepClock.h"
#include "SleepRecorder.h"
#include "TestWindow.h"

#include <gui/App.h>
#include <gui/Gdi.h>
#include <gui/Sleep.h>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
constexpr QColor Cyan = CanvasDrawing::Cyan;
const QColor Red(255, 0, 0);

QColor at(const ccOszillograph *canvas, int x, int y)
{
    return canvas->surface().pixelColor(x, y);
}

// A device context with a pen of its own on a canvas, given back at the end as the curve controls do.
class Drawing {
public:
    explicit Drawing(ccOszillograph *canvas, const QColor &colour = Cyan, int width = 1)
        : m_canvas(canvas)
        , m_dc(gui::GetDC(canvas->Handle()))
        , m_pen(gui::CreatePen(gui::PS_SOLID, width, colour))
        , m_previous(gui::SelectObject(m_dc, m_pen))
    {
    }
    ~Drawing()
    {
        gui::SelectObject(m_dc, m_previous);
        gui::DeleteObject(m_pen);
        gui::ReleaseDC(m_canvas->Handle(), m_dc);
    }
    Drawing(const Drawing &) = delete;
    Drawing &operator=(const Drawing &) = delete;

    void line(QPoint from, QPoint to)
    {
        gui::MoveToEx(m_dc, from.x(), from.y());
        gui::LineTo(m_dc, to.x(), to.y());
    }

private:
    ccOszillograph *m_canvas;
    gui::HDC m_dc;
    gui::HPEN m_pen;
    gui::HPEN m_previous;
};

// Counts the repaints of a widget, that is how often its pixels were put on the screen.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until the program is idle, as it is when a drawing's handler has returned:
// the loop ends as it is about to wait for the next event.
void runUntilIdle()
{
    QEventLoop idle;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &idle,
        &QEventLoop::quit);
    idle.exec();
}

// The canvas's part of what the screen shows of its window.
QImage onScreen(const TestWindow *window, const ccOszillograph *canvas)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
    return shot.copy(QRect(canvas->mapTo(window, QPoint(0, 0)), canvas->size()))
        .convertToFormat(QImage::Format_RGB32);
}
} // namespace

// The drawing calls keep one painter open on a surface from line to line; these tests hold it to the
// rules that make that safe, and check when the pixels reach the screen.
class SurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void copyOfTheSurfaceKeepsItsPixels();
    void linesOnTwoCanvasesInTurnStayOnTheirOwn();
    void newPenTakesEffectEvenAtTheSameAddress();
    void lineAfterAClippedRepaintIsNotClipped();
    void resizingOrClosingACanvasWithThePainterOpen();
    void dotIsThePaintersPoint_data();
    void dotIsThePaintersPoint();
    void presentedAtTheDisplaysPace_data();
    void presentedAtTheDisplaysPace();
    void refreshIntervalOfAScreen_data();
    void refreshIntervalOfAScreen();
    void linesDrawnOutsideADrawingReachTheScreenWhenIdle();

private:
    QPointer<TestWindow> window;
};

void SurfaceTest::init()
{
    window = gui::Window::create<TestWindow>();
    QCoreApplication::processEvents();
}

void SurfaceTest::cleanup()
{
    delete window.data();
}

void SurfaceTest::copyOfTheSurfaceKeepsItsPixels()
{
    ccOszillograph *canvas = window->canvas;
    Drawing drawing(canvas);
    drawing.line({ 10, 50 }, { 200, 50 });
    const QImage before = canvas->surface();
    drawing.line({ 10, 80 }, { 200, 80 });

    QCOMPARE(before.pixelColor(100, 50), Cyan);
    QVERIFY(before.pixelColor(100, 80) != Cyan);
    QCOMPARE(at(canvas, 100, 80), Cyan);
}

void SurfaceTest::linesOnTwoCanvasesInTurnStayOnTheirOwn()
{
    QPointer<TestWindow> other = gui::Window::create<TestWindow>();
    ccOszillograph *first = window->canvas;
    ccOszillograph *second = other->canvas;
    {
        Drawing onFirst(first);
        Drawing onSecond(second, Red);
        for (int y = 20; y <= 60; y += 20) {
            onFirst.line({ 10, y }, { 100, y });
            onSecond.line({ 300, y }, { 400, y });
        }
    }
    for (int y = 20; y <= 60; y += 20) {
        QCOMPARE(at(first, 50, y), Cyan);
        QCOMPARE(at(second, 350, y), Red);
        QVERIFY(at(first, 350, y) != Red);
        QVERIFY(at(second, 50, y) != Cyan);
    }
    delete other.data();
}

// A pen deleted and a new one created often get the same address; the new colour and width count.
void SurfaceTest::newPenTakesEffectEvenAtTheSameAddress()
{
    ccOszillograph *canvas = window->canvas;
    {
        Drawing(canvas, Cyan, 1).line({ 10, 100 }, { 200, 100 });
    }
    {
        Drawing wide(canvas, Red, 3);
        wide.line({ 10, 150 }, { 200, 150 });
    }
    QCOMPARE(at(canvas, 100, 100), Cyan);
    QCOMPARE(at(canvas, 100, 150), Red);
    QCOMPARE(at(canvas, 100, 151), Red); // three pixels wide
    QVERIFY(at(canvas, 100, 101) != Cyan); // one pixel wide
}

// The canvas repaints its grid through a context clipped to the invalid region; a drawing afterwards
// paints wherever it draws.
void SurfaceTest::lineAfterAClippedRepaintIsNotClipped()
{
    ccOszillograph *canvas = window->canvas;
    const QRect corner(0, 0, 20, 20);
    gui::InvalidateRect(canvas->Handle(), &corner, false);
    gui::App::ApplicationExec(1);

    Drawing(canvas).line({ 100, 300 }, { 500, 300 });
    QCOMPARE(at(canvas, 300, 300), Cyan);
}

void SurfaceTest::resizingOrClosingACanvasWithThePainterOpen()
{
    ccOszillograph *canvas = window->canvas;
    gui::HDC dc = gui::GetDC(canvas->Handle());
    gui::MoveToEx(dc, 0, 10);
    gui::LineTo(dc, 100, 10);
    canvas->Size(QSize(200, 100));
    gui::MoveToEx(dc, 0, 50);
    gui::LineTo(dc, 150, 50);
    QCOMPARE(canvas->surface().size(), QSize(200, 100));
    QCOMPARE(at(canvas, 20, 50), QColor(0, 0, 0));

    // The pen of the context is the stock pen: black. A line on another canvas after this one is gone
    // must not touch the old surface.
    gui::LineTo(dc, 150, 90);
    delete window.data();
    QPointer<TestWindow> other = gui::Window::create<TestWindow>();
    Drawing(other->canvas).line({ 10, 10 }, { 100, 10 });
    QCOMPARE(at(other->canvas, 50, 10), Cyan);
    gui::ReleaseDC(nullptr, dc);
    delete other.data();
}

void SurfaceTest::dotIsThePaintersPoint_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("2 px inside") << 2 << QPoint(100, 100) << Cyan;
    QTest::newRow("3 px inside") << 3 << QPoint(250, 133) << Red;
    QTest::newRow("5 px inside") << 5 << QPoint(301, 57) << Cyan;
    QTest::newRow("3 px in the top-left corner") << 3 << QPoint(0, 0) << Red;
    QTest::newRow("2 px on the bottom-right edge") << 2 << QPoint(599, 399) << Cyan;
    QTest::newRow("5 px half outside") << 5 << QPoint(-2, 200) << Red;
}

// A line of no length drawn with a wide pen leaves the same pixels as the painter's own point with
// that pen, wherever it lies, also when a second dot of another pen comes first.
void SurfaceTest::dotIsThePaintersPoint()
{
    QFETCH(int, width);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    ccOszillograph *canvas = window->canvas;
    Drawing(canvas, Qt::green, 4).line({ 500, 300 }, { 500, 300 });

    QImage expected = canvas->surface().copy();
    {
        QPainter painter(&expected);
        QPen pen(colour);
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPoint(at);
    }
    Drawing(canvas, colour, width).line(at, at);
    QCOMPARE(canvas->surface(), expected);
}

void SurfaceTest::presentedAtTheDisplaysPace_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("stepMilliseconds");
    QTest::addColumn<int>("pause");
    QTest::addColumn<QList<int>>("presentedAtSteps");
    QTest::addColumn<bool>("presentedAtTheEnd");

    QTest::newRow("pause 0, the whole drawing within one refresh") << 50 << 0.1 << 0 << QList<int> {} << true;
    QTest::newRow("pause 0, steps of 1 ms") << 40 << 1.0 << 0 << QList<int> { 17, 35 } << true;
    QTest::newRow("pause 5 ms") << 12 << 0.0 << 5 << QList<int> { 3, 7, 11 } << false;
    QTest::newRow("pause 16 ms, just under a refresh") << 6 << 0.0 << 16 << QList<int> { 1, 3, 5 } << false;
    QTest::newRow("pause 17 ms, longer than a refresh")
        << 6 << 0.0 << 17 << QList<int> { 0, 1, 2, 3, 4, 5 } << false;
}

// The offscreen screen refreshes 60 times a second. A drawing's lines reach the screen in one
// repaint once they have waited a refresh interval, or would have by the end of the coming pause;
// presenting more often is skipped. The event loop shows the rest when the drawing is over, and then
// the screen shows the surface pixel for pixel.
void SurfaceTest::presentedAtTheDisplaysPace()
{
    QFETCH(int, steps);
    QFETCH(double, stepMilliseconds);
    QFETCH(int, pause);
    QFETCH(QList<int>, presentedAtSteps);
    QFETCH(bool, presentedAtTheEnd);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ccOszillograph *canvas = window->canvas;
    QCOMPARE(gui::PresentPacing::refreshInterval(canvas), std::int64_t(16'666'667));
    runUntilIdle();

    FakeSleepClock clock;
    PaintCounter counter(canvas);
    QList<int> presented;
    {
        Drawing drawing(canvas);
        for (int step = 0; step < steps; ++step) {
            clock.advance(stepMilliseconds);
            const int paints = counter.paints;
            drawing.line({ 10, 10 + 7 * step }, { 300, 10 + 7 * step });
            gui::Sleep(pause, canvas);
            gui::App::ApplicationExec(1);
            for (int paint = paints; paint < counter.paints; ++paint)
                presented.append(step);
        }
    }
    QCOMPARE(presented, presentedAtSteps);

    const int paints = counter.paints;
    runUntilIdle();
    QCOMPARE(counter.paints - paints, presentedAtTheEnd ? 1 : 0);
    QCOMPARE(onScreen(window, canvas), canvas->surface().convertToFormat(QImage::Format_RGB32));
}

void SurfaceTest::refreshIntervalOfAScreen_data()
{
    QTest::addColumn<qreal>("rate");
    QTest::addColumn<qint64>("nanoseconds");

    QTest::newRow("60 Hz") << qreal(60) << qint64(16'666'667);
    QTest::newRow("59.94 Hz") << qreal(59.94) << qint64(16'683'350);
    QTest::newRow("144 Hz") << qreal(144) << qint64(6'944'444);
    QTest::newRow("not known: 0") << qreal(0) << qint64(16'666'667);
    QTest::newRow("negative") << qreal(-60) << qint64(16'666'667);
    QTest::newRow("not a number") << qreal(qQNaN()) << qint64(16'666'667);
    QTest::newRow("infinite") << qreal(qInf()) << qint64(16'666'667);
    QTest::newRow("a million Hz") << qreal(1e6) << qint64(16'666'667);
    QTest::newRow("1 Hz") << qreal(1) << qint64(16'666'667);
}

void SurfaceTest::refreshIntervalOfAScreen()
{
    QFETCH(qreal, rate);
    QFETCH(qint64, nanoseconds);
    QCOMPARE(gui::PresentPacing::refreshInterval(rate), nanoseconds);
}

void SurfaceTest::linesDrawnOutsideADrawingReachTheScreenWhenIdle()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ccOszillograph *canvas = window->canvas;
    const QPoint onWindow = canvas->mapTo(window.data(), QPoint(100, 300));
    const auto screenPixel = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage().pixelColor(onWindow);
    };

    Drawing(canvas).line({ 50, 300 }, { 150, 300 });
    QVERIFY(screenPixel() != Cyan);

    QEventLoop idle;
    QTimer::singleShot(50, &idle, &QEventLoop::quit);
    idle.exec();
    QCOMPARE(screenPixel(), Cyan);
}

QTEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
