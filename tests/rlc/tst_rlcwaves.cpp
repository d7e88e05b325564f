// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/rlc/RlcPhasors.h>
#include <tools/rlc/RlcWaves.h>

#include <QLineF>
#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

using Connection = RlcCircuit::Connection;
using Parameters = RlcCircuit::Parameters;
using Quantity = RlcPhasors::Quantity;

// What the RLC canvas and the phasor diagram make of a circuit, without any window: the worth of a
// grid square, the rows of the waves on a canvas, and the arrows of the diagram.
class RlcWavesTest : public QObject {
    Q_OBJECT
private slots:
    void step125_data();
    void step125();
    void scale_data();
    void scale();
    void sweepKeepsOneScale();
    void rowsLieWhereTheValuesSay();
    void unboundedCurrentHasNoRow();
    void phasorChains_data();
    void phasorChains();
    void phasorsLeaveOutWhatIsOff();
};

namespace {

constexpr QSize Canvas(600, 400);
constexpr double Root2 = std::numbers::sqrt2;

Parameters circuit(Connection connection, const char *parts, double r = 10.0, double l = 0.1,
    double c = 100e-6, double f = 50.0)
{
    const QByteArray on(parts);
    return { connection, on.contains('R'), on.contains('L'), on.contains('C'), r, l, c, 230.0, f };
}

const RlcPhasors::Arrow *arrowOf(const RlcPhasors &phasors, Quantity quantity)
{
    for (const RlcPhasors::Arrow &arrow : phasors.arrows()) {
        if (arrow.quantity == quantity)
            return &arrow;
    }
    return nullptr;
}

double length(const RlcPhasors::Arrow &arrow)
{
    return std::hypot(arrow.to.x() - arrow.from.x(), arrow.to.y() - arrow.from.y());
}

} // namespace

void RlcWavesTest::step125_data()
{
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("step");
    QTest::newRow("one") << 1.0 << 1.0;
    QTest::newRow("just above one") << 1.01 << 2.0;
    QTest::newRow("two") << 2.0 << 2.0;
    QTest::newRow("between two and five") << 3.3 << 5.0;
    QTest::newRow("above five") << 8.1 << 10.0;
    QTest::newRow("tens") << 81.3 << 100.0;
    QTest::newRow("hundreds") << 255.2 << 500.0;
    QTest::newRow("small") << 0.0042 << 0.005;
    QTest::newRow("two tenths, rounded in binary") << 0.1 + 0.1 << 0.2;
    QTest::newRow("nothing") << 0.0 << 1.0;
    QTest::newRow("unbounded") << std::numeric_limits<double>::infinity() << 1.0;
}

void RlcWavesTest::step125()
{
    QFETCH(double, least);
    QFETCH(double, step);
    QCOMPARE(RlcWaves::step125(least), step);
}

void RlcWavesTest::scale_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<bool>("parts");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("amperes");
    QTest::addColumn<double>("milliseconds");

    // The hand circuit: 325 V and 32,5 A at the peak, a quarter of which asks for 100 V and 10 A; with
    // the coil's and the capacitor's 1 035 V at the peak, for 500 V.
    QTest::newRow("series, source only")
        << circuit(Connection::Series, "RLC") << false << 100.0 << 10.0 << 4.0;
    QTest::newRow("series, with the parts")
        << circuit(Connection::Series, "RLC") << true << 500.0 << 10.0 << 4.0;
    // In parallel the parts' share is currents: 23 A in R, 7,3 A in L, 7,2 A in C, 23,0 A in all.
    QTest::newRow("parallel, with the parts")
        << circuit(Connection::Parallel, "RLC") << true << 100.0 << 10.0 << 4.0;
    QTest::newRow("a kilohertz") << circuit(Connection::Series, "R", 10.0, 0.1, 100e-6, 1000.0) << false
                                 << 100.0 << 10.0 << 0.2;
}

