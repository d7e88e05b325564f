// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolExample.h>

#include <QList>

// The named curves that the parabola window offers under "Beispiele": the coefficients, in the fields
// and on their sliders, and the exponent they set before it draws.
struct ParabelExample {
    // Normalparabel, verschobene Parabel, kubische Parabel.
    static QList<ToolExample> all();
};
