// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDrawing.h"
#include "SleepRecorder.h"
#include "TestWindow.h"

#include <canvas/DrawingFrame.h>
#include <canvas/DrawingHalt.h>
#include <gui/App.h>
#include <gui/Gdi.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace CanvasDrawing;

namespace {

// What happens in the event processing of a drawing's third step.
enum class Interruption {
    None,
    Abbruch,
    AbbruchWithSpace,
    Close,
    NewerDrawingWipes,
    NewerDrawingKeeps,
    Loeschen
};

constexpr int Steps = 5;
constexpr int InterruptedStep = 2;

} // namespace

Q_DECLARE_METATYPE(Interruption)
Q_DECLARE_METATYPE(DrawingFrame::Options)

// A drawing of a few segments on the test window's canvas, run inside the click on "Zeichnen" as the
// tools run theirs, with the frame and the step every tool uses.
class DrawingFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void frameGivesEverythingBackOnEveryEnd_data();
    void frameGivesEverythingBackOnEveryEnd();
    void stepStopsForItsReasons_data();
    void stepStopsForItsReasons();
    void stepPausesBeforeTheEventsRun();
    void wipeFirstHappensInTheFirstStep();
    void haltShowsExactlyTheStepsDrawn_data();
    void haltShowsExactlyTheStepsDrawn();
    void haltedDrawingEndsForItsReasons_data();
    void haltedDrawingEndsForItsReasons();
    void haltIsForRunningDrawingsOnly();

private:
    void interrupt(Interruption interruption);
    void interruptNow(Interruption interruption);
    void clickZeichnen(std::function<void()> drawing);

    QPointer<TestWindow> window;
};

void DrawingFrameTest::init()
{
    window = gui::Window::create<TestWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A shape no frame sets, to see whether a frame touched the pointer at all.
    window->setCursor(Qt::CrossCursor);
}

void DrawingFrameTest::cleanup()
{
    delete window.data();
}

// Posted so that it runs in the event processing of the next step, as a user's click would.
void DrawingFrameTest::interrupt(Interruption interruption)
{
    TestWindow *w = window;
    QTimer::singleShot(0, w, [this, interruption] { interruptNow(interruption); });
}

void DrawingFrameTest::interruptNow(Interruption interruption)
{
    TestWindow *w = window;
    switch (interruption) {
    case Interruption::None:
        break;
    case Interruption::Abbruch:
        w->abbruch->click();
        break;
    case Interruption::AbbruchWithSpace:
        // Space stays the focused button's key, also while a drawing is halted.
        w->abbruch->setFocus();
        QTest::keyClick(w->windowHandle(), Qt::Key_Space);
        break;
    case Interruption::Close:
        w->EndWindow();
        break;
    case Interruption::NewerDrawingWipes:
    case Interruption::NewerDrawingKeeps: {
        const bool wipes = interruption == Interruption::NewerDrawingWipes;
        DrawingFrame newer(
            w->canvas, wipes ? DrawingFrame::WipesCanvasFirst : DrawingFrame::Options(), 2, Cyan);
        newer.step();
        break;
    }
    case Interruption::Loeschen:
        gui::InvalidateRect(w->canvas->Handle(), nullptr, true);
        break;
    }
}

void DrawingFrameTest::clickZeichnen(std::function<void()> drawing)
{
    window->drawing = std::move(drawing);
    window->zeichnen->click();
}

void DrawingFrameTest::frameGivesEverythingBackOnEveryEnd_data()
{
    QTest::addColumn<DrawingFrame::Options>("options");
    QTest::addColumn<bool>("canvasPen");
    QTest::addColumn<Interruption>("interruption");
    QTest::addColumn<int>("drawnSteps");
    QTest::addColumn<bool>("flagAfter");

    const DrawingFrame::Options both = DrawingFrame::ShowsDrawingPointer | DrawingFrame::RaisesFlagAtEnd;
    const DrawingFrame::Options none;
    QTest::newRow("last segment") << both << false << Interruption::None << Steps << true;
    QTest::newRow("Abbruch, flag raised at the end") << both << false << Interruption::Abbruch << 2 << true;
    QTest::newRow("Abbruch, flag left down") << none << false << Interruption::Abbruch << 2 << false;
    QTest::newRow("Abbruch, pointer only, the canvas's pen")
        << DrawingFrame::Options(DrawingFrame::ShowsDrawingPointer) << true << Interruption::Abbruch << 2
        << false;
    QTest::newRow("window closed") << both << false << Interruption::Close << 2 << false;
    QTest::newRow("window closed, the canvas's pen") << both << true << Interruption::Close << 2 << false;
    QTest::newRow("newer drawing wiped the canvas")
        << both << false << Interruption::NewerDrawingWipes << 2 << true;
    QTest::newRow("newer drawing wiped, nothing asked")
        << none << false << Interruption::NewerDrawingWipes << 2 << true;
}

