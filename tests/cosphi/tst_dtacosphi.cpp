// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurvePixels.h"
#include "SleepRecorder.h"
#include "TabStops.h"

#include <app/AppShell.h>
#include <gui/ValueLabel.h>
#include <gui/Zoom.h>
#include <tools/cosphi/CosPhiPanel.h>
#include <tools/cosphi/CosPhiWaves.h>
#include <tools/cosphi/dtaCosPhi.h>

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <canvas/CanvasColours.h>
#include <cmath>
#include <numeric>
#include <tools/cosphi/CosPhiPens.h>

using namespace CurvePixels;

namespace {

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click that reaches the window in the event processing of a running drawing, as the user's does.
void clickLater(QAbstractButton *button)
{
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Moves a slider as the user's drag does, which raises a slide.
void slide(gui::HorizontalSlider *slider, int position)
{
    slider->setSliderPosition(position);
}

QString captionOf(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    return {};
}

} // namespace

class CosPhiWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensMaximisedWithItsStartValues();
    void startAtOnceDrawsTheVoltageAlone();
    void formControls_data();
    void formControls();
    void tabGoesThroughEveryControlOnce();
    void sliderRanges_data();
    void sliderRanges();
    void legendStrips_data();
    void legendStrips();
    void phaseDisplayTakesOnlyDigitsFromTheKeyboard();
    void fieldsByName();

    void slidingShowsThePhaseAndReleasesTheCircuits_data();
    void slidingShowsThePhaseAndReleasesTheCircuits();
    void circuitsPresetThePhase_data();
    void circuitsPresetThePhase();
    void settingsPutTheCircuitsInLineWithThePhase_data();
    void settingsPutTheCircuitsInLineWithThePhase();
    void resetRestoresTheSettingsButNotChecksOrCurves();

    void startUsesTheSettings_data();
    void startUsesTheSettings();
    void abbruchOutsideARunOnlyLowersTheFlag();
    void abbruchDuringARunEndsIt();
    void loeschenWipesWhileTheRunGoesOn();
    void startDuringARunNestsASecondRun_data();
    void startDuringARunNestsASecondRun();
    void closingDuringANestedRunEndsBoth_data();
    void closingDuringANestedRunEndsBoth();

    void panelStaysInSight_data();
    void panelStaysInSight();
    void panelFollowsTheSettings_data();
    void panelFollowsTheSettings();
    void wavePeaksAgreeWithThePanel_data();
    void wavePeaksAgreeWithThePanel();
    void panelFollowsTheDrawnColumn();
    void panelSaysWhenTheWavesShowAnotherRun();
    void meanPowerLine_data();
    void meanPowerLine();
    void coveredValuesStayCoveredElsewhere_data();
    void coveredValuesStayCoveredElsewhere();

private:
    // The push buttons by name: in the window the names belong to the methods the buttons run.
    gui::PushButton *button(const char *name) const
    {
        return window->findChild<gui::PushButton *>(QLatin1String(name));
    }

    QPointer<AppShell> shell;
    QPointer<dtaCosPhi> window;
};

void CosPhiWindowTest::init()
{
    shell = gui::Window::create<AppShell>();
    shell->resize(1200, 800);
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
    shell->runCommand(979); // "Cosinus Phi"
    const auto windows = shell->ownedWindows();
    QCOMPARE(windows.size(), 1);
    window = dynamic_cast<dtaCosPhi *>(windows.first());
    QVERIFY(window);
    QCoreApplication::processEvents();
}

void CosPhiWindowTest::cleanup()
{
    gui::Zoom::instance().normal();
    runDeferredDeletes();
    delete shell.data();
}

void CosPhiWindowTest::opensMaximisedWithItsStartValues()
{
    auto *frame = qobject_cast<QMdiSubWindow *>(window->frame());
    QVERIFY(frame);
    QVERIFY(frame->isMaximized());
    QCOMPARE(window->Caption(), QStringLiteral("Demo Blindleistung / Phasenwinkel"));

    QCOMPARE(window->ui.hslPhase->ThumbPosition(), 0);
    QCOMPARE(window->ui.hslWiderstand->ThumbPosition(), 75);
    QCOMPARE(window->ui.hslSpeed->ThumbPosition(), -20);
    QCOMPARE(window->ui.hslPhase->BlockSize(), 1);
    QCOMPARE(window->ui.hslWiderstand->BlockSize(), 1);
    QCOMPARE(window->ui.SLEPhase->TextValue(), QStringLiteral("0.00"));
    QVERIFY(window->ui.rbOhm->Pressed());
    QVERIFY(!window->ui.rbSpule->Pressed());
    QVERIFY(!window->ui.rbKondensator->Pressed());
    QVERIFY(window->ui.chkSpannung->Checked());
    QVERIFY(!window->ui.chkSpannung->isEnabled());
    QVERIFY(!window->ui.chkStrom->Checked());
    QVERIFY(!window->ui.chkLeistung->Checked());
    QVERIFY(window->ui.ccCosPhi->lWeiter());
    QCOMPARE(window->ui.ccCosPhi->Size(), QSize(600, 400));

    // "Spannung" cannot be unticked.
    QTest::mouseClick(window->ui.chkSpannung, Qt::LeftButton);
    QVERIFY(window->ui.chkSpannung->Checked());
}

// Phase 0, pauses of 20 ms, and the voltage without current or power.
void CosPhiWindowTest::startAtOnceDrawsTheVoltageAlone()
{
    SleepRecorder sleeps;
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);
    QCOMPARE(sleeps.pauses(), QList<int>(66, 20));
    const QImage &image = window->ui.ccCosPhi->surface();
    QVERIFY(count(image, Voltage, 0, 599) > 0);
    QCOMPARE(count(image, Current, 0, 599), 0);
    QCOMPARE(count(image, Power, 0, 599), 0);
    // The voltage peaks 120 pixels above the baseline at 90 degrees.
    QCOMPARE(extent(image, Voltage, 85, 95).top, 200 - 120 - 1);
}

