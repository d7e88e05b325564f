// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurvePixels.h"

#include <QStringList>

#include <algorithm>

namespace CurvePixels {

QString firstSegmentFault(const QImage &image, QRgb colour, int baseline, int endRow)
{
    // The first and last entries serve below as the topmost and bottommost row, so this relies on
    // rows() listing them from top to bottom.
    const QList<int> found = rows(image, colour, 0);
    const auto describe = [&](const QString &what) {
        QStringList listed;
        for (int y : found)
            listed.append(QString::number(y));
        return QStringLiteral("%1; rows in column 0: %2").arg(what, listed.join(QLatin1Char(' ')));
    };
    // A curve starting at zero has no height to measure: an empty column passes, and so does
    // colour up to three rows either side.
    if (endRow == baseline) {
        for (int y : found) {
            if (qAbs(y - baseline) > 3)
                return describe(QStringLiteral("a segment leaves the baseline"));
        }
        return {};
    }
    if (found.isEmpty())
        return describe(QStringLiteral("no segment"));
    // The pen reaches one row past the end.
    const int farEnd = endRow < baseline ? found.first() + 1 : found.last() - 1;
    // For endRow 196 above baseline 250, a topmost row of 194, 195 or 196 passes.
    if (qAbs(farEnd - endRow) > 1)
        return describe(QStringLiteral("the segment ends at %1, not %2").arg(farEnd).arg(endRow));
    // With those numbers rows 196 to 246 must all be present; 247 to 250 are exempt.
    for (int y = std::min(endRow, baseline); y <= std::max(endRow, baseline); ++y) {
        if (qAbs(y - baseline) > 3 && !found.contains(y))
            return describe(QStringLiteral("the segment is broken at row %1").arg(y));
    }
    return {};
}

bool anyCurve(const QImage &image, int firstColumn, int lastColumn)
{
    // CosPhiPens::LineCurrent is not counted here.
    return count(image, Voltage, firstColumn, lastColumn) + count(image, Current, firstColumn, lastColumn)
        + count(image, Power, firstColumn, lastColumn)
        > 0;
}

} // namespace CurvePixels
