// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

// The electrical side of one setting of the cos-phi window: what the drawn waves stand for in volts,
// amperes and watts, at a mains voltage of 230 V and 50 Hz.
//
// The canvas draws the voltage's peak 120 pixels high and the current's at nAmplitude percent of that;
// at 100 percent the current's peak is 15 A. So every pixel above the baseline has a fixed worth in
// volts, amperes and (the power curve being u * i / 50 pixels) watts, and every column is 1/360 of a
// period. The grid square's worth follows from these and the square's size in pixels.
//
// Sign convention: phi is the voltage's phase against the current's. A current that lags (a coil)
// gives a positive phi and a positive reactive power Q ("induktiv"); a current that leads (a
// capacitor) a negative phi and a negative Q ("kapazitiv").
class CosPhiQuantities {
public:
    static constexpr double EffectiveVoltage = 230.0; // V
    static constexpr double Frequency = 50.0; // Hz
    // The current's peak at an amplitude of 100 percent of the voltage's.
    static constexpr double PeakCurrentAtFullAmplitude = 15.0; // A

    enum class Load { Ohmic, Inductive, Capacitive };

    // What one grid square of the canvas is worth: vertically in volts, amperes and watts,
    // horizontally in milliseconds.
    struct GridScale {
        double volts;
        double amperes;
        double watts;
        double milliseconds;
    };

    // An arrow from the origin, in the canvas's pixels (the length is the wave's peak) with y upwards;
    // the angle in degrees counts from the reference direction (to the right) against the clock.
    struct Phasor {
        double length;
        double angle;
        QPointF tip() const;
    };

    // nPhase and nAmplitude as a run of the canvas takes them: the current's phase against the
    // voltage in whole degrees (positive: the current leads), its amplitude in percent.
    CosPhiQuantities(int nPhase, int nAmplitude);

    int nPhase() const { return m_phase; }
    int nAmplitude() const { return m_amplitude; }

    double peakVoltage() const;
    double peakCurrent() const;
    double effectiveVoltage() const { return EffectiveVoltage; }
    double effectiveCurrent() const;

    // Degrees, the voltage's phase against the current's.
    int phi() const { return -m_phase; }
    Load load() const;
    double cosPhi() const;
    double sinPhi() const;
    // W, var and VA.
    double activePower() const;
    double reactivePower() const;
    double apparentPower() const;

    // The worth of one pixel of a wave above the baseline, and of one column.
    static double voltsPerPixel();
    static double amperesPerPixel();
    static double wattsPerPixel();
    static double millisecondsPerColumn();
    static GridScale gridScale(int squareWidth, int squareHeight);

    // The voltage and the current as phasors turned to column x (x degrees of the voltage): the tips'
    // heights are the u and i the canvas draws at that column. At column 0 the voltage lies along the
    // reference direction.
    Phasor voltagePhasor(int column = 0) const;
    Phasor currentPhasor(int column = 0) const;

    // The corner of the power triangle opposite the origin: P along the reference direction, Q upwards
    // for an inductive load. The third corner is (P, 0); the hypotenuse is S long.
    QPointF powerTriangleTip() const;

private:
    int m_phase;
    int m_amplitude;
};
