// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurvePixels.h"
#include "ParabelWindow.h"

#include <app/AppShell.h>
#include <tools/parabola/dtaParabel.h>

#include <gui/App.h>
#include <gui/CheckBox.h>
#include <gui/FixedText.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>

#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

using namespace CurvePixels;

// Drawings inside drawings, and windows closed while they draw. The outer curve is the line
// c = -1 (row 240); curves started inside it lie on other rows.
namespace {
constexpr int Outer = 240;
constexpr int C1 = 160; // c = 1
constexpr int C2 = 120; // c = 2

enum class Close { CloseBox, Schliessen, Shell };
enum class Nest { Slider, Exponent };

// One step of a burst: when the curve being drawn shows cyan at the pixel, the slider of c moves
// one up or down, the cubic is chosen, or "Automatisch Zeichnen" is ticked.
struct Step {
    enum Action { Up, Down, Cubic, Tick };
    QPoint when;
    Action action;
};

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(Nest)
Q_DECLARE_METATYPE(Step)

class ParabelNestingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sliderDuringADrawingDrawsInsideIt();
    void exponentClickDuringADrawingDrawsInsideIt();
    void burstOfSliderMovesNestsDeeper();
    void burstEndsWithTheLastCurveAlone_data();
    void burstEndsWithTheLastCurveAlone();
    void loeschenDuringADrawingWipesWhatIsDrawnSoFar();
    void closingDuringADrawingEndsIt_data();
    void closingDuringADrawingEndsIt();
    void closingDuringANestedDrawingEndsBoth_data();
    void closingDuringANestedDrawingEndsBoth();

private:
    void closeBy(Close how);
    // Starts the nested drawing of the line c = 1 while the outer one runs.
    void nestBy(Nest how);
    void take(Step::Action action);

    QPointer<AppShell> shell;
    QPointer<dtaParabel> window;
    ccParabel *canvas = nullptr;
};

void ParabelNestingTest::init()
{
    QVERIFY(openParabelWindow(shell, window, canvas));
    window->ui.SLEC->TextValue(QStringLiteral("-1"));
}

void ParabelNestingTest::cleanup()
{
    runDeferredDeletes();
    delete shell.data();
}

void ParabelNestingTest::closeBy(Close how)
{
    switch (how) {
    case Close::CloseBox:
        window->frame()->close();
        break;
    case Close::Schliessen:
        QTest::mouseClick(window->ui.PBSchliessen, Qt::LeftButton);
        break;
    case Close::Shell:
        shell->close();
        break;
    }
}

void ParabelNestingTest::nestBy(Nest how)
{
    switch (how) {
    case Nest::Slider: // with "Automatisch Zeichnen", which also wipes the canvas
        window->ui.chkAutomat->Checked(true);
        QTest::keyClick(window->ui.vslC, Qt::Key_Up);
        break;
    case Nest::Exponent:
        window->ui.SLEC->TextValue(QStringLiteral("1"));
        QTest::mouseClick(window->ui.rbEx3, Qt::LeftButton);
        break;
    }
}

void ParabelNestingTest::take(Step::Action action)
{
    switch (action) {
    case Step::Up:
        QTest::keyClick(window->ui.vslC, Qt::Key_Up);
        break;
    case Step::Down:
        QTest::keyClick(window->ui.vslC, Qt::Key_Down);
        break;
    case Step::Cubic:
        QTest::mouseClick(window->ui.rbEx3, Qt::LeftButton);
        break;
    case Step::Tick:
        QTest::mouseClick(window->ui.chkAutomat, Qt::LeftButton);
        break;
    }
}

