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

QString ParabelKurve::equation(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t exponent)
{
    // Another exponent draws the centre line, as the curve does.
    if (exponent != 2 && exponent != 3)
        return QStringLiteral("y = 0");
    const QString power = exponent == 3 ? QStringLiteral("x³") : QStringLiteral("x²");
    const QString minus = QStringLiteral("−");
    QString terms;
    const auto add = [&](std::int64_t coefficient, const QString &variable) {
        if (coefficient == 0)
            return;
        const std::int64_t size = coefficient < 0 ? -coefficient : coefficient;
        const QString amount = size == 1 && !variable.isEmpty() ? QString() : QString::number(size);
        if (terms.isEmpty())
            terms = (coefficient < 0 ? minus : QString()) + amount + variable;
        else
            terms += (coefficient < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ")) + amount + variable;
    };
    add(a, power);
    add(b, QStringLiteral("x"));
    add(c, QString());
    return QStringLiteral("y = ") + (terms.isEmpty() ? QStringLiteral("0") : terms);
}
