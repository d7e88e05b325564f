// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/rlc/RlcCircuit.h>

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

using Connection = RlcCircuit::Connection;
using Limit = RlcCircuit::Limit;
using Parameters = RlcCircuit::Parameters;
Q_DECLARE_METATYPE(Parameters)
Q_DECLARE_METATYPE(Limit)

// The circuit's values without any window: the values worked out by hand for the start circuit and
// for parallel ones, the laws every circuit keeps (the phasors add up, the waves follow the phasors,
// the band's edges lie where the curve falls to 1/sqrt 2), and the ideal circuits whose current is
// unbounded or nil.
class RlcCircuitTest : public QObject {
    Q_OBJECT
private slots:
    void handValues_data();
    void handValues();
    void phasorsAddUp_data();
    void phasorsAddUp();
    void wavesFollowThePhasors_data();
    void wavesFollowThePhasors();
    void resonance_data();
    void resonance();
    void bandEdgesHalveThePower_data();
    void bandEdgesHalveThePower();
    void limits_data();
    void limits();
    void seriesResonanceMagnifiesTheVoltages();
};

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
// The angular frequency 1000 per second, at which 40 mH and 50 uF are 40 and 20 ohms.
constexpr double Kilo = 1000.0 / (2.0 * std::numbers::pi);

Parameters circuit(Connection connection, const char *parts, double r, double l, double c, double u, double f)
{
    const QByteArray on(parts);
    return { connection, on.contains('R'), on.contains('L'), on.contains('C'), r, l, c, u, f };
}

Parameters series(const char *parts, double r = 10.0, double l = 0.1, double c = 100e-6, double f = 50.0)
{
    return circuit(Connection::Series, parts, r, l, c, 230.0, f);
}

Parameters parallel(const char *parts, double r = 10.0, double l = 0.1, double c = 100e-6, double f = 50.0)
{
    return circuit(Connection::Parallel, parts, r, l, c, 230.0, f);
}

bool near(double actual, double expected, double tolerance)
{
    if (std::isinf(expected))
        return actual == expected;
    return std::abs(actual - expected) <= tolerance;
}

bool near(std::complex<double> actual, std::complex<double> expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

QString text(double value)
{
    return QString::number(value, 'g', 12);
}

QString text(std::complex<double> value)
{
    return QStringLiteral("(%1, %2)").arg(text(value.real()), text(value.imag()));
}

#define QVERIFY_NEAR(actual, expected, tolerance)                                                            \
    QVERIFY2(near(actual, expected, tolerance),                                                              \
        qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual, text(actual), text(expected))))

// A quantity the window shows, with how it is read off the circuit.
struct Shown {
    const char *name;
    double (*read)(const RlcCircuit &);
};

const Shown Quantities[] = {
    { "X_L", [](const RlcCircuit &c) { return c.inductiveReactance(); } },
    { "X_C", [](const RlcCircuit &c) { return c.capacitiveReactance(); } },
    { "|Z|", [](const RlcCircuit &c) { return c.impedanceMagnitude(); } },
    { "I", [](const RlcCircuit &c) { return c.effectiveCurrent(); } },
    { "phi", [](const RlcCircuit &c) { return c.phi(); } },
    { "cos phi", [](const RlcCircuit &c) { return c.cosPhi(); } },
    { "P", [](const RlcCircuit &c) { return c.activePower(); } },
    { "Q", [](const RlcCircuit &c) { return c.reactivePower(); } },
    { "S", [](const RlcCircuit &c) { return c.apparentPower(); } },
    { "part R", [](const RlcCircuit &c) { return std::abs(c.partPhasors().resistor); } },
    { "part L", [](const RlcCircuit &c) { return std::abs(c.partPhasors().coil); } },
    { "part C", [](const RlcCircuit &c) { return std::abs(c.partPhasors().capacitor); } },
};

// Each value as the hand calculation gives it, to the digits it was written with: NaN where a row
// does not say.
struct Expected {
    double values[std::size(Quantities)];
};

constexpr double Unsaid = std::numeric_limits<double>::quiet_NaN();

} // namespace

Q_DECLARE_METATYPE(Expected)

