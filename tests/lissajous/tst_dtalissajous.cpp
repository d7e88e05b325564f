// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SpinnerPlacement.h"
#include "SurfacePixels.h"
#include "TabStops.h"

#include <tools/lissajous/ccLissajous.h>
#include <tools/lissajous/dtaLissajous.h>

#include <gui/FixedText.h>
#include <gui/PushButton.h>
#include <gui/ShellWindow.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>
#include <gui/VerticalSpinner.h>
#include <resources/LISSAJOUS.h>

#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <canvas/CanvasColours.h>
#include <limits>
#include <tools/lissajous/LissajousPens.h>

using namespace SurfacePixels;

namespace {
// Drives the Lissajous demo window through its real widgets and checks layout, input fields,
// animation and closing. Every test function and data row starts with a shell and window newly
// built by init, and cleanup destroys them. The animation runs inside the click on "Zeichnen":
// zeichnen puts a SleepRecorder in place of the sleep between figures, and its callback is where a
// test copies the canvas, notes the button state or queues a click. The recorded pauses then tell
// how many figures were shown and how long each was to stay. The shared image pristine, copied in
// init, is the canvas to which an ended animation must return.
constexpr int MaxInt = std::numeric_limits<int>::max();

// A test function does not return to the event loop between its steps, so objects marked for later
// deletion would stay alive until it ends. The null receiver delivers the pending deletions for
// all objects of this thread, which lets a test check at once that a QPointer has become null.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click that waits in the queue, as the user's does, until the animation processes its events.
void clickLater(QAbstractButton *button)
{
    // The button is also the context object of the timer, so the click is dropped if the button is
    // destroyed before the timer fires.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Clicks "Zeichnen" with the sleep seam; `during(n)` runs in the pause of figure n (counted from 1).
QList<int> zeichnen(dtaLissajous *window, const std::function<void(int)> &during = {})
{
    // The counter is raised before during runs, so the first pause reports 1 and 0 never occurs.
    // Tests rely on this when they use 0 for "do nothing".
    int figure = 0;
    // The recorder must exist before the click, because the pauses fall inside that click.
    SleepRecorder sleeper([&](int) {
        ++figure;
        if (during)
            during(figure);
    });
    // The click returns only when the animation has ended, so the list read afterwards is complete
    // and the locals captured by the callbacks are still alive while they run.
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    return sleeper.pauses();
}

// What the window lets the user do, as one line for comparing.
QString buttonState(dtaLissajous *window)
{
    // The cast needs a window that sits in an MDI shell, as the one from init does. A window
    // without such a frame would give null here and must not be passed in.
    auto *frame = qobject_cast<QMdiSubWindow *>(window->frame());
    const auto actions = frame->systemMenu()->actions();
    // Some entries (Restore, ...) depend on the frame's state; a disabled menu has none enabled.
    const bool anyEntry
        = std::any_of(actions.begin(), actions.end(), [](QAction *a) { return a->isEnabled(); });
    // The menu's own flag and the state of its entries have to agree. If they differ, the text
    // becomes "mixed", which matches neither Idle nor Animating, so the comparison fails and shows
    // the reason.
    const QString menu = window->systemMenuEnabled() == anyEntry ? QString::number(anyEntry) : "mixed";
    return QStringLiteral("Zeichnen %1, Abbruch %2, Schliessen %3, system menu %4, pointer %5")
        .arg(window->ui.PBZeichnen->isEnabled())
        .arg(window->ui.PBAbbruch->isEnabled())
        .arg(window->ui.PBSchliessen->isEnabled())
        .arg(menu)
        .arg(window->cursor().shape() == Qt::BusyCursor ? "drawing" : "idle");
}

// "Abbruch" is enabled in both states, so a click on it while nothing runs is a real case;
// abortWhileIdle covers it.
const QString Idle = QStringLiteral("Zeichnen 1, Abbruch 1, Schliessen 1, system menu 1, pointer idle");
const QString Animating
    = QStringLiteral("Zeichnen 0, Abbruch 1, Schliessen 0, system menu 0, pointer drawing");
} // namespace

// The overall pattern is that QPointer members turn null when their object dies, which the closing
// tests use as proof of deletion.
class dtaLissajousTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layoutAndLook();
    void spinners_data();
    void spinners();
    void tabOrderAndNames();
    void startValues();
    void pauseSlider_data();
    void pauseSlider();
    void pauseSliderFollowsTheKeys();

