// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>

// Reading a canvas's surface (or any picture of it) in tests: where the pixels of one colour lie. The
// pens' colours are the only things drawn in them, so their pixels are the curves.
namespace SurfacePixels {

// Every pixel of the colour, row by row.
QList<QPoint> pixelsOf(const QImage &image, const QColor &colour);
// Whether any pixel has the colour.
bool contains(const QImage &image, const QColor &colour);
// How many pixels have the colour: all, or those in the columns first to last (clamped to the image).
int count(const QImage &image, const QColor &colour);
int count(const QImage &image, const QColor &colour, int firstColumn, int lastColumn);
// Whether a pixel of the colour lies within reach of the point, rounded to whole pixels (a pen is 2 or
// 3 pixels wide, and rounding may move a point by one).
bool colourNear(const QImage &image, QPointF where, const QColor &colour, int reach = 2);
// The smallest rectangle holding every pixel of the colour; empty when there is none.
QRect bounds(const QImage &image, const QColor &colour);
// Whether r reaches from `from` to `to`, give or take `slack` pixels on each side.
bool spans(const QRect &r, QPoint from, QPoint to, int slack = 2);

// The rows of one column that hold the colour, and the columns of one row.
QList<int> rows(const QImage &image, const QColor &colour, int column);
QList<int> columns(const QImage &image, const QColor &colour, int row);
// Whether a curve in the colour passes the row in that column: the row holds the colour and the
// colour's pixels in the column stay within `tolerance` rows of it (steep parts span more rows).
bool passes(const QImage &image, const QColor &colour, int column, int row, int tolerance = 8);

// The topmost and bottommost row that holds the colour within the columns first to last (clamped to
// the image), or -1 for both when none does.
struct Extent {
    int top = -1;
    int bottom = -1;
    bool isEmpty() const { return top < 0; }
};
Extent extent(const QImage &image, const QColor &colour, int firstColumn, int lastColumn);
Extent extent(const QImage &image, const QColor &colour);

} // namespace SurfacePixels
