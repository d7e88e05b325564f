// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

QT_FORWARD_DECLARE_CLASS(QColor)

// A pen a tool draws its curves with: the colour's red, green and blue, the width in pixels, and
// which of the curves shown together on one canvas it draws (its strand: 0 for the main curve, 1 for
// the next …). The display profiles give each strand its colour and dash (the first solid, the
// second dashed, the third dotted, the fourth dash-dotted, the fifth long-dashed), so a new pen joins
// them by its strand.
// Plain numbers keep the pens with the tools' arithmetic, free of Qt Gui; the drawing side asks for
// the colour as a QColor.
struct ToolPen {
    int red;
    int green;
    int blue;
    int width;
    int strand = 0;

    template <typename Colour = QColor> constexpr Colour colour() const { return Colour(red, green, blue); }
};
