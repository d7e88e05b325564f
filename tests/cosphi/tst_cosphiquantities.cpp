// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/cosphi/CosPhiQuantities.h>
#include <tools/cosphi/CosPhiWaves.h>

#include <QTest>
#include <cmath>
#include <numbers>

using Load = CosPhiQuantities::Load;
Q_DECLARE_METATYPE(Load)

// The electrical values beside the cos-phi waves, without any window: effective values, phi and its
// sign, the powers, what the canvas's pixels and grid squares are worth, and the phasors.
class CosPhiQuantitiesTest : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void wavesAgreeWithTheValues_data();
    void wavesAgreeWithTheValues();
    void gridSquare_data();
    void gridSquare();
    void phasors_data();
    void phasors();
};

namespace {

// The apparent power at 230 V of the window's start current: 45 % of 15 A peak.
constexpr double StartS = 1097.7832777921149;
constexpr double StartIeff = 4.772970773009195;

bool near(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

#define QVERIFY_NEAR(actual, expected)                                                                       \
    QVERIFY2(near(actual, expected),                                                                         \
        qPrintable(QStringLiteral("%1 is %2, expected %3")                                                   \
                       .arg(#actual)                                                                         \
                       .arg(actual, 0, 'g', 17)                                                              \
                       .arg(expected, 0, 'g', 17)))

} // namespace

void CosPhiQuantitiesTest::values_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<int>("nAmplitude");
    QTest::addColumn<double>("ieff");
    QTest::addColumn<int>("phi");
    QTest::addColumn<Load>("load");
    QTest::addColumn<double>("cosPhi");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("s");

    QTest::newRow("ohmic") << 0 << 45 << StartIeff << 0 << Load::Ohmic << 1.0 << StartS << 0.0 << StartS;
    // The current lags by a quarter period: the voltage leads, phi is positive.
    QTest::newRow("ideal coil") << -90 << 45 << StartIeff << 90 << Load::Inductive << 0.0 << 0.0 << StartS
                                << StartS;
    QTest::newRow("ideal capacitor") << 90 << 45 << StartIeff << -90 << Load::Capacitive << 0.0 << 0.0
                                     << -StartS << StartS;
    QTest::newRow("45 degrees inductive") << -45 << 45 << StartIeff << 45 << Load::Inductive
                                          << std::numbers::sqrt2 / 2 << 776.25 << 776.25 << StartS;
    QTest::newRow("45 degrees capacitive") << 45 << 45 << StartIeff << -45 << Load::Capacitive
                                           << std::numbers::sqrt2 / 2 << 776.25 << -776.25 << StartS;
    QTest::newRow("largest current") << 0 << 70 << 7.424621202458749 << 0 << Load::Ohmic << 1.0
                                     << 1707.662876565512 << 0.0 << 1707.662876565512;
    QTest::newRow("0 % amplitude") << -90 << 0 << 0.0 << 90 << Load::Inductive << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("0 % amplitude, ohmic") << 0 << 0 << 0.0 << 0 << Load::Ohmic << 1.0 << 0.0 << 0.0 << 0.0;
}

void CosPhiQuantitiesTest::values()
{
    QFETCH(int, nPhase);
    QFETCH(int, nAmplitude);
    QFETCH(double, ieff);
    QFETCH(int, phi);
    QFETCH(Load, load);
    QFETCH(double, cosPhi);
    QFETCH(double, p);
    QFETCH(double, q);
    QFETCH(double, s);

    const CosPhiQuantities v(nPhase, nAmplitude);
    QCOMPARE(v.effectiveVoltage(), 230.0);
    QVERIFY_NEAR(v.peakVoltage(), 325.2691193458119);
    QVERIFY_NEAR(v.effectiveCurrent(), ieff);
    QCOMPARE(v.phi(), phi);
    QCOMPARE(v.load(), load);
    QVERIFY_NEAR(v.cosPhi(), cosPhi);
    QVERIFY_NEAR(v.activePower(), p);
    QVERIFY_NEAR(v.reactivePower(), q);
    QVERIFY_NEAR(v.apparentPower(), s);
    // Zeros are exact, so that no "-0,0" or stray last digit reaches the panel.
    if (p == 0.0)
        QCOMPARE(v.activePower(), 0.0);
    if (q == 0.0)
        QCOMPARE(v.reactivePower(), 0.0);
    QVERIFY_NEAR(std::hypot(v.activePower(), v.reactivePower()), v.apparentPower());
    QCOMPARE(v.powerTriangleTip(), QPointF(v.activePower(), v.reactivePower()));
}

void CosPhiQuantitiesTest::wavesAgreeWithTheValues_data()
{
    values_data();
}

// Read off the waves as the canvas draws them, in pixels, the peaks and the mean power are the
// panel's values once multiplied by the worth of a pixel.
void CosPhiQuantitiesTest::wavesAgreeWithTheValues()
{
    QFETCH(int, nPhase);
    QFETCH(int, nAmplitude);
    QFETCH(double, p);

    const CosPhiQuantities v(nPhase, nAmplitude);
    const CosPhiWaves waves(nPhase, nAmplitude);
    double uPeak = 0;
    double iPeak = 0;
    double pSum = 0;
    for (int x = 0; x < 360; ++x) {
        const CosPhiWaves::Values at = waves.at(x);
        uPeak = std::max(uPeak, at.u);
        iPeak = std::max(iPeak, std::abs(at.i));
        pSum += at.p;
    }
    QVERIFY_NEAR(uPeak * CosPhiQuantities::voltsPerPixel(), v.peakVoltage());
    QVERIFY_NEAR(iPeak * CosPhiQuantities::amperesPerPixel(), v.peakCurrent());
    QVERIFY(std::abs(pSum / 360 * CosPhiQuantities::wattsPerPixel() - p) < 1e-6);
    QVERIFY(std::abs(waves.meanPower() * CosPhiQuantities::wattsPerPixel() - p) < 1e-6);
    // The power's peak at a column where u and i peak together is U * I (peaks), twice S.
    if (nPhase == 0)
        QVERIFY_NEAR(waves.at(90).p * CosPhiQuantities::wattsPerPixel(), 2 * v.apparentPower());
}

void CosPhiQuantitiesTest::gridSquare_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("amperes");
    QTest::addColumn<double>("watts");
    QTest::addColumn<double>("milliseconds");

