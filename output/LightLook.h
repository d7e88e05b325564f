// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

// The light version of a canvas's picture, for paper: white instead of the grey, a light grid, and
// the curves' colours darker, so that they stand out on white. The screen keeps its look; the
// pictures that are saved, copied and printed take the light one while the user has chosen "Helles
// Bild", one choice for the whole program.
class LightLook {
public:
    static bool chosen();
    static void choose(bool light);

    // A colour of the screen's picture as the light version has it.
    static QColor colour(const QColor &screen);
    // The pixels of a surface in the light version: each pixel's colour exchanged.
    static QImage pixels(const QImage &screen);
};
