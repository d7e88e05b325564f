// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

// Canvas pixels as the user reads them off the screen: counted from the centre cross, x to the
// right and y upwards, in whole pixels. The cross lies on column width / 2 and row height / 2.
namespace CanvasPoint {

inline QPoint fromCentre(QPoint pixel, QSize canvas)
{
    return { pixel.x() - canvas.width() / 2, canvas.height() / 2 - pixel.y() };
}

} // namespace CanvasPoint
