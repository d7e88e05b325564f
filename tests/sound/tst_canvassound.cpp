// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "TestWindow.h"

#include <canvas/DrawingFrame.h>
#include <canvas/DrawingHalt.h>
#include <canvas/OffscreenDrawing.h>
#include <canvas/ToolWindow.h>
#include <gui/DrawingRecord.h>
#include <tools/lissajous/LissajousSound.h>
#include <tools/registry/ToolRegistry.h>
#include <tools/sound/LiveSound.h>
#include <tools/sound/SoundTrace.h>

#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace {

// What a canvas's drawings told the sound, in order: "run", "point", "figure", "quiet".
class SpyTrace final : public SoundTrace {
public:
    // Keeps `kinds` and `points` in step: the i-th "point" in `kinds` belongs to `points[i]`, so a
    // test can check the order of the calls and the positions apart.
    void point(double x, double y) override
    {
        kinds << QStringLiteral("point");
        points << QPointF(x, y);
    }
    void newRun() override { kinds << QStringLiteral("run"); }
    void figure(const SoundFigure &figure) override
    {
        kinds << QStringLiteral("figure");
        figures.push_back(figure);
    }
    void quiet() override { kinds << QStringLiteral("quiet"); }

    // One list for all four calls, since two lists of their own could not show whether a "quiet"
    // came before or after a "point".
    QStringList kinds;
    QList<QPointF> points;
    std::vector<SoundFigure> figures;
};

// A made-up drawing's lines, steps and pauses.
using Script = std::function<void(DrawingFrame &)>;

} // namespace

// Lets the std::function travel through addColumn and QFETCH. The macro specialises a Qt template
// and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Script)

class CanvasSoundTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each test function and around each of its data rows,
    // so a row never sees the window of the row before.
    void init();
    void cleanup();
    void drawingsTellTheirPoints_data();
    void drawingsTellTheirPoints();
    void haltedDrawingFallsSilentAndASingleStepIsHeard();
    void soundOnFeedsTheLiveSound();
    void lissajousSoundsAsItsFigures_data();
    void lissajousSoundsAsItsFigures();
    void everyToolIsHeard();

private:
    // Turns null by itself when the window is deleted. soundOnFeedsTheLiveSound deletes it
    // halfway, and cleanup then deletes a null pointer, which does nothing.
    QPointer<TestWindow> window;
    SpyTrace spy;
};

void CanvasSoundTest::init()
{
    window = gui::Window::create<TestWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The spy is a member and outlives the rows, so it is emptied here; otherwise the kinds of the
    // last row would stand in front of this row's.
    spy = SpyTrace();
    window->canvas->setSoundRecording(&spy);
}

void CanvasSoundTest::cleanup()
{
    delete window.data();
}