void RlcCircuitTest::handValues_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<double>("digits"); // the unit of the last digit written
    QTest::addColumn<Expected>("expected");

    //                                X_L     X_C     |Z|     I      phi    cos    P      Q       S   part R
    //                                L  C
    QTest::newRow("series R-L-C at 50 Hz") << series("RLC") << 0.01
                                           << Expected { 31.42, 31.83, 10.01, 22.98, -2.38, 1.0, 5280.90,
                                                  -219.19, 5285.45, 229.80, 721.94, 731.48 };
    QTest::newRow("parallel R-L-C at 50 Hz")
        << parallel("RLC", 100.0) << 0.01
        << Expected { 31.42, 31.83, 99.91, 2.30, 2.38, 1.0, 529.0, 21.96, 529.46, 2.30, 7.32, 7.23 };
    // At 1000 per second: R 40, X_L 40, X_C 20 ohms, at 100 V.
    QTest::newRow("series at 1000/s")
        << circuit(Connection::Series, "RLC", 40, 0.04, 50e-6, 100, Kilo) << 0.005
        << Expected { 40.0, 20.0, 44.721, 2.236, 26.565, 0.894, 200.0, 100.0, 223.607, 89.443, 89.443,
               44.721 };
    // 1/Z = 1/40 + j (1/20 - 1/40) = (1 + j) / 40.
    QTest::newRow("parallel at 1000/s")
        << circuit(Connection::Parallel, "RLC", 40, 0.04, 50e-6, 100, Kilo) << 0.005
        << Expected { 40.0, 20.0, 28.284, 3.536, -45.0, 0.707, 250.0, -250.0, 353.553, 2.5, 2.5, 5.0 };
    QTest::newRow("series R-C, 1000/s")
        << circuit(Connection::Series, "RC", 40, 0.04, 50e-6, 100, Kilo) << 0.005
        << Expected { 40.0, 20.0, 44.721, 2.236, -26.565, 0.894, 200.0, -100.0, 223.607, 89.443, 0.0,
               44.721 };
    QTest::newRow("parallel R-L, 1000/s")
        << circuit(Connection::Parallel, "RL", 40, 0.04, 50e-6, 100, Kilo) << 0.005
        << Expected { 40.0, 20.0, 28.284, 3.536, 45.0, 0.707, 250.0, 250.0, 353.553, 2.5, 2.5, 0.0 };
    // An ideal coil or capacitor takes no power at all, and the other parts are nothing.
    QTest::newRow("coil alone") << series("L") << 1e-9
                                << Expected { 10 * std::numbers::pi, Unsaid, 10 * std::numbers::pi,
                                       23 / std::numbers::pi, 90.0, 0.0, 0.0, 5290 / std::numbers::pi,
                                       5290 / std::numbers::pi, 0.0, 230.0, 0.0 };
    QTest::newRow("capacitor alone, parallel")
        << parallel("C") << 1e-9
        << Expected { Unsaid, 100 / std::numbers::pi, 100 / std::numbers::pi, 2.3 * std::numbers::pi, -90.0,
               0.0, 0.0, -529 * std::numbers::pi, 529 * std::numbers::pi, 0.0, 0.0, 2.3 * std::numbers::pi };
    QTest::newRow("resistor alone") << series("R") << 1e-9
                                    << Expected { Unsaid, Unsaid, 10.0, 23.0, 0.0, 1.0, 5290.0, 0.0, 5290.0,
                                           230.0, 0.0, 0.0 };
}

void RlcCircuitTest::handValues()
{
    QFETCH(Parameters, parameters);
    QFETCH(double, digits);
    QFETCH(Expected, expected);

    const RlcCircuit rlc(parameters);
    QCOMPARE(rlc.limit(), Limit::None);
    for (std::size_t i = 0; i < std::size(Quantities); ++i) {
        if (std::isnan(expected.values[i]))
            continue;
        const double actual = Quantities[i].read(rlc);
        QVERIFY2(std::abs(actual - expected.values[i]) <= digits / 2 + 1e-12,
            qPrintable(QStringLiteral("%1 is %2, expected %3")
                           .arg(Quantities[i].name)
                           .arg(actual, 0, 'g', 12)
                           .arg(expected.values[i])));
    }
}