    // The window's canvas, 600 x 400: squares of 60 x 40 pixels.
    QTest::newRow("cos-phi window") << 60 << 40 << 108.4230397819373 << 5.0 << 677.6439986371081 << 10.0 / 3;
    // A full period (360 columns, 20 ms) in six squares of 60; the voltage's peak in three of 40.
    QTest::newRow("one period") << 360 << 120 << 325.2691193458119 << 15.0 << 2032.9319959113243 << 20.0;
    QTest::newRow("empty") << 0 << 0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void CosPhiQuantitiesTest::gridSquare()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, volts);
    QFETCH(double, amperes);
    QFETCH(double, watts);
    QFETCH(double, milliseconds);

    const CosPhiQuantities::GridScale scale = CosPhiQuantities::gridScale(width, height);
    QVERIFY_NEAR(scale.volts, volts);
    QVERIFY_NEAR(scale.amperes, amperes);
    QVERIFY_NEAR(scale.watts, watts);
    QVERIFY_NEAR(scale.milliseconds, milliseconds);
}

void CosPhiQuantitiesTest::phasors_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<int>("nAmplitude");
    QTest::addColumn<int>("column");

    QTest::newRow("ohmic at rest") << 0 << 45 << 0;
    QTest::newRow("coil at rest") << -90 << 45 << 0;
    QTest::newRow("capacitor at rest") << 90 << 45 << 0;
    QTest::newRow("coil turning") << -90 << 70 << 37;
    QTest::newRow("45 degrees, voltage peak") << 45 << 20 << 90;
    QTest::newRow("-45 degrees, second period") << -45 << 45 << 500;
    QTest::newRow("last column") << -90 << 45 << CosPhiWaves::LastColumn;
}

// At column x the phasors stand at x degrees: the heights of their tips are the u and i the canvas
// draws there, their lengths the peaks, and the current is turned from the voltage by -phi.
void CosPhiQuantitiesTest::phasors()
{
    QFETCH(int, nPhase);
    QFETCH(int, nAmplitude);
    QFETCH(int, column);

    const CosPhiQuantities v(nPhase, nAmplitude);
    const CosPhiWaves::Values drawn = CosPhiWaves(nPhase, nAmplitude).at(column);
    const CosPhiQuantities::Phasor u = v.voltagePhasor(column);
    const CosPhiQuantities::Phasor i = v.currentPhasor(column);
    QVERIFY(std::abs(u.tip().y() - drawn.u) < 1e-9);
    QVERIFY(std::abs(i.tip().y() - drawn.i) < 1e-9);
    QCOMPARE(u.length, CosPhiWaves::U0);
    QVERIFY_NEAR(i.length * CosPhiQuantities::amperesPerPixel(), v.peakCurrent());
    QCOMPARE(i.angle - u.angle, double(-v.phi()));
    if (column == 0) {
        QCOMPARE(u.tip(), QPointF(CosPhiWaves::U0, 0.0));
        QCOMPARE(u.angle, 0.0);
    }
}

QTEST_APPLESS_MAIN(CosPhiQuantitiesTest)
#include "tst_cosphiquantities.moc"
