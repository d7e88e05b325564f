// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcSweep.h"

#include <algorithm>
#include <cmath>

// Turns a resonance curve into the circuits of a sweep: the constructor lays out the frequencies
// in equal ratios, at least two so that steps - 1 is never 0, and circuitAt() applies one of them
// to the curve's circuit.
RlcSweep::RlcSweep(const RlcResonanceCurve &curve, int count)
    : m_circuit(curve.circuit())
{
    const double lowest = curve.lowest();
    const double span = std::log(curve.highest() / lowest);
    const int steps = std::max(count, 2);
    m_frequencies.reserve(steps);
    for (int k = 0; k < steps; ++k)
        m_frequencies.append(lowest * std::exp(span * k / (steps - 1)));
    // The last step is the axis's end itself, not a rounding beside it.
    m_frequencies.last() = curve.highest();

    const std::optional<double> f0 = m_circuit.resonanceFrequency();
    if (!f0 || *f0 < lowest || *f0 > curve.highest())
        return;
    // On an axis from 5 Hz to 500 Hz with 101 steps, an f0 of 50 Hz lies halfway, at 0.5 * 100, so
    // step 50 takes it.
    const qsizetype nearest
        = std::clamp<qsizetype>(std::lround(std::log(*f0 / lowest) / span * (steps - 1)), 0, steps - 1);
    m_frequencies[nearest] = *f0;
    m_resonanceStep = nearest;
}

RlcCircuit RlcSweep::circuitAt(qsizetype step) const
{
    return m_circuit.atFrequency(m_frequencies.at(step));
}

QList<RlcCircuit> RlcSweep::circuits() const
{
    QList<RlcCircuit> circuits;
    circuits.reserve(m_frequencies.size());
    for (qsizetype k = 0; k < m_frequencies.size(); ++k)
        circuits.append(circuitAt(k));
    return circuits;
}
