// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/CanvasMapping.h>
#include <tools/rlc/RlcCircuit.h>

#include <QSize>
#include <array>

// The waves of one drawing of the RLC canvas: two periods of the circuit's frequency across the
// canvas's width, column by column, the source's voltage and current and, on request, the parts'
// share (their voltages in series, their currents in parallel). What a grid square is worth follows
// from the largest peak shown of each kind, in steps of 1, 2 and 5 times a power of ten, so that a
// peak reaches at most four of the five squares above the baseline; the time per square is a fifth
// of a period.
class RlcWaves {
public:
    struct Scale {
        double voltsPerSquare = 1.0;
        double amperesPerSquare = 1.0;
        double millisecondsPerSquare = 1.0;
    };
    // Pixels above the baseline (values) or rows from the top (rows): voltage, current and the
    // resistor's, the coil's and the capacitor's share.
    struct Values {
        double u;
        double i;
        std::array<double, 3> parts;
    };

    static constexpr int Squares = 10;
    static constexpr int SquaresPerPeak = 4;
    static constexpr int Periods = 2;

    // The scale fits this circuit.
    RlcWaves(const RlcCircuit &circuit, QSize canvas, bool parts);
    // The scale is given: a sweep keeps the volts and amperes of its largest current.
    RlcWaves(const RlcCircuit &circuit, QSize canvas, bool parts, const Scale &scale);

    const RlcCircuit &circuit() const { return m_circuit; }
    const Scale &scale() const { return m_scale; }
    bool showsParts() const { return m_parts; }
    QSize canvas() const { return m_canvas; }
    // The parts' share is their voltages in a series circuit, their currents in a parallel one.
    bool partsAreVoltages() const;
    // Columns 0 to the canvas's width.
    int lastColumn() const { return m_canvas.width(); }
    double seconds(int x) const;
    // The instantaneous values in volts and amperes.
    RlcCircuit::Instant at(int x) const;
    // The same as rows of the canvas; an unbounded current has no row (NaN).
    Values rowsAt(int x) const;

    // The scale for these circuits together, at the first one's frequency.
    static Scale fitting(const QList<RlcCircuit> &circuits, bool parts);
    // The least of 1, 2, 5 times a power of ten that is at least `least`; 1 for nothing finite.
    static double step125(double least);
    static CanvasMapping mapping(QSize canvas, double zoom = 1.0);
    // A drawing pauses after every tenth column, starting with the first.
    static bool pausesAfter(int x) { return x % 10 == 0; }
    static int pause(int nSpeed) { return -nSpeed; }

private:
    RlcCircuit m_circuit;
    QSize m_canvas;
    bool m_parts;
    Scale m_scale;
};
