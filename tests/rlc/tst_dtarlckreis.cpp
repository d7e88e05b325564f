// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SurfacePixels.h"

#include <app/AppShell.h>
#include <app/Language.h>
#include <canvas/DrawingHalt.h>
#include <gui/Zoom.h>
#include <tools/registry/ToolRegistry.h>
#include <tools/rlc/RlcPanel.h>
#include <tools/rlc/RlcPens.h>
#include <tools/rlc/RlcValueField.h>
#include <tools/rlc/dtaRLCKreis.h>

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <numbers>

using namespace SurfacePixels;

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

// Types into a value field as the user does, and ends the typing with Enter.
void type(RlcValueField *field, const QString &text)
{
    auto *edit = field->findChild<QLineEdit *>();
    QVERIFY(edit);
    field->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// The RLC window as the user meets it, on a shell: its start values and what the panel makes of
// them, values typed with their units and those refused, the waves on the canvas where the values
// say, a sweep of the frequency, the examples and the covered values.
class RlcWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensMaximisedWithTheHandCircuit();
    void panelShowsTheHandValues_data();
    void panelShowsTheHandValues();
    void typedValues_data();
    void typedValues();
    void outOfRangeSettingsAreRefused();
    void partsOffGreyTheirFields();
    void currentPeaksWhereThePanelSays();
    void partsWavesOnRequest_data();
    void partsWavesOnRequest();
    void abbruchEndsTheDrawing();
    void sweepMovesTheFrequency();
    void sweepHaltsAndStops();
    void aSweepIsMadeAgainAsASweep();
    void aSweepReachesTheIdealLimit();
    void examples_data();
    void examples();
    void coveredValuesStayCoveredUnderTheMouse();
    void numbersFollowALanguageChange();

private:
    RlcPanel *panel() const { return window->panel(); }

    QPointer<AppShell> shell;
    QPointer<dtaRLCKreis> window;
};

void RlcWindowTest::init()
{
    shell = gui::Window::create<AppShell>();
    shell->resize(1400, 900);
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
    shell->runCommand(ToolRegistry::byId(QStringLiteral("rlc"))->menuId);
    const auto windows = shell->ownedWindows();
    QCOMPARE(windows.size(), 1);
    window = dynamic_cast<dtaRLCKreis *>(windows.first());
    QVERIFY(window);
    QCoreApplication::processEvents();
}

void RlcWindowTest::cleanup()
{
    gui::Zoom::instance().normal();
    runDeferredDeletes();
    delete shell.data();
}

void RlcWindowTest::opensMaximisedWithTheHandCircuit()
{
    auto *frame = qobject_cast<QMdiSubWindow *>(window->frame());
    QVERIFY(frame);
    QVERIFY(frame->isMaximized());
    QCOMPARE(window->Caption(), QStringLiteral("Wechselstromkreis mit R, L und C"));
    QVERIFY(window->ui.rbReihe->Pressed());
    QVERIFY(!window->ui.rbParallel->Pressed());
    for (const gui::CheckBox *part : { window->ui.chkR, window->ui.chkL, window->ui.chkC })
        QVERIFY(part->Checked());
    QVERIFY(!window->ui.chkTeile->Checked());
    QCOMPARE(window->ui.chkTeile->text(), QStringLiteral("Teilspannungen"));
    QCOMPARE(window->ui.spinR->text(), QStringLiteral("10 Ω"));
    QCOMPARE(window->ui.spinL->text(), QStringLiteral("100 mH"));
    QCOMPARE(window->ui.spinC->text(), QStringLiteral("100 µF"));
    QCOMPARE(window->ui.spinU->text(), QStringLiteral("230 V"));
    QCOMPARE(window->ui.spinF->text(), QStringLiteral("50 Hz"));
    QCOMPARE(window->ui.hslSpeed->ThumbPosition(), -20);
    // The panel lies right of the canvas, inside the window.
    QVERIFY(panel()->geometry().left() > window->ui.ccRLCKreis->geometry().right());
    QVERIFY(window->rect().contains(panel()->geometry()));
}

