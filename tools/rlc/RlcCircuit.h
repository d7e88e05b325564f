// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>
#include <optional>

// An AC circuit of an ideal resistor, coil and capacitor, each switched on or off, in series or in
// parallel, fed with a sine voltage: every value the tool shows, in SI units (ohm, henry, farad, volt,
// hertz, ampere, watt, var, volt-ampere, seconds; phi in degrees).
//
// Sign convention (as in the cos-phi tool): phi is the voltage's phase against the current's, positive
// ("induktiv") when the current lags, negative ("kapazitiv") when it leads. Q is positive for an
// inductive circuit.
//
// Phasors are complex effective values. In series the current is their reference (it flows through
// every part) and U_R + U_L + U_C = U; in parallel the voltage is (it lies across every part) and
// I_R + I_L + I_C = I. The instantaneous values are what these phasors show when they turn, with the
// source voltage starting the period at zero and rising: u(t) = sqrt(2) * U * sin(2 pi f t).
//
// Ideal parts allow two limits that no finite number describes, which `limit()` names: a series
// circuit of coil and capacitor without a resistor at its resonance (or a series circuit with no part
// at all) has no impedance, so its current is unbounded; a parallel one of coil and capacitor without a
// resistor at its resonance (or with no part at all) takes no current. The values then are infinities
// or zeros where they are sound (the current, the apparent power, the coil's and the capacitor's
// voltages +infinity, the impedance 0; or the impedance +infinity, the current 0 while coil and
// capacitor carry finite currents that cancel), P and Q are 0, phi is 0, nothing is NaN, and the caller
// shows the limit in words.
// Frequencies within a billionth of the resonance count as the resonance, so that a circuit set to its
// own computed f0 lands on the limit instead of on a current of 10^13 A.
class RlcCircuit {
public:
    enum class Connection { Series, Parallel };
    enum class Limit { None, UnboundedCurrent, NoCurrent };

    // What the circuit is made of and fed with. Each value is positive and finite; a part that is off
    // keeps its value, which counts for nothing. The defaults are the tool's start values.
    struct Parameters {
        Connection connection = Connection::Series;
        bool resistor = true;
        bool coil = true;
        bool capacitor = true;
        double resistance = 10.0; // ohm
        double inductance = 0.1; // H
        double capacitance = 100e-6; // F
        double voltage = 230.0; // V, effective
        double frequency = 50.0; // Hz

        bool operator==(const Parameters &other) const = default;
    };

    // One value per part, zero for a part that is off: the parts' voltages in series, their currents in
    // parallel.
    template <typename T> struct PerPart {
        T resistor {};
        T coil {};
        T capacitor {};
    };

    // The source's voltage and current at one moment, with the parts' share (as PerPart).
    struct Instant {
        double voltage;
        double current;
        PerPart<double> parts;
    };

    explicit RlcCircuit(const Parameters &parameters);

    const Parameters &parameters() const { return m_parameters; }
    // The same circuit fed at another frequency.
    RlcCircuit atFrequency(double frequency) const;

    // The coil's and the capacitor's reactances at the circuit's frequency, from their values whether
    // they are switched on or not.
    double inductiveReactance() const;
    double capacitiveReactance() const;

    Limit limit() const { return m_limit; }
    std::complex<double> impedance() const { return m_impedance; }
    double impedanceMagnitude() const;
    double phi() const { return m_phi; }
    double cosPhi() const;

    double effectiveVoltage() const { return m_parameters.voltage; }
    double effectiveCurrent() const;
    // W, var and VA.
    double activePower() const;
    double reactivePower() const;
    double apparentPower() const;

    // The source's voltage and current as phasors, and the parts' (see PerPart).
    std::complex<double> voltagePhasor() const;
    std::complex<double> currentPhasor() const;
    PerPart<std::complex<double>> partPhasors() const;
    // A phasor of this circuit turned to time t, as the rotating diagram shows it: its imaginary part
    // times sqrt(2) is the quantity's instantaneous value.
    std::complex<double> turned(std::complex<double> phasor, double seconds) const;
    Instant instantAt(double seconds) const;
    double period() const;

    // Where both coil and capacitor are on: f0 = 1 / (2 pi sqrt(LC)), the quality factor (series
    // (1/R) sqrt(L/C), parallel R sqrt(C/L); +infinity without the resistor) and the bandwidth f0 / Q
    // (0 without the resistor) with its edges, where the series current falls (the parallel impedance)
    // to 1/sqrt(2) of its value at f0. Without coil or capacitor there is no resonance.
    std::optional<double> resonanceFrequency() const;
    std::optional<double> qualityFactor() const;
    std::optional<double> bandwidth() const;
    struct Band {
        double lower;
        double upper;
    };
    std::optional<Band> bandEdges() const;

    // I(f) and |Z|(f): the same circuit at another frequency.
    double currentAt(double frequency) const;
    double impedanceMagnitudeAt(double frequency) const;

private:
    double angularFrequency() const;
    double voltageAngle() const;
    void solveSeries();
    void solveParallel();

    Parameters m_parameters;
    Limit m_limit = Limit::None;
    std::complex<double> m_impedance;
    double m_phi = 0.0;
};
