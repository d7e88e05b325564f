// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SurfacePixels.h"

#include <canvas/DrawingHalt.h>
#include <tools/lissajous/LissajousPens.h>
#include <tools/lissajous/LissajousPhase.h>
#include <tools/lissajous/ccLissajous.h>
#include <tools/lissajous/dtaLissajous.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>

using namespace SurfacePixels;

namespace {
constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MinInt = std::numeric_limits<int>::min();

struct Arguments {
    int ampX = 140;
    int ampY = 100;
    int kreise = 2;
    int step = 5;
    int fx = 1;
    int fy = 1;
    int pause = 100;
};

struct Animation {
    QList<int> pauses;
    QMap<int, QImage> shots; // what the canvas showed during the pause of figure n (from 1)
    QList<Qt::CursorShape> pointers;
};

// Runs one animation with the sleep seam. During the pause of figure `stopAt` the continue flag is
// lowered, as "Abbruch" does; the canvas is kept for the figures in `shotsAt`.
Animation animate(dtaLissajous *window, const Arguments &a, int stopAt = 0, const QList<int> &shotsAt = {})
{
    Animation result;
    ccLissajous *canvas = window->ui.CUS1;
    int figure = 0;
    SleepRecorder sleeper([&](int) {
        ++figure;
        result.pointers.append(window->cursor().shape());
        if (shotsAt.contains(figure))
            result.shots.insert(figure, canvas->surface().copy());
        if (figure == stopAt)
            canvas->lWeiter(false);
    });
    canvas->DrawCurve(a.ampX, a.ampY, a.kreise, a.step, a.fx, a.fy, a.pause);
    result.pauses = sleeper.pauses();
    return result;
}

QString describe(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}
} // namespace

class ccLissajousTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void figures_data();
    void figures();
    void figureCounts_data();
    void figureCounts();
    void stoppedAnimations_data();
    void stoppedAnimations();
    void extremeArguments_data();
    void extremeArguments();
    void pointerShowsTheDrawing();
    void haltShowsTheFigureInHand();

private:
    QPointer<dtaLissajous> window;
    QImage pristine;
};

void ccLissajousTest::init()
{
    window = gui::Window::create<dtaLissajous>();
    QCoreApplication::processEvents();
    // The points below are for a 400 x 400 canvas: centre (200, 200), figure centre (200, 194).
    QCOMPARE(window->ui.CUS1->Size(), QSize(400, 400));
    pristine = window->ui.CUS1->surface().copy();
    QVERIFY(!contains(pristine, LissajousPens::Curve.colour()));
}

void ccLissajousTest::cleanup()
{
    delete window.data();
}

void ccLissajousTest::figures_data()
{
    QTest::addColumn<int>("ampX");
    QTest::addColumn<int>("fx");
    QTest::addColumn<int>("fy");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("figure");
    QTest::addColumn<QList<QPoint>>("on");
    QTest::addColumn<QList<QPoint>>("off");
    QTest::addColumn<QRect>("bounds");

    // Amplitudes 140 and 100 pixels, phase circles 1.
    const QRect full(QPoint(60, 94), QPoint(340, 294));
    QTest::newRow("phase 0: line from upper left to lower right")
        << 140 << 1 << 1 << 90 << 1
        << QList<QPoint> { { 200, 194 }, { 60, 94 }, { 340, 294 }, { 130, 144 }, { 270, 244 } }
        << QList<QPoint> { { 270, 144 }, { 130, 244 }, { 200, 200 }, { 192, 194 } } << full;
    // The ellipse also shows the line from the end of the figure before, the centre, to its own
    // start at u = 0; the diagonal of the figure before is gone.
    QTest::newRow("phase 90: ellipse with the amplitudes as half-axes")
        << 140 << 1 << 1 << 90 << 2
        << QList<QPoint> { { 340, 194 }, { 60, 194 }, { 200, 294 }, { 200, 94 }, { 299, 265 }, { 101, 123 },
               { 200, 244 } }
        << QList<QPoint> { { 270, 194 }, { 130, 194 }, { 130, 144 }, { 270, 244 }, { 200, 150 } } << full;
    QTest::newRow("phase 180: line from lower left to upper right")
        << 140 << 1 << 1 << 90 << 3
        << QList<QPoint> { { 200, 194 }, { 60, 294 }, { 340, 94 }, { 130, 244 }, { 270, 144 } }
        << QList<QPoint> { { 130, 144 }, { 270, 244 }, { 299, 265 } } << full;
    QTest::newRow("fx 1, fy 2: figure of eight crossing at the figure centre")
        << 140 << 1 << 2 << 90 << 1
        << QList<QPoint> { { 200, 194 }, { 340, 194 }, { 60, 194 }, { 299, 294 }, { 299, 94 }, { 101, 294 },
               { 101, 94 } }
        << QList<QPoint> { { 270, 194 }, { 130, 194 }, { 200, 244 }, { 200, 144 } } << full;
    QTest::newRow("fx 0: vertical stroke")
        << 140 << 0 << 1 << 90 << 1 << QList<QPoint> { { 200, 94 }, { 200, 150 }, { 200, 294 } }
        << QList<QPoint> { { 196, 194 }, { 204, 194 }, { 200, 300 } }
        << QRect(QPoint(200, 94), QPoint(200, 294));
    QTest::newRow("150 percent: clipped at the left and right edges")
        << 300 << 1 << 1 << 90 << 1 << QList<QPoint> { { 0, 127 }, { 399, 260 }, { 200, 194 } }
        << QList<QPoint> { { 0, 194 }, { 399, 194 } } << QRect(QPoint(0, 127), QPoint(399, 260));
}