    void animationWithStartValues();
    void abortDuringAnimation();
    void abortWhileIdle();
    void numbersReachTheCanvas_data();
    void numbersReachTheCanvas();
    void figureCountsFromTheFields_data();
    void figureCountsFromTheFields();

    void schliessenClosesTheWindow();
    void closingFromOutsideEndsTheAnimation_data();
    void closingFromOutsideEndsTheAnimation();

private:
    QPointer<gui::ShellWindow> shell;
    QPointer<dtaLissajous> window;
    QImage pristine;
};

// The order matters: the window needs the shell as its parent, and the canvas is copied only after
// the shell is exposed and the waiting events are handled, so that pristine shows the settled
// surface. The copy is independent of later drawing.
void dtaLissajousTest::init()
{
    shell = gui::Window::create<gui::ShellWindow>();
    shell->resize(1000, 800);
    shell->show();
    window = gui::Window::create<dtaLissajous>(shell.data());
    window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
    QCoreApplication::processEvents();
    pristine = window->ui.CUS1->surface().copy();
}

void dtaLissajousTest::cleanup()
{
    // Pending deletions go first, while the shell still exists. If a test has already destroyed
    // the shell, the QPointer yields null and the delete does nothing.
    runDeferredDeletes();
    delete shell.data();
}

// Pins the fixed appearance: sizes in pixels, captions, fonts, and the range of the slider. The
// canvas size of 400 x 400 checked here is also the base for the pixel positions and amplitudes in
// the other tests.
void dtaLissajousTest::layoutAndLook()
{
    QCOMPARE(window->size(), QSize(656, 418)); // 437 x 257 dialog units
    QCOMPARE(window->ui.CUS1->geometry(), QRect(236, 7, 400, 400));
    // The canvas must carry its object name as well as its type, since other tests here find
    // widgets by name and tabCycle's result is compared with names.
    QCOMPARE(window->findChild<ccLissajous *>(QStringLiteral("CUS1")), window->ui.CUS1);
    QCOMPARE(window->Caption(), QStringLiteral("Demo Lissajous Figuren"));
    QCOMPARE(window->frame()->windowIcon().pixmap(32).toImage(), LISSAJOUS().icon().pixmap(32).toImage());

    const QStringList captions = { window->ui.FixedText1->Caption(), window->ui.FixedText2->Caption(),
        window->ui.FixedText3->Caption(), window->ui.FixedText4->Caption(), window->ui.FixedText5->Caption(),
        window->ui.FixedText6->Caption(), window->ui.FixedText7->Caption(), window->ui.PBZeichnen->text(),
        window->ui.PBAbbruch->text(), window->ui.PBSchliessen->text() };
    QCOMPARE(captions,
        (QStringList { "Amplitude X (%)", "Amplitude Y (%)", "Phasenwinkel Schrittweite", "Kreisdurchläufe",
            "Frequenz X", "Frequenz Y", "Pause (msec)", "Zeichnen", "Abbruch", "Schliessen" }));

    // The bold control font goes to fields, texts and buttons; spinners, slider and canvas keep theirs.
    const QList<QWidget *> withFont
        = { window->ui.SLEX, window->ui.SLEY, window->ui.SLEPhase, window->ui.SLEKreise, window->ui.SLEFreqX,
              window->ui.SLEFreqY, window->ui.SLEPause, window->ui.FixedText1, window->ui.FixedText3,
              window->ui.FixedText7, window->ui.PBZeichnen, window->ui.PBAbbruch, window->ui.PBSchliessen };
    for (QWidget *w : withFont) {
        QVERIFY2(w->font().bold(), qPrintable(w->objectName()));
        QCOMPARE(w->font().family(), QStringLiteral("Microsoft Sans Serif"));
        QCOMPARE(w->font().pointSize(), 8);
    }
    const QList<QWidget *> withoutFont = { window->ui.vspX, window->ui.vspKreise, window->ui.vspFreqY,
        window->ui.hslPause, window->ui.CUS1 };
    for (QWidget *w : withoutFont)
        QVERIFY2(!w->font().bold(), qPrintable(w->objectName()));

    // The pause is set with the slider only.
    QVERIFY(window->ui.SLEPause->isReadOnly());
    QCOMPARE(window->ui.SLEPause->palette().color(QPalette::Base), QColor(255, 255, 255));
    QVERIFY(!window->ui.SLEX->isReadOnly());
    QCOMPARE(window->ui.hslPause->orientation(), Qt::Horizontal);
    QCOMPARE(window->ui.hslPause->tickPosition(), QSlider::NoTicks);
    QCOMPARE(window->ui.hslPause->minimum(), 1);
    QCOMPARE(window->ui.hslPause->maximum(), 10);
}

