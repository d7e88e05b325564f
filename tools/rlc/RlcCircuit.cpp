// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcCircuit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tools/CanvasMapping.h>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
// How near the coil's and the capacitor's reactances must come to count as the resonance.
constexpr double ResonanceTolerance = 1e-9;

bool cancel(double inductive, double capacitive)
{
    return std::abs(inductive - capacitive) <= ResonanceTolerance * std::max(inductive, capacitive);
}

// A product in which zero wins over infinity: an unbounded current times a part that is off is
// nothing, not NaN.
double times(double a, double b)
{
    return a == 0.0 || b == 0.0 ? 0.0 : a * b;
}

std::complex<double> times(std::complex<double> a, std::complex<double> b)
{
    return { times(a.real(), b.real()) - times(a.imag(), b.imag()),
        times(a.real(), b.imag()) + times(a.imag(), b.real()) };
}

} // namespace

RlcCircuit::RlcCircuit(const Parameters &parameters)
    : m_parameters(parameters)
{
    if (m_parameters.connection == Connection::Series)
        solveSeries();
    else
        solveParallel();
}

RlcCircuit RlcCircuit::atFrequency(double frequency) const
{
    Parameters other = m_parameters;
    other.frequency = frequency;
    return RlcCircuit(other);
}

double RlcCircuit::angularFrequency() const
{
    return 2.0 * std::numbers::pi * m_parameters.frequency;
}

double RlcCircuit::inductiveReactance() const
{
    return angularFrequency() * m_parameters.inductance;
}

double RlcCircuit::capacitiveReactance() const
{
    return 1.0 / (angularFrequency() * m_parameters.capacitance);
}

void RlcCircuit::solveSeries()
{
    const Parameters &p = m_parameters;
    const double inductive = p.coil ? inductiveReactance() : 0.0;
    const double capacitive = p.capacitor ? capacitiveReactance() : 0.0;
    const double reactance
        = p.coil && p.capacitor && cancel(inductive, capacitive) ? 0.0 : inductive - capacitive;
    const double resistance = p.resistor ? p.resistance : 0.0;
    m_impedance = { resistance, reactance };
    if (resistance == 0.0 && reactance == 0.0) {
        m_limit = Limit::UnboundedCurrent;
        m_phi = 0.0;
        return;
    }
    m_phi = CanvasMapping::degrees(std::atan2(reactance, resistance));
}

void RlcCircuit::solveParallel()
{
    const Parameters &p = m_parameters;
    const double inductive = p.coil ? 1.0 / (angularFrequency() * p.inductance) : 0.0;
    const double capacitive = p.capacitor ? angularFrequency() * p.capacitance : 0.0;
    // The admittance's imaginary part: positive where the capacitor's current outweighs the coil's.
    const double susceptance
        = p.coil && p.capacitor && cancel(inductive, capacitive) ? 0.0 : capacitive - inductive;
    const double conductance = p.resistor ? 1.0 / p.resistance : 0.0;
    if (conductance == 0.0 && susceptance == 0.0) {
        m_limit = Limit::NoCurrent;
        m_impedance = { Infinity, 0.0 };
        m_phi = 0.0;
        return;
    }
    m_impedance = 1.0 / std::complex<double>(conductance, susceptance);
    m_phi = -CanvasMapping::degrees(std::atan2(susceptance, conductance));
}

double RlcCircuit::impedanceMagnitude() const
{
    return m_limit == Limit::NoCurrent ? Infinity : std::abs(m_impedance);
}

double RlcCircuit::cosPhi() const
{
    return std::cos(CanvasMapping::radians(m_phi));
}

double RlcCircuit::effectiveCurrent() const
{
    switch (m_limit) {
    case Limit::UnboundedCurrent:
        return Infinity;
    case Limit::NoCurrent:
        return 0.0;
    case Limit::None:
        break;
    }
    return m_parameters.voltage / std::abs(m_impedance);
}

// From the impedance's parts rather than from cos phi, so that an ideal coil or capacitor takes no
// power at all, not a rounding remainder. With an unbounded current there is no resistor: nothing
// takes power, and coil and capacitor trade theirs.
double RlcCircuit::activePower() const
{
    if (m_limit != Limit::None)
        return 0.0;
    const double current = effectiveCurrent();
    return current * current * m_impedance.real();
}

