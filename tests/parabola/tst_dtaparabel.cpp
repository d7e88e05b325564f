// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurvePixels.h"
#include "ParabelWindow.h"
#include "TabStops.h"

#include <app/AppShell.h>
#include <app/funApp.h>
#include <tools/parabola/dtaParabel.h>
#include <tools/registry/ToolRegistry.h>

#include <gui/App.h>
#include <gui/CheckBox.h>
#include <gui/DialogUnits.h>
#include <gui/FixedText.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/RadioButtonGroup.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>
#include <resources/PARABEL.h>

#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <canvas/CanvasColours.h>
#include <tools/parabola/ParabelPens.h>

using namespace CurvePixels;

namespace {
// Drives the parabola window with mouse clicks, key presses and field texts, then reads the result
// from the controls and from the canvas pixels. init opens a fresh shell with one window for each
// test function or data row and cleanup takes it down, so no state carries over. The canvas is 400
// by 400 pixels with the origin at column and row Mid. Rows count downwards and one unit of c is
// 40 rows, so a height h lies on row Mid - h. A flat curve covers two rows, that one and the row
// above it.
constexpr int Mid = 200;

// deleteLater() only posts a DeferredDelete event. Sending these events by hand destroys the
// waiting objects here, without a return to the event loop; the null receiver means whichever
// objects have one pending.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class dtaParabelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void shellOpensCentredWindows();
    void formFollowsTheLayout();
    void fonts_data();
    void fonts();
    void tabOrderAndAccessibleNames();
    void newWindowShowsStartValues();
    void zeichnenWithStartValuesDrawsTheCentreLine();

    void sliderEndsWriteNegatedValues_data();
    void sliderEndsWriteNegatedValues();
    void linkGoesFromSliderToFieldOnly();
    void sliderDrawsOnlyWithAutomatischZeichnen();
    void exponentClickDrawsAtOnceOverEarlierCurves();
    void noExponentPressedDrawsTheCentreLine();
    void loeschenWipesCurvesAndKeepsFields();
    void fieldTextsBecomeWholeNumbers_data();
    void fieldTextsBecomeWholeNumbers();
    void fieldProperties();

private:
    // A QPointer turns null when its object dies, so cleanup can delete the shell even if it is
    // already gone.
    QPointer<AppShell> shell;
    QPointer<dtaParabel> window;
    // Plain pointer that init fills again for each run; it is valid only while the window lives.
    ccParabel *canvas = nullptr;
};

void dtaParabelTest::init()
{
    // When a check in init fails, Qt Test skips the test function, so the tests use the three
    // pointers without checking them again.
    QVERIFY(openParabelWindow(shell, window, canvas));
}

void dtaParabelTest::cleanup()
{
    // Windows already waiting for deletion go first, while the shell still exists.
    runDeferredDeletes();
    delete shell.data();
}

void dtaParabelTest::shellOpensCentredWindows()
{
    // init has already opened one window, so this call must add a second one and not just bring
    // the first to the front.
    shell->openTool(*ToolRegistry::byId(QStringLiteral("parabola")));
    const QList<gui::Window *> windows = shell->ownedWindows();
    QCOMPARE(windows.size(), 2);
    for (gui::Window *w : windows) {
        QVERIFY(dynamic_cast<dtaParabel *>(w));
        QVERIFY(w->frame()->isVisible());
        QCOMPARE(w->Caption(), QStringLiteral("Parabeln "));
        // Both windows are expected at the centred place, one on top of the other and not
        // cascaded.
        QCOMPARE(w->Origin(), centredOrigin(shell->CanvasArea(), w->Size()));
    }
    // Each window has controls of its own.
    auto *second = dynamic_cast<dtaParabel *>(windows.last());
    // Without this check, a list that ended with the first window would make the comparison below
    // read back its own 7.
    QVERIFY(second != window);
    second->ui.SLEA->TextValue(QStringLiteral("7"));
    QCOMPARE(window->ui.SLEA->TextValue(), QStringLiteral("0"));
}

