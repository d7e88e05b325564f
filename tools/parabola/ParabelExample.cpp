// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParabelExample.h"

#include <utility>

namespace {

// The sliders' top ends are the largest coefficients: a slider stands at the negative coefficient.
ToolExample example(const char *name, int a, int b, int c, int z)
{
    QVariantMap settings { { QStringLiteral("RBG1"),
        z == 3 ? QStringLiteral("rbEx3") : QStringLiteral("rbEx2") } };
    for (const auto &[coefficient, value] :
        { std::pair { 'A', a }, std::pair { 'B', b }, std::pair { 'C', c } }) {
        settings.insert(QStringLiteral("SLE") + QLatin1Char(coefficient), QString::number(value));
        settings.insert(QStringLiteral("vsl") + QLatin1Char(coefficient), -value);
    }
    return { "ParabelExample", name, settings };
}

} // namespace

// The normal parabola has its vertex on the centre cross. The shifted one has the same shape with its
// vertex moved to the right and down: b = −2 and c = −1 give y = x²/60 − 2x − 40 on the screen, vertex
// at (60, −100). The
// cubic one runs through the centre, point-symmetric about it.
QList<ToolExample> ParabelExample::all()
{
    return {
        example(QT_TRANSLATE_NOOP("ParabelExample", "Normalparabel"), 1, 0, 0, 2),
        example(QT_TRANSLATE_NOOP("ParabelExample", "Verschobene Parabel"), 1, -2, -1, 2),
        example(QT_TRANSLATE_NOOP("ParabelExample", "Kubische Parabel"), 1, 0, 0, 3),
    };
}