void RlcWindowTest::panelShowsTheHandValues_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("text");
    QTest::newRow("X_L") << "XL"
                         << "31,42 Ω";
    QTest::newRow("X_C") << "XC"
                         << "31,83 Ω";
    QTest::newRow("|Z|") << "Z"
                         << "10,01 Ω";
    QTest::newRow("phi") << "phi"
                         << "-2,38° (kapazitiv)";
    QTest::newRow("I") << "I"
                       << "22,98 A";
    QTest::newRow("U_L") << "UL"
                         << "721,9 V";
    QTest::newRow("U_C") << "UC"
                         << "731,5 V";
    QTest::newRow("P") << "P"
                       << "5281 W";
    QTest::newRow("f0") << "f0"
                        << "50,33 Hz";
    QTest::newRow("quality") << "quality"
                             << "3,16";
    QTest::newRow("bandwidth") << "bandwidth"
                               << "15,9 Hz";
    QTest::newRow("no part currents in series") << "IL"
                                                << "";
    QTest::newRow("a square's volts") << "scaleV"
                                      << "100 V";
    QTest::newRow("a square's amperes") << "scaleA"
                                        << "10,0 A";
    QTest::newRow("a square's time") << "scaleMs"
                                     << "4,00 ms";
}

void RlcWindowTest::panelShowsTheHandValues()
{
    QFETCH(QString, quantity);
    QFETCH(QString, text);
    QCOMPARE(panel()->valueText(quantity), text);
}

void RlcWindowTest::typedValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");

    QTest::newRow("henry in the coil's field") << "spinL"
                                               << "0,2 H" << 200.0 << "";
    QTest::newRow("kilohm") << "spinR"
                            << "1,5k" << 1500.0 << "";
    QTest::newRow("decimal comma") << "spinF"
                                   << "60,5" << 60.5 << "";
    QTest::newRow("too large") << "spinR"
                               << "20000" << 10.0
                               << "Widerstand R: 20000 Ω liegt nicht zwischen 0,1 Ω und 10000 Ω";
    QTest::newRow("too small, with another prefix")
        << "spinC"
        << "1 nF" << 100.0 << "Kapazität C: 0,001 µF liegt nicht zwischen 0,01 µF und 10000 µF";
    QTest::newRow("frequency too high")
        << "spinF"
        << "30 kHz" << 50.0 << "Frequenz f: 30000 Hz liegt nicht zwischen 1 Hz und 20000 Hz";
    QTest::newRow("no number goes back silently") << "spinU"
                                                  << "viel" << 230.0 << "";
}

// A value in range is taken and the panel follows; one out of range is refused with the field's name
// and range, and the field, the panel and the canvas stay as they were.
void RlcWindowTest::typedValues()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, message);
    auto *edit = window->findChild<RlcValueField *>(field);
    QVERIFY(edit);
    const QString currentBefore = panel()->valueText(QStringLiteral("I"));
    type(edit, typed);
    QCOMPARE(edit->value(), value);
    QCOMPARE(window->ui.txtMeldung->text(), message);
    if (!message.isEmpty() || typed == QLatin1String("viel"))
        QCOMPARE(panel()->valueText(QStringLiteral("I")), currentBefore);
    else
        QVERIFY(panel()->valueText(QStringLiteral("I")) != currentBefore);
    // The next value taken takes the message away.
    if (!message.isEmpty()) {
        type(window->ui.spinU, QStringLiteral("100"));
        QCOMPARE(window->ui.txtMeldung->text(), QString());
    }
}

// From a lesson or the command line: a number, or a text with a decimal point and a unit.
void RlcWindowTest::outOfRangeSettingsAreRefused()
{
    const QList<gui::SettingProblem> problems = window->applySettings(
        { { QStringLiteral("spinF"), 30000 }, { QStringLiteral("spinL"), QStringLiteral("0.25 H") },
            { QStringLiteral("spinU"), QStringLiteral("zehn") } });
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.at(0).field, QStringLiteral("spinF"));
    QCOMPARE(problems.at(0).reason, QStringLiteral("30000 Hz liegt nicht zwischen 1 Hz und 20000 Hz"));
    QCOMPARE(problems.at(1).field, QStringLiteral("spinU"));
    QCOMPARE(window->ui.spinF->value(), 50.0);
    QCOMPARE(window->ui.spinL->value(), 250.0);
    QCOMPARE(window->ui.spinU->value(), 230.0);
    QCOMPARE(window->fieldLabel(QStringLiteral("spinF")), QStringLiteral("Frequenz f"));
    QCOMPARE(window->fieldLabel(QStringLiteral("spinL")), QStringLiteral("Induktivität L"));
}