void CosPhiWindowTest::formControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("tabStop");

    QTest::newRow("PBSchliessen") << "PBSchliessen"
                                  << "Schliessen" << true << true;
    QTest::newRow("chkStrom") << "chkStrom"
                              << "Strom" << true << true;
    QTest::newRow("chkSpannung") << "chkSpannung"
                                 << "Spannung" << true << true;
    QTest::newRow("rbOhm") << "rbOhm"
                           << "Ohm'scher Widerstand" << true << true;
    QTest::newRow("rbSpule") << "rbSpule"
                             << "Ideale Spule" << true << true;
    QTest::newRow("rbKondensator") << "rbKondensator"
                                   << "Idealer Kondensator" << true << true;
    QTest::newRow("hslPhase") << "hslPhase"
                              << "" << false << true;
    QTest::newRow("GB1") << "GB1"
                         << " Anzeige " << true << false;
    QTest::newRow("PBReset") << "PBReset"
                             << "Reset" << true << true;
    QTest::newRow("GB2") << "GB2"
                         << "" << true << false;
    QTest::newRow("TXT4") << "TXT4"
                          << "Phasenwinkel Cos-Phi" << true << false;
    QTest::newRow("SLEPhase") << "SLEPhase"
                              << "0.00" << true << true;
    QTest::newRow("chkLeistung") << "chkLeistung"
                                 << "Leistung" << true << true;
    QTest::newRow("PBZeichnen") << "PBZeichnen"
                                << "Start" << true << true;
    QTest::newRow("hslWiderstand") << "hslWiderstand"
                                   << "" << false << true;
    QTest::newRow("TXT8") << "TXT8"
                          << "  niedrig     Widerstand       hoch" << true << false;
    QTest::newRow("PBLoeschen") << "PBLoeschen"
                                << "Loschen" << true << true;
    QTest::newRow("GB3") << "GB3"
                         << "" << false << false;
    QTest::newRow("PBAbbruch") << "PBAbbruch"
                               << "Abbruch" << true << true;
    QTest::newRow("hslSpeed") << "hslSpeed"
                              << "" << false << true;
    QTest::newRow("TXT9") << "TXT9"
                          << "Zeichnungs Geschwindigkeit" << true << false;
}

void CosPhiWindowTest::formControls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(bool, tabStop);

    const auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(captionOf(control), caption);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), tabStop);
    QVERIFY(control->isVisibleTo(window));
}

// Down the column of controls as the form shows them, the canvas, the buttons below it, then the
// panel, and round to the first. "Spannung" is greyed for good (the voltage is always drawn), and
// the panel's hidden rows ("Kompensation", covering) take no stop.
void CosPhiWindowTest::tabGoesThroughEveryControlOnce()
{
    const QStringList order { "chkStrom", "chkLeistung", "rbOhm", "rbSpule", "rbKondensator", "SLEPhase",
        "hslPhase", "hslWiderstand", "hslSpeed", "PBReset", "ccCosPhi", "PBZeichnen", "PBAbbruch",
        "PBLoeschen", "PBSchliessen", "chkMittelwert" };
    QCOMPARE(tabCycle(window, window->findChild<QWidget *>(order.first())), order);
}

void CosPhiWindowTest::sliderRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("ticks");
    QTest::newRow("hslPhase") << "hslPhase" << -100 << 100 << false;
    QTest::newRow("hslWiderstand") << "hslWiderstand" << 50 << 100 << false;
    QTest::newRow("hslSpeed") << "hslSpeed" << -40 << 0 << true;
}

// The ranges bound every value a run gets; the thumb cannot leave them.
void CosPhiWindowTest::sliderRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, ticks);

    auto *slider = window->findChild<gui::HorizontalSlider *>(name);
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QTest::keyClick(slider, Qt::Key_Home);
    QCOMPARE(slider->ThumbPosition(), minimum);
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(slider->ThumbPosition(), minimum);
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(slider->ThumbPosition(), maximum);
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->ThumbPosition(), maximum);
    QCOMPARE(slider->tickPosition() != QSlider::NoTicks, ticks);
}

void CosPhiWindowTest::legendStrips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("beside");
    QTest::newRow("voltage") << "TXT5" << CosPhiPens::Voltage.colour() << "chkSpannung";
    QTest::newRow("current") << "TXT6" << CosPhiPens::Current.colour() << "chkStrom";
    QTest::newRow("power") << "TXT7" << CosPhiPens::Power.colour() << "chkLeistung";
}

// Thin lines in the pens' colours, right of the check boxes they explain.
void CosPhiWindowTest::legendStrips()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(QString, beside);

    auto *strip = window->findChild<gui::FixedText *>(name);
    auto *check = window->findChild<gui::CheckBox *>(beside);
    QVERIFY(strip && check);
    QVERIFY(strip->Caption().isEmpty());
    QVERIFY(strip->height() <= 2);
    QVERIFY(strip->geometry().left() > check->geometry().left());
    QVERIFY(strip->geometry().top() >= check->geometry().top());
    QVERIFY(strip->geometry().top() <= check->geometry().bottom());
    const QImage picture = strip->grab().toImage();
    QCOMPARE(picture.pixelColor(picture.width() / 2, 0), colour);
}