void RlcWavesTest::scale()
{
    QFETCH(Parameters, parameters);
    QFETCH(bool, parts);
    QFETCH(double, volts);
    QFETCH(double, amperes);
    QFETCH(double, milliseconds);
    const RlcWaves waves(RlcCircuit(parameters), Canvas, parts);
    QCOMPARE(waves.scale().voltsPerSquare, volts);
    QCOMPARE(waves.scale().amperesPerSquare, amperes);
    QVERIFY(std::abs(waves.scale().millisecondsPerSquare - milliseconds) < 1e-12);
    // The largest peak reaches at most four of the five squares above the baseline.
    const double peak = RlcWaves::SquaresPerPeak * volts;
    QVERIFY(std::abs(RlcCircuit(parameters).voltagePhasor()) * Root2 <= peak);
}

// A sweep's pictures share the scale of the largest current among them, but each has its own time.
void RlcWavesTest::sweepKeepsOneScale()
{
    const RlcCircuit below(circuit(Connection::Series, "RLC", 10.0, 0.1, 100e-6, 20.0));
    const RlcCircuit resonance = below.atFrequency(*below.resonanceFrequency());
    const RlcWaves::Scale scale = RlcWaves::fitting({ below, resonance }, false);
    QCOMPARE(scale.amperesPerSquare, RlcWaves(resonance, Canvas, false).scale().amperesPerSquare);
    QVERIFY(scale.amperesPerSquare > RlcWaves(below, Canvas, false).scale().amperesPerSquare);
    const RlcWaves step(below, Canvas, false, scale);
    QCOMPARE(step.scale().amperesPerSquare, scale.amperesPerSquare);
    QVERIFY(std::abs(step.scale().millisecondsPerSquare - 10.0) < 1e-12);
}

// The hand circuit's current peaks at 32,5 A where ωt − φ is 90°: 3,25 squares of 10 A, 40 pixels
// each, above the baseline at row 200; two periods span the canvas's 600 columns.
void RlcWavesTest::rowsLieWhereTheValuesSay()
{
    const RlcWaves waves(RlcCircuit(circuit(Connection::Series, "RLC")), Canvas, true);
    QCOMPARE(waves.lastColumn(), 600);
    QVERIFY(std::abs(waves.seconds(600) - 0.04) < 1e-15);
    const double phi = waves.circuit().phi();
    QVERIFY(std::abs(phi + 2.38) < 0.005);
    const double peakColumn = (90.0 + phi) / 360.0 * 300.0;
    const int x = qRound(peakColumn);
    const RlcWaves::Values rows = waves.rowsAt(x);
    const double peak = 230.0 / std::abs(waves.circuit().impedance()) * Root2;
    QVERIFY(std::abs(rows.i - (200.0 - peak / 10.0 * 40.0)) < 0.1);
    // The voltage starts the period at zero and rises; at a quarter period it is at its peak.
    QCOMPARE(waves.rowsAt(0).u, 200.0);
    QVERIFY(std::abs(waves.rowsAt(75).u - (200.0 - 230.0 * Root2 / 500.0 * 40.0)) < 1e-9);
    // The parts' voltages add up to the source's at every column.
    for (const int column : { 0, 37, 150, 299, 451 }) {
        const RlcWaves::Values r = waves.rowsAt(column);
        const double sum = (200.0 - r.parts[0]) + (200.0 - r.parts[1]) + (200.0 - r.parts[2]);
        QVERIFY2(std::abs(sum - (200.0 - r.u)) < 1e-6, qPrintable(QString::number(column)));
    }
}

void RlcWavesTest::unboundedCurrentHasNoRow()
{
    const RlcCircuit lc(circuit(Connection::Series, "LC"));
    const RlcCircuit atResonance = lc.atFrequency(*lc.resonanceFrequency());
    QCOMPARE(atResonance.limit(), RlcCircuit::Limit::UnboundedCurrent);
    const RlcWaves waves(atResonance, Canvas, false);
    QVERIFY(std::isnan(waves.rowsAt(75).i));
    QVERIFY(std::isfinite(waves.rowsAt(75).u));
    QCOMPARE(waves.scale().amperesPerSquare, 1.0);
}