// However a drawing ends, the context and the frame's pen are given back, a pen of the canvas stays,
// and the pointer and the flag are as the drawing's options say.
void DrawingFrameTest::frameGivesEverythingBackOnEveryEnd()
{
    QFETCH(DrawingFrame::Options, options);
    QFETCH(bool, canvasPen);
    QFETCH(Interruption, interruption);
    QFETCH(int, drawnSteps);
    QFETCH(bool, flagAfter);

    const bool showsPointer = options.testFlag(DrawingFrame::ShowsDrawingPointer);
    gui::HPEN ownPen = canvasPen ? gui::CreatePen(gui::PS_SOLID, 3, Qt::blue) : nullptr;
    const int contexts = gui::heldDeviceContexts();
    const int pens = gui::heldPens();
    int drawn = 0;
    QList<Qt::CursorShape> pointersWhileDrawing;
    int contextsAfter = -1;
    int pensAfter = -1;
    Qt::CursorShape pointerAfter = Qt::BlankCursor;
    bool flagAfterFrame = !flagAfter;

    clickZeichnen([&] {
        {
            std::unique_ptr<DrawingFrame> frame = canvasPen
                ? std::make_unique<DrawingFrame>(window->canvas, options, ownPen)
                : std::make_unique<DrawingFrame>(window->canvas, options, 2, Cyan);
            QCOMPARE(gui::heldDeviceContexts(), contexts + 1);
            for (int i = 0; i < Steps; ++i) {
                gui::MoveToEx(frame->dc(), 10 + 10 * i, 100);
                gui::LineTo(frame->dc(), 20 + 10 * i, 100);
                pointersWhileDrawing.append(window->cursor().shape());
                if (i == InterruptedStep)
                    interrupt(interruption);
                if (!frame->step())
                    break;
                ++drawn;
            }
        }
        contextsAfter = gui::heldDeviceContexts();
        pensAfter = gui::heldPens();
        pointerAfter = window->cursor().shape();
        flagAfterFrame = window->canvas->lWeiter();
    });

    QCOMPARE(drawn, drawnSteps);
    QCOMPARE(contextsAfter, contexts);
    QCOMPARE(pensAfter, pens);
    for (Qt::CursorShape shape : pointersWhileDrawing)
        QCOMPARE(shape, showsPointer ? Qt::BusyCursor : Qt::CrossCursor);
    QCOMPARE(pointerAfter, showsPointer ? Qt::ArrowCursor : Qt::CrossCursor);
    QCOMPARE(flagAfterFrame, flagAfter);
    if (ownPen) {
        QCOMPARE(ownPen->color, QColor(Qt::blue)); // still the canvas's, alive
        gui::DeleteObject(ownPen);
    }
}

void DrawingFrameTest::stepStopsForItsReasons_data()
{
    QTest::addColumn<Interruption>("interruption");
    QTest::addColumn<bool>("goesOn");

    QTest::newRow("nothing happened") << Interruption::None << true;
    QTest::newRow("Abbruch lowered the flag") << Interruption::Abbruch << false;
    QTest::newRow("the window closes") << Interruption::Close << false;
    QTest::newRow("a newer drawing wiped the canvas") << Interruption::NewerDrawingWipes << false;
    QTest::newRow("a newer drawing drew over this one") << Interruption::NewerDrawingKeeps << true;
    QTest::newRow("Löschen wiped the canvas") << Interruption::Loeschen << true;
}

void DrawingFrameTest::stepStopsForItsReasons()
{
    QFETCH(Interruption, interruption);
    QFETCH(bool, goesOn);

    bool before = false;
    bool answer = !goesOn;
    bool afterwards = !goesOn;
    clickZeichnen([&] {
        DrawingFrame frame(window->canvas, DrawingFrame::Options(), 2, Cyan);
        before = frame.goesOn();
        interrupt(interruption);
        answer = frame.step();
        afterwards = frame.goesOn();
    });
    QVERIFY(before);
    QCOMPARE(answer, goesOn);
    QCOMPARE(afterwards, goesOn);
}