// Letters, signs and points typed are dropped; the program's own texts are not typed.
void CosPhiWindowTest::phaseDisplayTakesOnlyDigitsFromTheKeyboard()
{
    gui::SingleLineEdit *edit = window->ui.SLEPhase;
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("5a-.,7 x"));
    QCOMPARE(edit->TextValue(), QStringLiteral("0.0057"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->TextValue(), QStringLiteral("0.005"));

    // What is typed there is never read: a run takes the slider's phase, not 90.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("90"));
    QCOMPARE(edit->TextValue(), QStringLiteral("90"));
    window->ui.chkStrom->Checked(true);
    SleepRecorder sleeps;
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);
    const QString fault = firstSegmentFault(window->ui.ccCosPhi->surface(), Current, 200, 200);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void CosPhiWindowTest::fieldsByName()
{
    QCOMPARE(window->FieldGet(QStringLiteral("SLEPhase")), QVariant(QStringLiteral("0.00")));
    QCOMPARE(window->FieldGet(QStringLiteral("chkSpannung")), QVariant(true));
    QCOMPARE(window->FieldPut(QStringLiteral("chkLeistung"), true), QVariant(true));
    QVERIFY(window->ui.chkLeistung->Checked());
    QCOMPARE(window->FieldGet(QStringLiteral("chkLeistung")), QVariant(true));
    QCOMPARE(
        window->FieldPut(QStringLiteral("SLEPhase"), QStringLiteral("x")), QVariant(QStringLiteral("x")));
    QCOMPARE(window->ui.SLEPhase->TextValue(), QStringLiteral("x"));
    QCOMPARE(window->FieldGet(QStringLiteral("hslPhase")), QVariant(0));
    QVERIFY(!window->FieldPut(QStringLiteral("PBReset"), 1).isValid());
}

void CosPhiWindowTest::slidingShowsThePhaseAndReleasesTheCircuits_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("phaseBefore");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");

    QTest::newRow("phase 35") << "hslPhase" << 100 << 35 << "0.35";
    QTest::newRow("phase -5") << "hslPhase" << 100 << -5 << "-0.05";
    QTest::newRow("phase 50") << "hslPhase" << 100 << 50 << "0.50";
    QTest::newRow("phase -100") << "hslPhase" << 100 << -100 << "-1.00";
    // The other sliders rewrite the display from the phase slider and release the circuits too.
    QTest::newRow("resistance") << "hslWiderstand" << 35 << 60 << "0.35";
    QTest::newRow("speed") << "hslSpeed" << -5 << -10 << "-0.05";
}

void CosPhiWindowTest::slidingShowsThePhaseAndReleasesTheCircuits()
{
    QFETCH(QString, slider);
    QFETCH(int, phaseBefore);
    QFETCH(int, position);
    QFETCH(QString, text);

    QTest::mouseClick(window->ui.rbKondensator, Qt::LeftButton);
    QVERIFY(window->ui.rbKondensator->Pressed());
    window->ui.hslPhase->ThumbPosition(phaseBefore); // from code: no slide
    QVERIFY(window->ui.rbKondensator->Pressed());

    auto *moved = window->findChild<gui::HorizontalSlider *>(slider);
    slide(moved, position);
    QCOMPARE(moved->ThumbPosition(), position);
    QCOMPARE(window->ui.SLEPhase->TextValue(), text);
    QVERIFY(!window->ui.rbOhm->Pressed());
    QVERIFY(!window->ui.rbSpule->Pressed());
    QVERIFY(!window->ui.rbKondensator->Pressed());
}

void CosPhiWindowTest::circuitsPresetThePhase_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("Ohm'scher Widerstand") << "rbOhm" << 0 << "0.00";
    QTest::newRow("Ideale Spule") << "rbSpule" << -100 << "-1.00";
    QTest::newRow("Idealer Kondensator") << "rbKondensator" << 100 << "1.00";
}

void CosPhiWindowTest::circuitsPresetThePhase()
{
    QFETCH(QString, button);
    QFETCH(int, position);
    QFETCH(QString, text);

    slide(window->ui.hslPhase, 35);
    auto *pressed = window->findChild<gui::RadioButton *>(button);
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(window->ui.hslPhase->ThumbPosition(), position);
    QCOMPARE(window->ui.SLEPhase->TextValue(), text);
    for (gui::RadioButton *rb : { window->ui.rbOhm, window->ui.rbSpule, window->ui.rbKondensator })
        QCOMPARE(rb->Pressed(), rb == pressed);

    // Moving any slider afterwards leaves the preset.
    slide(window->ui.hslSpeed, -30);
    QVERIFY(!pressed->Pressed());
    QCOMPARE(window->ui.SLEPhase->TextValue(), text);
}

// Settings from a lesson or the command line leave the circuits as the slider's position says,
// as a slide does: a circuit stays pressed only at its own preset.
void CosPhiWindowTest::settingsPutTheCircuitsInLineWithThePhase_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nPhase");

    QTest::newRow("phase -50 alone") << QVariantMap { { QStringLiteral("hslPhase"), -50 } } << QString()
                                     << "-0.50" << -45;
    QTest::newRow("phase 100 alone") << QVariantMap { { QStringLiteral("hslPhase"), 100 } } << QString()
                                     << "1.00" << 90;
    QTest::newRow("the coil at its preset") << QVariantMap { { QStringLiteral("hslPhase"), -100 },
        { QStringLiteral("rbOhm"), false }, { QStringLiteral("rbSpule"), true } }
                                            << "rbSpule"
                                            << "-1.00" << -90;
    QTest::newRow("the resistance alone keeps the resistor")
        << QVariantMap { { QStringLiteral("hslWiderstand"), 60 } } << "rbOhm"
        << "0.00" << 0;
    QTest::newRow("a capacitor against the phase")
        << QVariantMap { { QStringLiteral("rbOhm"), false }, { QStringLiteral("rbKondensator"), true } }
        << QString() << "0.00" << 0;
}

