// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiCompensation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double MicrofaradsPerFarad = 1e6;
constexpr double MillihenriesPerHenry = 1e3;

double squaredVoltage()
{
    return CosPhiQuantities::EffectiveVoltage * CosPhiQuantities::EffectiveVoltage;
}

double radians(double degrees)
{
    return degrees / 180.0 * std::numbers::pi;
}

double degrees(double radians)
{
    return radians / std::numbers::pi * 180.0;
}

// Reactive power, in var, that a capacitor (microfarads) or a coil (millihenries) takes at the mains;
// a capacitor's counts negative.
double reactivePowerOf(CosPhiCompensation::Element element, double value)
{
    const double omega = CosPhiCompensation::angularFrequency();
    switch (element) {
    case CosPhiCompensation::Element::Capacitor:
        return -omega * value / MicrofaradsPerFarad * squaredVoltage();
    case CosPhiCompensation::Element::Coil:
        return value > 0.0 ? squaredVoltage() / (omega * value / MillihenriesPerHenry) : 0.0;
    case CosPhiCompensation::Element::None:
        break;
    }
    return 0.0;
}

// The value of the element that takes this much reactive power (its magnitude, in var).
double valueTaking(CosPhiCompensation::Element element, double reactivePower)
{
    const double omega = CosPhiCompensation::angularFrequency();
    if (reactivePower <= 0.0)
        return 0.0;
    switch (element) {
    case CosPhiCompensation::Element::Capacitor:
        return reactivePower / (omega * squaredVoltage()) * MicrofaradsPerFarad;
    case CosPhiCompensation::Element::Coil:
        return squaredVoltage() / (omega * reactivePower) * MillihenriesPerHenry;
    case CosPhiCompensation::Element::None:
        break;
    }
    return 0.0;
}

} // namespace

CosPhiCompensation::CosPhiCompensation(const CosPhiQuantities &load, double value)
    : m_load(load)
    , m_value(std::max(0.0, value))
{
}

double CosPhiCompensation::angularFrequency()
{
    return 2.0 * std::numbers::pi * CosPhiQuantities::Frequency;
}

CosPhiCompensation::Element CosPhiCompensation::element() const
{
    if (m_load.reactivePower() == 0.0)
        return Element::None;
    return m_load.reactivePower() > 0.0 ? Element::Capacitor : Element::Coil;
}

double CosPhiCompensation::fullValue() const
{
    return valueTaking(element(), std::abs(m_load.reactivePower()));
}

double CosPhiCompensation::smallestValue() const
{
    return element() == Element::Coil ? fullValue() / 2.0 : 0.0;
}

double CosPhiCompensation::largestValue() const
{
    return element() == Element::Coil ? fullValue() * LargestCoilFactor : fullValue() * 2.0;
}

bool CosPhiCompensation::needed(double targetCosPhi) const
{
    return element() != Element::None && m_load.cosPhi() < std::min(targetCosPhi, 1.0);
}

bool CosPhiCompensation::targetReachable() const
{
    return std::abs(m_load.phi()) < 90 && m_load.nAmplitude() > 0;
}

// The line keeps P and as much reactive power of the load's kind as the target allows:
// Q_line = P tan(arccos target); the element takes the rest.
double CosPhiCompensation::valueFor(double targetCosPhi) const
{
    if (!needed(targetCosPhi) || targetCosPhi <= 0.0)
        return 0.0;
    const double target = std::min(targetCosPhi, 1.0);
    const double allowed = m_load.activePower() * std::tan(std::acos(target));
    return valueTaking(element(), std::abs(m_load.reactivePower()) - allowed);
}

double CosPhiCompensation::elementReactivePower() const
{
    return reactivePowerOf(element(), m_value);
}

double CosPhiCompensation::elementCurrent() const
{
    return std::abs(elementReactivePower()) / CosPhiQuantities::EffectiveVoltage;
}

double CosPhiCompensation::activePower() const
{
    return m_load.activePower();
}

// A remainder of the order of rounding is no reactive power: full compensation shows Q = 0.
double CosPhiCompensation::reactivePower() const
{
    const double q = m_load.reactivePower() + elementReactivePower();
    return std::abs(q) <= 1e-9 * std::max(1.0, m_load.apparentPower()) ? 0.0 : q;
}

double CosPhiCompensation::apparentPower() const
{
    return std::hypot(activePower(), reactivePower());
}

double CosPhiCompensation::effectiveCurrent() const
{
    return apparentPower() / CosPhiQuantities::EffectiveVoltage;
}

// Where no current flows in the line (an ideal coil compensated in full), nothing is displaced.
double CosPhiCompensation::cosPhi() const
{
    const double s = apparentPower();
    return s > 0.0 ? activePower() / s : 1.0;
}

CosPhiQuantities::Load CosPhiCompensation::lineLoad() const
{
    const double q = reactivePower();
    if (q > 0.0)
        return CosPhiQuantities::Load::Inductive;
    if (q < 0.0)
        return CosPhiQuantities::Load::Capacitive;
    return CosPhiQuantities::Load::Ohmic;
}

// A capacitor's current leads the voltage by a quarter period, a coil's lags by one.
CosPhiQuantities::Phasor CosPhiCompensation::elementPhasor(int column) const
{
    const double length = elementCurrent() * std::numbers::sqrt2 / CosPhiQuantities::amperesPerPixel();
    const double shift = element() == Element::Coil ? -90.0 : 90.0;
    return { length, column + shift };
}

CosPhiQuantities::Phasor CosPhiCompensation::linePhasor(int column) const
{
    const QPointF sum = m_load.currentPhasor(column).tip() + elementPhasor(column).tip();
    const double length = std::hypot(sum.x(), sum.y());
    // Without a line current the direction is the load's, so that the arrow does not jump about.
    const double angle
        = length > 1e-9 ? degrees(std::atan2(sum.y(), sum.x())) : m_load.currentPhasor(column).angle;
    return { length, angle };
}

double CosPhiCompensation::lineCurrentAt(int x) const
{
    const CosPhiQuantities::Phasor line = linePhasor(0);
    return line.length * std::sin(radians(x + line.angle));
}
