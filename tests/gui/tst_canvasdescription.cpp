// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"

#include <canvas/CanvasDescription.h>
#include <canvas/DrawingFrame.h>
#include <canvas/DrawingHalt.h>
#include <canvas/MeasuringCursor.h>
#include <canvas/ccOszillograph.h>
#include <gui/Clock.h>

#include <QPushButton>
#include <QStatusTipEvent>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <vector>

// A key and its modifiers, in the order pressed.
using Keys = QList<QPair<int, int>>;

namespace {

// A status tip the canvas sends up to its parent, as the shell's status bar receives it.
class StatusTips : public QObject {
public:
    QStringList tips;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StatusTip)
            tips.append(static_cast<QStatusTipEvent *>(event)->tip());
        return false;
    }
};

} // namespace

class CanvasDescriptionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachStateOfADrawingIsTold_data();
    void eachStateOfADrawingIsTold();
    void stepsAreToldAtMostOncePerInterval();
    void drawingsOneAfterAnotherEndOnce();
    void framesTellTheirDrawing();
    void stopWhileHaltedIsToldOnce();
    void wipeOutsideADrawingLeavesNothing();

    void cursorFollowsTheKeys_data();
    void cursorFollowsTheKeys();
    void cursorReadingReachesStatusBarAndReader();
    void focusFrameOnlyWhereTheKeyboardPutTheFocus();

private:
    void fireTimers();

    struct Timer {
        QPointer<QObject> context;
        int milliseconds;
        std::function<void()> fire;
    };
    std::vector<Timer> timers;
    QWidget *parent = nullptr;
    ccOszillograph *canvas = nullptr;
    QString words;
    // What a reader is told. The offscreen platform has no accessibility bridge, so the
    // description's own report of each event stands in for it; the real-window test listens on the
    // accessibility bus.
    QStringList heard;
};

void CanvasDescriptionTest::init()
{
    heard.clear();
    timers.clear();
    gui::setTimerStarter([this](QObject *context, int milliseconds, bool, std::function<void()> fire) {
        timers.push_back({ context, milliseconds, std::move(fire) });
    });
    parent = new QWidget;
    auto *layout = new QVBoxLayout(parent);
    layout->addWidget(new QPushButton(QStringLiteral("Zeichnen"), parent));
    canvas = new ccOszillograph(parent);
    canvas->Size(QSize(200, 100));
    canvas->setMinimumSize(200, 100);
    layout->addWidget(canvas);
    words = QStringLiteral("Parabel y = x² + 1");
    canvas->description()->setDescriber([this] { return words; });
    connect(canvas->description(), &CanvasDescription::told, this,
        [this](const QString &description) { heard.append(description); });
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
    QCoreApplication::processEvents();
    heard.clear();
}

void CanvasDescriptionTest::cleanup()
{
    delete parent;
    gui::setTimerStarter({});
}

void CanvasDescriptionTest::fireTimers()
{
    auto due = std::move(timers);
    timers.clear();
    for (Timer &timer : due)
        if (timer.context)
            timer.fire();
}

void CanvasDescriptionTest::eachStateOfADrawingIsTold_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("end");
    QTest::newRow("to its end") << false << QStringLiteral("Parabel y = x² + 1, fertig");
    QTest::newRow("stopped") << true << QStringLiteral("Parabel y = x² + 1, abgebrochen");
}

// Start, halt, going on and the end, each told at once, whatever the interval.
void CanvasDescriptionTest::eachStateOfADrawingIsTold()
{
    QFETCH(bool, stopped);
    QFETCH(QString, end);
    CanvasDescription *description = canvas->description();
    QCOMPARE(description->text(), QStringLiteral("Nichts gezeichnet"));

    description->drawingStarted();
    QCOMPARE(description->text(), QStringLiteral("Parabel y = x² + 1"));
    description->setHalted(true);
    QCOMPARE(description->text(), QStringLiteral("Parabel y = x² + 1, angehalten"));
    description->setHalted(false);
    description->drawingEnded(stopped);
    // Told once the events run again: another drawing of the same handler may follow.
    QCOMPARE(description->text(), QStringLiteral("Parabel y = x² + 1"));
    QCoreApplication::sendPostedEvents(description);
    QCOMPARE(description->text(), end);
    QCOMPARE(heard,
        QStringList({ QStringLiteral("Parabel y = x² + 1"), QStringLiteral("Parabel y = x² + 1, angehalten"),
            QStringLiteral("Parabel y = x² + 1"), end }));
}