void CosPhiWindowTest::settingsPutTheCircuitsInLineWithThePhase()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QString, pressed);
    QFETCH(QString, text);
    QFETCH(int, nPhase);

    QVERIFY(window->applySettings(settings).isEmpty());
    for (gui::RadioButton *rb : { window->ui.rbOhm, window->ui.rbSpule, window->ui.rbKondensator })
        QVERIFY2(rb->Pressed() == (rb->objectName() == pressed), qPrintable(rb->objectName()));
    QCOMPARE(window->ui.SLEPhase->TextValue(), text);
    QCOMPARE(window->panel()->shown().nPhase(), nPhase);
}

void CosPhiWindowTest::resetRestoresTheSettingsButNotChecksOrCurves()
{
    QTest::mouseClick(window->ui.chkStrom, Qt::LeftButton);
    QTest::mouseClick(window->ui.chkLeistung, Qt::LeftButton);
    QTest::mouseClick(window->ui.rbSpule, Qt::LeftButton);
    slide(window->ui.hslWiderstand, 90);
    slide(window->ui.hslSpeed, 0);
    {
        SleepRecorder sleeps;
        QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);
    }
    slide(window->ui.hslPhase, 35);
    const QImage drawn = window->ui.ccCosPhi->surface().copy();
    QVERIFY(count(drawn, Power, 0, 599) > 0);

    QTest::mouseClick(button("PBReset"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(window->ui.hslPhase->ThumbPosition(), 0);
    QCOMPARE(window->ui.SLEPhase->TextValue(), QStringLiteral("0.00"));
    QCOMPARE(window->ui.hslWiderstand->ThumbPosition(), 75);
    QCOMPARE(window->ui.hslSpeed->ThumbPosition(), -20);
    QVERIFY(window->ui.rbOhm->Pressed());
    QVERIFY(!window->ui.rbSpule->Pressed());
    QVERIFY(!window->ui.rbKondensator->Pressed());
    QVERIFY(window->ui.chkStrom->Checked());
    QVERIFY(window->ui.chkLeistung->Checked());
    QVERIFY(window->ui.chkSpannung->Checked());
    QCOMPARE(window->ui.ccCosPhi->surface(), drawn);
}

void CosPhiWindowTest::startUsesTheSettings_data()
{
    QTest::addColumn<int>("phasePosition");
    QTest::addColumn<int>("resistance");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("pause");
    QTest::addColumn<int>("i0");
    QTest::addColumn<int>("firstCurrentRow");

    // The current's first segment runs from the baseline (row 200) to its value at 0 degrees.
    QTest::newRow("start values") << 0 << 75 << -20 << 20 << 54 << 200;
    QTest::newRow("capacitor, niedrig, fastest") << 100 << 50 << 0 << 0 << 84 << 200 - 84;
    QTest::newRow("coil, hoch, slowest") << -100 << 100 << -40 << 40 << 24 << 200 + 24;
}

void CosPhiWindowTest::startUsesTheSettings()
{
    QFETCH(int, phasePosition);
    QFETCH(int, resistance);
    QFETCH(int, speed);
    QFETCH(int, pause);
    QFETCH(int, i0);
    QFETCH(int, firstCurrentRow);

    window->ui.hslPhase->ThumbPosition(phasePosition);
    window->ui.hslWiderstand->ThumbPosition(resistance);
    window->ui.hslSpeed->ThumbPosition(speed);
    QTest::mouseClick(window->ui.chkStrom, Qt::LeftButton);
    SleepRecorder sleeps;
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);

    QCOMPARE(sleeps.pauses(), QList<int>(66, pause));
    const QImage &image = window->ui.ccCosPhi->surface();
    const Extent current = extent(image, Current);
    QVERIFY2(qAbs(current.top - (200 - i0 - 1)) <= 1, qPrintable(QString::number(current.top)));
    QVERIFY2(qAbs(current.bottom - (200 + i0 + 1)) <= 1, qPrintable(QString::number(current.bottom)));
    const QString fault = firstSegmentFault(image, Current, 200, firstCurrentRow);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The flag goes down; the next "Start" raises it and runs to the end.
void CosPhiWindowTest::abbruchOutsideARunOnlyLowersTheFlag()
{
    QTest::mouseClick(button("PBAbbruch"), Qt::LeftButton);
    QVERIFY(!window->ui.ccCosPhi->lWeiter());
    QVERIFY(!anyCurve(window->ui.ccCosPhi->surface(), 0, 599));

    SleepRecorder sleeps;
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);
    QCOMPARE(sleeps.pauses().size(), 66);
    QVERIFY(window->ui.ccCosPhi->lWeiter());
    QVERIFY(anyCurve(window->ui.ccCosPhi->surface(), 590, 599));
}

// Nothing is disabled during a run: "Abbruch" is clicked in the middle of it and ends it after the
// column in hand; the pointer is idle again.
void CosPhiWindowTest::abbruchDuringARunEndsIt()
{
    QList<Qt::CursorShape> pointers;
    SleepRecorder sleeps([&](int) {
        pointers.append(window->cursor().shape());
        if (sleeps.pauses().size() == 11) // after column 100
            clickLater(button("PBAbbruch"));
    });
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);

    QCOMPARE(sleeps.pauses().size(), 11);
    QCOMPARE(pointers, QList<Qt::CursorShape>(11, Qt::BusyCursor));
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!window->ui.ccCosPhi->lWeiter());
    const QImage &image = window->ui.ccCosPhi->surface();
    QVERIFY(anyCurve(image, 99, 101));
    QVERIFY(!anyCurve(image, 103, 599));
}

