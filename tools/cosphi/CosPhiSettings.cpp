// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiSettings.h"

#include <cmath>
#include <cstdlib>

// position * 90 is whole, and a whole number divided by 100 lands exactly on the halves that are to
// be rounded (0.35 * 90 would be 31.499999...).
int CosPhiSettings::phaseDegrees(int phasePosition)
{
    return static_cast<int>(std::lround(phasePosition * 90 / 100.0));
}

int CosPhiSettings::currentAmplitude(int resistancePosition)
{
    return 120 - resistancePosition;
}

// Built from whole numbers so that no binary fraction can round a last digit the wrong way.
QString CosPhiSettings::phaseText(int phasePosition)
{
    const long long magnitude = std::llabs(static_cast<long long>(phasePosition));
    return QStringLiteral("%1%2.%3")
        .arg(phasePosition < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}
