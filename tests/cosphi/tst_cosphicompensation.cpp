// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/cosphi/CosPhiCompensation.h>
#include <tools/cosphi/CosPhiWaves.h>

#include <QTest>
#include <cmath>

using Element = CosPhiCompensation::Element;
using Load = CosPhiQuantities::Load;
Q_DECLARE_METATYPE(Element)
Q_DECLARE_METATYPE(Load)

// Power-factor correction without any window, against values worked out by hand at 230 V, 50 Hz
// (omega U^2 = 16,619,025 var per farad): the element a load needs and its value for full
// compensation, the line after an element of a given value, and the value for a target cos phi.
class CosPhiCompensationTest : public QObject {
    Q_OBJECT
private slots:
    void fullCompensation_data();
    void fullCompensation();
    void line_data();
    void line();
    void target_data();
    void target();
    void lineCurrentIsTheSumOfLoadAndElement_data();
    void lineCurrentIsTheSumOfLoadAndElement();
};

namespace {

// The hand values are given to the digits a user reads; the arithmetic must round to them.
void compareRounded(double actual, double expected, int decimals, const char *what)
{
    const double halfDigit = 0.5 * std::pow(10.0, -decimals);
    QVERIFY2(std::abs(actual - expected) <= halfDigit + 1e-12,
        qPrintable(QStringLiteral("%1 is %2, expected %3")
                       .arg(QLatin1String(what))
                       .arg(actual, 0, 'f', 6)
                       .arg(expected)));
}

} // namespace

void CosPhiCompensationTest::fullCompensation_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<int>("nAmplitude");
    QTest::addColumn<Element>("element");
    QTest::addColumn<double>("ieff");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("q");
    // Microfarads or millihenries, to one decimal.
    QTest::addColumn<double>("full");

    // I = 15 A / sqrt 2; P = Q = 230 V * I * cos 45°; C = Q / (omega U^2).
    QTest::newRow("45° inductive, 100 %")
        << -45 << 100 << Element::Capacitor << 10.61 << 1725.0 << 1725.0 << 103.8;
    QTest::newRow("45° inductive, start amplitude 45 %")
        << -45 << 45 << Element::Capacitor << 4.77 << 776.0 << 776.0 << 46.7;
    // L = U^2 / (omega |Q|) = 52,900 / (314.16 * 776.25) H.
    QTest::newRow("45° capacitive, start amplitude: a coil")
        << 45 << 45 << Element::Coil << 4.77 << 776.0 << -776.0 << 216.9;
    QTest::newRow("ideal coil") << -90 << 45 << Element::Capacitor << 4.77 << 0.0 << 1098.0 << 66.1;
    QTest::newRow("ideal capacitor") << 90 << 45 << Element::Coil << 4.77 << 0.0 << -1098.0 << 153.4;
    QTest::newRow("ohmic: nothing to compensate") << 0 << 45 << Element::None << 4.77 << 1098.0 << 0.0 << 0.0;
}

void CosPhiCompensationTest::fullCompensation()
{
    QFETCH(int, nPhase);
    QFETCH(int, nAmplitude);
    QFETCH(Element, element);
    QFETCH(double, ieff);
    QFETCH(double, p);
    QFETCH(double, q);
    QFETCH(double, full);

    const CosPhiCompensation c(CosPhiQuantities(nPhase, nAmplitude));
    QCOMPARE(c.element(), element);
    compareRounded(c.load().effectiveCurrent(), ieff, 2, "I_eff");
    compareRounded(c.load().activePower(), p, 0, "P");
    compareRounded(c.load().reactivePower(), q, 0, "Q");
    compareRounded(c.fullValue(), full, 1, "full compensation");
    // Without an element the line is the load.
    QCOMPARE(c.reactivePower(), c.load().reactivePower());
    QCOMPARE(c.effectiveCurrent(), c.load().effectiveCurrent());
    // A capacitor up to twice full compensation; a coil from the value that takes twice Q.
    if (element == Element::Coil) {
        QCOMPARE(c.smallestValue(), c.fullValue() / 2);
        QCOMPARE(c.largestValue(), c.fullValue() * CosPhiCompensation::LargestCoilFactor);
    } else {
        QCOMPARE(c.smallestValue(), 0.0);
        QCOMPARE(c.largestValue(), 2 * c.fullValue());
    }
}

