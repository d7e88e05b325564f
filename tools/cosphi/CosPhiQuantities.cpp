// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiQuantities.h"

#include "CosPhiWaves.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double MillisecondsPerPeriod = 1000.0 / CosPhiQuantities::Frequency;
constexpr int ColumnsPerPeriod = 360;

// Exact at the quarter turns, so that an ideal coil shows cos phi = 0 and P = 0, not a rounding
// remainder that would print as "-0,0".
double cosDegrees(int degrees)
{
    // The remainder keeps the sign of the dividend, so a second turn is added and reduced again:
    // -90 becomes 270 and meets its case below.
    const int reduced = ((degrees % 360) + 360) % 360;
    switch (reduced) {
    case 0:
        return 1.0;
    case 90:
    case 270:
        return 0.0;
    case 180:
        return -1.0;
    default:
        return std::cos(reduced / 180.0 * std::numbers::pi);
    }
}

double sinDegrees(int degrees)
{
    // Going through the cosine keeps the quarter turns exact here too: 90 asks for cosDegrees(0) =
    // 1, and -90 for cosDegrees(180) = -1.
    return cosDegrees(90 - degrees);
}

double radians(double degrees)
{
    return degrees / 180.0 * std::numbers::pi;
}

} // namespace

QPointF CosPhiQuantities::Phasor::tip() const
{
    return { length * std::cos(radians(angle)), length * std::sin(radians(angle)) };
}

CosPhiQuantities::CosPhiQuantities(int nPhase, int nAmplitude)
    : m_phase(nPhase)
    , m_amplitude(nAmplitude)
{
}

double CosPhiQuantities::peakVoltage() const
{
    return EffectiveVoltage * std::numbers::sqrt2;
}

double CosPhiQuantities::peakCurrent() const
{
    return PeakCurrentAtFullAmplitude * m_amplitude / 100.0;
}

double CosPhiQuantities::effectiveCurrent() const
{
    return peakCurrent() / std::numbers::sqrt2;
}

CosPhiQuantities::Load CosPhiQuantities::load() const
{
    // Only the sign of phi decides, so a load keeps its kind even at an amplitude of 0. A leading
    // current, m_phase = 90, gives phi = -90 and is capacitive.
    if (phi() > 0)
        return Load::Inductive;
    if (phi() < 0)
        return Load::Capacitive;
    return Load::Ohmic;
}

double CosPhiQuantities::cosPhi() const
{
    return cosDegrees(phi());
}

double CosPhiQuantities::sinPhi() const
{
    return sinDegrees(phi());
}

double CosPhiQuantities::activePower() const
{
    // At 100 percent and phi = 60, S is 230 * 10.61 = 2440 VA, which gives P = 1220 W and Q = 2113
    // var.
    return apparentPower() * cosPhi();
}

double CosPhiQuantities::reactivePower() const
{
    return apparentPower() * sinPhi();
}

double CosPhiQuantities::apparentPower() const
{
    return effectiveVoltage() * effectiveCurrent();
}

double CosPhiQuantities::voltsPerPixel()
{
    return EffectiveVoltage * std::numbers::sqrt2 / CosPhiWaves::U0;
}

double CosPhiQuantities::amperesPerPixel()
{
    // At 100 percent the current's peak is as many pixels high as the voltage's.
    return PeakCurrentAtFullAmplitude / CosPhiWaves::U0;
}

// The power curve is drawn u * i / PowerDivisor pixels high, u and i in pixels.
double CosPhiQuantities::wattsPerPixel()
{
    // One pixel of the power curve stands for a product u * i of 50 square pixels, each worth
    // volts times amperes: 50 * 2.711 * 0.125 = 16.9 W.
    return CosPhiWaves::PowerDivisor * voltsPerPixel() * amperesPerPixel();
}

double CosPhiQuantities::millisecondsPerColumn()
{
    return MillisecondsPerPeriod / ColumnsPerPeriod;
}

CosPhiQuantities::GridScale CosPhiQuantities::gridScale(int squareWidth, int squareHeight)
{
    // The order must follow the fields of GridScale. The height scales the first three and the
    // width only the time; a square 40 pixels high is worth 40 * 0.125 = 5 A.
    return { squareHeight * voltsPerPixel(), squareHeight * amperesPerPixel(), squareHeight * wattsPerPixel(),
        squareWidth * millisecondsPerColumn() };
}

CosPhiQuantities::Phasor CosPhiQuantities::voltagePhasor(int column) const
{
    return { CosPhiWaves::U0, static_cast<double>(column) };
}

CosPhiQuantities::Phasor CosPhiQuantities::currentPhasor(int column) const
{
    // Length and angle are those of CosPhiWaves::at, so the tip's height matches the drawn
    // current; a positive phase turns the arrow ahead of the voltage.
    return { CosPhiWaves(m_phase, m_amplitude).I0(), static_cast<double>(column) + m_phase };
}

QPointF CosPhiQuantities::powerTriangleTip() const
{
    return { activePower(), reactivePower() };
}
