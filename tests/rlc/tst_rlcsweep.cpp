// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/rlc/RlcSweep.h>

#include <QTest>
#include <cmath>
#include <numbers>

using Connection = RlcCircuit::Connection;
using Limit = RlcCircuit::Limit;
using Parameters = RlcCircuit::Parameters;
// QFETCH and addColumn pass values through QVariant, so the table's column types have to be known
// to the meta-type system.
Q_DECLARE_METATYPE(Parameters)
Q_DECLARE_METATYPE(Limit)

// The steps of "Frequenz durchfahren": across the resonance curve's whole axis, evenly on its
// logarithmic scale, through f0 itself where the axis shows it.
class RlcSweepTest : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
};

namespace {

// A part is in the circuit when its letter occurs in the string. Only L and C can be varied, which
// is enough to move f0; R, the voltage and the 50 Hz are the same in every row.
Parameters circuit(Connection connection, const char *parts, double l = 0.1, double c = 100e-6)
{
    const QByteArray on(parts);
    return { connection, on.contains('R'), on.contains('L'), on.contains('C'), 10.0, l, c, 230.0, 50.0 };
}

} // namespace

void RlcSweepTest::steps_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<bool>("throughResonance");
    QTest::addColumn<Limit>("atResonance");

    // With 0.1 H and 100 µF this is 50.33 Hz, so the rows around f0 expect an axis from 5.033 Hz
    // to 503.3 Hz.
    const double f0 = 1 / (2 * std::numbers::pi * std::sqrt(0.1 * 100e-6));
    QTest::newRow("series R-L-C") << circuit(Connection::Series, "RLC") << 100 << f0 / 10 << f0 * 10 << true
                                  << Limit::None;
    // The ideal circuits' sweeps stop at their limits.
    QTest::newRow("series L-C") << circuit(Connection::Series, "LC") << 100 << f0 / 10 << f0 * 10 << true
                                << Limit::UnboundedCurrent;
    // On this symmetric axis nine steps put f0 at the middle one, k = 4; with 100 steps it falls
    // between k = 49 and k = 50, so a step has to move.
    QTest::newRow("parallel L-C, 9 steps")
        << circuit(Connection::Parallel, "LC") << 9 << f0 / 10 << f0 * 10 << true << Limit::NoCurrent;
    QTest::newRow("R-C: the whole range")
        << circuit(Connection::Series, "RC") << 100 << 1.0 << 20000.0 << false << Limit::None;
    // The square root of 1e-4 times 1e-8 is 1e-6, which gives 159 kHz; the axis ends at 20 kHz, so
    // no step may claim f0.
    QTest::newRow("f0 159 kHz, beyond the axis")
        << circuit(Connection::Series, "RLC", 1e-4, 1e-8) << 100 << 2000.0 << 20000.0 << false << Limit::None;
    QTest::newRow("too few steps: both ends")
        << circuit(Connection::Series, "RL") << 1 << 1.0 << 20000.0 << false << Limit::None;
}

void RlcSweepTest::steps()
{
    QFETCH(Parameters, parameters);
    QFETCH(int, count);
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(bool, throughResonance);
    QFETCH(Limit, atResonance);

    const RlcResonanceCurve curve { RlcCircuit(parameters) };
    const RlcSweep sweep(curve, count);
    const QList<double> &f = sweep.frequencies();
    QCOMPARE(sweep.count(), std::max(count, 2));
    QVERIFY(std::abs(f.first() - first) <= 1e-9 * first);
    QCOMPARE(f.last(), curve.highest());
    QVERIFY(std::abs(f.last() - last) <= 1e-9 * last);

    // Evenly spaced on the logarithmic axis, but where the step onto f0 moved.
    const double ratio = std::pow(last / first, 1.0 / double(sweep.count() - 1));
    for (qsizetype k = 1; k < sweep.count(); ++k) {
        QVERIFY(f[k] > f[k - 1]);
        // A step moved onto f0 changes the ratio to its predecessor and the ratio of its successor
        // to it, so its neighbourhood is exempt from even spacing, though not from rising
        // strictly.
        const bool moved = sweep.resonanceStep() && std::abs(k - *sweep.resonanceStep()) <= 1;
        if (!moved)
            QVERIFY2(std::abs(f[k] / f[k - 1] - ratio) < 1e-9, qPrintable(QString::number(k)));
    }

    QCOMPARE(sweep.resonanceStep().has_value(), throughResonance);
    if (throughResonance) {
        const RlcCircuit atF0 = sweep.circuitAt(*sweep.resonanceStep());
        QCOMPARE(atF0.parameters().frequency, *atF0.resonanceFrequency());
        QCOMPARE(atF0.limit(), atResonance);
        // QCOMPARE's tolerance for doubles is relative, so against zero it allows no rounding
        // error.
        QCOMPARE(atF0.phi(), 0.0);
    }
    const QList<RlcCircuit> circuits = sweep.circuits();
    QCOMPARE(circuits.size(), sweep.count());
    for (qsizetype k = 0; k < circuits.size(); ++k) {
        QCOMPARE(circuits[k].parameters().frequency, f[k]);
        Parameters same = circuits[k].parameters();
        // With the frequency put back, one comparison shows that the sweep changed no other
        // parameter.
        same.frequency = parameters.frequency;
        QVERIFY(same == parameters);
    }
}

QTEST_GUILESS_MAIN(RlcSweepTest)
#include "tst_rlcsweep.moc"
