// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/rlc/RlcCircuit.h>

#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

// The resonance curve of a circuit: the series circuit's current I(f), the parallel circuit's
// impedance |Z|(f), over a logarithmic frequency axis and a linear value axis from 0.
//
// Where coil and capacitor are both on, the axis runs from f0/10 to 10 f0, kept inside 1 Hz to 20 kHz
// and at least a decade long (so that an f0 far outside still gives an axis at the nearest end);
// without one of them the curve has no resonance and the axis covers the whole range. The value axis
// reaches a little above the curve's peak, to a round number. Where the peak is unbounded (an ideal
// series circuit of coil and capacitor, or a parallel one, without a resistor), the axis is capped at
// twenty times the larger of the curve's values at its two ends, and the curve leaves the picture at the
// top: `capped()` says so.
//
// The curve is sampled at 1,000 frequencies evenly spaced on the axis; f0 and the band's edges take
// the places of the samples nearest to them, so that a narrow peak is drawn at its true height.
class RlcResonanceCurve {
public:
    static constexpr double LowestFrequency = 1.0; // Hz
    static constexpr double HighestFrequency = 20000.0; // Hz
    static constexpr int SampleCount = 1000;

    enum class Quantity { Current, Impedance };

    struct Sample {
        double frequency;
        double value; // A or ohm; +infinity at an unbounded peak
    };

    // A mark on an axis: where it stands (a frequency, or a value) and its text; minor ticks have none.
    struct Tick {
        double at;
        QString text;
    };

    // Where the curve's marks stand in a plot area, in its pixels; each one only where it lies on the
    // frequency axis.
    struct Marks {
        std::optional<double> resonance;
        std::optional<double> lower;
        std::optional<double> upper;
        // The circuit's own frequency on the curve; where it lies beyond the axis, the side: -1 below
        // its start, +1 above its end.
        std::optional<QPointF> present;
        int presentBeyond = 0;
    };

    explicit RlcResonanceCurve(const RlcCircuit &circuit);
    // The circuit's own frequency moves along the curve, which stays as it is: its axis and samples
    // do not depend on it.
    void setFrequency(double frequency);

    Quantity quantity() const { return m_quantity; }
    const RlcCircuit &circuit() const { return m_circuit; }
    double lowest() const { return m_lowest; }
    double highest() const { return m_highest; }
    const QList<Sample> &samples() const { return m_samples; }
    // The value axis's top, a round number, and its step between two labelled ticks.
    double top() const { return m_top; }
    double step() const { return m_step; }
    bool capped() const { return m_capped; }
    // The curve's value at a frequency.
    double valueAt(double frequency) const;

    // From the curve to the pixels of a plot area (y downwards) and back.
    double xAt(double frequency, const QRectF &area) const;
    double yAt(double value, const QRectF &area) const;
    double frequencyAt(double x, const QRectF &area) const;
    // The curve as lines through its samples, cut where it leaves the area at the top.
    QList<QList<QPointF>> polylines(const QRectF &area) const;
    Marks marks(const QRectF &area) const;

    // The frequency axis's ticks: its decades and the steps between, labelled at the decades ("1 Hz",
    // "10 Hz", "100 Hz", "1 kHz", "10 kHz"), and at 2 and 5 as well where the axis spans no more than
    // two and a half decades. The value axis's ticks from 0 to the top, each labelled with its unit.
    QList<Tick> frequencyTicks(const QLocale &locale) const;
    QList<Tick> valueTicks(const QLocale &locale) const;
    // A value with its unit, as the axis labels write it ("2,5 A", "1,2 kΩ").
    QString valueText(double value, const QLocale &locale) const;
    static QString frequencyText(double frequency, const QLocale &locale);
    // A reading off the curve, finer than the labels: a value in the axis's unit with two decimals
    // more ("22,98 A"), a frequency with four digits where it has them ("50,33 Hz", "15,92 kHz").
    // An unbounded value has no number: the caller names it.
    QString valueReading(double value, const QLocale &locale) const;
    static QString frequencyReading(double frequency, const QLocale &locale);

private:
    void chooseAxis();
    void sample();
    void placeAtSample(double frequency, QList<qsizetype> &placed);
    void chooseTop();

    RlcCircuit m_circuit;
    Quantity m_quantity;
    double m_lowest = LowestFrequency;
    double m_highest = HighestFrequency;
    QList<Sample> m_samples;
    double m_top = 1.0;
    double m_step = 1.0;
    bool m_capped = false;
};
