// SPDX-License-Identifier: GPL-3.0-or-later
#include "CycloidTestSupport.h"
#include "SleepRecorder.h"

#include <tools/cycloid/CycloidGeometry.h>
#include <tools/cycloid/ccCycloide.h>
#include <tools/cycloid/dtaCycloide.h>

#include <gui/FixedText.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <numbers>

using namespace cycloidtest;

// The curve control on its own: what each drawing operation puts on the canvas, how many segments
// and runs a curve has, and how the operations treat the continue flag, the events and the pointer.
// The control sits in a cycloid window of its own, whose run display it writes.
class CycloidCurvesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void roundCurves_data();
    void roundCurves();
    void cycloidTouchesTheCentreLine();
    void circles_data();
    void circles();
    void segmentsAndRuns_data();
    void segmentsAndRuns();
    void flagEventsAndPointer_data();
    void flagEventsAndPointer();
    void abortStopsAfterTheSegmentInHand_data();
    void abortStopsAfterTheSegmentInHand();

private:
    QImage surface() const { return canvas->surface(); }

    QPointer<dtaCycloide> window;
    ccCycloide *canvas = nullptr;
};

void CycloidCurvesTest::init()
{
    window = gui::Window::create<dtaCycloide>(nullptr);
    window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    canvas = control<ccCycloide>(window, "CUS1");
    QVERIFY(canvas);
    QCoreApplication::processEvents(); // the first repaint: grey, grid, cross
    QCOMPARE(canvas->Size(), QSize(600, 400));
    QVERIFY(pixelsOf(surface(), CurveColour).isEmpty());
}

void CycloidCurvesTest::cleanup()
{
    delete window.data();
}

void CycloidCurvesTest::roundCurves_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("nearest");
    QTest::addColumn<double>("farthest");
    QTest::addColumn<QList<QPointF>>("onTheCurve");
    QTest::addColumn<int>("firstTurn"); // +1: the curve leaves its start downwards, -1: upwards

    // r = 20, R = 120, d = 20: the epicycloid has its six cusps on the fixed circle (screen angles
    // 0, 60, ...) and its farthest points 160 out between them; the hypocycloid has its cusps on the
    // fixed circle at 30, 90, ... and comes no closer than 80, first at its start on the right.
    QList<QPointF> epicycloid;
    QList<QPointF> hypocycloid { QPointF(380, 200) };
    for (int k = 0; k < 6; ++k) {
        epicycloid << polar(120, 60 * k) << polar(160, 30 + 60 * k);
        hypocycloid << polar(120, 30 + 60 * k) << polar(80, 60 * k);
    }
    QTest::newRow("epicycloid") << 2 << 120.0 << 160.0 << epicycloid << +1;
    QTest::newRow("hypocycloid") << 3 << 80.0 << 120.0 << hypocycloid << -1;
}

void CycloidCurvesTest::roundCurves()
{
    QFETCH(int, kind);
    QFETCH(double, nearest);
    QFETCH(double, farthest);
    QFETCH(QList<QPointF>, onTheCurve);
    QFETCH(int, firstTurn);

    QImage firstStretch;
    SleepRecorder sleeps([&](int) {
        if (firstStretch.isNull() && sleeps.pauses().size() == 30)
            firstStretch = surface();
    });
    canvas->DrawCycloide(20, 120, 20, 1, 0, kind);

    const QList<QPoint> curve = pixelsOf(surface(), CurveColour);
    const Reach reach = reachOf(curve, Centre);
    QVERIFY2(std::abs(reach.nearest - nearest) < 2.5, qPrintable(QString::number(reach.nearest)));
    QVERIFY2(std::abs(reach.farthest - farthest) < 2.5, qPrintable(QString::number(reach.farthest)));
    for (const QPointF &point : onTheCurve)
        QVERIFY2(colourNear(surface(), point, CurveColour),
            qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));

    // The first 30 segments from the start on the right: the epicycloid turns clockwise on the
    // screen (downwards), the hypocycloid counter-clockwise (upwards).
    const QList<QPoint> stretch = pixelsOf(firstStretch, CurveColour);
    QVERIFY(stretch.size() > 30);
    for (const QPoint &p : stretch)
        QVERIFY2((p.y() - 200) * firstTurn >= -2, qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
}

