// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDrawing.h"
#include "FakeSleepClock.h"
#include "TestWindow.h"

#include <gui/App.h>
#include <gui/Gdi.h>
#include <gui/PauseClock.h>
#include <gui/Sleep.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <climits>

using namespace CanvasDrawing;

namespace {
constexpr qint64 Ms = 1'000'000;

// What comes in while a drawing pauses.
enum class Stop { None, Abbruch, Close };
enum class Wipe { BeforeThePause, LoeschenDuringIt, BeforeWithAnotherDrawingDuringIt };

bool hasLine(const ccOszillograph *canvas)
{
    return canvas->surface().pixelColor(100, 300) == Cyan;
}

// Runs the action in the next event processing, as a click the user makes meanwhile.
void later(QObject *context, std::function<void()> action)
{
    QTimer::singleShot(0, context, std::move(action));
}
} // namespace

Q_DECLARE_METATYPE(Stop)
Q_DECLARE_METATYPE(Wipe)

// The schedule of a drawing's pauses, and what the program does while one lasts.
class PauseClockTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void deadlines_data();
    void deadlines();
    void eventsDuringAPause_data();
    void eventsDuringAPause();
    void canvasKeepsItsPictureDuringAPause_data();
    void canvasKeepsItsPictureDuringAPause();

private:
    QPointer<TestWindow> window;
};

void PauseClockTest::init()
{
    window = gui::Window::create<TestWindow>();
    window->show();
    QCoreApplication::processEvents();
}

void PauseClockTest::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete window.data();
}