void RlcCircuitTest::phasorsAddUp_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::newRow("series R-L-C") << series("RLC");
    QTest::newRow("series L-C above f0") << series("LC", 10, 0.1, 100e-6, 400);
    QTest::newRow("series R-C at 1 Hz") << series("RC", 10, 0.1, 100e-6, 1);
    QTest::newRow("series R-L at 20 kHz") << series("RL", 1e4, 10, 100e-6, 2e4);
    QTest::newRow("parallel R-L-C") << parallel("RLC", 100);
    QTest::newRow("parallel L-C below f0") << parallel("LC", 100, 0.1, 100e-6, 20);
    QTest::newRow("parallel R-C") << parallel("RC", 0.1, 1e-4, 1e-8, 2e4);
}

// Series: U_R + U_L + U_C is the source voltage, and the current is the reference; parallel:
// I_R + I_L + I_C is the source current, and the voltage is the reference. Their angle is phi.
void RlcCircuitTest::phasorsAddUp()
{
    QFETCH(Parameters, parameters);
    const RlcCircuit rlc(parameters);
    const auto parts = rlc.partPhasors();
    const std::complex<double> sum = parts.resistor + parts.coil + parts.capacitor;
    const bool series = parameters.connection == Connection::Series;
    const std::complex<double> total = series ? rlc.voltagePhasor() : rlc.currentPhasor();
    const std::complex<double> reference = series ? rlc.currentPhasor() : rlc.voltagePhasor();

    QVERIFY_NEAR(sum, total, 1e-9 * std::abs(total));
    QCOMPARE(reference.imag(), 0.0);
    QVERIFY(reference.real() > 0);
    QVERIFY_NEAR(std::abs(rlc.voltagePhasor()), rlc.effectiveVoltage(), 1e-9);
    QVERIFY_NEAR(std::abs(rlc.currentPhasor()), rlc.effectiveCurrent(), 1e-9 * rlc.effectiveCurrent());
    const double voltageLeads = std::arg(rlc.voltagePhasor()) - std::arg(rlc.currentPhasor());
    QVERIFY_NEAR(voltageLeads * 180 / std::numbers::pi, rlc.phi(), 1e-9);
}

void RlcCircuitTest::wavesFollowThePhasors_data()
{
    phasorsAddUp_data();
}

// u starts the period at zero and rises; i lags it by phi; the parts' waves add up to u (series) or
// to i (parallel); the turning phasors' heights are the waves.
void RlcCircuitTest::wavesFollowThePhasors()
{
    QFETCH(Parameters, parameters);
    const RlcCircuit rlc(parameters);
    const double omega = 2 * std::numbers::pi * parameters.frequency;
    const double phi = rlc.phi() * std::numbers::pi / 180;
    const double uPeak = std::numbers::sqrt2 * rlc.effectiveVoltage();
    const double iPeak = std::numbers::sqrt2 * rlc.effectiveCurrent();
    for (int step = 0; step < 24; ++step) {
        const double t = rlc.period() * step / 16.0;
        const RlcCircuit::Instant at = rlc.instantAt(t);
        QVERIFY_NEAR(at.voltage, uPeak * std::sin(omega * t), 1e-9 * uPeak);
        QVERIFY_NEAR(at.current, iPeak * std::sin(omega * t - phi), 1e-9 * iPeak);
        const double sum = at.parts.resistor + at.parts.coil + at.parts.capacitor;
        const bool series = parameters.connection == Connection::Series;
        QVERIFY_NEAR(sum, series ? at.voltage : at.current, 1e-9 * (series ? uPeak : iPeak));
        QVERIFY_NEAR(
            std::numbers::sqrt2 * rlc.turned(rlc.partPhasors().coil, t).imag(), at.parts.coil, 1e-9 * uPeak);
    }
}

