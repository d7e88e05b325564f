// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/rlc/RlcCircuit.h>

#include <QList>
#include <QPointF>
#include <QRectF>

// The arrows of the RLC panel's phasor diagram, in the diagram's own coordinates (y upwards, the
// origin at 0): in series the current is the reference along the x axis and the parts' voltages are
// put one on the tip of the other, where the source's voltage from the origin ends; in parallel the
// voltage is the reference and the parts' currents add up to the source's current. The reference,
// of the other kind of quantity, is drawn half as long as the largest arrow. A part that is off has
// no arrow, nor has a quantity without bound.
class RlcPhasors {
public:
    enum class Quantity { Voltage, Current, Resistor, Coil, Capacitor };
    struct Arrow {
        Quantity quantity;
        QPointF from;
        QPointF to;
    };

    explicit RlcPhasors(const RlcCircuit &circuit);

    const QList<Arrow> &arrows() const { return m_arrows; }
    // The box round every arrow and the origin.
    QRectF bounds() const;
    // In series the parts' arrows are voltages, in parallel currents.
    bool partsAreVoltages() const { return m_series; }

private:
    bool m_series;
    QList<Arrow> m_arrows;
};