void RlcWindowTest::partsOffGreyTheirFields()
{
    QTest::mouseClick(window->ui.chkC, Qt::LeftButton);
    QVERIFY(!window->ui.chkC->Checked());
    QVERIFY(!window->ui.spinC->isEnabled());
    QVERIFY(window->ui.spinL->isEnabled());
    // Without the capacitor there is no resonance and no X_C.
    QCOMPARE(panel()->valueText(QStringLiteral("XC")), QString());
    QCOMPARE(panel()->valueText(QStringLiteral("f0")), QString());
    QCOMPARE(panel()->valueText(QStringLiteral("phi")).endsWith(QStringLiteral("(induktiv)")), true);
    QTest::mouseClick(window->ui.rbParallel, Qt::LeftButton);
    QCOMPARE(window->ui.chkTeile->text(), QStringLiteral("Teilströme"));
    QVERIFY(!panel()->valueText(QStringLiteral("IL")).isEmpty());
    QCOMPARE(panel()->valueText(QStringLiteral("UL")), QString());
}

// i peaks at 32,5 A, 3,25 squares of 10 A at 40 pixels above the baseline, where ωt − φ is 90°.
void RlcWindowTest::currentPeaksWhereThePanelSays()
{
    {
        SleepRecorder sleeps;
        QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
        // A pause after every tenth of the columns 0 to 600, at the window's start speed.
        QCOMPARE(sleeps.pauses(), QList<int>(61, 20));
    }
    ccRLCKreis *canvas = window->ui.ccRLCKreis;
    const QImage &image = canvas->surface();
    QCOMPARE(canvas->Size(), QSize(600, 400));
    const QColor current = RlcPens::Current.colour();
    const Extent e = extent(image, current, 0, 300);
    QVERIFY(!e.isEmpty());
    const double peak = 230.0 / 10.0085 * std::numbers::sqrt2;
    const double row = 200.0 - peak / 10.0 * 40.0;
    // The 3-pixel pen reaches a row beyond the curve's.
    QVERIFY2(
        std::abs((e.top + 1) - row) <= 1.0, qPrintable(QStringLiteral("%1 against %2").arg(e.top).arg(row)));
    const double phi = -2.38;
    QVERIFY(colourNear(image, QPointF((90.0 + phi) / 360.0 * 300.0, row), current));
    // The measurement reads the same off the column.
    QVERIFY2(canvas->measurement(QPoint(73, 10)).contains(QStringLiteral("i = 32,")),
        qPrintable(canvas->measurement(QPoint(73, 10))));
}

void RlcWindowTest::partsWavesOnRequest_data()
{
    QTest::addColumn<bool>("parts");
    QTest::addColumn<bool>("capacitor");
    QTest::newRow("source only") << false << true;
    QTest::newRow("all three parts") << true << true;
    QTest::newRow("without the capacitor") << true << false;
}

void RlcWindowTest::partsWavesOnRequest()
{
    QFETCH(bool, parts);
    QFETCH(bool, capacitor);
    window->ui.chkTeile->Checked(parts);
    window->ui.chkC->Checked(capacitor);
    {
        SleepRecorder sleeps;
        QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    }
    const QImage &image = window->ui.ccRLCKreis->surface();
    QVERIFY(contains(image, RlcPens::Voltage.colour()));
    QVERIFY(contains(image, RlcPens::Current.colour()));
    QCOMPARE(contains(image, RlcPens::Resistor.colour()), parts);
    QCOMPARE(contains(image, RlcPens::Coil.colour()), parts);
    QCOMPARE(contains(image, RlcPens::Capacitor.colour()), parts && capacitor);
}

void RlcWindowTest::abbruchEndsTheDrawing()
{
    SleepRecorder sleeps([this](int) { clickLater(window->ui.PBAbbruch); });
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    // The first pause comes after column 10; the click in the events after column 11 ends it.
    QVERIFY(sleeps.pauses().size() <= 2);
    const QImage &image = window->ui.ccRLCKreis->surface();
    QVERIFY(count(image, RlcPens::Voltage.colour(), 0, 15) > 0);
    QCOMPARE(count(image, RlcPens::Voltage.colour(), 30, 600), 0);
}

