// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <canvas/ccOszillograph.h>

// The canvas of the tests' fixture tool: an Archimedean spiral r = θ · growth / 360, from the centre
// cross outwards, one segment per degree, with the pause after each.
class ccSpirale : public ccOszillograph {
    Q_OBJECT
public:
    explicit ccSpirale(QWidget *parent = nullptr);

    void DrawSpirale(int turns, int growth, int pause);
    // The spiral's point at the angle, in the curve's own coordinates (y upwards).
    static QPointF point(double degrees, int growth);
};