// Each row names a spinner and the field it belongs to. The start text must be a number within the
// range, because the test also compares it with the spinner's position. Only the two frequency
// rows expect the arrow keys to do nothing.
void dtaLissajousTest::spinners_data()
{
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("arrowKeys");

    QTest::newRow("amplitude X") << "vspX"
                                 << "SLEX" << 10 << 99 << "70" << true;
    QTest::newRow("amplitude Y") << "vspY"
                                 << "SLEY" << 10 << 99 << "70" << true;
    QTest::newRow("phase step") << "vspPhase"
                                << "SLEPhase" << 5 << 150 << "5" << true;
    QTest::newRow("circles, paired by the layout") << "vspKreise"
                                                   << "SLEKreise" << 1 << 5 << "2" << true;
    QTest::newRow("frequency X") << "vspFreqX"
                                 << "SLEFreqX" << 1 << 10 << "1" << false;
    QTest::newRow("frequency Y") << "vspFreqY"
                                 << "SLEFreqY" << 1 << 10 << "1" << false;
}

// Each spinner writes its own field, within its range; the arrow keys in the field step the spinner
// where the layout says so.
void dtaLissajousTest::spinners()
{
    QFETCH(QString, spinner);
    QFETCH(QString, field);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, start);
    QFETCH(bool, arrowKeys);

    auto *s = window->findChild<gui::VerticalSpinner *>(spinner);
    auto *f = window->findChild<gui::SingleLineEdit *>(field);
    // findChild returns null for an unknown name, so this stops the row before the pointers are
    // used.
    QVERIFY(s && f);
    QCOMPARE(s->Client(), f);
    QCOMPARE(f->TextValue(), start);
    QCOMPARE(s->Position(), start.toInt());

    const auto fields = window->findChildren<gui::SingleLineEdit *>();
    // The field under test is entered as an empty string in both lists. That keeps the positions
    // aligned while its own changes do not count, and a spinner wired to a wrong field shows up as
    // a difference.
    QStringList othersBefore;
    for (auto *other : fields)
        othersBefore.append(other == f ? QString() : other->TextValue());

    // 1000 steps exceed the widest range, 5 to 150, so the value must stop at the limit. For
    // amplitude X the field goes 99, 10, 11, and the Up key then makes it 12; for frequency X it
    // goes 10, 1, 2 and stays at 2.
    s->step(+1, 1000);
    QCOMPARE(f->TextValue(), QString::number(maximum));
    s->step(-1, 1000);
    QCOMPARE(f->TextValue(), QString::number(minimum));
    s->step(+1, 1);
    QCOMPARE(f->TextValue(), QString::number(minimum + 1));

    f->setFocus();
    QTest::keyClick(f, Qt::Key_Up);
    QCOMPARE(f->TextValue(), QString::number(arrowKeys ? minimum + 2 : minimum + 1));

    QStringList othersAfter;
    for (auto *other : fields)
        othersAfter.append(other == f ? QString() : other->TextValue());
    QCOMPARE(othersAfter, othersBefore);
}