void RlcCircuitTest::resonance_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<double>("f0"); // 0: none
    QTest::addColumn<double>("quality");
    QTest::addColumn<double>("bandwidth");

    QTest::newRow("series R-L-C") << series("RLC") << 50.329212 << 3.162278 << 15.915494;
    QTest::newRow("parallel R-L-C") << parallel("RLC", 100) << 50.329212 << 3.162278 << 15.915494;
    // 1 / (2 pi sqrt(40 mH * 50 uF)) = 1000 / (2 pi sqrt 2); Q = sqrt(800) / 40 and 40 / sqrt(800).
    QTest::newRow("series, 40 ohms") << series("RLC", 40, 0.04, 50e-6) << Kilo / std::numbers::sqrt2
                                     << std::sqrt(0.5) << Kilo / std::numbers::sqrt2 / std::sqrt(0.5);
    QTest::newRow("parallel, 40 ohms")
        << parallel("RLC", 40, 0.04, 50e-6) << Kilo / std::numbers::sqrt2 << std::sqrt(2.0) << Kilo / 2;
    QTest::newRow("series L-C: no resistor") << series("LC") << 50.329212 << Infinity << 0.0;
    QTest::newRow("parallel L-C: no resistor") << parallel("LC") << 50.329212 << Infinity << 0.0;
    QTest::newRow("R-L: no resonance") << series("RL") << 0.0 << 0.0 << 0.0;
    QTest::newRow("R-C parallel: no resonance") << parallel("RC") << 0.0 << 0.0 << 0.0;
    QTest::newRow("capacitor alone") << series("C") << 0.0 << 0.0 << 0.0;
}

void RlcCircuitTest::resonance()
{
    QFETCH(Parameters, parameters);
    QFETCH(double, f0);
    QFETCH(double, quality);
    QFETCH(double, bandwidth);

    const RlcCircuit rlc(parameters);
    if (f0 == 0.0) {
        QVERIFY(!rlc.resonanceFrequency());
        QVERIFY(!rlc.qualityFactor());
        QVERIFY(!rlc.bandwidth());
        QVERIFY(!rlc.bandEdges());
        return;
    }
    QVERIFY_NEAR(*rlc.resonanceFrequency(), f0, 1e-6 * f0);
    QVERIFY_NEAR(*rlc.qualityFactor(), quality, 1e-6);
    QVERIFY_NEAR(*rlc.bandwidth(), bandwidth, 1e-6 * f0);
    // The edges lie symmetric around f0 on a logarithmic axis.
    QVERIFY_NEAR(rlc.bandEdges()->lower * rlc.bandEdges()->upper, f0 * f0, 1e-6 * f0 * f0);
}

void RlcCircuitTest::bandEdgesHalveThePower_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::newRow("series, Q 3.16") << series("RLC");
    QTest::newRow("series, Q 0.71") << series("RLC", 40, 0.04, 50e-6);
    QTest::newRow("series, Q 316") << series("RLC", 0.1);
    QTest::newRow("parallel, Q 3.16") << parallel("RLC", 100);
    QTest::newRow("parallel, Q 0.032") << parallel("RLC", 1);
}

// At the band's edges the series current, or the parallel impedance, is 1/sqrt 2 of its value at f0,
// which is the curve's peak.
void RlcCircuitTest::bandEdgesHalveThePower()
{
    QFETCH(Parameters, parameters);
    const RlcCircuit rlc(parameters);
    const double f0 = *rlc.resonanceFrequency();
    const auto curve = [&](double f) {
        return parameters.connection == Connection::Series ? rlc.currentAt(f) : rlc.impedanceMagnitudeAt(f);
    };
    const double peak = curve(f0);
    QVERIFY_NEAR(peak,
        parameters.connection == Connection::Series ? 230 / parameters.resistance : parameters.resistance,
        1e-9 * peak);
    QVERIFY(curve(f0 * 0.999) < peak);
    QVERIFY(curve(f0 * 1.001) < peak);
    const RlcCircuit::Band band = *rlc.bandEdges();
    QVERIFY_NEAR(curve(band.lower), peak / std::numbers::sqrt2, 1e-9 * peak);
    QVERIFY_NEAR(curve(band.upper), peak / std::numbers::sqrt2, 1e-9 * peak);
    QVERIFY(band.lower < f0 && f0 < band.upper);
}