// "Loschen" during a run wipes what was drawn so far; the run goes on on the clean canvas.
void CosPhiWindowTest::loeschenWipesWhileTheRunGoesOn()
{
    SleepRecorder sleeps([&](int) {
        if (sleeps.pauses().size() == 31) // after column 300
            clickLater(button("PBLoeschen"));
    });
    QTest::mouseClick(window->ui.chkStrom, Qt::LeftButton);
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);
    QCoreApplication::processEvents();

    QCOMPARE(sleeps.pauses().size(), 66);
    const QImage &image = window->ui.ccCosPhi->surface();
    QVERIFY(!anyCurve(image, 0, 299));
    QCOMPARE(image.pixelColor(150, 100), CanvasColours::Background); // background again
    QCOMPARE(image.pixelColor(150, 200), CanvasColours::Cross); // and the cross
    QVERIFY(count(image, Voltage, 310, 599) > 0);
    QVERIFY(count(image, Current, 310, 599) > 0);
}

// "Start" during a run runs a whole second drawing with the settings of that moment, then the first
// goes on; one "Abbruch" ends both.
void CosPhiWindowTest::startDuringARunNestsASecondRun_data()
{
    QTest::addColumn<int>("abortAfterInnerPauses");
    QTest::addColumn<int>("pauses");
    QTest::newRow("both run to the end") << 0 << 66 + 66;
    QTest::newRow("Abbruch in the inner run") << 3 << 6 + 3;
}

void CosPhiWindowTest::startDuringARunNestsASecondRun()
{
    QFETCH(int, abortAfterInnerPauses);
    QFETCH(int, pauses);

    int depthInside = 0;
    SleepRecorder sleeps([&](int) {
        const qsizetype n = sleeps.pauses().size();
        if (n == 6) { // after the outer run's column 50
            clickLater(window->ui.chkStrom);
            clickLater(button("PBZeichnen"));
        }
        if (n == 7)
            depthInside = window->handlerDepth();
        if (abortAfterInnerPauses > 0 && n == 6 + abortAfterInnerPauses)
            clickLater(button("PBAbbruch"));
    });
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);

    QCOMPARE(sleeps.pauses().size(), pauses);
    QCOMPARE(depthInside, 2); // the second run's pauses came from inside the first's handler
    QCOMPARE(window->handlerDepth(), 0);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    const QImage &image = window->ui.ccCosPhi->surface();
    QVERIFY(count(image, Current, 0, 20) > 0); // the inner run's current, from its first column
    if (abortAfterInnerPauses == 0) {
        QVERIFY(window->ui.ccCosPhi->lWeiter());
        QVERIFY(count(image, Current, 590, 599) > 0);
    } else {
        QVERIFY(!window->ui.ccCosPhi->lWeiter());
        QVERIFY(!anyCurve(image, 60, 599)); // neither run went past its column 21 or 51
    }
}

// Closing the window while two runs are nested ends both without touching the window after it is
// gone; it disappears at once and is deleted once the outer click has returned.
void CosPhiWindowTest::closingDuringANestedRunEndsBoth_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close box";
    QTest::newRow("Schliessen") << "Schliessen";
    QTest::newRow("shell closes") << "shell";
    QTest::newRow("Beenden") << "Beenden";
}

void CosPhiWindowTest::closingDuringANestedRunEndsBoth()
{
    QFETCH(QString, how);

    QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow *>(window->frame());
    QPointer<ccCosPhi> canvas = window->ui.ccCosPhi;
    bool aliveWhileRunning = true;
    SleepRecorder sleeps([&](int) {
        aliveWhileRunning = aliveWhileRunning && !window.isNull() && !canvas.isNull();
        const qsizetype n = sleeps.pauses().size();
        if (n == 4) // after the outer run's column 30
            clickLater(button("PBZeichnen"));
        if (n == 4 + 3) { // after the inner run's column 20
            AppShell *s = shell;
            QTimer::singleShot(0, s, [&, s] {
                if (how == QLatin1String("close box"))
                    frame->close();
                else if (how == QLatin1String("Schliessen"))
                    QTest::mouseClick(button("PBSchliessen"), Qt::LeftButton);
                else if (how == QLatin1String("shell"))
                    s->close();
                else
                    s->Appende();
            });
        }
    });
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);

    QCOMPARE(sleeps.pauses().size(), 4 + 3);
    QVERIFY(aliveWhileRunning);
    QVERIFY(!window.isNull()); // deleted by the event loop, not under the handler
    QVERIFY(!frame->isVisible());
    // The outer run stopped after its column 31, the inner one after its column 21.
    QVERIFY(anyCurve(canvas->surface(), 30, 32));
    QVERIFY(!anyCurve(canvas->surface(), 34, 599));
    runDeferredDeletes();
    QVERIFY(window.isNull());
    QVERIFY(frame.isNull());
    QVERIFY(canvas.isNull());
}

// In the maximised window the panel has its room right of the canvas and of every control; a window
// restored to the size of its form has none and hides it, maximised again it shows it again.
void CosPhiWindowTest::panelStaysInSight_data()
{
    QTest::addColumn<QSize>("shellSize");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("beside"); // else below the canvas

    QTest::newRow("maximised in a wide shell") << QSize(1200, 800) << 100 << true << true;
    QTest::newRow("maximised, 1270 wide, 125 %") << QSize(1270, 900) << 125 << true << false;
    QTest::newRow("maximised, 1270 wide, 150 %") << QSize(1270, 900) << 150 << true << false;
    QTest::newRow("maximised, 1270 wide, 200 %") << QSize(1270, 900) << 200 << true << false;
    QTest::newRow("maximised, 1270 wide, 300 %") << QSize(1270, 900) << 300 << true << false;
    QTest::newRow("maximised in a wide shell, 125 %") << QSize(1600, 900) << 125 << true << true;
    QTest::newRow("restored") << QSize(1200, 800) << 100 << false << false;
    QTest::newRow("restored, 200 %") << QSize(1270, 900) << 200 << false << false;
}