void ccLissajousTest::figures()
{
    QFETCH(int, ampX);
    QFETCH(int, fx);
    QFETCH(int, fy);
    QFETCH(int, step);
    QFETCH(int, figure);
    QFETCH(QList<QPoint>, on);
    QFETCH(QList<QPoint>, off);
    QFETCH(QRect, bounds);

    Arguments a;
    a.ampX = ampX;
    a.fx = fx;
    a.fy = fy;
    a.kreise = 1;
    a.step = step;
    const Animation run = animate(window, a, figure, { figure });

    QCOMPARE(run.pauses.size(), figure);
    const QImage shot = run.shots.value(figure);
    for (const QPoint &p : on)
        QVERIFY2(colourNear(shot, p, LissajousPens::Curve.colour(), 1),
            qPrintable(describe(p) + " is not on the figure"));
    for (const QPoint &p : off)
        QVERIFY2(!colourNear(shot, p, LissajousPens::Curve.colour(), 1),
            qPrintable(describe(p) + " is on the figure"));
    const QRect drawn = SurfacePixels::bounds(shot, LissajousPens::Curve.colour());
    QVERIFY2(spans(drawn, bounds.topLeft(), bounds.bottomRight()),
        qPrintable(describe(drawn.topLeft()) + " - " + describe(drawn.bottomRight())));

    // After an abort the canvas shows background, grid and cross only.
    QCOMPARE(window->ui.CUS1->surface(), pristine);
}

void ccLissajousTest::figureCounts_data()
{
    QTest::addColumn<int>("kreise");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("pause");
    QTest::addColumn<int>("figures");

    QTest::newRow("start values") << 2 << 5 << 100 << 145;
    QTest::newRow("no circles: one figure") << 0 << 5 << 100 << 1;
    QTest::newRow("a quarter turn per figure") << 1 << 90 << 250 << 5;
    QTest::newRow("step 0 with a circle: none") << 1 << 0 << 100 << 0;
    QTest::newRow("negative step with circles: none") << 3 << -5 << 100 << 0;
    QTest::newRow("negative circles: none") << -1 << 5 << 100 << 0;
    QTest::newRow("negative step, no circles") << 0 << -5 << 100 << 1;
    QTest::newRow("negative step, negative circles") << -1 << -90 << 100 << 5;
    QTest::newRow("fewest circles, smallest step") << MinInt << MinInt << 50 << 361;
    QTest::newRow("most circles, largest step") << MaxInt << MaxInt << 50 << 361;
    QTest::newRow("negative pause sleeps 0") << 0 << 5 << -100 << 1;
}

void ccLissajousTest::figureCounts()
{
    QFETCH(int, kreise);
    QFETCH(int, step);
    QFETCH(int, pause);
    QFETCH(int, figures);

    Arguments a;
    a.kreise = kreise;
    a.step = step;
    a.pause = pause;
    const Animation run = animate(window, a);

    QCOMPARE(run.pauses, QList<int>(figures, std::max(pause, 0)));
    QCOMPARE(LissajousPhase(kreise, step).figureCount(), std::optional<std::int64_t>(figures));
    // The last figure was wiped in the animation's own last event processing.
    QCOMPARE(window->ui.CUS1->surface(), pristine);
    QVERIFY(window->ui.CUS1->lWeiter());
}

void ccLissajousTest::stoppedAnimations_data()
{
    QTest::addColumn<int>("kreise");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("stopAt");

    QTest::newRow("step 0, no circles: until stopped") << 0 << 0 << 40;
    QTest::newRow("step 0, negative circles: until stopped") << -3 << 0 << 5;
    QTest::newRow("most circles, step 1") << MaxInt << 1 << 3;
    QTest::newRow("start values, stopped at the first figure") << 2 << 5 << 1;
    QTest::newRow("start values, stopped at the last figure") << 2 << 5 << 145;
}

