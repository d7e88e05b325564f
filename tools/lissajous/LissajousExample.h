// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolExample.h>

#include <QList>

// The named figures that the Lissajous window offers under "Beispiele": the values they put into the
// window's fields before it draws. Amplitudes are percentages of the canvas's half extents; the
// animation turns the phase once round in steps of 15°, so that every shape of the pair of
// frequencies comes by. The pause stays as the user set it.
struct LissajousExample {
    // Kreis, 1 : 2, 2 : 3, 3 : 4.
    static QList<ToolExample> all();
};