// Right of the canvas and its controls where the window has the room, else below them; either way
// inside the window, clear of every control, with all its values, and reachable through the shell's
// scroll bars where the window is larger than the shell's area.
void CosPhiWindowTest::panelStaysInSight()
{
    QFETCH(QSize, shellSize);
    QFETCH(int, percent);
    QFETCH(bool, maximised);
    QFETCH(bool, beside);

    shell->resize(shellSize);
    auto *frame = qobject_cast<QMdiSubWindow *>(window->frame());
    if (!maximised)
        frame->showNormal();
    gui::Zoom::instance().setPercent(percent);
    QCoreApplication::processEvents();
    QCOMPARE(frame->isMaximized(), maximised);

    const CosPhiPanel *panel = window->panel();
    QVERIFY(panel->isVisible());
    const QRect canvas = window->ui.ccCosPhi->geometry().adjusted(-1, -1, 1, 1); // with its frame
    if (beside)
        QVERIFY(panel->geometry().left() > canvas.right());
    else
        QVERIFY(panel->geometry().top() > canvas.bottom());
    for (const QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control != panel && control->isVisible())
            QVERIFY2(!panel->geometry().intersects(control->geometry()), qPrintable(control->objectName()));
    }
    QVERIFY(window->rect().contains(panel->geometry()));
    for (const char *value :
        { "Ueff", "Ieff", "phi", "cosPhi", "P", "Q", "S", "scaleVolts", "scaleMilliseconds" }) {
        const auto *label = panel->findChild<QLabel *>(QLatin1String(value));
        QVERIFY2(label->isVisibleTo(window) && !label->text().isEmpty(), value);
        QVERIFY2(panel->rect().contains(label->geometry()), value);
        QVERIFY2(label->width() >= label->sizeHint().width(), value);
    }
    const QMdiArea *area = shell->mdiArea();
    if (frame->height() > area->viewport()->height())
        QVERIFY(area->verticalScrollBar()->isVisible());
    if (frame->width() > area->viewport()->width())
        QVERIFY(area->horizontalScrollBar()->isVisible());
}

void CosPhiWindowTest::panelFollowsTheSettings_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("position"); // for a slider
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<int>("nAmplitude");
    QTest::addColumn<QString>("phi");
    QTest::addColumn<QString>("cosPhi");

    QTest::newRow("Ideale Spule") << "rbSpule" << 0 << -90 << 45 << "+90° induktiv"
                                  << "0,000";
    QTest::newRow("Idealer Kondensator") << "rbKondensator" << 0 << 90 << 45 << "-90° kapazitiv"
                                         << "0,000";
    QTest::newRow("Ohm'scher Widerstand") << "rbOhm" << 0 << 0 << 45 << "0° ohmsch"
                                          << "1,000";
    QTest::newRow("phase -45 degrees") << "hslPhase" << -50 << -45 << 45 << "+45° induktiv"
                                       << "0,707";
    QTest::newRow("phase +45 degrees") << "hslPhase" << 50 << 45 << 45 << "-45° kapazitiv"
                                       << "0,707";
    QTest::newRow("phase 31.5 degrees, rounded") << "hslPhase" << 35 << 32 << 45 << "-32° kapazitiv"
                                                 << "0,848";
    QTest::newRow("niedrig") << "hslWiderstand" << 50 << 0 << 70 << "0° ohmsch"
                             << "1,000";
    QTest::newRow("Reset") << "PBReset" << 0 << 0 << 45 << "0° ohmsch"
                           << "1,000";
}

// Presets, sliders and "Reset" show in the panel at once, as the next run would take them.
void CosPhiWindowTest::panelFollowsTheSettings()
{
    QFETCH(QString, control);
    QFETCH(int, position);
    QFETCH(int, nPhase);
    QFETCH(int, nAmplitude);
    QFETCH(QString, phi);
    QFETCH(QString, cosPhi);

    const CosPhiPanel *panel = window->panel();
    // Away from every expected setting first.
    QTest::mouseClick(window->ui.rbSpule, Qt::LeftButton);
    slide(window->ui.hslWiderstand, 90);
    if (control == QLatin1String("rbSpule"))
        QTest::mouseClick(window->ui.rbOhm, Qt::LeftButton);
    QVERIFY(panel->shown().nAmplitude() == 30);

    if (auto *slider = window->findChild<gui::HorizontalSlider *>(control)) {
        if (control != QLatin1String("hslWiderstand"))
            slide(window->ui.hslWiderstand, 75);
        if (control != QLatin1String("hslPhase"))
            slide(window->ui.hslPhase, 0);
        slide(slider, position);
    } else if (auto *radio = window->findChild<gui::RadioButton *>(control)) {
        slide(window->ui.hslWiderstand, 75);
        QTest::mouseClick(radio, Qt::LeftButton);
    } else {
        QTest::mouseClick(button(qPrintable(control)), Qt::LeftButton);
    }

    QCOMPARE(panel->shown().nPhase(), nPhase);
    QCOMPARE(panel->shown().nAmplitude(), nAmplitude);
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("phi"))->text(), phi);
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("cosPhi"))->text(), cosPhi);
}

void CosPhiWindowTest::wavePeaksAgreeWithThePanel_data()
{
    QTest::addColumn<int>("phasePosition");
    QTest::addColumn<int>("resistance");
    QTest::newRow("ohmic") << 0 << 75;
    QTest::newRow("ideal coil") << -100 << 75;
    QTest::newRow("ideal capacitor") << 100 << 75;
    QTest::newRow("-45 degrees, largest current") << -50 << 50;
    QTest::newRow("+45 degrees, smallest current") << 50 << 100;
}