// Each row: the moments at which a drawing asks for its pauses, the pauses, and until when each one
// lasts.
void PauseClockTest::deadlines_data()
{
    QTest::addColumn<QList<qint64>>("nows");
    QTest::addColumn<QList<int>>("pauses");
    QTest::addColumn<QList<qint64>>("deadlines");

    QTest::newRow("first pause counts from now")
        << QList<qint64> { 5 * Ms } << QList<int> { 2 } << QList<qint64> { 7 * Ms };
    QTest::newRow("back within the pause: from the last deadline")
        << QList<qint64> { 0, 2 * Ms + 300'000 } << QList<int> { 2, 2 } << QList<qint64> { 2 * Ms, 4 * Ms };
    QTest::newRow("back a whole pause late: this pause is used up")
        << QList<qint64> { 0, 4 * Ms } << QList<int> { 2, 2 } << QList<qint64> { 2 * Ms, 4 * Ms };
    QTest::newRow("back later than a pause: from now")
        << QList<qint64> { 0, 4 * Ms + 1 } << QList<int> { 2, 2 } << QList<qint64> { 2 * Ms, 6 * Ms + 1 };
    QTest::newRow("a long pause absorbs more")
        << QList<qint64> { 0, 7 * Ms } << QList<int> { 2, 10 } << QList<qint64> { 2 * Ms, 12 * Ms };
    QTest::newRow("asked before the last deadline: from now")
        << QList<qint64> { 0, 1 * Ms } << QList<int> { 2, 2 } << QList<qint64> { 2 * Ms, 3 * Ms };
    QTest::newRow("pause 0 never waits")
        << QList<qint64> { 0, 3 * Ms } << QList<int> { 2, 0 } << QList<qint64> { 2 * Ms, 3 * Ms };
    QTest::newRow("negative pause is 0")
        << QList<qint64> { 3 * Ms } << QList<int> { -5 } << QList<qint64> { 3 * Ms };

    // A drawing of 3,601 segments of 2 ms that always comes back 0.3 ms late ends after its pauses,
    // not after its pauses and every delay.
    QList<qint64> nows;
    QList<int> pauses;
    QList<qint64> deadlines;
    for (qint64 segment = 0; segment < 3601; ++segment) {
        nows.append(segment == 0 ? 0 : segment * 2 * Ms + 300'000);
        pauses.append(2);
        deadlines.append((segment + 1) * 2 * Ms);
    }
    QTest::newRow("delays do not add up") << nows << pauses << deadlines;
}

void PauseClockTest::deadlines()
{
    QFETCH(QList<qint64>, nows);
    QFETCH(QList<int>, pauses);
    QFETCH(QList<qint64>, deadlines);

    gui::PauseClock clock;
    for (qsizetype i = 0; i < nows.size(); ++i)
        QCOMPARE(clock.deadline(nows[i], pauses[i]), deadlines[i]);
}

void PauseClockTest::eventsDuringAPause_data()
{
    QTest::addColumn<int>("pause");
    QTest::addColumn<Stop>("stop");
    QTest::addColumn<bool>("handledDuringThePause");

    QTest::newRow("50 ms, slept in one piece") << 50 << Stop::None << false;
    QTest::newRow("51 ms") << 51 << Stop::None << true;
    QTest::newRow("a minute") << 60000 << Stop::None << true;
    QTest::newRow("a minute, Abbruch") << 60000 << Stop::Abbruch << true;
    QTest::newRow("a minute, the window closes") << 60000 << Stop::Close << true;
    QTest::newRow("the longest pause, Abbruch") << INT_MAX << Stop::Abbruch << true;
}

// A pause of a drawing's usual pace (up to 50 ms) blocks as it always did. A longer one handles the
// program's events while it lasts and ends at its deadline to the nanosecond; a stop handled meanwhile
// ends it at once, within a tenth of a second of the click.
void PauseClockTest::eventsDuringAPause()
{
    QFETCH(int, pause);
    QFETCH(Stop, stop);
    QFETCH(bool, handledDuringThePause);

    FakeSleepClock clock;
    bool pausing = false;
    bool handledWhilePausing = false;
    double handledAt = -1;
    double endedAt = -1;
    window->drawing = [&] {
        later(window, [&] {
            handledWhilePausing = pausing;
            handledAt = clock.milliseconds();
            if (stop == Stop::Abbruch)
                window->canvas->lWeiter(false);
            else if (stop == Stop::Close)
                window->EndWindow();
        });
        pausing = true;
        gui::Sleep(pause, window->canvas);
        pausing = false;
        endedAt = clock.milliseconds();
    };
    QTest::mouseClick(window->zeichnen, Qt::LeftButton);
    QCoreApplication::processEvents();

    QCOMPARE(handledWhilePausing, handledDuringThePause);
    if (stop == Stop::None) {
        QCOMPARE(endedAt, double(pause));
    } else {
        QVERIFY2(handledAt <= 100, qPrintable(QString::number(handledAt)));
        QCOMPARE(endedAt, handledAt);
    }
}

void PauseClockTest::canvasKeepsItsPictureDuringAPause_data()
{
    QTest::addColumn<Wipe>("wipe");
    QTest::newRow("wipe asked for before the pause") << Wipe::BeforeThePause;
    QTest::newRow("Löschen during the pause") << Wipe::LoeschenDuringIt;
    QTest::newRow("wipe before, another window draws during the pause")
        << Wipe::BeforeWithAnotherDrawingDuringIt;
}

// Whatever runs while a drawing pauses, its canvas shows the picture the drawing left until the
// pause is over; the wipe comes in the event processing after it. Another window's canvas repaints
// as it always does.
void PauseClockTest::canvasKeepsItsPictureDuringAPause()
{
    QFETCH(Wipe, wipe);
    QPointer<TestWindow> other = gui::Window::create<TestWindow>();
    other->show();
    QCoreApplication::processEvents();
    drawLine(other->canvas, { 50, 300 }, { 150, 300 }, 2);
    other->drawing = [&] {
        gui::InvalidateRect(other->canvas->Handle(), nullptr, true);
        gui::App::ApplicationExec(1);
    };

    FakeSleepClock clock;
    bool lineDuringThePause = false;
    bool otherWiped = false;
    bool lineAfterThePause = false;
    window->drawing = [&] {
        drawLine(window->canvas, { 50, 300 }, { 150, 300 }, 2);
        if (wipe != Wipe::LoeschenDuringIt)
            gui::InvalidateRect(window->canvas->Handle(), nullptr, true);
        later(window, [&] {
            if (wipe == Wipe::LoeschenDuringIt)
                gui::InvalidateRect(window->canvas->Handle(), nullptr, true);
            if (wipe == Wipe::BeforeWithAnotherDrawingDuringIt)
                QTest::mouseClick(other->zeichnen, Qt::LeftButton);
            later(window, [&] {
                lineDuringThePause = hasLine(window->canvas);
                otherWiped = !hasLine(other->canvas);
            });
        });
        gui::Sleep(60000, window->canvas);
        lineAfterThePause = hasLine(window->canvas);
        gui::App::ApplicationExec(1);
    };
    QTest::mouseClick(window->zeichnen, Qt::LeftButton);

    QCOMPARE(clock.milliseconds(), 60000.0);
    QVERIFY(lineDuringThePause);
    QVERIFY(lineAfterThePause);
    QVERIFY(!hasLine(window->canvas));
    QCOMPARE(otherWiped, wipe == Wipe::BeforeWithAnotherDrawingDuringIt);
    delete other.data();
}

QTEST_MAIN(PauseClockTest)
#include "tst_pauseclock.moc"