// The sweep moves f across the resonance, one picture per frequency on one scale; the field, the
// panel and the canvas end at its last frequency.
void RlcWindowTest::sweepMovesTheFrequency()
{
    QList<double> frequencies;
    QList<QString> currents;
    connect(window->ui.ccRLCKreis, &ccRLCKreis::sweepStepShown, this, [&](int) {
        frequencies.append(window->ui.spinF->value());
        currents.append(panel()->valueText(QStringLiteral("I")));
    });
    {
        SleepRecorder sleeps;
        QTest::mouseClick(window->ui.PBDurchfahren, Qt::LeftButton);
        QVERIFY(sleeps.pauses().size() >= 20);
    }
    QVERIFY(frequencies.size() >= 20);
    QVERIFY(std::is_sorted(frequencies.begin(), frequencies.end()));
    QVERIFY(frequencies.front() < 50.33 && frequencies.back() > 50.33);
    // The current rises towards f0 and falls after it.
    const auto amperes = [](const QString &text) {
        return QLocale(QLocale::German).toDouble(text.section(QLatin1Char(' '), 0, 0));
    };
    const auto largest = std::max_element(currents.begin(), currents.end(),
        [&](const QString &a, const QString &b) { return amperes(a) < amperes(b); });
    const double atLargest = frequencies.at(largest - currents.begin());
    QVERIFY2(std::abs(atLargest - 50.33) / 50.33 < 0.1, qPrintable(QString::number(atLargest)));
    QVERIFY(amperes(currents.front()) < amperes(*largest) / 3);
    QCOMPARE(window->ui.spinF->value(), std::round(frequencies.back() * 100) / 100);
    QVERIFY(contains(window->ui.ccRLCKreis->surface(), RlcPens::Current.colour()));
}

// A sweep is a drawing like any other: F8 halts it at the picture in hand, which stays in sight,
// and "Abbruch" ends it.
void RlcWindowTest::sweepHaltsAndStops()
{
    int steps = 0;
    bool pictureWhileHalted = false;
    connect(window->ui.ccRLCKreis, &ccRLCKreis::sweepStepShown, this, [&](int index) {
        ++steps;
        if (index == 2) {
            QTimer::singleShot(0, window, [&] {
                window->ui.ccRLCKreis->halting()->toggle();
                QTimer::singleShot(0, window, [&] {
                    QCoreApplication::sendPostedEvents();
                    pictureWhileHalted
                        = contains(window->ui.ccRLCKreis->surface(), RlcPens::Voltage.colour());
                    clickLater(window->ui.PBAbbruch);
                    window->ui.ccRLCKreis->halting()->toggle();
                });
            });
        }
    });
    SleepRecorder sleeps;
    QTest::mouseClick(window->ui.PBDurchfahren, Qt::LeftButton);
    QVERIFY(pictureWhileHalted);
    QVERIFY2(steps >= 3 && steps <= 4, qPrintable(QString::number(steps)));
}

// An animation makes the canvas's drawings again on a window of the tool that is never shown: a sweep
// comes back as a sweep, a drawing as a drawing.
void RlcWindowTest::aSweepIsMadeAgainAsASweep()
{
    SleepRecorder sleeps;
    QTest::mouseClick(window->ui.PBDurchfahren, Qt::LeftButton);
    const QVariantMap swept = window->drawingDescription();
    QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    const QVariantMap drawn = window->drawingDescription();

    std::unique_ptr<dtaRLCKreis> twin(gui::Window::create<dtaRLCKreis>(nullptr));
    int steps = 0;
    connect(twin->ui.ccRLCKreis, &ccRLCKreis::sweepStepShown, this, [&](int) { ++steps; });
    twin->applyDrawingDescription(swept);
    QMetaObject::invokeMethod(twin.get(), "PBZeichnen", Qt::DirectConnection);
    QVERIFY(steps > 20);
    steps = 0;
    twin->applyDrawingDescription(drawn);
    QMetaObject::invokeMethod(twin.get(), "PBZeichnen", Qt::DirectConnection);
    QCOMPARE(steps, 0);
    QVERIFY(contains(twin->ui.ccRLCKreis->surface(), RlcPens::Current.colour()));
}

// Without the resistor, the series circuit's current at f0 has no bound: the sweep stops on f0 itself,
// where the panel says so, and the canvas shows the voltage alone.
void RlcWindowTest::aSweepReachesTheIdealLimit()
{
    QTest::mouseClick(window->ui.chkR, Qt::LeftButton);
    QList<QString> currents;
    bool voltageAlone = false;
    connect(window->ui.ccRLCKreis, &ccRLCKreis::sweepStepShown, this, [&](int) {
        currents.append(panel()->valueText(QStringLiteral("I")));
        if (currents.last() == QStringLiteral("∞ A"))
            voltageAlone = contains(window->ui.ccRLCKreis->surface(), RlcPens::Voltage.colour())
                && !contains(window->ui.ccRLCKreis->surface(), RlcPens::Current.colour());
    });
    SleepRecorder sleeps;
    QTest::mouseClick(window->ui.PBDurchfahren, Qt::LeftButton);
    QCOMPARE(currents.count(QStringLiteral("∞ A")), 1);
    QVERIFY(voltageAlone);
}

