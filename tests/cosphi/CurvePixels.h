#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <canvas/CanvasColours.h>

// Looks for the colours of the cos-phi pens on a canvas's surface.
namespace CurvePixels {

inline const QRgb Voltage = CanvasColours::Voltage.rgb();
inline const QRgb Current = CanvasColours::Current.rgb();
inline const QRgb Power = CanvasColours::Power.rgb();

// The topmost and bottommost row that holds the colour within columns first to last, or -1 for both
// when none does.
struct Extent {
    int top = -1;
    int bottom = -1;
    bool isEmpty() const { return top < 0; }
};
Extent extent(const QImage &image, QRgb colour, int firstColumn, int lastColumn);
Extent extent(const QImage &image, QRgb colour);

// The rows of one column that hold the colour.
QList<int> rows(const QImage &image, QRgb colour, int column);
// The columns in which the colour appears in the given row.
QList<int> columns(const QImage &image, QRgb colour, int row);
// How many pixels of the colour lie within columns first to last.
int count(const QImage &image, QRgb colour, int firstColumn, int lastColumn);
// What is wrong with the first segment of a curve, drawn in column 0 from the baseline to endRow, or
// an empty text when nothing is. The rows within three of the baseline are left out: the next
// column's segments, drawn later with their 3-pixel pens, may cover them.
QString firstSegmentFault(const QImage &image, QRgb colour, int baseline, int endRow);
// Whether any pen colour lies within columns first to last.
bool anyCurve(const QImage &image, int firstColumn, int lastColumn);

} // namespace CurvePixels