void CanvasSoundTest::drawingsTellTheirPoints_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("kinds");
    // In canvas pixels, y downwards; told in shares of the canvas, y upwards.
    QTest::addColumn<QList<QPointF>>("pixels");
    const QStringList run { "run" };
    // The second line begins at (20, 100), where the first one ended, so no second "run" is
    // expected. A moveTo alone adds no point: what is told is the end of the line.
    QTest::newRow("a line per step") << Script([](DrawingFrame &f) {
        f.moveTo({ 10, 100 });
        f.lineTo({ 20, 100 });
        f.step();
        f.lineTo({ 30, 50 });
        f.step(5);
    }) << QStringList { "run", "point", "point", "quiet" }
                                     << QList<QPointF> { { 20, 100 }, { 30, 50 } };
    QTest::newRow("a pause tells the point as a step does") << Script([](DrawingFrame &f) {
        f.moveTo({ 0, 0 });
        f.lineTo({ 40, 40 });
        f.pause(2);
        f.lineTo({ 80, 40 });
        f.pause(2);
    }) << QStringList { "run", "point", "point", "quiet" } << QList<QPointF> { { 40, 40 }, { 80, 40 } };
    // Both strokes fall into one step. The list holds (11, 20) and not (11, 210), so a second
    // curve drawn alongside must not pull the tone away from the first.
    QTest::newRow("only the step's first line is heard, the main curve") << Script([](DrawingFrame &f) {
        f.moveTo({ 10, 10 });
        f.lineTo({ 11, 20 });
        f.moveTo({ 10, 200 });
        f.lineTo({ 11, 210 });
        f.step();
    }) << QStringList { "run", "point", "quiet" } << QList<QPointF> { { 11, 20 } };
    // The pen is moved before each line, yet just from (0, 93) to (1, 93), one pixel sideways at
    // the same height. Such a move must not open a new run, or each column would begin one.
    QTest::newRow("columns side by side are one run")
        << Script([](DrawingFrame &f) {
               double row = 100;
               for (int x = 0; x < 4; ++x) {
                   f.moveTo({ double(x), row });
                   // Changed between the move and the line, so that the next column starts at the
                   // height where this one ends: 100 to 93, then 93 to 86.
                   row -= 7;
                   f.lineTo({ double(x), row });
                   f.step();
               }
           })
        << QStringList { "run", "point", "point", "point", "point", "quiet" }
        << QList<QPointF> { { 0, 93 }, { 1, 86 }, { 2, 79 }, { 3, 72 } };
    // The counterpart to the columns above: from (20, 100) to (200, 30) the pen really leaves the
    // curve, and a second "run" stands before the point after the move.
    QTest::newRow("a lifted pen starts a new run") << Script([](DrawingFrame &f) {
        f.moveTo({ 10, 100 });
        f.lineTo({ 20, 100 });
        f.step();
        f.moveTo({ 200, 30 });
        f.lineTo({ 210, 30 });
        f.step();
    }) << QStringList { "run", "point", "run", "point", "quiet" }
                                                   << QList<QPointF> { { 20, 100 }, { 210, 30 } };
    // A circle of 10° steps, twice round: each turn ends where it started, which starts the next.
    QStringList twice { "run" };
    QList<QPointF> circle;
    // Gives 72 points. The extra "run" goes in before the point that closes the turn, at 360° and
    // again at 720°, although no line follows the second one.
    for (int a = 10; a <= 720; a += 10) {
        if (a == 360 || a == 720)
            twice << "run";
        twice << "point";
        const double radians = a * std::numbers::pi / 180.0;
        circle << QPointF(100 + 40 * std::cos(radians), 100 + 40 * std::sin(radians));
    }
    twice << "quiet";
    QTest::newRow("a closed curve's next period starts where the first did") << Script(
        [circle](DrawingFrame &f) {
            // The point at 0°, 100 + 40 across and 100 down. It is not in `circle`, because a
            // starting place is not told as a point.
            f.moveTo({ 140, 100 });
            for (const QPointF &p : circle) {
                f.lineTo(p);
                f.step(2);
            }
        }) << twice << circle;
    // No step or pause follows the line, so its point can come just from the end of the drawing,
    // and it has to come before the "quiet".
    QTest::newRow("the last lines are told at the end") << Script([](DrawingFrame &f) {
        f.moveTo({ 10, 100 });
        f.lineTo({ 20, 100 });
    }) << QStringList { "run", "point", "quiet" } << QList<QPointF> { { 20, 100 } };
    // Without a line there is no "run" either; the end of the drawing is still told.
    QTest::newRow("steps without lines tell nothing") << Script([](DrawingFrame &f) {
        f.step();
        f.step(3);
    }) << QStringList { "quiet" } << QList<QPointF>();
}

void CanvasSoundTest::drawingsTellTheirPoints()
{
    QFETCH(Script, script);
    QFETCH(QStringList, kinds);
    QFETCH(QList<QPointF>, pixels);
    SleepRecorder sleeper;
    // Captures this function's locals by reference, so it may run no later than this function. The
    // click below runs it, and the comparisons right after the click rely on the drawing being
    // finished by then.
    window->drawing = [&] {
        DrawingFrame frame(window->canvas, DrawingFrame::RaisesFlagAtEnd, 2, Qt::cyan);
        script(frame);
    };
    window->zeichnen->click();
    QCOMPARE(spy.kinds, kinds);
    const QSizeF size = window->canvas->Size();
    // Checked before the loop, which indexes both lists with the same i.
    QCOMPARE(spy.points.size(), pixels.size());
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        // Pixels count downwards and shares upwards, hence the 1 minus: on a canvas 200 high,
        // pixel row 50 is the share 0.75.
        const QPointF share(pixels[i].x() / size.width(), 1.0 - pixels[i].y() / size.height());
        QCOMPARE_LE(QLineF(spy.points[i], share).length(), 1e-9);
    }
}

