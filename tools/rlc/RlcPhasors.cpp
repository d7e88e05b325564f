// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcPhasors.h"

#include <tools/CanvasMapping.h>

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

// Turns a circuit's complex phasors into arrows for drawing. The constructor does all the work: it
// finds one rotation that lays the reference along the x axis, chains the parts' phasors tip to
// tail under it, then adds the source's arrow and last the reference. Unbounded phasors are
// dropped on the way, so that bounds, which spans the finished arrows, stays finite.
bool finite(std::complex<double> z)
{
    return std::isfinite(z.real()) && std::isfinite(z.imag());
}

QPointF point(std::complex<double> z)
{
    return { z.real(), z.imag() };
}

} // namespace

RlcPhasors::RlcPhasors(const RlcCircuit &circuit)
    : m_series(circuit.parameters().connection == RlcCircuit::Connection::Series)
{
    const std::complex<double> voltage = circuit.voltagePhasor();
    // The voltage stands at phi against the current: turned so that the reference lies along x.
    std::complex<double> turn = std::abs(voltage) > 0.0 ? std::conj(voltage) / std::abs(voltage) : 1.0;
    // The first turn laid the voltage on the x axis, which is all that parallel needs. In series
    // the current belongs there, so everything turns on by phi: at −2,38° the voltage then points
    // slightly below the axis.
    if (m_series)
        turn *= std::polar(1.0, CanvasMapping::radians(circuit.phi()));
    const auto parts = circuit.partPhasors();
    const RlcCircuit::Parameters &on = circuit.parameters();
    const std::complex<double> source = m_series ? voltage : circuit.currentPhasor();

    std::complex<double> tip = 0.0;
    double longest = 0.0;
    // The length is noted here because the reference is sized by the longest arrow.
    const auto add = [&](Quantity quantity, std::complex<double> from, std::complex<double> to) {
        if (!finite(from) || !finite(to))
            return;
        m_arrows.append({ quantity, point(from), point(to) });
        longest = std::max(longest, std::abs(to - from));
    };
    for (const auto &[quantity, isOn, phasor] :
        { std::tuple { Quantity::Resistor, on.resistor, parts.resistor },
            std::tuple { Quantity::Coil, on.coil, parts.coil },
            std::tuple { Quantity::Capacitor, on.capacitor, parts.capacitor } }) {
        // Checked before the tip moves on: one unbounded part would otherwise make the tip
        // unbounded and take the parts after it along.
        if (!isOn || !finite(phasor))
            continue;
        const std::complex<double> next = tip + phasor * turn;
        add(quantity, tip, next);
        tip = next;
    }
    add(m_series ? Quantity::Voltage : Quantity::Current, 0.0, source * turn);
    // With no arrow of any length the reference still gets length 1, so that the diagram has an
    // extent to be scaled by.
    const double reference = longest > 0.0 ? longest / 2.0 : 1.0;
    m_arrows.append(
        { m_series ? Quantity::Current : Quantity::Voltage, QPointF(0, 0), QPointF(reference, 0) });
}

QRectF RlcPhasors::bounds() const
{
    // Starting from zero keeps the origin inside the box, even if all arrows lie to one side.
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
    for (const Arrow &arrow : m_arrows) {
        for (const QPointF &p : { arrow.from, arrow.to }) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            bottom = std::min(bottom, p.y());
            top = std::max(top, p.y());
        }
    }
    // Its top is the largest y: the box is in the diagram's coordinates, y upwards.
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}
