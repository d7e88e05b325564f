// SPDX-License-Identifier: GPL-3.0-or-later
#include "SurfacePixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace SurfacePixels {

namespace {

// Scans an image pixel by pixel for one exact colour and answers with points, counts, rows,
// columns or a bounding box. The scans share has() as their test, so a smoothed edge in a slightly
// different shade is not found. spans() and passes() judge such results with some slack. Column
// ranges are clamped here, while single rows and columns are used as given.
int clampColumn(const QImage &image, int column)
{
    return std::clamp(column, 0, image.width() - 1);
}

bool has(const QImage &image, int x, int y, const QColor &colour)
{
    // Alpha is compared too, so a translucent colour does not match an opaque pixel.
    return image.pixel(x, y) == colour.rgba();
}

} // namespace

QList<QPoint> pixelsOf(const QImage &image, const QColor &colour)
{
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (has(image, x, y, colour))
                points.append(QPoint(x, y));
        }
    }
    return points;
}

bool contains(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (has(image, x, y, colour))
                return true;
        }
    }
    return false;
}

int count(const QImage &image, const QColor &colour)
{
    return count(image, colour, 0, image.width() - 1);
}

int count(const QImage &image, const QColor &colour, int firstColumn, int lastColumn)
{
    int n = 0;
    // Both ends are clamped, so columns 120 to 130 of an image 100 wide count column 99. A range
    // given backwards inside the image counts nothing.
    for (int x = clampColumn(image, firstColumn); x <= clampColumn(image, lastColumn); ++x) {
        for (int y = 0; y < image.height(); ++y)
            n += has(image, x, y, colour) ? 1 : 0;
    }
    return n;
}

bool colourNear(const QImage &image, QPointF where, const QColor &colour, int reach)
{
    const int cx = static_cast<int>(std::lround(where.x()));
    const int cy = static_cast<int>(std::lround(where.y()));
    // The area is a square cut off at the image's edges: for (10.4, 7.5) and a reach of 2 it is
    // columns 8 to 12 and rows 6 to 10.
    for (int y = std::max(0, cy - reach); y <= std::min(image.height() - 1, cy + reach); ++y) {
        for (int x = std::max(0, cx - reach); x <= std::min(image.width() - 1, cx + reach); ++x) {
            if (has(image, x, y, colour))
                return true;
        }
    }
    return false;
}

QRect bounds(const QImage &image, const QColor &colour)
{
    // Starts as a null rectangle, which adds nothing to a union, so the first pixel found becomes
    // the whole box.
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (has(image, x, y, colour))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

bool spans(const QRect &r, QPoint from, QPoint to, int slack)
{
    // right() and bottom() are the last column and row inside, so `to` is the last pixel itself,
    // not the one after it.
    return std::abs(r.left() - from.x()) <= slack && std::abs(r.top() - from.y()) <= slack
        && std::abs(r.right() - to.x()) <= slack && std::abs(r.bottom() - to.y()) <= slack;
}

QList<int> rows(const QImage &image, const QColor &colour, int column)
{
    QList<int> found;
    for (int y = 0; y < image.height(); ++y) {
        if (has(image, column, y, colour))
            found.append(y);
    }
    return found;
}

QList<int> columns(const QImage &image, const QColor &colour, int row)
{
    QList<int> found;
    for (int x = 0; x < image.width(); ++x) {
        if (has(image, x, row, colour))
            found.append(x);
    }
    return found;
}

bool passes(const QImage &image, const QColor &colour, int column, int row, int tolerance)
{
    const QList<int> found = rows(image, colour, column);
    // Needed besides the check below, which an empty column would pass. For row 50 and tolerance
    // 8, rows 45 to 52 pass, but another pixel at row 60 fails the column.
    if (!found.contains(row))
        return false;
    return std::all_of(found.begin(), found.end(), [&](int y) { return std::abs(y - row) <= tolerance; });
}

Extent extent(const QImage &image, const QColor &colour, int firstColumn, int lastColumn)
{
    Extent e;
    for (int x = clampColumn(image, firstColumn); x <= clampColumn(image, lastColumn); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (!has(image, x, y, colour))
                continue;
            // -1 stands for nothing found yet. min() would keep it for good, so the first row is
            // taken as it is; max() gets past it by itself.
            e.top = e.top < 0 ? y : std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
        }
    }
    return e;
}

Extent extent(const QImage &image, const QColor &colour)
{
    return extent(image, colour, 0, image.width() - 1);
}

} // namespace SurfacePixels