void dtaLissajousTest::tabOrderAndNames()
{
    // Every control once, down the column and then the canvas; each spinner is worked through its
    // field.
    const QStringList order { "SLEX", "SLEY", "SLEPhase", "SLEKreise", "SLEFreqX", "SLEFreqY", "SLEPause",
        "hslPause", "PBZeichnen", "PBAbbruch", "PBSchliessen", "CUS1" };
    // The walk starts at the first field and must come back in exactly this order. The spinners
    // are missing from the list because they take no focus.
    QCOMPARE(tabCycle(window, window->ui.SLEX), order);
    QCOMPARE(window->ui.vspX->focusPolicy(), Qt::NoFocus);

    QCOMPARE(accessibleNameOf(window->ui.SLEX), QStringLiteral("Amplitude X (%)"));
    QCOMPARE(accessibleNameOf(window->ui.SLEPhase), QStringLiteral("Phasenwinkel Schrittweite"));
    QCOMPARE(accessibleNameOf(window->ui.vspKreise), QStringLiteral("Kreisdurchläufe"));
    QCOMPARE(accessibleNameOf(window->ui.SLEPause), QStringLiteral("Pause (msec)"));
    QCOMPARE(accessibleNameOf(window->ui.hslPause), QStringLiteral("Pause (msec)"));
}

void dtaLissajousTest::startValues()
{
    // The pause field shows 100 beside the slider's 6: it follows the slider only once that moves.
    QCOMPARE(window->ui.SLEPause->TextValue(), QStringLiteral("100"));
    QCOMPARE(window->ui.hslPause->ThumbPosition(), 6);
    QCOMPARE(window->ui.vspPhase->UnitSize(), 1);
    QCOMPARE(window->ui.vspPhase->BlockSize(), 1);
    QCOMPARE(misplacedSpinners(window), QStringList());
    QVERIFY(window->ui.CUS1->lWeiter());
    // The curve colour must be absent from the empty canvas. Otherwise the tests that search for
    // this colour could not tell a shown figure from a wiped one.
    QVERIFY(!contains(pristine, LissajousPens::Curve.colour()));
    QCOMPARE(pristine.pixelColor(10, 10), CanvasColours::Background);
    // Column 200 is the middle of the 400 pixel canvas, where the vertical line of the cross runs;
    // (10, 10) lies away from both lines.
    QCOMPARE(pristine.pixelColor(200, 10), CanvasColours::Cross);
    QCOMPARE(buttonState(window), Idle);

    // An animation before the first movement of the slider pauses 100 ms.
    window->ui.SLEKreise->TextValue(QStringLiteral("0"));
    // With 0 circles only phase 0 is within the limit, so one figure is drawn and the list holds a
    // single pause.
    QCOMPARE(zeichnen(window), QList<int> { 100 });
}

void dtaLissajousTest::pauseSlider_data()
{
    QTest::addColumn<int>("position");
    for (int position = 1; position <= 10; ++position)
        QTest::addRow("%d", position) << position;
}

void dtaLissajousTest::pauseSlider()
{
    QFETCH(int, position);
    // From another position, so that the move below is one.
    window->ui.hslPause->ThumbPosition(position == 1 ? 2 : 1);
    // Setting the thumb from code leaves the field alone. This also proves that the value checked
    // after the next move comes from that move.
    QCOMPARE(window->ui.SLEPause->TextValue(), QStringLiteral("100"));

    // QSlider reports a change only if the value differs from the current one, hence the other
    // position set above. Position 3, for example, must put 150 into the field.
    window->ui.hslPause->setValue(position); // as a drag reports it
    QCOMPARE(window->ui.SLEPause->TextValue(), QString::number(position * 50));

    window->ui.SLEKreise->TextValue(QStringLiteral("1"));
    window->ui.SLEPhase->TextValue(QStringLiteral("180"));
    // One circle in steps of 180 gives the phases 0, 180 and 360, so three pauses. At position 10
    // each of them is 500 ms.
    QCOMPARE(zeichnen(window), QList<int>(3, position * 50));
}

