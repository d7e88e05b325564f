// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolExample.h>

#include <QList>

// The named curves that the cycloid window offers under "Beispiele": the values they put into the
// window's fields and its radio buttons before it draws. The pause and the circles' check boxes stay
// as the user set them.
struct CycloidExample {
    // Kardioide, Nephroide, Astroide, Deltoide, verlängerte and verkürzte Zykloide, each sized to
    // fit the canvas of the cycloid window.
    static QList<ToolExample> all();
};