// r = 20, d = 20, n = 10: the pen touches the centre line at x = 20 + 2 pi 20 k, and rises 40 pixels
// above it half-way between.
void CycloidCurvesTest::cycloidTouchesTheCentreLine()
{
    SleepRecorder sleeps;
    canvas->DrawCycloide(20, 120, 20, 10, 0, CycloidPlane);

    const QList<QPoint> curve = pixelsOf(surface(), CurveColour);
    QVERIFY(!curve.isEmpty());
    const auto [top, bottom]
        = std::minmax_element(curve.begin(), curve.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    QVERIFY2(std::abs(top->y() - 160) <= 2, qPrintable(QString::number(top->y())));
    QVERIFY2(std::abs(bottom->y() - 200) <= 2, qPrintable(QString::number(bottom->y())));

    QList<double> touches;
    for (int k = 0; 20 + 2 * std::numbers::pi * 20 * k < 600; ++k) {
        const double x = 20 + 2 * std::numbers::pi * 20 * k;
        touches << x;
        QVERIFY2(colourNear(surface(), QPointF(x, 199), CurveColour), qPrintable(QString::number(k)));
        if (x + 20 * std::numbers::pi < 600)
            QVERIFY2(colourNear(surface(), QPointF(x + 20 * std::numbers::pi, 160), CurveColour),
                qPrintable(QString::number(k)));
    }
    QCOMPARE(touches.size(), 5);
    // Near the line the curve is found only at the touching points.
    for (const QPoint &p : curve) {
        if (p.y() < 198)
            continue;
        const bool atATouch
            = std::any_of(touches.begin(), touches.end(), [&](double x) { return std::abs(p.x() - x) <= 6; });
        QVERIFY2(atATouch, qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
}

void CycloidCurvesTest::circles_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("R");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<int>("radius"); // 0: nothing is drawn

    // The rolling circle touches the centre line and the left border on the plane, and the fixed
    // circle at its rightmost point from outside and from inside.
    QTest::newRow("rolling, plane") << "roll" << 1 << 20 << 120 << QPointF(20, 180) << 20;
    QTest::newRow("rolling, plane, r = 50") << "roll" << 1 << 50 << 120 << QPointF(50, 150) << 50;
    QTest::newRow("rolling, outside") << "roll" << 2 << 20 << 120 << QPointF(440, 200) << 20;
    QTest::newRow("rolling, inside") << "roll" << 3 << 20 << 120 << QPointF(400, 200) << 20;
    QTest::newRow("rolling, inside, R = 60") << "roll" << 3 << 20 << 60 << QPointF(340, 200) << 20;
    QTest::newRow("rolling, no kind") << "roll" << 0 << 20 << 120 << QPointF() << 0;
    QTest::newRow("fixed, outside") << "fixed" << 2 << 20 << 120 << Centre << 120;
    QTest::newRow("fixed, inside, R = 60") << "fixed" << 3 << 20 << 60 << Centre << 60;
    QTest::newRow("fixed, no kind") << "fixed" << 0 << 20 << 120 << Centre << 120;
    QTest::newRow("fixed, plane: none") << "fixed" << 1 << 20 << 120 << QPointF() << 0;
}

void CycloidCurvesTest::circles()
{
    QFETCH(QString, circle);
    QFETCH(int, kind);
    QFETCH(int, r);
    QFETCH(int, R);
    QFETCH(QPointF, centre);
    QFETCH(int, radius);

    SleepRecorder sleeps;
    if (circle == "roll")
        canvas->DrawRollkreis(r, R, 20, 10, 7, kind);
    else
        canvas->DrawFestkreis(r, R, 20, 10, 7, kind);

    const QList<QPoint> pixels = pixelsOf(surface(), CircleColour);
    QVERIFY(pixelsOf(surface(), CurveColour).isEmpty());
    if (radius == 0) {
        QVERIFY(pixels.isEmpty());
        return;
    }
    // 361 lines of a circle, each followed by a pause of 2 ms whatever pause the curve has.
    QCOMPARE(sleeps.pauses(), QList<int>(361, 2));
    const Reach reach = reachOf(pixels, centre);
    QVERIFY2(reach.nearest > radius - 2.5 && reach.farthest < radius + 2.5,
        qPrintable(QStringLiteral("%1 .. %2").arg(reach.nearest).arg(reach.farthest)));
    for (int angle : { 0, 90, 180, 270 })
        QVERIFY2(colourNear(surface(), polar(radius, angle, centre), CircleColour),
            qPrintable(QString::number(angle)));
}

void CycloidCurvesTest::segmentsAndRuns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("firstRun"); // the pass that shows "1", -1 for none

    // 180 n + 136 on the plane, 360 n + 1 outside, 360 n + 91 inside; the pass at 360 n is drawn too.
    QTest::newRow("plane, n = 0") << 1 << 0 << 136 << 135;
    QTest::newRow("plane, n = 1") << 1 << 1 << 316 << 135;
    QTest::newRow("plane, n = 3") << 1 << 3 << 676 << 135;
    QTest::newRow("outside, n = 0: one line of length zero") << 2 << 0 << 1 << 0;
    QTest::newRow("outside, n = 2") << 2 << 2 << 721 << 0;
    QTest::newRow("inside, n = 0") << 3 << 0 << 91 << 90;
    QTest::newRow("inside, n = 2") << 3 << 2 << 811 << 90;
    QTest::newRow("no kind") << 0 << 2 << 0 << -1;
    QTest::newRow("unknown kind 5") << 5 << 2 << 0 << -1;
    QTest::newRow("plane, n = -1") << 1 << -1 << 0 << -1;
    QTest::newRow("outside, n = -1") << 2 << -1 << 0 << -1;
    QTest::newRow("inside, n = -1") << 3 << -1 << 0 << -1;
    QTest::newRow("inside, smallest n") << 3 << std::numeric_limits<int>::min() << 0 << -1;
}

void CycloidCurvesTest::segmentsAndRuns()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, segments);
    QFETCH(int, firstRun);

    window->txtDurchlauf(QStringLiteral("x"));
    QStringList shown; // the run display during each pause
    SleepRecorder sleeps([&](int) { shown << window->txtDurchlauf()->Caption(); });
    canvas->DrawCycloide(20, 120, 20, n, 7, kind);

    QCOMPARE(sleeps.pauses(), QList<int>(segments, 7));
    if (firstRun < 0) {
        QCOMPARE(window->txtDurchlauf()->Caption(), QStringLiteral("x")); // untouched
        return;
    }
    // A new run shows in the pass with a = 0, 360, ..., 360 n; a complete drawing ends showing n + 1.
    const int passesPerRun = kind == CycloidPlane ? 180 : 360;
    for (int run = 1; run <= n + 1; ++run) {
        const int pass = firstRun + (run - 1) * passesPerRun;
        QCOMPARE(shown.at(pass), QString::number(run));
        if (pass > 0)
            QCOMPARE(shown.at(pass - 1), run == 1 ? QStringLiteral("x") : QString::number(run - 1));
    }
    QCOMPARE(window->txtDurchlauf()->Caption(), QString::number(n + 1));
}

