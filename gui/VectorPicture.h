// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DisplayProfile.h"
#include "DrawingRecord.h"

#include <QColor>
#include <QRect>
#include <functional>

class QPainter;

namespace gui {

// A canvas's recorded picture as vector graphics (an SVG file, a printed page), in the canvas's own
// pixels: every line with its pen, every filled rectangle, each cut to the clip it was painted through.
// A curve drawn segment after segment with one pen becomes one polyline. Every pen takes its look in
// the display profile given, dashes and all, as on the canvas.
class VectorPicture {
public:
    // Paints the record of a canvas whose area is `whole` in the profile; `colourOf` gives each
    // colour of the profile as the picture is to have it.
    static void paint(QPainter *painter, const DrawingRecord &record, const QRect &whole,
        const DisplayProfile &profile, const std::function<QColor(const QColor &)> &colourOf);
};

} // namespace gui