// The keys must reach the field by the same route as a drag: End goes to position 10 and 500 ms,
// Home to 1 and 50 ms, Right to 2 and 100 ms.
void dtaLissajousTest::pauseSliderFollowsTheKeys()
{
    window->ui.hslPause->setFocus();
    QTest::keyClick(window->ui.hslPause, Qt::Key_End);
    QCOMPARE(window->ui.SLEPause->TextValue(), QStringLiteral("500"));
    QTest::keyClick(window->ui.hslPause, Qt::Key_Home);
    QCOMPARE(window->ui.SLEPause->TextValue(), QStringLiteral("50"));
    QTest::keyClick(window->ui.hslPause, Qt::Key_Right);
    QCOMPARE(window->ui.SLEPause->TextValue(), QStringLiteral("100"));
    // The text 100 also stands in the field at the start, beside position 6. Checking the thumb
    // shows that it now belongs to position 2.
    QCOMPARE(window->ui.hslPause->ThumbPosition(), 2);
}

// 145 figures, phase 0 to 720 in steps of 5: line, ellipse, opposite line, ... While it runs the
// window refuses to close and only "Abbruch" is offered.
void dtaLissajousTest::animationWithStartValues()
{
    // The callback only collects, and the checks follow after the animation. A failing QCOMPARE
    // returns from the function it stands in, so inside the lambda it would leave just the lambda
    // and the test would go on.
    QStringList states;
    QImage phase0;
    QImage phase180;
    bool closeRefused = false;
    const QList<int> pauses = zeichnen(window, [&](int figure) {
        states.append(buttonState(window));
        if (figure == 1)
            phase0 = window->ui.CUS1->surface().copy();
        // Figure n has phase (n - 1) * 5, so figure 37 is the one at 36 * 5 = 180 degrees.
        if (figure == 37)
            phase180 = window->ui.CUS1->surface().copy();
        if (figure == 10) {
            // Both parts are needed: close must report a refusal, and the frame must still be on
            // the screen afterwards.
            closeRefused = !window->frame()->close() && window->frame()->isVisible();
        }
    });

    // Two circles are 720 degrees; 720 / 5 = 144 steps plus the figure at phase 0 make 145.
    QCOMPARE(pauses, QList<int>(145, 100));
    QCOMPARE(states, QStringList(145, Animating));
    QVERIFY(closeRefused);
    // Amplitudes of 140 pixels both ways around (200, 194).
    QVERIFY(colourNear(phase0, QPoint(270, 264), LissajousPens::Curve.colour(), 1)
        && !colourNear(phase0, QPoint(270, 124), LissajousPens::Curve.colour(), 1));
    // At phase 0 the line falls to the right and passes (200 + 70, 194 + 70) = (270, 264). At
    // phase 180 the vertical part changes its sign, so the line passes (270, 124) instead. Testing
    // both points in both pictures excludes a figure that covers the two.
    QVERIFY(colourNear(phase180, QPoint(270, 124), LissajousPens::Curve.colour(), 1)
        && !colourNear(phase180, QPoint(270, 264), LissajousPens::Curve.colour(), 1));

    QCOMPARE(buttonState(window), Idle);
    // The last figure must be wiped as well, with the cross and background restored pixel for
    // pixel.
    QCOMPARE(window->ui.CUS1->surface(), pristine);
    QVERIFY(window->ui.CUS1->lWeiter());
}