// The slider's drawing wipes the canvas and runs to its end; then the outer one ends without
// drawing its own curve over the newer one. Nothing is disabled meanwhile.
void ParabelNestingTest::sliderDuringADrawingDrawsInsideIt()
{
    window->ui.chkAutomat->Checked(true);
    bool innerDoneBeforeOuterGoesOn = false;
    bool everythingEnabled = true;
    whenCurve(canvas, { 150, Outer }, [&] {
        const auto controls = window->findChildren<QWidget *>();
        everythingEnabled = std::all_of(controls.begin(), controls.end(), [](QWidget *w) {
            return w->isEnabled();
        }) && window->systemMenuEnabled();
        QTest::keyClick(window->ui.vslC, Qt::Key_Up);
        innerDoneBeforeOuterGoesOn = isCurve(canvas, 399, C1) && !isCurve(canvas, 300, Outer);
    });
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);

    QVERIFY(everythingEnabled);
    QVERIFY(innerDoneBeforeOuterGoesOn);
    QCOMPARE(window->ui.SLEC->TextValue(), QStringLiteral("1"));
    for (int column : { 0, 100, 150, 200, 399 })
        QVERIFY2(isCurve(canvas, column, C1), qPrintable(QString::number(column)));
    // The outer curve was wiped up to where it stood, and not finished.
    for (int column : { 0, 100, 140, 160, 300, 399 })
        QVERIFY2(!isCurve(canvas, column, Outer), qPrintable(QString::number(column)));
    QVERIFY(canvas->lWeiter());
}

// Without "Automatisch Zeichnen" nothing is wiped: the cubic is drawn over the parabola, whose
// drawing then goes on with its own exponent.
void ParabelNestingTest::exponentClickDuringADrawingDrawsInsideIt()
{
    window->ui.SLEC->TextValue(QStringLiteral("0"));
    window->ui.SLEA->TextValue(QStringLiteral("1"));
    bool innerDoneBeforeOuterGoesOn = false;
    whenCurve(canvas, { 150, 158 }, [&] { // the parabola at x = -50
        QTest::mouseClick(window->ui.rbEx3, Qt::LeftButton);
        innerDoneBeforeOuterGoesOn = isCurve(canvas, 300, 75) && !isCurve(canvas, 260, 140);
    });
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);

    QVERIFY(innerDoneBeforeOuterGoesOn);
    QVERIFY(window->ui.rbEx3->Pressed());
    QVERIFY(isCurve(canvas, 100, 325) && isCurve(canvas, 300, 75)); // the cubic
    QVERIFY(isCurve(canvas, 140, 140) && isCurve(canvas, 260, 140)); // the parabola, both sides
}

// Each slider movement during a drawing nests one more: the innermost wipes everything and draws
// its whole curve, then each outer one ends without drawing on.
void ParabelNestingTest::burstOfSliderMovesNestsDeeper()
{
    window->ui.chkAutomat->Checked(true);
    whenCurve(canvas, { 100, Outer }, [&] {
        whenCurve(canvas, { 250, C1 }, [&] { QTest::keyClick(window->ui.vslC, Qt::Key_Up); });
        QTest::keyClick(window->ui.vslC, Qt::Key_Up);
    });
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);

    QCOMPARE(window->ui.SLEC->TextValue(), QStringLiteral("2"));
    for (int column : { 0, 200, 399 })
        QVERIFY(isCurve(canvas, column, C2));
    for (int column : { 200, 260, 399 })
        QVERIFY(!isCurve(canvas, column, C1));
    for (int column : { 90, 110, 399 })
        QVERIFY(!isCurve(canvas, column, Outer));
    QVERIFY(canvas->lWeiter());
}

void ParabelNestingTest::burstEndsWithTheLastCurveAlone_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<bool>("automaticFromTheStart");
    QTest::addColumn<QList<Step>>("steps");

    // The lines c = -1, 0, 1, 2 lie on the rows 240, 200, 160, 120. With a = 1 every curve passes
    // column 200 on the row of its c.
    QTest::newRow("one step at the left edge") << "0" << true << QList<Step> { { { 3, Outer }, Step::Up } };
    QTest::newRow("one step at the last column")
        << "0" << true << QList<Step> { { { 399, Outer }, Step::Up } };
    QTest::newRow("three nested steps, up and down")
        << "0" << true
        << QList<Step> { { { 100, Outer }, Step::Up }, { { 50, C1 }, Step::Up },
               { { 300, C2 }, Step::Down } };
    QTest::newRow("parabolas, a step and an exponent click inside it")
        << "1" << true << QList<Step> { { { 200, Outer }, Step::Up }, { { 200, C1 }, Step::Cubic } };
    QTest::newRow("ticked during a drawing, then a step")
        << "0" << false << QList<Step> { { { 150, Outer }, Step::Tick }, { { 250, Outer }, Step::Up } };
}

