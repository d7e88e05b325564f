#pragma once

#include <tools/parabola/ccParabel.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <algorithm>
#include <canvas/CanvasColours.h>
#include <cstdlib>
#include <functional>

// Reading the parabola canvas in tests: the curve is the only thing drawn in its cyan.
namespace CurvePixels {

inline constexpr QColor Cyan = CanvasColours::Curve;
inline constexpr QColor Grey = CanvasColours::Background;
inline constexpr QColor Yellow = CanvasColours::Cross;

inline bool isCyan(const ccParabel *canvas, int column, int row)
{
    return canvas->surface().pixelColor(column, row) == Cyan;
}

inline QList<int> cyanRows(const ccParabel *canvas, int column)
{
    QList<int> rows;
    for (int row = 0; row < canvas->surface().height(); ++row) {
        if (isCyan(canvas, column, row))
            rows.append(row);
    }
    return rows;
}

// The smallest rectangle holding every cyan pixel; empty when there is none.
inline QRect cyanBounds(const ccParabel *canvas)
{
    QRect bounds;
    const QImage &image = canvas->surface();
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (image.pixelColor(column, row) == Cyan)
                bounds |= QRect(column, row, 1, 1);
        }
    }
    return bounds;
}

// Whether the curve passes the given row in that column: the row is cyan and the curve's pixels in
// the column stay within a few rows of it (the pen is 2 pixels wide, steep parts span more rows).
inline bool passes(const ccParabel *canvas, int column, int row, int tolerance = 8)
{
    const QList<int> rows = cyanRows(canvas, column);
    if (!rows.contains(row))
        return false;
    return std::all_of(rows.begin(), rows.end(), [&](int r) { return std::abs(r - row) <= tolerance; });
}

// Runs the action during a drawing, in the first event processing in which the pixel shows cyan:
// the curve that draws it has just passed that column. Every event processing checks once; the
// checks end with the canvas.
inline void whenCyan(ccParabel *canvas, QPoint pixel, std::function<void()> action)
{
    QTimer::singleShot(0, canvas, [canvas, pixel, action] {
        if (isCyan(canvas, pixel.x(), pixel.y()))
            action();
        else
            whenCyan(canvas, pixel, action);
    });
}

} // namespace CurvePixels