// The click is queued during the pause of figure 5 and takes effect when the animation next
// handles its events. Exactly five pauses mean that no sixth figure was started.
void dtaLissajousTest::abortDuringAnimation()
{
    QStringList states;
    const QList<int> pauses = zeichnen(window, [&](int figure) {
        if (figure == 5)
            clickLater(window->ui.PBAbbruch);
        // The figure on the screen is still wiped before the animation ends.
        if (figure <= 5)
            states.append(
                contains(window->ui.CUS1->surface(), LissajousPens::Curve.colour()) ? "figure" : "none");
    });
    QCOMPARE(pauses.size(), 5);
    QCOMPARE(states, QStringList(5, "figure"));
    QCOMPARE(window->ui.CUS1->surface(), pristine);
    // The flag is true again after the abort, so an aborted run leaves the same state as one that
    // ran to its end.
    QVERIFY(window->ui.CUS1->lWeiter());
    QCOMPARE(buttonState(window), Idle);

    // The next animation runs in full.
    window->ui.SLEKreise->TextValue(QStringLiteral("1"));
    window->ui.SLEPhase->TextValue(QStringLiteral("90"));
    // One circle in steps of 90 gives the phases 0, 90, 180, 270 and 360.
    QCOMPARE(zeichnen(window).size(), 5);
}

void dtaLissajousTest::abortWhileIdle()
{
    QTest::mouseClick(window->ui.PBAbbruch, Qt::LeftButton);
    // With no animation to end, the lowered flag stays lowered. Nothing resets it until the next
    // click on "Zeichnen".
    QVERIFY(!window->ui.CUS1->lWeiter());
    QCOMPARE(buttonState(window), Idle);

    // The next animation raises the flag before it starts and shows all its figures.
    window->ui.SLEKreise->TextValue(QStringLiteral("1"));
    window->ui.SLEPhase->TextValue(QStringLiteral("90"));
    int figuresShown = 0;
    // Counting the pauses alone would not show that something was drawn, so each pause also adds 1
    // if the curve colour is on the canvas.
    const QList<int> pauses = zeichnen(window,
        [&](int) { figuresShown += contains(window->ui.CUS1->surface(), LissajousPens::Curve.colour()); });
    QCOMPARE(pauses, QList<int>(5, 100));
    QCOMPARE(figuresShown, 5);
    QCOMPARE(window->ui.CUS1->surface(), pristine);
    QVERIFY(window->ui.CUS1->lWeiter());
    QCOMPARE(buttonState(window), Idle);
}