void CycloidCurvesTest::flagEventsAndPointer_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<bool>("eventsRun");
    QTest::addColumn<bool>("flagAfter");

    // Each starts with the flag down. The curve looks at the events and the flag after its first
    // segment and stops; the circles look at neither and draw in full; every operation but the fixed
    // circle on the plane, which returns at once, raises the flag again at its end.
    QTest::newRow("curve, outside") << "curve" << 2 << 1 << true << true;
    QTest::newRow("curve, plane") << "curve" << 1 << 1 << true << true;
    QTest::newRow("curve, no kind") << "curve" << 0 << 0 << false << true;
    QTest::newRow("rolling circle, plane") << "roll" << 1 << 361 << false << true;
    QTest::newRow("rolling circle, no kind") << "roll" << 0 << 0 << false << true;
    QTest::newRow("fixed circle, inside") << "fixed" << 3 << 361 << false << true;
    QTest::newRow("fixed circle, no kind") << "fixed" << 0 << 361 << false << true;
    QTest::newRow("fixed circle, plane") << "fixed" << 1 << 0 << false << false;
}

void CycloidCurvesTest::flagEventsAndPointer()
{
    QFETCH(QString, operation);
    QFETCH(int, kind);
    QFETCH(int, pauses);
    QFETCH(bool, eventsRun);
    QFETCH(bool, flagAfter);

    window->setCursor(Qt::CrossCursor);
    canvas->lWeiter(false);
    bool eventRan = false;
    QTimer::singleShot(0, window, [&] { eventRan = true; });
    QList<Qt::CursorShape> pointers;
    SleepRecorder sleeps([&](int) { pointers << window->cursor().shape(); });

    if (operation == "curve")
        canvas->DrawCycloide(20, 120, 20, 1, 0, kind);
    else if (operation == "roll")
        canvas->DrawRollkreis(20, 120, 20, 1, 0, kind);
    else
        canvas->DrawFestkreis(20, 120, 20, 1, 0, kind);

    QCOMPARE(sleeps.pauses().size(), pauses);
    QCOMPARE(eventRan, eventsRun);
    QCOMPARE(canvas->lWeiter(), flagAfter);
    // The drawing pointer while it draws, the idle pointer after; the fixed circle on the plane
    // leaves the pointer alone.
    QCOMPARE(pointers, QList<Qt::CursorShape>(pauses, Qt::BusyCursor));
    QCOMPARE(window->cursor().shape(), flagAfter ? Qt::ArrowCursor : Qt::CrossCursor);
    QCoreApplication::processEvents();
    QVERIFY(eventRan);
}