void RlcCircuitTest::limits_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<Limit>("limit");
    QTest::addColumn<double>("impedance");
    QTest::addColumn<double>("current");

    const double f0 = 1 / (2 * std::numbers::pi * std::sqrt(0.1 * 100e-6));
    QTest::newRow("series L-C at f0")
        << series("LC", 10, 0.1, 100e-6, f0) << Limit::UnboundedCurrent << 0.0 << Infinity;
    QTest::newRow("series L-C at f0, 1e-10 off")
        << series("LC", 10, 0.1, 100e-6, f0 * (1 + 1e-10)) << Limit::UnboundedCurrent << 0.0 << Infinity;
    QTest::newRow("series without parts") << series("") << Limit::UnboundedCurrent << 0.0 << Infinity;
    QTest::newRow("parallel L-C at f0")
        << parallel("LC", 10, 0.1, 100e-6, f0) << Limit::NoCurrent << Infinity << 0.0;
    QTest::newRow("parallel without parts") << parallel("") << Limit::NoCurrent << Infinity << 0.0;
    // Near f0 the ideal circuit is finite, however large: 230 V across sqrt(L/C) * 2e-6 ohms.
    QTest::newRow("series L-C, 1e-6 off f0")
        << series("LC", 10, 0.1, 100e-6, f0 * (1 + 1e-6)) << Limit::None << 6.32455e-5 << 3.63662e6;
    QTest::newRow("series R-L-C at f0") << series("RLC", 10, 0.1, 100e-6, f0) << Limit::None << 10.0 << 23.0;
    QTest::newRow("parallel R-L-C at f0")
        << parallel("RLC", 10, 0.1, 100e-6, f0) << Limit::None << 10.0 << 23.0;
}

// Where the ideal circuit leaves the finite, it says so, and nothing it answers is NaN: the window
// can show every value, the waves and the phasors of any circuit.
void RlcCircuitTest::limits()
{
    QFETCH(Parameters, parameters);
    QFETCH(Limit, limit);
    QFETCH(double, impedance);
    QFETCH(double, current);

    const RlcCircuit rlc(parameters);
    QCOMPARE(rlc.limit(), limit);
    QVERIFY_NEAR(rlc.impedanceMagnitude(), impedance, 1e-4 * impedance);
    QVERIFY_NEAR(rlc.effectiveCurrent(), current, 1e-4 * current);
    if (limit != Limit::None) {
        QCOMPARE(rlc.phi(), 0.0);
        QCOMPARE(rlc.activePower(), 0.0);
        QCOMPARE(rlc.apparentPower(), current == 0.0 ? 0.0 : Infinity);
    }

    for (const Shown &shown : Quantities)
        QVERIFY2(!std::isnan(shown.read(rlc)), shown.name);
    const auto finiteOrInfinite
        = [](std::complex<double> z) { return !std::isnan(z.real()) && !std::isnan(z.imag()); };
    QVERIFY(finiteOrInfinite(rlc.impedance()));
    QVERIFY(finiteOrInfinite(rlc.voltagePhasor()));
    QVERIFY(finiteOrInfinite(rlc.currentPhasor()));
    for (double t : { 0.0, rlc.period() / 4, rlc.period() / 3, rlc.period() / 2 }) {
        const RlcCircuit::Instant at = rlc.instantAt(t);
        for (double value : { at.voltage, at.current, at.parts.resistor, at.parts.coil, at.parts.capacitor })
            QVERIFY(!std::isnan(value));
        QVERIFY(finiteOrInfinite(rlc.turned(rlc.partPhasors().coil, t)));
    }
    // In the parallel circuit at its resonance the coil's and the capacitor's currents are finite and
    // cancel each other.
    if (limit == Limit::NoCurrent && parameters.coil) {
        QVERIFY_NEAR(std::abs(rlc.partPhasors().coil), 230 / rlc.inductiveReactance(), 1e-9);
        QVERIFY_NEAR(rlc.partPhasors().coil + rlc.partPhasors().capacitor, 0.0, 1e-6);
    }
}

// At f0 the series circuit's coil and capacitor each carry Q times the source voltage, in opposite
// directions, and the resistor all of it.
void RlcCircuitTest::seriesResonanceMagnifiesTheVoltages()
{
    const RlcCircuit start(series("RLC"));
    const RlcCircuit rlc = start.atFrequency(*start.resonanceFrequency());
    QCOMPARE(rlc.limit(), Limit::None);
    QCOMPARE(rlc.phi(), 0.0);
    QCOMPARE(rlc.reactivePower(), 0.0);
    const auto parts = rlc.partPhasors();
    QVERIFY_NEAR(std::abs(parts.coil), *rlc.qualityFactor() * 230, 1e-6);
    QVERIFY_NEAR(parts.coil + parts.capacitor, 0.0, 1e-6);
    QVERIFY_NEAR(parts.resistor, rlc.voltagePhasor(), 1e-9);
}

QTEST_GUILESS_MAIN(RlcCircuitTest)
#include "tst_rlccircuit.moc"
