// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>
#include <optional>

// The measuring cursor that the keyboard moves over a canvas, in the canvas's own pixels. It
// appears at the centre cross with the first of its keys; the arrow keys move it by a pixel, with
// Ctrl by a grid square, Home brings it back to the centre, and it never leaves the canvas.
class MeasuringCursor {
public:
    // Takes the key if it is one of the cursor's; answers whether it was.
    bool press(int key, Qt::KeyboardModifiers modifiers, QSize canvas, QSize gridSquare);
    void hide() { m_place.reset(); }
    bool shown() const { return m_place.has_value(); }
    QPoint place() const { return m_place.value_or(QPoint()); }

private:
    std::optional<QPoint> m_place;
};