// However the steps of "Automatisch Zeichnen" nest, the picture at the end is the curve of the
// last values and nothing else: exactly what drawing those values once on the clean canvas gives.
void ParabelNestingTest::burstEndsWithTheLastCurveAlone()
{
    QFETCH(QString, a);
    QFETCH(bool, automaticFromTheStart);
    QFETCH(QList<Step>, steps);

    window->ui.SLEA->TextValue(a);
    window->ui.chkAutomat->Checked(automaticFromTheStart);
    qsizetype taken = 0;
    std::function<void(qsizetype)> arm = [&](qsizetype i) {
        if (i == steps.size())
            return;
        whenCurve(canvas, steps[i].when, [&, i] {
            arm(i + 1);
            ++taken;
            take(steps[i].action);
        });
    };
    arm(0);
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    QCOMPARE(taken, steps.size());
    const QImage burst = canvas->surface().copy();
    QVERIFY(canvas->lWeiter());

    window->ui.chkAutomat->Checked(true);
    window->PBZeichnen();
    QCOMPARE(burst, canvas->surface());
}

void ParabelNestingTest::loeschenDuringADrawingWipesWhatIsDrawnSoFar()
{
    whenCurve(canvas, { 150, Outer }, [&] { QTest::mouseClick(window->ui.PBClear, Qt::LeftButton); });
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);

    QVERIFY(!isCurve(canvas, 0, Outer) && !isCurve(canvas, 140, Outer));
    QVERIFY(isCurve(canvas, 160, Outer) && isCurve(canvas, 399, Outer));
}

void ParabelNestingTest::closingDuringADrawingEndsIt_data()
{
    QTest::addColumn<Close>("how");
    QTest::newRow("close box") << Close::CloseBox;
    QTest::newRow("Schliessen") << Close::Schliessen;
    QTest::newRow("shell closing") << Close::Shell;
}

// The drawing stops at its next column; the window is hidden at once and destroyed once the click
// that started the drawing has returned.
void ParabelNestingTest::closingDuringADrawingEndsIt()
{
    QFETCH(Close, how);
    QPointer<QWidget> frame = window->frame();
    bool hiddenAtOnce = false;
    whenCurve(canvas, { 150, Outer }, [&] {
        closeBy(how);
        hiddenAtOnce = !frame->isVisible();
    });
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);

    QVERIFY(hiddenAtOnce);
    QVERIFY(!window.isNull());
    QVERIFY(isCurve(canvas, 140, Outer));
    QVERIFY(!isCurve(canvas, 160, Outer));
    QVERIFY(!isCurve(canvas, 399, Outer));
    runDeferredDeletes();
    QVERIFY(window.isNull());
    QVERIFY(frame.isNull());
}

void ParabelNestingTest::closingDuringANestedDrawingEndsBoth_data()
{
    QTest::addColumn<Nest>("nest");
    QTest::addColumn<Close>("how");
    QTest::newRow("slider, close box") << Nest::Slider << Close::CloseBox;
    QTest::newRow("slider, Schliessen") << Nest::Slider << Close::Schliessen;
    QTest::newRow("slider, shell closing") << Nest::Slider << Close::Shell;
    QTest::newRow("exponent, close box") << Nest::Exponent << Close::CloseBox;
    QTest::newRow("exponent, Schliessen") << Nest::Exponent << Close::Schliessen;
    QTest::newRow("exponent, shell closing") << Nest::Exponent << Close::Shell;
}

void ParabelNestingTest::closingDuringANestedDrawingEndsBoth()
{
    QFETCH(Nest, nest);
    QFETCH(Close, how);
    QPointer<QWidget> frame = window->frame();
    bool aliveAfterInnerReturned = false;
    whenCurve(canvas, { 100, Outer }, [&] {
        whenCurve(canvas, { 250, C1 }, [&] { closeBy(how); });
        nestBy(nest);
        aliveAfterInnerReturned = !window.isNull() && !frame->isVisible();
    });
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);

    QVERIFY(aliveAfterInnerReturned);
    QVERIFY(isCurve(canvas, 240, C1));
    QVERIFY(!isCurve(canvas, 270, C1)); // the inner drawing stopped
    QVERIFY(!isCurve(canvas, 120, Outer)); // the outer one did not go on
    QVERIFY(!isCurve(canvas, 399, Outer));
    QVERIFY(!window.isNull());
    runDeferredDeletes();
    QVERIFY(window.isNull());
    QVERIFY(frame.isNull());
}

QTEST_MAIN(ParabelNestingTest)
#include "tst_parabelnesting.moc"