// Read off the canvas with the panel's scale, the waves' peaks are the panel's values: the voltage's
// and the current's peaks, and the power swinging between P + S and P - S.
void CosPhiWindowTest::wavePeaksAgreeWithThePanel()
{
    QFETCH(int, phasePosition);
    QFETCH(int, resistance);

    slide(window->ui.hslPhase, phasePosition);
    slide(window->ui.hslWiderstand, resistance);
    QTest::mouseClick(window->ui.chkStrom, Qt::LeftButton);
    QTest::mouseClick(window->ui.chkLeistung, Qt::LeftButton);
    {
        SleepRecorder sleeps;
        QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);
    }

    const CosPhiPanel *panel = window->panel();
    const CosPhiQuantities &q = panel->shown();
    const double square = window->ui.ccCosPhi->nRasterY();
    const CosPhiQuantities::GridScale scale = panel->gridScale();
    const QImage &image = window->ui.ccCosPhi->surface();
    const int b = image.height() / 2;
    // The 3-pixel pens reach one row beyond a curve's row on either side. A row is whole, and where a
    // curve stays on one row for some columns (a flat peak) only the segments that reach it show, so
    // a reading may be off by one and a half pixels.
    const double pixels = 1.5;
    const auto halfSwing = [&](QRgb colour) {
        const Extent e = extent(image, colour);
        return (e.bottom - e.top - 2) / 2.0;
    };
    const auto check = [](const char *what, double read, double shown, double pixel) {
        QVERIFY2(std::abs(read - shown) <= pixel,
            qPrintable(QStringLiteral("%1: read %2 off the canvas, the panel has %3")
                           .arg(QLatin1String(what))
                           .arg(read)
                           .arg(shown)));
    };
    check("voltage peak", halfSwing(Voltage) / square * scale.volts, q.peakVoltage(),
        pixels * scale.volts / square);
    check("current peak", halfSwing(Current) / square * scale.amperes, q.peakCurrent(),
        pixels * scale.amperes / square);
    const Extent power = extent(image, Power);
    check("largest power", (b - power.top - 1) / square * scale.watts, q.activePower() + q.apparentPower(),
        pixels * scale.watts / square);
    check("smallest power", (b - power.bottom + 1) / square * scale.watts,
        q.activePower() - q.apparentPower(), pixels * scale.watts / square);
}

// At every column of a run the panel shows the run at that column, the one the canvas has just
// drawn, also after a preset clicked during it; after the run it shows the settings again.
void CosPhiWindowTest::panelFollowsTheDrawnColumn()
{
    CosPhiPanel *panel = window->panel();
    const QImage &image = window->ui.ccCosPhi->surface();
    QList<int> drawn;
    QList<int> shownColumns;
    QList<int> shownPhases;
    QList<int> outOfStep; // columns whose signal came before their pixels or after the next ones
    const QMetaObject::Connection watching
        = connect(window->ui.ccCosPhi, &ccCosPhi::columnDrawn, panel, [&](int x, int, int) {
              drawn.append(x);
              shownColumns.append(panel->shownColumn());
              shownPhases.append(panel->shown().nPhase());
              // The 3-pixel pen of column x reaches x + 1, not x + 2.
              if (x + 2 < image.width()
                  && (count(image, Voltage, x, x) == 0 || count(image, Voltage, x + 2, x + 2) > 0))
                  outOfStep.append(x);
          });
    QTest::mouseClick(window->ui.rbSpule, Qt::LeftButton);
    SleepRecorder sleeps([&](int) {
        if (sleeps.pauses().size() == 11) // after column 100
            clickLater(window->ui.rbKondensator);
    });
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);
    disconnect(watching);

    QList<int> columns(CosPhiWaves::LastColumn + 1);
    std::iota(columns.begin(), columns.end(), 0);
    QCOMPARE(drawn, columns);
    QCOMPARE(outOfStep, QList<int>());
    QCOMPARE(shownColumns, drawn);
    QCOMPARE(shownPhases, QList<int>(drawn.size(), -90));
    QVERIFY(window->ui.rbKondensator->Pressed());
    QCOMPARE(panel->shownColumn(), 0);
    QCOMPARE(panel->shown().nPhase(), 90);
}

// A preset clicked during a run shows in the panel when the run ends; until then the panel shows
// the run and says that the change comes with the next one, and afterwards it says which run the
// waves on the canvas still show, until they are wiped or the settings are theirs again.
void CosPhiWindowTest::panelSaysWhenTheWavesShowAnotherRun()
{
    CosPhiPanel *panel = window->panel();
    const auto *note = panel->findChild<QLabel *>(QStringLiteral("runNote"));
    QVERIFY(note);
    const auto noteShown = [&] { return note->isVisibleTo(panel) ? note->text() : QString(); };
    QTest::mouseClick(window->ui.rbSpule, Qt::LeftButton);
    QCOMPARE(noteShown(), QString());

    QString duringRun;
    int phaseDuringRun = 0;
    SleepRecorder sleeps([&](int) {
        if (sleeps.pauses().size() == 11)
            clickLater(window->ui.rbKondensator);
        if (sleeps.pauses().size() == 12) {
            duringRun = noteShown();
            phaseDuringRun = panel->shown().nPhase();
        }
    });
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);
    QCOMPARE(phaseDuringRun, -90);
    QCOMPARE(duringRun, QStringLiteral("Die geänderten Einstellungen gelten ab dem nächsten Lauf."));

    QCOMPARE(panel->shown().nPhase(), 90);
    QCOMPARE(noteShown(),
        QStringLiteral("Die Kurven zeigen noch den letzten Lauf: φ = +90° induktiv, Ieff = 4,77 A."));
    QTest::mouseClick(window->ui.rbSpule, Qt::LeftButton);
    QCOMPARE(noteShown(), QString());
    QTest::mouseClick(window->ui.rbOhm, Qt::LeftButton);
    QVERIFY(noteShown().contains(QStringLiteral("+90° induktiv")));
    QTest::mouseClick(button("PBLoeschen"), Qt::LeftButton);
    QCOMPARE(noteShown(), QString());
}