void CosPhiCompensationTest::line_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<int>("nAmplitude");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("elementQ");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("ieff");
    QTest::addColumn<double>("cosPhi");
    QTest::addColumn<Load>("lineLoad");

    // Q_C = -omega C U^2 = -776.1 var; 0.1 var is left of the load's 776.25: the line carries P alone.
    QTest::newRow("46.7 µF at 45° inductive, 45 %")
        << -45 << 45 << 46.7 << -776.1 << 0.14 << 776.25 << 3.38 << 1.000 << Load::Inductive;
    // Half of it: half the reactive power is left.
    QTest::newRow("23.4 µF: half compensated")
        << -45 << 45 << 23.4 << -388.9 << 387.36 << 867.53 << 3.77 << 0.895 << Load::Inductive;
    // C at its largest, twice 46.71 µF: the line's Q has the other sign, cos phi is 0.707 again.
    QTest::newRow("93.4 µF over-compensates")
        << -45 << 45 << 93.4 << -1552.2 << -775.97 << 1097.58 << 4.77 << 0.707 << Load::Capacitive;
    // Q_L = U^2 / (omega L) = 776.33 var against the load's -776.25: the tenth of a millihenry below
    // 216.92 leaves the line a hair inductive.
    QTest::newRow("216.9 mH at 45° capacitive")
        << 45 << 45 << 216.9 << 776.3 << 0.08 << 776.25 << 3.38 << 1.000 << Load::Inductive;
    QTest::newRow("217.0 mH at 45° capacitive")
        << 45 << 45 << 217.0 << 776.0 << -0.28 << 776.25 << 3.38 << 1.000 << Load::Capacitive;
    QTest::newRow("no capacitor") << -45 << 45 << 0.0 << 0.0 << 776.25 << 1097.78 << 4.77 << 0.707
                                  << Load::Inductive;
    // The ideal coil's whole current flows through the capacitor and back: no line current.
    QTest::newRow("ideal coil in full")
        << -90 << 45 << 66.05581667457027 << -1097.8 << 0.0 << 0.0 << 0.0 << 1.000 << Load::Ohmic;
}

void CosPhiCompensationTest::line()
{
    QFETCH(int, nPhase);
    QFETCH(int, nAmplitude);
    QFETCH(double, value);
    QFETCH(double, elementQ);
    QFETCH(double, q);
    QFETCH(double, s);
    QFETCH(double, ieff);
    QFETCH(double, cosPhi);
    QFETCH(Load, lineLoad);

    const CosPhiCompensation c(CosPhiQuantities(nPhase, nAmplitude), value);
    compareRounded(c.elementReactivePower(), elementQ, 1, "Q of the element");
    compareRounded(c.reactivePower(), q, 2, "the line's Q");
    compareRounded(c.apparentPower(), s, 2, "the line's S");
    compareRounded(c.effectiveCurrent(), ieff, 2, "the line's I_eff");
    compareRounded(c.cosPhi(), cosPhi, 3, "the line's cos phi");
    QCOMPARE(c.lineLoad(), lineLoad);
    // P stays whatever the element.
    QCOMPARE(c.activePower(), c.load().activePower());
    compareRounded(c.elementCurrent(), std::abs(elementQ) / 230.0, 2, "the element's current");
}