void dtaParabelTest::formFollowsTheLayout()
{
    QCOMPARE(window->client()->size(), gui::dialogUnitsToPixels(QSize(439, 262)));
    QCOMPARE(window->objectName(), QStringLiteral("dtaParabel_vo"));
    // QIcon has no comparison of its contents, so both icons are rendered at 32 pixels and
    // compared as images.
    const QImage icon = window->frame()->windowIcon().pixmap(32).toImage();
    // Two null images would count as equal, so the comparison needs a real picture first.
    QVERIFY(!icon.isNull());
    QCOMPARE(icon, PARABEL().icon().pixmap(32).toImage());

    // The canvas fills the right part; its size is rounded down to tens of pixels.
    const QRect area = gui::dialogUnitsToPixels(QRect(157, 7, 267, 246));
    QCOMPARE(canvas->pos(), area.topLeft());
    // The other tests rest on this size: half of 400 gives Mid.
    QCOMPARE(canvas->Size(), QSize(400, 400));

    QCOMPARE(window->ui.FixedText1->Caption(), QStringLiteral("y=ax^z +bx +c"));
    QCOMPARE(window->ui.txt1->Caption(), QStringLiteral("a"));
    QCOMPARE(window->ui.txt2->Caption(), QStringLiteral("b"));
    QCOMPARE(window->ui.txt3->Caption(), QStringLiteral("c"));
    QCOMPARE(window->ui.PBZeichnen->text(), QStringLiteral("Zeichnen"));
    QCOMPARE(window->ui.PBSchliessen->text(), QStringLiteral("Schliessen"));
    QCOMPARE(window->ui.PBClear->text(), QStringLiteral("Löschen"));
    QCOMPARE(window->ui.chkAutomat->text(), QStringLiteral("Automatisch Zeichnen"));
    QCOMPARE(window->ui.rbEx2->text(), QStringLiteral("Exponent Z=2"));
    QCOMPARE(window->ui.rbEx3->text(), QStringLiteral("Exponent Z=3"));
    QVERIFY(window->ui.RBG1->title().isEmpty());

    // The ranges are symmetrical, so thumb position 0 stands in the middle: a runs from -10 to 10,
    // b and c from -5 to 5.
    const std::pair<gui::Slider *, int> sliders[]
        = { { window->ui.vslA, 10 }, { window->ui.vslB, 5 }, { window->ui.vslC, 5 } };
    for (const auto &[slider, end] : sliders) {
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->minimum(), -end);
        QCOMPARE(slider->maximum(), end);
        QCOMPARE(slider->tickInterval(), 1);
        QVERIFY(slider->tickPosition() != QSlider::NoTicks);
    }
    // alignment() joins horizontal and vertical flags in one value, so a single flag is tested and
    // the vertical part stays open.
    QVERIFY(window->ui.FixedText1->alignment() & Qt::AlignLeft);
    QVERIFY(window->ui.txt2->alignment() & Qt::AlignHCenter);
    QVERIFY(window->ui.SLEB->alignment() & Qt::AlignHCenter);
}

void dtaParabelTest::fonts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("points");

    // The row name doubles as the object name by which fonts() finds the control.
    for (const char *name :
        { "PBZeichnen", "PBSchliessen", "PBClear", "SLEA", "SLEB", "SLEC", "chkAutomat", "rbEx2", "rbEx3" })
        QTest::newRow(name) << QString::fromLatin1(name) << 8;
    for (const char *name : { "FixedText1", "txt1", "txt2", "txt3" })
        QTest::newRow(name) << QString::fromLatin1(name) << 12;
}

void dtaParabelTest::fonts()
{
    QFETCH(QString, control);
    QFETCH(int, points);

    // The search goes by object name, so a control whose object name differs from its name in ui
    // fails here as well.
    const QWidget *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->font().family(), QStringLiteral("Microsoft Sans Serif"));
    QCOMPARE(widget->font().pointSize(), points);
    QVERIFY(widget->font().bold());
}

void dtaParabelTest::tabOrderAndAccessibleNames()
{
    // Every control once, as the form shows them: the fields, their sliders, the exponent, the
    // buttons, then the canvas, and round to the first.
    const QStringList order { "SLEA", "SLEB", "SLEC", "vslA", "vslB", "vslC", "rbEx2", "rbEx3", "chkAutomat",
        "PBClear", "PBZeichnen", "PBSchliessen", "CUS1" };
    // The whole list is compared, so a control that is missing, doubled or out of place fails the
    // test.
    QCOMPARE(tabCycle(window, window->ui.SLEA), order);

    // Fields and sliders carry no caption of their own; a screen reader needs the letter that
    // stands beside them.
    QCOMPARE(accessibleNameOf(window->ui.SLEA), QStringLiteral("a"));
    QCOMPARE(accessibleNameOf(window->ui.vslB), QStringLiteral("b"));
    QCOMPARE(accessibleNameOf(window->ui.SLEC), QStringLiteral("c"));
}