// A click during the pause waits for the pause to end (unless the pause is long enough to handle
// events itself); the step's answer takes it into account.
void DrawingFrameTest::stepPausesBeforeTheEventsRun()
{
    bool abbruchDuringPause = true;
    SleepRecorder sleeper([&](int) { abbruchDuringPause = !window->canvas->lWeiter(); });
    bool answer = true;
    clickZeichnen([&] {
        DrawingFrame frame(window->canvas, DrawingFrame::Options(), 2, Cyan);
        interrupt(Interruption::Abbruch);
        answer = frame.step(20);
    });
    QCOMPARE(sleeper.pauses(), QList<int> { 20 });
    QVERIFY(!abbruchDuringPause);
    QVERIFY(!answer);
}

// The wipe a drawing asks for is only recorded: what is on the canvas stays until the first step,
// which wipes it before the drawing's first line.
void DrawingFrameTest::wipeFirstHappensInTheFirstStep()
{
    ccOszillograph *canvas = window->canvas;
    drawLine(canvas, { 10, 300 }, { 200, 300 });
    QColor beforeStep;
    QColor afterStep;
    bool goesOn = false;
    clickZeichnen([&] {
        DrawingFrame frame(canvas, DrawingFrame::WipesCanvasFirst, 2, Cyan);
        beforeStep = canvas->surface().pixelColor(50, 300);
        goesOn = frame.step();
        afterStep = canvas->surface().pixelColor(50, 300);
    });
    QCOMPARE(beforeStep, Cyan);
    QCOMPARE(afterStep, Grey);
    QVERIFY(goesOn); // its own wipe does not stop it
}