void CosPhiCompensationTest::target_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<int>("nAmplitude");
    QTest::addColumn<double>("target");
    QTest::addColumn<bool>("needed");
    QTest::addColumn<double>("value");

    QTest::newRow("1.00 at 45° inductive, 45 %") << -45 << 45 << 1.0 << true << 46.7;
    QTest::newRow("1.00 at 45° inductive, 100 %") << -45 << 100 << 1.0 << true << 103.8;
    // The line keeps P tan(arccos 0.95) = 255.1 var; the capacitor takes 521.1 var.
    QTest::newRow("0.95 at 45° inductive, 45 %") << -45 << 45 << 0.95 << true << 31.4;
    QTest::newRow("1.00 at 45° capacitive: a coil") << 45 << 45 << 1.0 << true << 216.9;
    QTest::newRow("0.95 at 45° capacitive: a coil") << 45 << 45 << 0.95 << true << 323.1;
    // No P to keep: whatever the target, the whole Q goes.
    QTest::newRow("0.95 at the ideal coil") << -90 << 45 << 0.95 << true << 66.1;
    // cos 18° = 0.951 is above the target: nothing is added.
    QTest::newRow("0.95 below the present 0.951") << -18 << 45 << 0.95 << false << 0.0;
    QTest::newRow("0.70 below the present 0.707") << -45 << 45 << 0.70 << false << 0.0;
    QTest::newRow("ohmic") << 0 << 45 << 1.0 << false << 0.0;
}

void CosPhiCompensationTest::target()
{
    QFETCH(int, nPhase);
    QFETCH(int, nAmplitude);
    QFETCH(double, target);
    QFETCH(bool, needed);
    QFETCH(double, value);

    const CosPhiCompensation load { CosPhiQuantities(nPhase, nAmplitude) };
    QCOMPARE(load.needed(target), needed);
    compareRounded(load.valueFor(target), value, 1, "the value for the target");
    // The value found brings the line to the target, or leaves it above.
    const CosPhiCompensation reached(load.load(), load.valueFor(target));
    QVERIFY2(reached.cosPhi() >= std::min(target, 1.0) - 1e-9, qPrintable(QString::number(reached.cosPhi())));
}

void CosPhiCompensationTest::lineCurrentIsTheSumOfLoadAndElement_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("angle");

    // At full compensation the line current is in phase with the voltage: P / U = 3.375 A, whose
    // peak is 4.773 A = 38.18 pixels at 0.125 A a pixel.
    QTest::newRow("46.7086 µF, full") << -45 << 46.70851590740405 << 38.18 << 0.0;
    QTest::newRow("no capacitor: the load's current") << -45 << 0.0 << 54.0 << -45.0;
    // Over-compensated: the line current leads by 45°, as large as the load's.
    QTest::newRow("93.4 µF, over") << -45 << 93.4170318148081 << 54.0 << 45.0;
}

void CosPhiCompensationTest::lineCurrentIsTheSumOfLoadAndElement()
{
    QFETCH(int, nPhase);
    QFETCH(double, value);
    QFETCH(double, peak);
    QFETCH(double, angle);

    const CosPhiCompensation c(CosPhiQuantities(nPhase, 45), value);
    const CosPhiQuantities::Phasor line = c.linePhasor();
    compareRounded(line.length, peak, 2, "the line phasor's length");
    compareRounded(line.angle, angle, 6, "the line phasor's angle");
    compareRounded(line.length * 0.125 / std::sqrt(2.0), c.effectiveCurrent(), 9, "I_eff from the phasor");
    const CosPhiWaves load(nPhase, 45);
    const CosPhiQuantities::Phasor element = c.elementPhasor();
    for (int x = 0; x <= CosPhiWaves::LastColumn; x += 37) {
        const double elementAt = element.length * std::sin((x + element.angle) / 180.0 * 3.141592653589793);
        compareRounded(c.lineCurrentAt(x), load.at(x).i + elementAt, 9, "the line current's wave");
    }
}

QTEST_GUILESS_MAIN(CosPhiCompensationTest)
#include "tst_cosphicompensation.moc"