void dtaParabelTest::newWindowShowsStartValues()
{
    for (gui::SingleLineEdit *field : { window->ui.SLEA, window->ui.SLEB, window->ui.SLEC })
        QCOMPARE(field->TextValue(), QStringLiteral("0"));
    for (gui::Slider *slider : { window->ui.vslA, window->ui.vslB, window->ui.vslC })
        QCOMPARE(slider->ThumbPosition(), 0);
    QVERIFY(window->ui.rbEx2->Pressed());
    QVERIFY(!window->ui.rbEx3->Pressed());
    // The group reports the name of the pressed button, not its caption or its index.
    QCOMPARE(window->ui.RBG1->Value(), QStringLiteral("rbEx2"));
    QVERIFY(!window->ui.chkAutomat->Checked());
    QVERIFY(cyanBounds(canvas).isEmpty());
    // Column Mid is the yellow vertical axis, while (10, 10) lies on the plain background between
    // the grid lines.
    QCOMPARE(canvas->surface().pixelColor(Mid, 10), Yellow);
    QCOMPARE(canvas->surface().pixelColor(10, 10), Grey);
}

void dtaParabelTest::zeichnenWithStartValuesDrawsTheCentreLine()
{
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    // With a, b and c at 0 the curve is flat: rows 199 and 200 over the full width of 400 columns.
    QCOMPARE(cyanBounds(canvas), QRect(0, Mid - 1, 400, 2));
}

// A vertical slider has its smallest position at the top: Home moves the thumb to the top end.
void dtaParabelTest::sliderEndsWriteNegatedValues_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("field");
    // Keys travel as int and are cast back to Qt::Key where they are pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    // The text is the thumb position with its sign turned: Home takes vslA to its minimum of -10,
    // and SLEA shows 10.
    QTest::newRow("a at the top") << "vslA"
                                  << "SLEA" << int(Qt::Key_Home) << "10";
    QTest::newRow("a at the bottom") << "vslA"
                                     << "SLEA" << int(Qt::Key_End) << "-10";
    // One step up takes the thumb from 0 to -1, which gives 1.
    QTest::newRow("a one step up") << "vslA"
                                   << "SLEA" << int(Qt::Key_Up) << "1";
    QTest::newRow("b at the top") << "vslB"
                                  << "SLEB" << int(Qt::Key_Home) << "5";
    QTest::newRow("b at the bottom") << "vslB"
                                     << "SLEB" << int(Qt::Key_End) << "-5";
    QTest::newRow("c at the top") << "vslC"
                                  << "SLEC" << int(Qt::Key_Home) << "5";
    QTest::newRow("c at the bottom") << "vslC"
                                     << "SLEC" << int(Qt::Key_End) << "-5";
    QTest::newRow("c one step down") << "vslC"
                                     << "SLEC" << int(Qt::Key_Down) << "-1";
}

void dtaParabelTest::sliderEndsWriteNegatedValues()
{
    QFETCH(QString, slider);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, text);

    auto *moved = window->findChild<gui::Slider *>(slider);
    QVERIFY(moved);
    QTest::keyClick(moved, Qt::Key(key));
    QCOMPARE(window->findChild<gui::SingleLineEdit *>(field)->TextValue(), text);
    // The other fields keep their values.
    int zeros = 0;
    // Each data row gives the moved field a value other than 0, so exactly two zeros mean that the
    // other two fields were left alone.
    for (gui::SingleLineEdit *f : { window->ui.SLEA, window->ui.SLEB, window->ui.SLEC })
        zeros += f->TextValue() == QLatin1String("0");
    QCOMPARE(zeros, 2);
}

void dtaParabelTest::linkGoesFromSliderToFieldOnly()
{
    // Text set in the field does not move the thumb. The key press below therefore starts from
    // position 0 and gives 1, not 5: the slider overwrites the field and does not count on from
    // its value.
    window->ui.SLEB->TextValue(QStringLiteral("4"));
    QCOMPARE(window->ui.vslB->ThumbPosition(), 0);
    QTest::keyClick(window->ui.vslB, Qt::Key_Up);
    QCOMPARE(window->ui.SLEB->TextValue(), QStringLiteral("1"));
}