void CanvasDescriptionTest::stepsAreToldAtMostOncePerInterval()
{
    CanvasDescription *description = canvas->description();
    words = QStringLiteral("Durchlauf 1 von 10");
    description->drawingStarted();
    QCOMPARE(timers.size(), std::size_t(1));
    QCOMPARE(timers.front().milliseconds, 1000);

    for (int run = 2; run <= 4; ++run) {
        words = QStringLiteral("Durchlauf %1 von 10").arg(run);
        description->drawingStepped();
    }
    QCOMPARE(description->text(), QStringLiteral("Durchlauf 1 von 10"));
    fireTimers();
    QCOMPARE(description->text(), QStringLiteral("Durchlauf 4 von 10"));
    // Told, so the next interval waits again.
    QCOMPARE(timers.size(), std::size_t(1));

    // No step within the interval: the gate opens and the next step is told at once.
    fireTimers();
    QVERIFY(timers.empty());
    words = QStringLiteral("Durchlauf 5 von 10");
    description->drawingStepped();
    QCOMPARE(description->text(), QStringLiteral("Durchlauf 5 von 10"));

    description->drawingEnded(false);
    QCoreApplication::sendPostedEvents(description);
    QCOMPARE(heard,
        QStringList({ QStringLiteral("Durchlauf 1 von 10"), QStringLiteral("Durchlauf 4 von 10"),
            QStringLiteral("Durchlauf 5 von 10"), QStringLiteral("Durchlauf 5 von 10, fertig") }));
    // The timer of a drawing that has ended tells nothing more.
    words = QStringLiteral("Durchlauf 6 von 10");
    fireTimers();
    QCOMPARE(description->text(), QStringLiteral("Durchlauf 5 von 10, fertig"));
}

// A circle, then the curve, in the same handler: the reader hears one end, after the last.
void CanvasDescriptionTest::drawingsOneAfterAnotherEndOnce()
{
    CanvasDescription *description = canvas->description();
    description->drawingStarted();
    description->drawingEnded(false);
    description->drawingStarted();
    description->drawingEnded(false);
    QCoreApplication::sendPostedEvents(description);
    QCOMPARE(heard,
        QStringList({ QStringLiteral("Parabel y = x² + 1"), QStringLiteral("Parabel y = x² + 1, fertig") }));
}

// The frames of real drawings tell the description, and "Abbruch" gives the stopped end.
void CanvasDescriptionTest::framesTellTheirDrawing()
{
    SleepRecorder sleeps;
    {
        DrawingFrame frame(canvas, DrawingFrame::RaisesFlagAtEnd, 1, Qt::red);
        QCOMPARE(canvas->description()->state(), CanvasDescription::State::Running);
        frame.lineTo(QPointF(50, 50));
        words = QStringLiteral("zweiter Schritt");
        fireTimers();
        QVERIFY(frame.step(0));
        QCOMPARE(canvas->description()->text(), QStringLiteral("zweiter Schritt"));
        canvas->lWeiter(false);
        QVERIFY(!frame.step(0));
    }
    QCoreApplication::sendPostedEvents(canvas->description());
    QCOMPARE(canvas->description()->text(), QStringLiteral("zweiter Schritt, abgebrochen"));
}

// "Abbruch" while halted: the reader hears the halt and the stop, not a drawing that goes on between.
void CanvasDescriptionTest::stopWhileHaltedIsToldOnce()
{
    SleepRecorder sleeps;
    {
        DrawingFrame frame(canvas, DrawingFrame::RaisesFlagAtEnd, 1, Qt::red);
        canvas->halting()->halt();
        QVERIFY(canvas->halting()->halted());
        QMetaObject::invokeMethod(
            this, [this] { canvas->lWeiter(false); }, Qt::QueuedConnection);
        QVERIFY(!frame.step(0));
    }
    QVERIFY(!canvas->halting()->halted());
    QCoreApplication::sendPostedEvents(canvas->description());
    QCOMPARE(heard,
        QStringList({ QStringLiteral("Parabel y = x² + 1"), QStringLiteral("Parabel y = x² + 1, angehalten"),
            QStringLiteral("Parabel y = x² + 1, abgebrochen") }));
}

void CanvasDescriptionTest::wipeOutsideADrawingLeavesNothing()
{
    CanvasDescription *description = canvas->description();
    description->drawingStarted();
    description->drawingEnded(false);
    QCoreApplication::sendPostedEvents(description);
    // A part wiped is no empty canvas.
    const QRect part(0, 0, 20, 20);
    gui::InvalidateRect(canvas->Handle(), &part, true);
    canvas->repaintNow();
    QCOMPARE(description->text(), QStringLiteral("Parabel y = x² + 1, fertig"));
    gui::InvalidateRect(canvas->Handle(), nullptr, true);
    canvas->repaintNow();
    QCOMPARE(description->text(), QStringLiteral("Nichts gezeichnet"));
}

