// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiExample.h"

namespace {

// As a slider moved by hand, the example leaves the circuit presets.
ToolExample example(const char *name, int phasePosition)
{
    return { "CosPhiExample", name,
        { { QStringLiteral("hslPhase"), phasePosition }, { QStringLiteral("rbOhm"), false },
            { QStringLiteral("rbSpule"), false }, { QStringLiteral("rbKondensator"), false },
            { QStringLiteral("chkStrom"), true }, { QStringLiteral("chkLeistung"), true } } };
}

} // namespace

// The phase slider counts hundredths of a quarter period: 50 is 45°.
QList<ToolExample> CosPhiExample::all()
{
    return {
        example(QT_TRANSLATE_NOOP("CosPhiExample", "45° induktiv"), -50),
        example(QT_TRANSLATE_NOOP("CosPhiExample", "45° kapazitiv"), 50),
    };
}
