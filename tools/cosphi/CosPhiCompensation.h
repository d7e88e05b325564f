// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/cosphi/CosPhiQuantities.h>

// Power-factor correction of the cos-phi window's load at 230 V and 50 Hz: a capacitor in parallel
// with an inductive load, a coil in parallel with a capacitive one. The element takes reactive power
// of the opposite sign, so the line carries only what is left: P stays, the line's Q, S and current
// shrink, and cos phi rises. Too large an element over-compensates: the line turns to the other kind
// and cos phi falls again. Signs as in CosPhiQuantities: Q > 0 is inductive.
//
// The element's value counts microfarads for a capacitor and millihenries for a coil; 0 stands for
// no element at all (a coil of 0 mH would short the mains).
class CosPhiCompensation {
public:
    enum class Element { None, Capacitor, Coil };

    // A coil is offered up to this many times the value of full compensation (a tenth of the load's Q).
    static constexpr double LargestCoilFactor = 10.0;

    explicit CosPhiCompensation(const CosPhiQuantities &load, double value = 0.0);

    // omega = 2 pi f, in 1/s.
    static double angularFrequency();

    const CosPhiQuantities &load() const { return m_load; }
    // What the load needs: a capacitor (inductive load), a coil (capacitive load) or nothing (ohmic).
    Element element() const;
    double value() const { return m_value; }

    // The value that leaves the line no reactive power; 0 at an ohmic load.
    double fullValue() const;
    // The values the window offers besides 0: a capacitor up to twice full compensation, a coil from
    // the value that compensates twice the load's Q up to LargestCoilFactor times full compensation.
    double smallestValue() const;
    double largestValue() const;
    // The value that brings the line to the target cos phi (1 is full compensation), without
    // over-compensating; 0 where the load's cos phi reaches the target already.
    double valueFor(double targetCosPhi) const;
    // Whether the load falls short of the target, so that an element is needed for it.
    bool needed(double targetCosPhi) const;
    // Whether a target cos phi means anything: not without active power (an ideal coil or capacitor),
    // where the line's cos phi stays 0 whatever element is added.
    bool targetReachable() const;

    // The element's reactive power (negative for a capacitor) and effective current.
    double elementReactivePower() const;
    double elementCurrent() const;

    // The line's values: the load's and the element's together.
    double activePower() const;
    double reactivePower() const;
    double apparentPower() const;
    double effectiveCurrent() const;
    double cosPhi() const;
    CosPhiQuantities::Load lineLoad() const;

    // The element's current and the line's as phasors turned to column x, in the canvas's pixels like
    // CosPhiQuantities's: the line current is the sum of the load's and the element's.
    CosPhiQuantities::Phasor elementPhasor(int column = 0) const;
    CosPhiQuantities::Phasor linePhasor(int column = 0) const;
    // The line current's wave at column x, in pixels above the baseline.
    double lineCurrentAt(int x) const;

private:
    CosPhiQuantities m_load;
    double m_value;
};
