// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/rlc/RlcResonanceCurve.h>

#include <QList>
#include <optional>

// "Frequenz durchfahren": the frequencies a sweep across the resonance curve shows one after the
// other, evenly spaced on the curve's logarithmic axis from its start to its end. Where f0 lies on
// the axis, the step nearest to it moves onto it, so that the sweep stops at the resonance itself
// (an ideal circuit's unbounded current or vanishing current included) rather than beside it.
//
// The window runs it as a drawing: one picture of the waves, phasors and values per step, each a
// step of the drawing's frame, so that halting, the single step and "Abbruch" work as in every
// drawing, e.g.
//
//     const RlcSweep sweep(RlcResonanceCurve(circuit()));
//     for (const RlcCircuit &step : sweep.circuits()) { show(step); if (!frame.step(pause)) break; }
class RlcSweep {
public:
    static constexpr int StepCount = 100;

    explicit RlcSweep(const RlcResonanceCurve &curve, int count = StepCount);

    const QList<double> &frequencies() const { return m_frequencies; }
    qsizetype count() const { return m_frequencies.size(); }
    // The curve's circuit at each step's frequency.
    RlcCircuit circuitAt(qsizetype step) const;
    QList<RlcCircuit> circuits() const;
    // The step that shows f0, where the sweep passes it.
    std::optional<qsizetype> resonanceStep() const { return m_resonanceStep; }

private:
    RlcCircuit m_circuit;
    QList<double> m_frequencies;
    std::optional<qsizetype> m_resonanceStep;
};
