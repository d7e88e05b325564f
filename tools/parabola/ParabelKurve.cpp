// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParabelKurve.h"

#include <cmath>

ParabelKurve::ParabelKurve(std::int32_t nA, std::int32_t nB, std::int32_t nC, std::int32_t nZ)
    : m_nZ(nZ)
{
    if (nZ != 2 && nZ != 3)
        return;
    m_A = nA / (nZ == 2 ? -60.0 : -8000.0);
    m_B = -static_cast<double>(nB);
    m_C = nC * -40.0;
}

double ParabelKurve::y(int x) const
{
    const double xd = x;
    // The power is only needed where A is not zero, that is for the exponents 2 and 3; any other
    // exponent (even a negative one, undefined at x = 0) never reaches std::pow.
    const double power = m_A == 0.0 ? 0.0 : m_A * std::pow(xd, m_nZ);
    return power + m_B * xd + m_C;
}