// F8 after two steps, one F9, then F8 again: silent while halted, the single step heard alone.
void CanvasSoundTest::haltedDrawingFallsSilentAndASingleStepIsHeard()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->edit->setFocus();
    DrawingHalt *halt = window->canvas->halting();
    // Counted up before step() is called, so the timer sees 2 while the second step is still going
    // on. `halts` counts the keys sent during a halt, F9 first and F8 second.
    int made = 0;
    int halts = 0;
    int looks = 0;
    // The drawing runs inside click(), so this timer gets its turn when the drawing lets events
    // through, in a step or in its halt. An interval of 0 makes it fire at each such chance.
    QTimer user;
    user.setInterval(0);
    connect(&user, &QTimer::timeout, [&] {
        if (!halt->halted()) {
            if (made == 2 && halts == 0)
                QTest::keyClick(window->windowHandle(), Qt::Key_F8);
            return;
        }
        // A few looks first: the drawing is then waiting in its halt.
        if (++looks < 3)
            return;
        // Starts the count anew, so that the halt after the single step also gets its three looks
        // before F8 goes out.
        looks = 0;
        QTest::keyClick(window->windowHandle(), ++halts == 1 ? Qt::Key_F9 : Qt::Key_F8);
    });
    user.start();
    window->drawing = [&] {
        DrawingFrame frame(window->canvas, DrawingFrame::RaisesFlagAtEnd, 2, Qt::cyan);
        frame.moveTo({ 0, 100 });
        for (int i = 1; i <= 5; ++i) {
            frame.lineTo({ 10.0 * i, 100 });
            ++made;
            if (!frame.step())
                break;
        }
    };
    window->zeichnen->click();
    user.stop();
    QCOMPARE(halts, 2);
    // Points 1 and 2, the halt, point 3 from F9, the halt again, points 4 and 5 after F8, the end.
    // There is one "run" in all: the line goes on from where it halted.
    QCOMPARE(spy.kinds,
        QStringList({ "run", "point", "point", "quiet", "point", "quiet", "point", "point", "quiet" }));
}

// "Ton" on: the live sound hears the drawing; off: nothing is told, and what sounded fades out.
void CanvasSoundTest::soundOnFeedsTheLiveSound()
{
    ccOszillograph *canvas = window->canvas;
    // Takes the spy of init away, so that the trace checked below comes from the sound switch
    // alone.
    canvas->setSoundRecording(nullptr);
    QVERIFY(!canvas->soundTrace());
    canvas->setSoundOn(true);
    // A shared pointer of the test's own: it keeps the sound alive, so it can still be rendered
    // after the canvas has let go of it.
    const std::shared_ptr<LiveSound> live = canvas->liveSound();
    QCOMPARE(canvas->soundTrace(), live.get());
    window->drawing = [&] {
        DrawingFrame frame(canvas, DrawingFrame::RaisesFlagAtEnd, 2, Qt::cyan);
        frame.moveTo({ 0, 100 });
        frame.lineTo({ 100, 10 });
        frame.step();
    };
    window->zeichnen->click();
    QVERIFY(!live->silent());
    // Two channels of 4410 frames each, a tenth of a second at 44100 Hz.
    std::vector<std::int16_t> heard(2 * 4410);
    live->render(heard.data(), 4410);
    QVERIFY(std::any_of(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; }));

    canvas->setSoundOn(false);
    QVERIFY(!canvas->soundTrace());
    // The fade moves on by rendered frames, so silence can be checked just after rendering far
    // enough past the switch.
    live->render(heard.data(), 4410);
    QVERIFY(live->silent());
    window->zeichnen->click();
    QVERIFY(live->silent());

    // On again, the sound is a new one: the player of the last may still be fading it out.
    canvas->setSoundOn(true);
    const std::shared_ptr<LiveSound> again = canvas->liveSound();
    QVERIFY(again != live);
    QCOMPARE(canvas->soundTrace(), again.get());
    // The drawing now goes to the new sound; the old one, already faded, must stay silent.
    window->zeichnen->click();
    QVERIFY(live->silent());
    // A canvas that goes while its sound plays leaves it fading out.
    again->render(heard.data(), 441);
    QVERIFY(!again->silent());
    delete window.data();
    // Within the fade, or the tick of its run where one still rings.
    again->render(heard.data(), 4410);
    QVERIFY(again->silent());
}

void CanvasSoundTest::lissajousSoundsAsItsFigures_data()
{
    QTest::addColumn<bool>("oscilloscope");
    QTest::newRow("as the window's amplitudes") << false;
    QTest::newRow("for an oscilloscope") << true;
}