void CanvasDescriptionTest::cursorFollowsTheKeys_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QPoint>("place");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("first key: the centre") << Keys { { Qt::Key_Left, none } } << QPoint(100, 50);
    QTest::newRow("a pixel each way")
        << Keys { { Qt::Key_Right, none }, { Qt::Key_Right, none }, { Qt::Key_Up, none } } << QPoint(101, 49);
    QTest::newRow("ctrl: a grid square") << Keys { { Qt::Key_Home, none }, { Qt::Key_Right, ctrl },
        { Qt::Key_Down, ctrl } } << QPoint(120, 60);
    QTest::newRow("home: back to the centre")
        << Keys { { Qt::Key_Down, none }, { Qt::Key_Down, none }, { Qt::Key_Home, none } } << QPoint(100, 50);
    Keys toTheLeft { { Qt::Key_Home, none } };
    for (int i = 0; i < 7; ++i)
        toTheLeft.append({ Qt::Key_Left, ctrl });
    QTest::newRow("stops at the left edge") << toTheLeft << QPoint(0, 50);
    Keys down { { Qt::Key_Home, none } };
    for (int i = 0; i < 60; ++i)
        down.append({ Qt::Key_Down, none });
    QTest::newRow("stops at the bottom row") << down << QPoint(100, 99);
}

void CanvasDescriptionTest::cursorFollowsTheKeys()
{
    QFETCH(Keys, keys);
    QFETCH(QPoint, place);
    canvas->setFocus(Qt::TabFocusReason);
    for (const auto &[key, modifiers] : keys)
        QTest::keyClick(canvas, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(canvas->measuringCursor().shown());
    QCOMPARE(canvas->measuringCursor().place(), place);
    QCOMPARE(canvas->shownMeasurement(), canvas->measurement(place));
}

// The reading goes where the mouse's goes, and to the reader with the description; Escape and
// leaving the canvas take it away, a key the cursor does not know leaves it alone.
void CanvasDescriptionTest::cursorReadingReachesStatusBarAndReader()
{
    StatusTips tips;
    parent->installEventFilter(&tips);
    canvas->setFocus(Qt::TabFocusReason);
    QTest::keyClick(canvas, Qt::Key_A, Qt::ShiftModifier);
    QVERIFY(!canvas->measuringCursor().shown());
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Up);
    const QString reading = canvas->measurement(QPoint(101, 49));
    QCOMPARE(reading, QStringLiteral("x = 1   y = 1"));
    QCOMPARE(tips.tips.last(), reading);
    QCOMPARE(canvas->accessibleDescription(), QStringLiteral("Nichts gezeichnet. Messpunkt: x = 1   y = 1"));
    QCOMPARE(heard.last(), canvas->accessibleDescription());

    QTest::keyClick(canvas, Qt::Key_Escape);
    QVERIFY(!canvas->measuringCursor().shown());
    QCOMPARE(tips.tips.last(), QString());
    QCOMPARE(canvas->accessibleDescription(), QStringLiteral("Nichts gezeichnet"));

    QTest::keyClick(canvas, Qt::Key_Down);
    QVERIFY(canvas->measuringCursor().shown());
    parent->findChild<QPushButton *>()->setFocus(Qt::TabFocusReason);
    QVERIFY(!canvas->measuringCursor().shown());
    QCOMPARE(tips.tips.last(), QString());
    parent->removeEventFilter(&tips);
}

// The frame shows in the highlight colour at the canvas's edge after Tab, not after a click; the
// cursor's mark lies on the screen only, never on the surface that pictures are made of.
void CanvasDescriptionTest::focusFrameOnlyWhereTheKeyboardPutTheFocus()
{
    const QColor highlight = canvas->palette().color(QPalette::Highlight);
    const QImage untouched = canvas->grab().toImage();
    const QPoint edge(0, 40);
    QVERIFY(untouched.pixelColor(edge) != highlight);

    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(canvas->hasFocus());
    QCOMPARE(canvas->grab().toImage(), untouched);

    parent->findChild<QPushButton *>()->setFocus(Qt::TabFocusReason);
    canvas->setFocus(Qt::TabFocusReason);
    QCOMPARE(canvas->grab().toImage().pixelColor(edge), highlight);

    const QImage surface = canvas->surface().copy();
    QTest::keyClick(canvas, Qt::Key_Home);
    const QImage marked = canvas->grab().toImage();
    QCOMPARE(marked.pixelColor(QPoint(100, 50 - 5)), QColor(Qt::black));
    QCOMPARE(canvas->surface(), surface);
}

QTEST_MAIN(CanvasDescriptionTest)
#include "tst_canvasdescription.moc"
