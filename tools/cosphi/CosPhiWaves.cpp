// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiWaves.h"

#include "CosPhiQuantities.h"

#include <cmath>
#include <numbers>

namespace {

double radians(double degrees)
{
    return degrees / 180.0 * std::numbers::pi;
}

} // namespace

CosPhiWaves::CosPhiWaves(int nPhase, int nAmplitude)
    : m_phase(nPhase)
    , m_i0(U0 * nAmplitude / 100.0)
{
}

CosPhiWaves::Values CosPhiWaves::at(int x) const
{
    const double u = U0 * std::sin(radians(x));
    const double i = m_i0 * std::sin(radians(static_cast<double>(x) + m_phase));
    return { u, i, u * i / PowerDivisor };
}

CosPhiWaves::Values CosPhiWaves::rowsAt(int x, int height) const
{
    const Values v = at(x);
    const double b = baseline(height);
    return { b - v.u, b - v.i, b - v.p };
}

// The mean of sin(x) * sin(x + phase) over a period is cos(phase) / 2.
double CosPhiWaves::meanPower() const
{
    return U0 * m_i0 * std::cos(radians(m_phase)) / 2.0 / PowerDivisor;
}

double CosPhiWaves::baseline(int height)
{
    return height / 2.0;
}

double CosPhiWaves::milliseconds(int x)
{
    constexpr double PeriodMilliseconds = 1000.0 / 50.0;
    return degrees(x) / 360.0 * PeriodMilliseconds;
}

// The power on the canvas is u times i in pixels divided by 50; in the panel's units it is the
// product of the voltage and the current, so the three agree.
CosPhiWaves::Values CosPhiWaves::inPanelUnits(const Values &pixels)
{
    const double volts = CosPhiQuantities::EffectiveVoltage * std::numbers::sqrt2 / U0;
    const double amperes = CosPhiQuantities::PeakCurrentAtFullAmplitude / U0;
    const double u = pixels.u * volts;
    const double i = pixels.i * amperes;
    return { u, i, u * i };
}

bool CosPhiWaves::pausesAfter(int x)
{
    return x % 10 == 0;
}

int CosPhiWaves::pause(int nSpeed)
{
    return -nSpeed;
}