void CosPhiWindowTest::meanPowerLine_data()
{
    QTest::addColumn<QString>("circuit");
    QTest::addColumn<bool>("power");
    QTest::addColumn<bool>("meanPower");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<int>("row"); // -1: no line

    // P = 0: the line lies on the baseline, across the swings of the power.
    QTest::newRow("coil") << "rbSpule" << true << true << false << 200;
    // P = 1097.8 W, 64.8 pixels above the baseline; the line shows without the power curve, too.
    QTest::newRow("ohmic, power not drawn") << "rbOhm" << false << true << false << 135;
    QTest::newRow("off") << "rbOhm" << false << false << false << -1;
    QTest::newRow("aborted run") << "rbOhm" << false << true << true << -1;
}

// "Mittelwert P" draws a dashed line at the mean power after a whole run; off, nothing is added.
void CosPhiWindowTest::meanPowerLine()
{
    QFETCH(QString, circuit);
    QFETCH(bool, power);
    QFETCH(bool, meanPower);
    QFETCH(bool, aborted);
    QFETCH(int, row);

    QTest::mouseClick(window->findChild<gui::RadioButton *>(circuit), Qt::LeftButton);
    if (power)
        QTest::mouseClick(window->ui.chkLeistung, Qt::LeftButton);
    auto *box = window->panel()->findChild<QCheckBox *>(QStringLiteral("chkMittelwert"));
    if (meanPower)
        QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->isChecked(), meanPower);
    SleepRecorder sleeps([&](int) {
        if (aborted && sleeps.pauses().size() == 11)
            clickLater(button("PBAbbruch"));
    });
    QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);

    const QImage &image = window->ui.ccCosPhi->surface();
    if (row < 0) {
        QCOMPARE(count(image, Power, 0, image.width() - 1), 0);
        return;
    }
    // One dash every 14 columns, 8 long.
    for (int x = 4; x < image.width(); x += 14) {
        const QList<int> rows = CurvePixels::rows(image, Power, x);
        QVERIFY2(std::any_of(rows.begin(), rows.end(), [&](int y) { return std::abs(y - row) <= 1; }),
            qPrintable(QStringLiteral("no dash in column %1").arg(x)));
    }
    if (!power) {
        const Extent line = extent(image, Power);
        QVERIFY(line.top >= row - 1 && line.bottom <= row + 1);
        QVERIFY(CurvePixels::rows(image, Power, 11).isEmpty()); // between two dashes
    }
}

// While the panel covers its values, the phase field (which stands for phi) and the readings under
// the mouse (which give the effective values and P away) show "?" as well; a value uncovered in
// the panel comes into sight there too, and "Aufdecken" shows everything.
void CosPhiWindowTest::coveredValuesStayCoveredElsewhere_data()
{
    QTest::addColumn<QString>("uncovered"); // the panel's value clicked, or none
    // Whether the phase field, u, i and p show their numbers then.
    QTest::addColumn<QList<bool>>("inSight");

    QTest::newRow("all covered") << QString() << QList<bool> { false, false, false, false };
    QTest::newRow("phi uncovered") << "phi" << QList<bool> { true, false, false, false };
    QTest::newRow("Ueff uncovered") << "Ueff" << QList<bool> { false, true, false, false };
    QTest::newRow("Ieff uncovered") << "Ieff" << QList<bool> { false, false, true, false };
    QTest::newRow("P uncovered") << "P" << QList<bool> { false, false, false, true };
}

void CosPhiWindowTest::coveredValuesStayCoveredElsewhere()
{
    QFETCH(QString, uncovered);
    QFETCH(QList<bool>, inSight);

    window->ui.chkStrom->Checked(true);
    window->ui.chkLeistung->Checked(true);
    slide(window->ui.hslPhase, -50);
    {
        SleepRecorder noSleep;
        QTest::mouseClick(button("PBZeichnen"), Qt::LeftButton);
    }
    // At 90° the voltage peaks; the current lags by 45°.
    const QPoint pixel(90, 50);
    const QString open = window->ui.ccCosPhi->measurement(pixel);
    const QStringList parts = open.split(QStringLiteral("   "));
    QCOMPARE(parts.size(), 5); // angle, time, u, i, p
    QVERIFY2(!open.contains(QLatin1Char('?')), qPrintable(open));

    window->panel()->setValuesCovered(true);
    if (!uncovered.isEmpty()) {
        auto *label = window->panel()->findChild<gui::ValueLabel *>(uncovered);
        QVERIFY(label && label->covered());
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(!label->covered());
    }
    QCOMPARE(window->ui.SLEPhase->TextValue(), inSight[0] ? QStringLiteral("-0.50") : QStringLiteral("?"));
    QStringList expected = parts;
    for (int reading = 0; reading < 3; ++reading) {
        QString &part = expected[2 + reading];
        if (!inSight[1 + reading])
            part.replace(QRegularExpression(QStringLiteral("= \\S+ ")), QStringLiteral("= ? "));
    }
    QCOMPARE(window->ui.ccCosPhi->measurement(pixel), expected.join(QStringLiteral("   ")));

    window->panel()->uncoverValues();
    QCOMPARE(window->ui.SLEPhase->TextValue(), QStringLiteral("-0.50"));
    QCOMPARE(window->ui.ccCosPhi->measurement(pixel), open);
}

QTEST_MAIN(CosPhiWindowTest)
#include "tst_dtacosphi.moc"