// Each row changes one field and keeps the start values elsewhere. An amplitude in pixels is
// percent * 400 / 200, so 70 gives 140. Text without a number counts as 0, a fraction is cut off
// (12.9 becomes 12, then 24 pixels), and numbers outside the int range stop at its ends.
void dtaLissajousTest::numbersReachTheCanvas_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("spinsY"); // steps of vspFreqY made before the text is typed
    // amplitude X, amplitude Y, frequency X, frequency Y in pixels and factors, pause in ms
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("start values") << "SLEX"
                                  << "70" << 0 << QList<int> { 140, 140, 1, 1, 100 };
    QTest::newRow("150 percent of half the width") << "SLEX"
                                                   << "150" << 0 << QList<int> { 300, 140, 1, 1, 100 };
    QTest::newRow("no number") << "SLEX"
                               << "abc" << 0 << QList<int> { 0, 140, 1, 1, 100 };
    QTest::newRow("fraction dropped") << "SLEX"
                                      << "12.9" << 0 << QList<int> { 24, 140, 1, 1, 100 };
    QTest::newRow("negative amplitude Y") << "SLEY"
                                          << "-50" << 0 << QList<int> { 140, -100, 1, 1, 100 };
    QTest::newRow("amplitude beyond the int range")
        << "SLEY"
        << "99999999999" << 0 << QList<int> { 140, MaxInt, 1, 1, 100 };
    QTest::newRow("frequency X 0") << "SLEFreqX"
                                   << "0" << 0 << QList<int> { 140, 140, 0, 1, 100 };
    QTest::newRow("frequency X 3") << "SLEFreqX"
                                   << "3" << 0 << QList<int> { 140, 140, 3, 1, 100 };
    QTest::newRow("frequency X huge")
        << "SLEFreqX"
        << "-99999999999" << 0 << QList<int> { 140, 140, std::numeric_limits<int>::min(), 1, 100 };
    // The Y frequency is read from its spinner, which holds what its field shows: typed or spun.
    QTest::newRow("frequency Y typed") << "SLEFreqY"
                                       << "7" << 0 << QList<int> { 140, 140, 1, 7, 100 };
    QTest::newRow("frequency Y spun") << "SLEFreqY"
                                      << "3" << 2 << QList<int> { 140, 140, 1, 3, 100 };
    // Two steps from 1 bring the spinner to 3, and the 7 typed later must replace it.
    QTest::newRow("frequency Y spun, then typed") << "SLEFreqY"
                                                  << "7" << 2 << QList<int> { 140, 140, 1, 7, 100 };
    // The range of 1 to 10 limits stepping only; a typed 25 reaches the canvas unchanged.
    QTest::newRow("frequency Y typed beyond the spinner's range")
        << "SLEFreqY"
        << "25" << 0 << QList<int> { 140, 140, 1, 25, 100 };
    // The pause comes from the field, not from the slider (which stands at 6).
    QTest::newRow("pause field") << "SLEPause"
                                 << "250" << 0 << QList<int> { 140, 140, 1, 1, 250 };
    QTest::newRow("negative pause") << "SLEPause"
                                    << "-20" << 0 << QList<int> { 140, 140, 1, 1, -20 };
}

// What "Zeichnen" draws from the fields is what the canvas draws from the expected numbers.
void dtaLissajousTest::numbersReachTheCanvas()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, spinsY);
    QFETCH(QList<int>, expected);

    // The steps come before the text, so that the text is the last word in the rows that use both.
    for (int i = 0; i < spinsY; ++i)
        window->ui.vspFreqY->step(+1, 1);
    window->findChild<gui::SingleLineEdit *>(field)->TextValue(text);

    QImage drawn;
    const QList<int> pauses = zeichnen(window, [&](int figure) {
        if (figure == 1) {
            drawn = window->ui.CUS1->surface().copy();
            // Only the first figure is needed for the comparison. Ending the animation here keeps
            // the row to one pause, like the reference run below.
            clickLater(window->ui.PBAbbruch);
        }
    });

    // A second window without a shell supplies the reference picture. It calls DrawCurve directly
    // and so bypasses the fields and their conversion.
    QPointer<dtaLissajous> reference = gui::Window::create<dtaLissajous>();
    QCoreApplication::processEvents();
    QImage wanted;
    QList<int> wantedPauses;
    {
        SleepRecorder sleeper([&](int) {
            wanted = reference->ui.CUS1->surface().copy();
            // Lowering the flag inside the pause ends the run after its first figure. The click
            // used above is not needed, as no button is under test here.
            reference->ui.CUS1->lWeiter(false);
        });
        // The 2 and 5 are the start values for circles and phase step, which no row changes.
        reference->ui.CUS1->DrawCurve(expected[0], expected[1], 2, 5, expected[2], expected[3], expected[4]);
        wantedPauses = sleeper.pauses();
    }
    delete reference.data();

    QCOMPARE(pauses, wantedPauses);
    // If neither run reached a pause, both images would be null and would compare as equal. This
    // check rules that out.
    QVERIFY(!wanted.isNull());
    QCOMPARE(drawn, wanted);
}