namespace {

constexpr int HaltSegments = 8;

// Segment i of the halting tests: a short horizontal line of its own.
void drawSegment(DrawingFrame &frame, int i)
{
    gui::MoveToEx(frame.dc(), 10 + 20 * i, 100);
    gui::LineTo(frame.dc(), 22 + 20 * i, 100);
}

// How many of those segments the surface shows, counted from the first.
int segmentsShown(ccOszillograph *canvas)
{
    const QImage &surface = canvas->surface();
    int shown = 0;
    while (shown < HaltSegments && surface.pixelColor(15 + 20 * shown, 100) == Cyan)
        ++shown;
    return shown;
}

// A key as the user types it: to the window, whose focus widget gets it unless a shortcut takes it.
void press(QWidget *window, Qt::Key key)
{
    QTest::keyClick(window->windowHandle(), key);
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

void DrawingFrameTest::haltShowsExactlyTheStepsDrawn_data()
{
    QTest::addColumn<int>("haltAfter");
    QTest::addColumn<int>("singleSteps");

    QTest::newRow("halted after the first step, resumed") << 1 << 0;
    QTest::newRow("halted after the third step, two single steps") << 3 << 2;
    QTest::newRow("single steps up to the last segment") << 5 << 3;
}

// A user, acting whenever the program handles its events: presses F8 (the focus in an edit field)
// once the drawing has made `haltAfter` steps, looks at the halted picture while events come and
// go, steps with F9 and lets the drawing go on with F8. Each look notes how many steps the drawing
// has made and how many the surface shows.
void DrawingFrameTest::haltShowsExactlyTheStepsDrawn()
{
    QFETCH(int, haltAfter);
    QFETCH(int, singleSteps);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->edit->setFocus();
    DrawingHalt *halt = window->canvas->halting();
    const QString caption = window->Caption();

    int made = 0;
    int looks = 0;
    int stepsTaken = 0;
    QList<int> madeWhileHalted;
    QList<int> shownWhileHalted;
    QStringList captionsWhileHalted;
    QTimer user;
    user.setInterval(0);
    connect(&user, &QTimer::timeout, [&] {
        if (!halt->halted()) {
            if (made == haltAfter && stepsTaken == 0)
                press(window, Qt::Key_F8);
            return;
        }
        madeWhileHalted.append(made);
        shownWhileHalted.append(segmentsShown(window->canvas));
        captionsWhileHalted.append(window->Caption());
        // A few rounds of events with the drawing halted, a repaint of the window among them.
        if (++looks < 4) {
            window->update();
            return;
        }
        looks = 0;
        if (stepsTaken++ < singleSteps)
            press(window, Qt::Key_F9);
        else
            press(window, Qt::Key_F8);
    });
    user.start();

    clickZeichnen([&] {
        DrawingFrame frame(window->canvas, DrawingFrame::RaisesFlagAtEnd, 2, Cyan);
        for (int i = 0; i < HaltSegments; ++i) {
            drawSegment(frame, i);
            ++made;
            if (!frame.step())
                break;
        }
    });
    user.stop();

    QList<int> expected;
    for (int k = haltAfter; k <= haltAfter + singleSteps; ++k)
        expected << k << k << k << k;
    QCOMPARE(madeWhileHalted, expected);
    QCOMPARE(shownWhileHalted, expected);
    for (const QString &halted : std::as_const(captionsWhileHalted))
        QCOMPARE(halted, caption + QStringLiteral(" – angehalten"));
    QCOMPARE(made, HaltSegments);
    QCOMPARE(segmentsShown(window->canvas), HaltSegments);
    QVERIFY(!halt->halted());
    QCOMPARE(window->Caption(), caption);
}

void DrawingFrameTest::haltedDrawingEndsForItsReasons_data()
{
    QTest::addColumn<Interruption>("interruption");
    QTest::addColumn<bool>("ends");

    QTest::newRow("Abbruch") << Interruption::Abbruch << true;
    QTest::newRow("Abbruch with Space on the focused button") << Interruption::AbbruchWithSpace << true;
    QTest::newRow("the window closes") << Interruption::Close << true;
    QTest::newRow("a newer drawing wipes the canvas") << Interruption::NewerDrawingWipes << true;
    QTest::newRow("Löschen leaves it halted") << Interruption::Loeschen << false;
}

// Halted after its second step, the drawing gets the interruption; it ends at once, as a running one
// would, with everything given back; or it stays halted until the test lets it go on.
void DrawingFrameTest::haltedDrawingEndsForItsReasons()
{
    QFETCH(Interruption, interruption);
    QFETCH(bool, ends);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const int contexts = gui::heldDeviceContexts();
    const int pens = gui::heldPens();
    DrawingHalt *halt = window->canvas->halting();
    int made = 0;
    bool interrupted = false;
    bool resumed = false;
    QTimer user;
    user.setInterval(0);
    connect(&user, &QTimer::timeout, [&] {
        if (made == 2 && !halt->halted() && !interrupted)
            halt->halt();
        else if (halt->halted() && !interrupted) {
            interrupted = true;
            interruptNow(interruption);
        } else if (halt->halted() && interrupted && !resumed) {
            resumed = true;
            halt->resume();
        }
    });
    user.start();
    QPointer<TestWindow> alive = window;
    clickZeichnen([&] {
        DrawingFrame frame(window->canvas, DrawingFrame::Options(), 2, Cyan);
        for (int i = 0; i < HaltSegments; ++i) {
            drawSegment(frame, i);
            ++made;
            if (!frame.step())
                break;
        }
    });
    user.stop();

    QVERIFY(interrupted);
    QCOMPARE(made, ends ? 2 : HaltSegments);
    QCOMPARE(resumed, !ends);
    QCOMPARE(gui::heldDeviceContexts(), contexts);
    QCOMPARE(gui::heldPens(), pens);
    if (interruption != Interruption::Close) {
        QVERIFY(!halt->halted());
        QCOMPARE(window->Caption(), QStringLiteral("Testfenster"));
    }
}

// Without a running drawing F8 and F9 do nothing, and a drawing that starts later runs unhalted.
// During one, the menu's entries follow the halt.
void DrawingFrameTest::haltIsForRunningDrawingsOnly()
{
    DrawingHalt *halt = window->canvas->halting();
    halt->halt();
    halt->singleStep();
    QVERIFY(!halt->halted());
    QVERIFY(!halt->haltAction()->isEnabled());
    QVERIFY(!halt->stepAction()->isEnabled());

    QStringList states;
    clickZeichnen([&] {
        DrawingFrame frame(window->canvas, DrawingFrame::Options(), 2, Cyan);
        const auto note = [&] {
            states.append(QStringLiteral("%1 %2 %3")
                              .arg(halt->haltAction()->text())
                              .arg(halt->haltAction()->isEnabled())
                              .arg(halt->stepAction()->isEnabled()));
        };
        note();
        QTimer::singleShot(0, [&] {
            halt->halt();
            note();
            QTimer::singleShot(0, [&] { halt->resume(); });
        });
        QVERIFY(frame.step());
        note();
    });
    QCOMPARE(states,
        QStringList({ QStringLiteral("Anhalten 1 0"), QStringLiteral("Weiter 1 1"),
            QStringLiteral("Anhalten 1 0") }));
    QVERIFY(!halt->haltAction()->isEnabled());
}

QTEST_MAIN(DrawingFrameTest)
#include "tst_drawingframe.moc"