double RlcCircuit::reactivePower() const
{
    if (m_limit != Limit::None)
        return 0.0;
    const double current = effectiveCurrent();
    return current * current * m_impedance.imag();
}

double RlcCircuit::apparentPower() const
{
    return times(m_parameters.voltage, effectiveCurrent());
}

// In series the voltage leads the current, the reference, by phi; in parallel it is the reference.
double RlcCircuit::voltageAngle() const
{
    return m_parameters.connection == Connection::Series ? CanvasMapping::radians(m_phi) : 0.0;
}

std::complex<double> RlcCircuit::voltagePhasor() const
{
    return std::polar(m_parameters.voltage, voltageAngle());
}

std::complex<double> RlcCircuit::currentPhasor() const
{
    if (m_parameters.connection == Connection::Series)
        return { effectiveCurrent(), 0.0 };
    if (m_limit == Limit::NoCurrent)
        return {};
    return m_parameters.voltage / m_impedance;
}

RlcCircuit::PerPart<std::complex<double>> RlcCircuit::partPhasors() const
{
    const Parameters &p = m_parameters;
    PerPart<std::complex<double>> parts;
    if (p.connection == Connection::Series) {
        const double current = effectiveCurrent();
        if (p.resistor)
            parts.resistor = { times(p.resistance, current), 0.0 };
        if (p.coil)
            parts.coil = { 0.0, times(inductiveReactance(), current) };
        if (p.capacitor)
            parts.capacitor = { 0.0, -times(capacitiveReactance(), current) };
        return parts;
    }
    if (p.resistor)
        parts.resistor = { p.voltage / p.resistance, 0.0 };
    if (p.coil)
        parts.coil = { 0.0, -p.voltage / inductiveReactance() };
    if (p.capacitor)
        parts.capacitor = { 0.0, p.voltage / capacitiveReactance() };
    return parts;
}

std::complex<double> RlcCircuit::turned(std::complex<double> phasor, double seconds) const
{
    // The source voltage's own angle is taken off, so that u starts the period at zero.
    const double angle = angularFrequency() * seconds - voltageAngle();
    return times(phasor, std::polar(1.0, angle));
}

RlcCircuit::Instant RlcCircuit::instantAt(double seconds) const
{
    const auto value = [&](std::complex<double> phasor) {
        return times(std::numbers::sqrt2, turned(phasor, seconds).imag());
    };
    const PerPart<std::complex<double>> parts = partPhasors();
    return { value(voltagePhasor()), value(currentPhasor()),
        { value(parts.resistor), value(parts.coil), value(parts.capacitor) } };
}

double RlcCircuit::period() const
{
    return 1.0 / m_parameters.frequency;
}

std::optional<double> RlcCircuit::resonanceFrequency() const
{
    if (!m_parameters.coil || !m_parameters.capacitor)
        return std::nullopt;
    return 1.0 / (2.0 * std::numbers::pi * std::sqrt(m_parameters.inductance * m_parameters.capacitance));
}

std::optional<double> RlcCircuit::qualityFactor() const
{
    if (!resonanceFrequency())
        return std::nullopt;
    const Parameters &p = m_parameters;
    if (!p.resistor)
        return Infinity;
    if (p.connection == Connection::Series)
        return std::sqrt(p.inductance / p.capacitance) / p.resistance;
    return p.resistance * std::sqrt(p.capacitance / p.inductance);
}

std::optional<double> RlcCircuit::bandwidth() const
{
    const std::optional<Band> edges = bandEdges();
    if (!edges)
        return std::nullopt;
    return edges->upper - edges->lower;
}

std::optional<RlcCircuit::Band> RlcCircuit::bandEdges() const
{
    const std::optional<double> f0 = resonanceFrequency();
    if (!f0)
        return std::nullopt;
    // Where the reactance (the susceptance in parallel) equals the resistance (the conductance):
    // f/f0 - f0/f = 1/Q, whose two roots lie symmetric around f0 on a logarithmic axis.
    const double half = 1.0 / (2.0 * *qualityFactor());
    const double root = std::sqrt(1.0 + half * half);
    return Band { *f0 * (root - half), *f0 * (root + half) };
}

double RlcCircuit::currentAt(double frequency) const
{
    return atFrequency(frequency).effectiveCurrent();
}

double RlcCircuit::impedanceMagnitudeAt(double frequency) const
{
    return atFrequency(frequency).impedanceMagnitude();
}