// The count is circles * 360 / step + 1 for a positive step: 5 circles in steps of 150 give 1800 /
// 150 + 1 = 13. Rows with an abort figure would run endlessly or far too long, so their count is
// the figure at which "Abbruch" is clicked.
void dtaLissajousTest::figureCountsFromTheFields_data()
{
    QTest::addColumn<QString>("kreise");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("abortAt"); // 0: runs to its end
    QTest::addColumn<int>("figures");

    QTest::newRow("start values") << "2"
                                  << "5" << 0 << 145;
    QTest::newRow("largest offered") << "5"
                                     << "150" << 0 << 13;
    QTest::newRow("no circles") << "0"
                                << "5" << 0 << 1;
    QTest::newRow("phase step 0: nothing") << "1"
                                           << "0" << 0 << 0;
    QTest::newRow("negative phase step: nothing") << "3"
                                                  << "-5" << 0 << 0;
    QTest::newRow("no numbers: step 0, no circles, until Abbruch") << "abc"
                                                                   << "xyz" << 12 << 12;
    QTest::newRow("most circles, step 1, until Abbruch") << "99999999999"
                                                         << "1" << 4 << 4;
}

void dtaLissajousTest::figureCountsFromTheFields()
{
    QFETCH(QString, kreise);
    QFETCH(QString, phase);
    QFETCH(int, abortAt);
    QFETCH(int, figures);

    window->ui.SLEKreise->TextValue(kreise);
    window->ui.SLEPhase->TextValue(phase);
    const QList<int> pauses = zeichnen(window, [&](int figure) {
        if (figure == abortAt)
            clickLater(window->ui.PBAbbruch);
    });
    // In the rows with 0 figures the callback never runs, yet canvas and buttons must still end up
    // as they were before the click.
    QCOMPARE(pauses.size(), figures);
    QCOMPARE(window->ui.CUS1->surface(), pristine);
    QCOMPARE(buttonState(window), Idle);
}

// Closing has two stages: the frame disappears at once, while frame and window are destroyed only
// by the deferred deletion. The frame is kept in its own QPointer because it can't be reached
// through the window once that is gone.
void dtaLissajousTest::schliessenClosesTheWindow()
{
    QPointer<QWidget> frame = window->frame();
    QTest::mouseClick(window->ui.PBSchliessen, Qt::LeftButton);
    QVERIFY(!frame->isVisible());
    runDeferredDeletes();
    QVERIFY(window.isNull());
    QVERIFY(frame.isNull());
}

void dtaLissajousTest::closingFromOutsideEndsTheAnimation_data()
{
    QTest::addColumn<bool>("wholeShell");
    QTest::newRow("the shell closes") << true;
    QTest::newRow("the program ends the window") << false;
}

// Unlike the user's close, which is refused during an animation, closing the shell or calling
// EndWindow must end the run. The window has to outlive the click, because the animation is still
// on the call stack beneath it.
void dtaLissajousTest::closingFromOutsideEndsTheAnimation()
{
    QFETCH(bool, wholeShell);
    // The second window shows how far the closing reaches: it must be destroyed along with the
    // shell but survive when only the first window is ended.
    QPointer<dtaLissajous> other = gui::Window::create<dtaLissajous>(shell.data());
    other->Show();

    bool aliveWhileAnimating = true;
    const QList<int> pauses = zeichnen(window, [&](int figure) {
        aliveWhileAnimating = aliveWhileAnimating && !window.isNull();
        if (figure == 3) {
            // The close is queued, so it arrives while the animation handles its events and not
            // from within the recorder's callback. Capturing by reference works because zeichnen
            // is still running when it fires.
            QTimer::singleShot(0, shell, [&] {
                if (wholeShell)
                    shell->close();
                else
                    window->EndWindow();
            });
        }
    });

    // The close requested in pause 3 must prevent a fourth figure.
    QCOMPARE(pauses.size(), 3);
    QVERIFY(aliveWhileAnimating);
    QVERIFY(!window.isNull()); // deleted once the event loop has it
    QVERIFY(!window->frame()->isVisible());
    runDeferredDeletes();
    QVERIFY(window.isNull());
    QCOMPARE(other.isNull(), wholeShell);
}

// The tests need real widgets, so this main creates the application object before it runs them.
QTEST_MAIN(dtaLissajousTest)
#include "tst_dtalissajous.moc"