void CycloidCurvesTest::abortStopsAfterTheSegmentInHand_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("abortIn");

    QTest::newRow("plane, first segment") << 1 << 1;
    QTest::newRow("plane, segment 200") << 1 << 200;
    QTest::newRow("outside, segment 100") << 2 << 100;
    QTest::newRow("inside, segment 50") << 3 << 50;
    QTest::newRow("outside, last segment") << 2 << 361;
}

// "Abbruch" clicked while segment k is drawn runs in that segment's event processing; the curve
// ends there, keeps what it has drawn and raises the flag again.
void CycloidCurvesTest::abortStopsAfterTheSegmentInHand()
{
    QFETCH(int, kind);
    QFETCH(int, abortIn);

    window->txtDurchlauf(QStringLiteral("x"));
    SleepRecorder sleeps([&](int) {
        if (sleeps.pauses().size() == abortIn)
            QTimer::singleShot(0, window, [&] { window->PBAbbruch(); });
    });
    canvas->DrawCycloide(20, 120, 20, 1, 0, kind);

    QCOMPARE(sleeps.pauses().size(), abortIn);
    QVERIFY(canvas->lWeiter());
    QCOMPARE(window->txtDurchlauf()->Caption(), QString());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    if (abortIn > 100)
        QVERIFY(!pixelsOf(surface(), CurveColour).isEmpty());
}

QTEST_MAIN(CycloidCurvesTest)
#include "tst_cycloidcurves.moc"