void dtaParabelTest::sliderDrawsOnlyWithAutomatischZeichnen()
{
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton); // the centre line
    QTest::keyClick(window->ui.vslC, Qt::Key_Up);
    gui::App::ApplicationExec(1);
    // The link to the field works without the tick, but the cyan rows stay those of c = 0.
    QCOMPARE(window->ui.SLEC->TextValue(), QStringLiteral("1"));
    QCOMPARE(cyanBounds(canvas), QRect(0, Mid - 1, 400, 2)); // nothing new

    QTest::mouseClick(window->ui.chkAutomat, Qt::LeftButton);
    QVERIFY(window->ui.chkAutomat->Checked());
    QTest::keyClick(window->ui.vslC, Qt::Key_Up); // c = 2: the line 80 above the centre
    // The exact bounds also prove the wipe: a centre line left on rows 199 and 200 would stretch
    // the rectangle downwards.
    QCOMPARE(cyanBounds(canvas), QRect(0, Mid - 81, 400, 2));
    QTest::keyClick(window->ui.vslA, Qt::Key_Up); // a = 1 on the wiped canvas
    // With a = 1 and c = 2 the height at x = 60 is 60 * 60 / 60 + 80 = 140.
    QVERIFY(passes(canvas, Mid + 60, Mid - 140));
    QVERIFY(passes(canvas, Mid, Mid - 80));
    // At column 10 the new parabola is far above the canvas, so cyan on this row could only be
    // left over from the line c = 2.
    QVERIFY(!isCyan(canvas, 10, Mid - 80));
}

void dtaParabelTest::exponentClickDrawsAtOnceOverEarlierCurves()
{
    window->ui.SLEA->TextValue(QStringLiteral("1"));
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    QVERIFY(passes(canvas, Mid - 60, Mid - 60));

    // "Automatisch Zeichnen" is off here; the click on the exponent draws by itself and wipes
    // nothing.
    QTest::mouseClick(window->ui.rbEx3, Qt::LeftButton);
    QVERIFY(window->ui.rbEx3->Pressed());
    QVERIFY(!window->ui.rbEx2->Pressed());
    gui::App::ApplicationExec(1);
    // Both curves are on the canvas: the cubic was drawn over the parabola, in a pen of its own.
    const QColor second = ParabelPens::curve(1).colour();
    QVERIFY(second != Cyan);
    // The cubic has the height x * x * x / 8000, which is 125 at x = 100 and -125 at x = -100.
    QCOMPARE(canvas->surface().pixelColor(Mid + 100, Mid - 125), second);
    QCOMPARE(canvas->surface().pixelColor(Mid - 100, Mid + 125), second);
    // At x = 60 and -60 the parabola is 60 high and the cubic only 27 and -27, so the later curve
    // does not cover these two points.
    QVERIFY(isCyan(canvas, Mid - 60, Mid - 60));
    QVERIFY(isCyan(canvas, Mid + 60, Mid - 60));

    // A click on the pressed button draws again.
    QTest::mouseClick(window->ui.PBClear, Qt::LeftButton);
    gui::App::ApplicationExec(1);
    QVERIFY(cyanBounds(canvas).isEmpty());
    // rbEx3 is already pressed, so the choice does not change. The drawing must hang on the click
    // itself, not on a change of the group's value.
    QTest::mouseClick(window->ui.rbEx3, Qt::LeftButton);
    QVERIFY(window->ui.rbEx3->Pressed());
    QVERIFY(passes(canvas, Mid + 100, Mid - 125));
}

void dtaParabelTest::noExponentPressedDrawsTheCentreLine()
{
    window->ui.SLEA->TextValue(QStringLiteral("3"));
    window->ui.SLEB->TextValue(QStringLiteral("2"));
    window->ui.SLEC->TextValue(QStringLiteral("-1"));
    // Releasing rbEx2 does not press rbEx3, so the group is left without a choice.
    window->ui.rbEx2->Pressed(false);
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    // The field values must have no effect: with exponent 2 and c = -1 the curve would pass 40
    // rows below the centre at x = 0.
    QCOMPARE(cyanBounds(canvas), QRect(0, Mid - 1, 400, 2));
}

void dtaParabelTest::loeschenWipesCurvesAndKeepsFields()
{
    window->ui.SLEB->TextValue(QStringLiteral("1"));
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    QVERIFY(!cyanBounds(canvas).isEmpty());

    QTest::mouseClick(window->ui.PBClear, Qt::LeftButton);
    gui::App::ApplicationExec(1);
    QVERIFY(cyanBounds(canvas).isEmpty());
    // The wipe has to leave axis, grid and background in place. Grid lines are 40 pixels apart, so
    // column 40 is one of them, while neither column 50 nor row 50 is.
    QCOMPARE(canvas->surface().pixelColor(Mid, 50), Yellow);
    QCOMPARE(canvas->surface().pixelColor(40, 50), CanvasColours::Grid);
    QCOMPARE(canvas->surface().pixelColor(50, 50), Grey);
    QCOMPARE(window->ui.SLEB->TextValue(), QStringLiteral("1"));
}