// The window's start values, 1 : 2: a figure for each phase the animation shows, and no points.
void CanvasSoundTest::lissajousSoundsAsItsFigures()
{
    QFETCH(bool, oscilloscope);
    const ToolEntry *tool = ToolRegistry::byId(QStringLiteral("lissajous"));
    QVERIFY(tool);
    std::unique_ptr<ToolWindow> lissajous(tool->create(nullptr));
    ccOszillograph *canvas = lissajous->canvas();
    canvas->setSoundForOscilloscope(oscilloscope);
    // With the y factor 2 and the x factor left at its start value, this is the 1 : 2 that the
    // expected figures below are built from.
    lissajous->applySettings({ { QStringLiteral("SLEFreqY"), QStringLiteral("2") },
        { QStringLiteral("SLEKreise"), QStringLiteral("1") } });
    canvas->setSoundRecording(&spy);
    OffscreenDrawing::run(lissajous.get(), [](int) {});
    canvas->setSoundRecording(nullptr);

    // No run: a figure has no tick.
    const int figures = 360 / 5 + 1;
    QCOMPARE(spy.kinds.size(), figures + 1);
    QCOMPARE(spy.kinds.count(QStringLiteral("figure")), figures);
    QCOMPARE(spy.kinds.last(), QStringLiteral("quiet"));
    // 70 % of half the canvas, in whole pixels: a width of 400 gives 140. Multiplying before
    // dividing matters, since 70 / 200 in integers would be 0.
    const int ampX = 70 * canvas->Size().width() / 200;
    const int ampY = 70 * canvas->Size().height() / 200;
    for (int k = 0; k < figures; ++k) {
        // k runs from 0 to 72, so the phases go from 0° to 360° with both ends included.
        const SoundFigure expected = LissajousSound::figure(canvas->Size(), ampX, ampY, 1, 2, 5 * k);
        QCOMPARE(spy.figures[std::size_t(k)], oscilloscope ? expected.unscaled() : expected);
    }
    QCOMPARE(spy.figures.front().rightLevel, oscilloscope ? 1.0 : 0.7);
}

// Every tool's drawing is heard, from the registry: its figures, or a run and its points, each the
// end of a line the drawing drew, and quiet at its end.
void CanvasSoundTest::everyToolIsHeard()
{
    for (const ToolEntry &tool : ToolRegistry::all()) {
        std::unique_ptr<ToolWindow> made(tool.create(nullptr));
        ccOszillograph *canvas = made->canvas();
        // A new spy for each tool; with a shared one, the points of an earlier tool would help a
        // silent one past the checks.
        SpyTrace heard;
        canvas->setSoundRecording(&heard);
        OffscreenDrawing::run(made.get(), [](int) {});
        QVERIFY2(heard.kinds.size() > 2, qPrintable(tool.id));
        QCOMPARE(
            heard.kinds.first(), heard.figures.empty() ? QStringLiteral("run") : QStringLiteral("figure"));
        QCOMPARE(heard.kinds.last(), QStringLiteral("quiet"));
        QVERIFY2(heard.points.size() > 10 || heard.figures.size() > 10, qPrintable(tool.id));
        QSet<QPoint> ends;
        const gui::DrawingRecord &record = canvas->drawingRecord();
        for (std::size_t i = 0; i < record.size(); ++i)
            if (record[i].kind == gui::DrawingRecord::Entry::Line)
                ends.insert(QPoint(record[i].x2, record[i].y2));
        const QSizeF size = canvas->Size();
        for (const QPointF &p : std::as_const(heard.points)) {
            // Turns the share back into a pixel, the reverse of the sum in
            // drawingsTellTheirPoints.
            const QPoint pixel(qRound(p.x() * size.width()), qRound((1.0 - p.y()) * size.height()));
            // A curve may leave the canvas; its points out there are not looked up among the drawn
            // lines.
            if (!QRect(QPoint(0, 0), canvas->Size()).contains(pixel))
                continue;
            // The share was rounded to a pixel here and the recorded line has whole ends of its
            // own, so the eight neighbours count as well: a point at 21 is matched by a line that
            // ends at 20.
            bool drawn = false;
            for (int dx = -1; dx <= 1 && !drawn; ++dx)
                for (int dy = -1; dy <= 1 && !drawn; ++dy)
                    drawn = ends.contains(pixel + QPoint(dx, dy));
            QVERIFY2(
                drawn, qPrintable(QStringLiteral("%1 at %2, %3").arg(tool.id).arg(pixel.x()).arg(pixel.y())));
        }
    }
}

// Creates the application object with its GUI part, which the windows, the focus and the key
// clicks here need.
QTEST_MAIN(CanvasSoundTest)
#include "tst_canvassound.moc"