void RlcWavesTest::phasorChains_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<Quantity>("source");
    QTest::addColumn<Quantity>("reference");
    QTest::newRow("series R-L-C") << circuit(Connection::Series, "RLC") << Quantity::Voltage
                                  << Quantity::Current;
    QTest::newRow("series R-L, inductive")
        << circuit(Connection::Series, "RL") << Quantity::Voltage << Quantity::Current;
    QTest::newRow("series R-C, above resonance") << circuit(Connection::Series, "RC", 10.0, 0.1, 100e-6,
        500.0) << Quantity::Voltage << Quantity::Current;
    QTest::newRow("parallel R-L-C") << circuit(Connection::Parallel, "RLC") << Quantity::Current
                                    << Quantity::Voltage;
    QTest::newRow("parallel L-C, capacitive") << circuit(Connection::Parallel, "LC", 10.0, 0.1, 100e-6, 200.0)
                                              << Quantity::Current << Quantity::Voltage;
}

// The parts' arrows follow one another from the origin to where the source's arrow ends; the
// reference lies along the x axis, and the source's arrow stands at phi against it (with the current
// as reference) or at minus phi (with the voltage).
void RlcWavesTest::phasorChains()
{
    QFETCH(Parameters, parameters);
    QFETCH(Quantity, source);
    QFETCH(Quantity, reference);
    const RlcCircuit c(parameters);
    const RlcPhasors phasors(c);
    QPointF tip(0, 0);
    for (const Quantity part : { Quantity::Resistor, Quantity::Coil, Quantity::Capacitor }) {
        const RlcPhasors::Arrow *arrow = arrowOf(phasors, part);
        if (!arrow)
            continue;
        QVERIFY(QLineF(arrow->from, tip).length() < 1e-9);
        tip = arrow->to;
    }
    const RlcPhasors::Arrow *sum = arrowOf(phasors, source);
    QVERIFY(sum);
    QCOMPARE(sum->from, QPointF(0, 0));
    QVERIFY2(
        QLineF(sum->to, tip).length() < 1e-9 * std::max(1.0, length(*sum)), "the parts add up to the source");
    const RlcPhasors::Arrow *ref = arrowOf(phasors, reference);
    QVERIFY(ref);
    QVERIFY(ref->to.x() > 0.0);
    QCOMPARE(ref->to.y(), 0.0);
    const double angle = std::atan2(sum->to.y(), sum->to.x()) * 180.0 / std::numbers::pi;
    const double expected = source == Quantity::Voltage ? c.phi() : -c.phi();
    QVERIFY2(std::abs(angle - expected) < 1e-9,
        qPrintable(QStringLiteral("%1 against %2").arg(angle).arg(expected)));
    // The coil's arrow points up in series (its voltage leads the current), down in parallel (its
    // current lags the voltage).
    if (const RlcPhasors::Arrow *coil = arrowOf(phasors, Quantity::Coil))
        QCOMPARE(coil->to.y() > coil->from.y(), source == Quantity::Voltage);
    // The diagram's box holds every arrow, the origin too.
    const QRectF box = phasors.bounds().adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    QVERIFY(box.contains(QPointF(0, 0)));
    for (const RlcPhasors::Arrow &arrow : phasors.arrows())
        QVERIFY(box.contains(arrow.from) && box.contains(arrow.to));
}

void RlcWavesTest::phasorsLeaveOutWhatIsOff()
{
    const RlcPhasors rl(RlcCircuit(circuit(Connection::Series, "RL")));
    QVERIFY(arrowOf(rl, Quantity::Resistor));
    QVERIFY(arrowOf(rl, Quantity::Coil));
    QVERIFY(!arrowOf(rl, Quantity::Capacitor));
    // At an unbounded current the parts' voltages have no arrow; the source's voltage has.
    const RlcCircuit lc(circuit(Connection::Series, "LC"));
    const RlcPhasors atResonance(lc.atFrequency(*lc.resonanceFrequency()));
    QVERIFY(arrowOf(atResonance, Quantity::Voltage));
    QVERIFY(!arrowOf(atResonance, Quantity::Coil));
    for (const RlcPhasors::Arrow &arrow : atResonance.arrows())
        QVERIFY(std::isfinite(arrow.to.x()) && std::isfinite(arrow.to.y()));
}

QTEST_GUILESS_MAIN(RlcWavesTest)
#include "tst_rlcwaves.moc"