// Whatever the fields hold, "Zeichnen" draws the curve of the whole numbers the texts stand for,
// with no message.
void dtaParabelTest::fieldTextsBecomeWholeNumbers_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<int>("nA");
    QTest::addColumn<int>("nB");
    QTest::addColumn<int>("nC");

    // A text that does not start with a number counts as 0, and the other fields still take
    // effect.
    QTest::newRow("no number in b") << "1"
                                    << "abc"
                                    << "0" << 1 << 0 << 0;
    // The slider's end at 10 does not limit what is typed.
    QTest::newRow("a beyond the slider range") << "50"
                                               << "0"
                                               << "0" << 50 << 0 << 0;
    QTest::newRow("empty fields") << ""
                                  << ""
                                  << "" << 0 << 0 << 0;
    // Fractions are cut towards zero, not rounded: 2.9 gives 2 and -1.5 gives -1.
    QTest::newRow("fractions") << "2.9"
                               << "-1.5"
                               << "0.5" << 2 << -1 << 0;
    // Leading blanks are skipped and reading stops at the first character that does not fit, so "1
    // 2" gives 1.
    QTest::newRow("blanks and trailing text") << "  -3"
                                              << "+1x"
                                              << "1 2" << -3 << 1 << 1;
    // Values too large for an int stop at its limits and do not wrap round.
    QTest::newRow("beyond 32 bits") << "99999999999"
                                    << "0"
                                    << "-99999999999" << std::numeric_limits<int>::max() << 0
                                    << std::numeric_limits<int>::min();
    QTest::newRow("signs only") << "-"
                                << "+"
                                << "." << 0 << 0 << 0;
}

void dtaParabelTest::fieldTextsBecomeWholeNumbers()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(int, nA);
    QFETCH(int, nB);
    QFETCH(int, nC);

    // The expected picture comes from the canvas itself, drawn with the numbers directly and so
    // without the conversion under test.
    canvas->DrawParabel(nA, nB, nC, 2);
    // A deep copy, which the wipe and the second drawing cannot change.
    const QImage expected = canvas->surface().copy();
    // Without the wipe the second curve would lie over the first one and in another pen.
    QTest::mouseClick(window->ui.PBClear, Qt::LeftButton);
    gui::App::ApplicationExec(1);
    QVERIFY(cyanBounds(canvas).isEmpty());

    window->ui.SLEA->TextValue(a);
    window->ui.SLEB->TextValue(b);
    window->ui.SLEC->TextValue(c);
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    // The images must match in colour too, so the first curve after a wipe has to come in the same
    // pen as the first one on a new canvas.
    QCOMPARE(canvas->surface(), expected);
    QCOMPARE(window->ui.SLEB->TextValue(), b); // the texts stay as typed
}

void dtaParabelTest::fieldProperties()
{
    // FieldPut returns the value it has set, and the control must show it at once.
    QCOMPARE(window->FieldPut(QStringLiteral("SLEA"), QStringLiteral("4")), QVariant(QStringLiteral("4")));
    QCOMPARE(window->ui.SLEA->TextValue(), QStringLiteral("4"));
    QCOMPARE(window->FieldGet(QStringLiteral("SLEC")), QVariant(QStringLiteral("0")));
    QCOMPARE(window->FieldPut(QStringLiteral("chkAutomat"), true), QVariant(true));
    QVERIFY(window->ui.chkAutomat->Checked());
    QCOMPARE(window->FieldGet(QStringLiteral("RBG1")), QVariant(QStringLiteral("rbEx2")));
    // Putting a button's name into the group presses that button and releases the other.
    window->FieldPut(QStringLiteral("RBG1"), QStringLiteral("rbEx3"));
    QVERIFY(window->ui.rbEx3->Pressed() && !window->ui.rbEx2->Pressed());
    // An empty name is accepted and leaves both buttons released; reading the group then gives an
    // empty string.
    window->FieldPut(QStringLiteral("RBG1"), QString());
    QVERIFY(!window->ui.rbEx3->Pressed() && !window->ui.rbEx2->Pressed());
    QCOMPARE(window->FieldGet(QStringLiteral("RBG1")), QVariant(QString()));
}

// The class is declared in a .cpp file, so the moc output for Q_OBJECT has to be included at the
// end.
QTEST_MAIN(dtaParabelTest)
#include "tst_dtaparabel.moc"
