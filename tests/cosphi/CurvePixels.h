// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SurfacePixels.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <tools/cosphi/CosPhiPens.h>

// Looks for the colours of the cos-phi pens on a canvas's surface, with the shared pixel helpers.
namespace CurvePixels {

using namespace SurfacePixels;

inline const QRgb Voltage = CosPhiPens::Voltage.colour().rgb();
inline const QRgb Current = CosPhiPens::Current.colour().rgb();
inline const QRgb Power = CosPhiPens::Power.colour().rgb();

// What is wrong with the first segment of a curve, drawn in column 0 from the baseline to endRow, or
// an empty text when nothing is. The rows within three of the baseline are left out: the next
// column's segments, drawn later with their 3-pixel pens, may cover them.
QString firstSegmentFault(const QImage &image, QRgb colour, int baseline, int endRow);
// Whether any pen colour lies within columns first to last.
bool anyCurve(const QImage &image, int firstColumn, int lastColumn);

} // namespace CurvePixels
