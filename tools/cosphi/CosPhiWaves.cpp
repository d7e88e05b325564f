#include "CosPhiWaves.h"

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

bool CosPhiWaves::pausesAfter(int x)
{
    return x % 10 == 0;
}

int CosPhiWaves::pause(int nSpeed)
{
    return -nSpeed;
}
