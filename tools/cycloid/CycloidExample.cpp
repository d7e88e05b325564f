// SPDX-License-Identifier: GPL-3.0-or-later
#include "CycloidExample.h"

namespace {

ToolExample example(const char *name, int r, int R, int d, int n, const char *kind)
{
    return { "CycloidExample", name,
        { { QStringLiteral("SLERoll"), QString::number(r) },
            { QStringLiteral("SLEFest"), QString::number(R) },
            { QStringLiteral("SLEAbstand"), QString::number(d) },
            { QStringLiteral("SLEDurchlauf"), QString::number(n) },
            { QStringLiteral("RBG1"), QLatin1String(kind) } } };
}

} // namespace

// An epicycloid closes after one run when R is a whole multiple of r and has R / r cusps on the
// fixed circle; a hypocycloid likewise. The pen on the rim (d = r) makes the cusps; on the plane a
// pen outside the rim (d > r) draws loops below the line, one inside it (d < r) never reaches it.
QList<ToolExample> CycloidExample::all()
{
    return {
        example(QT_TRANSLATE_NOOP("CycloidExample", "Kardioide"), 60, 60, 60, 1, "rbOutside"),
        example(QT_TRANSLATE_NOOP("CycloidExample", "Nephroide"), 40, 80, 40, 1, "rbOutside"),
        example(QT_TRANSLATE_NOOP("CycloidExample", "Astroide"), 40, 160, 40, 1, "rbInside"),
        example(QT_TRANSLATE_NOOP("CycloidExample", "Deltoide"), 50, 150, 50, 1, "rbInside"),
        example(QT_TRANSLATE_NOOP("CycloidExample", "Verlängerte Zykloide"), 30, 120, 60, 2, "rbPlane"),
        example(QT_TRANSLATE_NOOP("CycloidExample", "Verkürzte Zykloide"), 30, 120, 15, 2, "rbPlane"),
    };
}