void RlcWindowTest::examples_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("text");
    QTest::newRow("series resonance: cos phi one") << "Reihenschwingkreis in Resonanz"
                                                   << "cosphi"
                                                   << "1,000";
    QTest::newRow("voltage overshoot: U_L fifty times U") << "Spannungsüberhöhung"
                                                          << "UL"
                                                          << "500,0 V";
    QTest::newRow("parallel resonance: the least current") << "Parallelschwingkreis (Sperrkreis)"
                                                           << "I"
                                                           << "0,2300 A";
    QTest::newRow("low pass at its corner") << "RC-Tiefpass"
                                            << "phi"
                                            << "-45,00° (kapazitiv)";
    QTest::newRow("coil with its winding's resistance") << "Spule mit Wicklungswiderstand"
                                                        << "XL"
                                                        << "15,71 Ω";
}

void RlcWindowTest::examples()
{
    QFETCH(QString, name);
    QFETCH(QString, quantity);
    QFETCH(QString, text);
    const QList<ToolExample> all = window->examples();
    const auto found
        = std::find_if(all.begin(), all.end(), [&](const ToolExample &e) { return e.title() == name; });
    QVERIFY(found != all.end());
    SleepRecorder sleeps;
    QVERIFY(window->applyExample(*found).isEmpty());
    QCOMPARE(panel()->valueText(quantity), text);
    // The example has drawn. The resistor's share, drawn on top, has the current's shape (series) or
    // the voltage's (parallel) and may cover it where the scales give both one height.
    const QImage &image = window->ui.ccRLCKreis->surface();
    QVERIFY(contains(image, RlcPens::Current.colour()) || contains(image, RlcPens::Resistor.colour()));
    QVERIFY(contains(image, RlcPens::Voltage.colour()) || contains(image, RlcPens::Resistor.colour()));
}

void RlcWindowTest::coveredValuesStayCoveredUnderTheMouse()
{
    {
        SleepRecorder sleeps;
        QTest::mouseClick(window->ui.PBZeichnen, Qt::LeftButton);
    }
    QVERIFY(window->applySettings({ { QStringLiteral("chkVerdecken"), true } }).isEmpty());
    QCOMPARE(panel()->valueText(QStringLiteral("I")), QStringLiteral("?"));
    QCOMPARE(panel()->valueText(QStringLiteral("f0")), QStringLiteral("?"));
    // The grid's worth stays in sight, to read the waves by.
    QCOMPARE(panel()->valueText(QStringLiteral("scaleA")), QStringLiteral("10,0 A"));
    const QString reading = window->ui.ccRLCKreis->measurement(QPoint(73, 10));
    QVERIFY2(reading.contains(QStringLiteral("i = ?")) && reading.startsWith(QStringLiteral("t = ")),
        qPrintable(reading));
    QCOMPARE(window->settings().value(QStringLiteral("chkVerdecken")).toBool(), true);
    // The resonance curve keeps its numbers from sight too.
    QVERIFY(window->ui.viewResonanz->valuesCovered());
    panel()->uncoverValues();
    QCOMPARE(panel()->valueText(QStringLiteral("I")), QStringLiteral("22,98 A"));
    QVERIFY(!window->ui.viewResonanz->valuesCovered());
}

// Switched to English while the window is open, its fields and its panel write numbers the English
// way, and back in German the German way again.
void RlcWindowTest::numbersFollowALanguageChange()
{
    window->ui.spinR->setValue(4.7);
    QCoreApplication::processEvents();
    Language::apply(QStringLiteral("en"));
    QCoreApplication::processEvents();
    QCOMPARE(window->ui.spinR->text(), QStringLiteral("4.7 Ω"));
    QVERIFY2(panel()->valueText(QStringLiteral("XL")).contains(QLatin1Char('.')),
        qPrintable(panel()->valueText(QStringLiteral("XL"))));
    Language::apply(QStringLiteral("de"));
    QCoreApplication::processEvents();
    QCOMPARE(window->ui.spinR->text(), QStringLiteral("4,7 Ω"));
    QCOMPARE(panel()->valueText(QStringLiteral("XL")), QStringLiteral("31,42 Ω"));
}

QTEST_MAIN(RlcWindowTest)
#include "tst_dtarlckreis.moc"