void ccLissajousTest::stoppedAnimations()
{
    QFETCH(int, kreise);
    QFETCH(int, step);
    QFETCH(int, stopAt);

    Arguments a;
    a.kreise = kreise;
    a.step = step;
    const Animation run = animate(window, a, stopAt, { 1, stopAt });

    QCOMPARE(run.pauses.size(), stopAt);
    QVERIFY(contains(run.shots.value(stopAt), LissajousPens::Curve.colour()));
    if (step == 0) // the phase stands still: the same figure again and again
        QCOMPARE(run.shots.value(stopAt), run.shots.value(1));
    QCOMPARE(window->ui.CUS1->surface(), pristine);
    QVERIFY(window->ui.CUS1->lWeiter());
}

void ccLissajousTest::extremeArguments_data()
{
    QTest::addColumn<int>("ampX");
    QTest::addColumn<int>("ampY");
    QTest::addColumn<int>("fx");
    QTest::addColumn<int>("fy");
    QTest::addColumn<int>("pause");

    QTest::newRow("all largest") << MaxInt << MaxInt << MaxInt << MaxInt << MaxInt;
    QTest::newRow("all smallest") << MinInt << MinInt << MinInt << MinInt << MinInt;
    QTest::newRow("mixed") << MaxInt << MinInt << MinInt << MaxInt << 0;
    QTest::newRow("huge amplitudes, fx 0") << MaxInt << MaxInt << 0 << 1 << 100;
}

// One figure each; lines far beyond the canvas are clipped, nothing overflows.
void ccLissajousTest::extremeArguments()
{
    QFETCH(int, ampX);
    QFETCH(int, ampY);
    QFETCH(int, fx);
    QFETCH(int, fy);
    QFETCH(int, pause);

    const Arguments a { ampX, ampY, 0, 5, fx, fy, pause };
    const Animation run = animate(window, a);
    QCOMPARE(run.pauses, QList<int> { std::max(pause, 0) });
    QCOMPARE(window->ui.CUS1->surface(), pristine);
}

void ccLissajousTest::pointerShowsTheDrawing()
{
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    Arguments a;
    a.kreise = 1;
    a.step = 120;
    const Animation run = animate(window, a);
    QCOMPARE(run.pointers, QList<Qt::CursorShape>(4, Qt::BusyCursor));
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);

    // Nothing to draw: the pointer still changes and changes back.
    a.step = 0;
    animate(window, a);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

// Each figure's own step wipes it. Halted after figure 3 and stepped on to figure 4, the canvas shows
// the figure in hand, pixel for pixel as during its pause, while the program handles its events;
// the animation then goes on and ends as one that was never halted.
void ccLissajousTest::haltShowsTheFigureInHand()
{
    ccLissajous *canvas = window->ui.CUS1;
    DrawingHalt *halt = canvas->halting();
    const Arguments a;
    const Animation plain = animate(window, a, 0, { 3, 4, 5 });
    const QImage endPlain = canvas->surface().copy();

    int figure = 0;
    QList<QImage> whileHalted;
    SleepRecorder sleeper([&](int) {
        if (++figure == 3)
            halt->halt();
    });
    // The first event processing after the halt and after the single step is the step's own, in
    // which the figure's wipe runs; the drawing waits from the next one on.
    bool stepsOwn = true;
    QTimer user;
    user.setInterval(0);
    connect(&user, &QTimer::timeout, [&] {
        if (!halt->halted() || std::exchange(stepsOwn, false))
            return;
        whileHalted.append(canvas->surface().copy());
        if (whileHalted.size() == 3) {
            halt->singleStep();
            stepsOwn = true;
        } else if (whileHalted.size() == 6) {
            halt->resume();
        }
    });
    user.start();
    canvas->DrawCurve(a.ampX, a.ampY, a.kreise, a.step, a.fx, a.fy, a.pause);
    user.stop();

    QCOMPARE(whileHalted.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const int shown = i < 3 ? 3 : 4;
        QVERIFY2(whileHalted.at(i) == plain.shots.value(shown), qPrintable(QString::number(i)));
    }
    QVERIFY(whileHalted.at(0) != whileHalted.at(3));
    QCOMPARE(sleeper.pauses(), plain.pauses);
    QCOMPARE(canvas->surface(), endPlain);
}

QTEST_MAIN(ccLissajousTest)
#include "tst_cclissajous.moc"
