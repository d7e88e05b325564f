// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcWaves.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// An unbounded or undefined magnitude counts as zero, so that it cannot spoil the maxima behind
// the scale.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// The largest peak a circuit shows of its voltages and of its currents.
std::pair<double, double> peaks(const RlcCircuit &circuit, bool parts)
{
    constexpr double root2 = std::numbers::sqrt2;
    // The phasors carry effective values: 230 V become a peak of about 325.3 V.
    double volts = std::abs(circuit.voltagePhasor()) * root2;
    double amperes = finiteOrZero(std::abs(circuit.currentPhasor())) * root2;
    if (parts) {
        const auto phasors = circuit.partPhasors();
        // The parts' peaks join the volts in series and the amperes in parallel, the same choice
        // as in partsAreVoltages().
        const bool series = circuit.parameters().connection == RlcCircuit::Connection::Series;
        for (const auto &phasor : { phasors.resistor, phasors.coil, phasors.capacitor }) {
            const double peak = finiteOrZero(std::abs(phasor)) * root2;
            (series ? volts : amperes) = std::max(series ? volts : amperes, peak);
        }
    }
    return { volts, amperes };
}

} // namespace

RlcWaves::RlcWaves(const RlcCircuit &circuit, QSize canvas, bool parts)
    : RlcWaves(circuit, canvas, parts, fitting({ circuit }, parts))
{
}

RlcWaves::RlcWaves(const RlcCircuit &circuit, QSize canvas, bool parts, const Scale &scale)
    : m_circuit(circuit)
    , m_canvas(canvas)
    , m_parts(parts)
    , m_scale(scale)
{
    // The time per square is this circuit's own even under a given scale: at 50 Hz it is 2 * 0.02
    // s * 1000 / 10 = 4 ms. The pictures of a sweep thus share volts and amperes, but not time.
    m_scale.millisecondsPerSquare = Periods * circuit.period() * 1000.0 / Squares;
}

bool RlcWaves::partsAreVoltages() const
{
    return m_circuit.parameters().connection == RlcCircuit::Connection::Series;
}

double RlcWaves::seconds(int x) const
{
    // Column -1 gives a time just before zero, from which a drawing starts its first segment.
    return m_canvas.width() > 0 ? Periods * m_circuit.period() * x / m_canvas.width() : 0.0;
}

RlcCircuit::Instant RlcWaves::at(int x) const
{
    return m_circuit.instantAt(seconds(x));
}

RlcWaves::Values RlcWaves::rowsAt(int x) const
{
    const RlcCircuit::Instant instant = at(x);
    const double squareHeight = m_canvas.height() / double(Squares);
    const double voltPixels = squareHeight / m_scale.voltsPerSquare;
    const double amperePixels = squareHeight / m_scale.amperesPerSquare;
    const CanvasMapping map = mapping(m_canvas);
    const auto row = [&](double pixels) {
        // An infinite current stays out of the mapping; the canvas tests for the NaN and leaves
        // the segment out.
        return std::isfinite(pixels) ? map.toCanvas(QPointF(x, pixels)).y()
                                     : std::numeric_limits<double>::quiet_NaN();
    };
    const double partPixels = partsAreVoltages() ? voltPixels : amperePixels;
    return { row(instant.voltage * voltPixels), row(instant.current * amperePixels),
        { row(instant.parts.resistor * partPixels), row(instant.parts.coil * partPixels),
            row(instant.parts.capacitor * partPixels) } };
}

RlcWaves::Scale RlcWaves::fitting(const QList<RlcCircuit> &circuits, bool parts)
{
    double volts = 0.0;
    double amperes = 0.0;
    for (const RlcCircuit &circuit : circuits) {
        const auto [v, a] = peaks(circuit, parts);
        volts = std::max(volts, v);
        amperes = std::max(amperes, a);
    }
    Scale scale;
    // For a 230 V source alone, 325.3 V / 4 = 81.3 V is rounded up to 100 V per square, so the
    // wave rises about 3.3 squares.
    scale.voltsPerSquare = step125(volts / SquaresPerPeak);
    scale.amperesPerSquare = step125(amperes / SquaresPerPeak);
    if (!circuits.isEmpty())
        scale.millisecondsPerSquare = Periods * circuits.front().period() * 1000.0 / Squares;
    return scale;
}

double RlcWaves::step125(double least)
{
    // A zero or unbounded peak has no usable logarithm; 1 keeps the division by the scale in
    // rowsAt() defined.
    if (!std::isfinite(least) || least <= 0.0)
        return 1.0;
    // The power of ten at or below the value: 81.3 gives 10, and the loop passes 10, 20 and 50
    // before it takes 100.
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double m : { 1.0, 2.0, 5.0, 10.0 }) {
        // A hair's breadth of rounding keeps 2 from becoming 5.
        if (m * power >= least * (1.0 - 1e-12))
            return m * power;
    }
    return 10.0 * power;
}

CanvasMapping RlcWaves::mapping(QSize canvas, double zoom)
{
    // The zero line lies at half the canvas's height, starting at its left edge.
    return CanvasMapping(canvas, zoom, QPointF(0.0, canvas.height() / 2.0), 1.0);
}
