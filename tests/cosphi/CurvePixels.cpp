#include "CurvePixels.h"

#include <QStringList>

#include <algorithm>

namespace CurvePixels {

namespace {

int clampColumn(const QImage &image, int column)
{
    return std::clamp(column, 0, image.width() - 1);
}

} // namespace

Extent extent(const QImage &image, QRgb colour, int firstColumn, int lastColumn)
{
    Extent e;
    for (int x = clampColumn(image, firstColumn); x <= clampColumn(image, lastColumn); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != colour)
                continue;
            e.top = e.top < 0 ? y : std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
        }
    }
    return e;
}

Extent extent(const QImage &image, QRgb colour)
{
    return extent(image, colour, 0, image.width() - 1);
}

QList<int> rows(const QImage &image, QRgb colour, int column)
{
    QList<int> found;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(column, y) == colour)
            found.append(y);
    }
    return found;
}

QList<int> columns(const QImage &image, QRgb colour, int row)
{
    QList<int> found;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, row) == colour)
            found.append(x);
    }
    return found;
}

int count(const QImage &image, QRgb colour, int firstColumn, int lastColumn)
{
    int n = 0;
    for (int x = clampColumn(image, firstColumn); x <= clampColumn(image, lastColumn); ++x) {
        for (int y = 0; y < image.height(); ++y)
            n += image.pixel(x, y) == colour ? 1 : 0;
    }
    return n;
}

QString firstSegmentFault(const QImage &image, QRgb colour, int baseline, int endRow)
{
    const QList<int> found = rows(image, colour, 0);
    const auto describe = [&](const QString &what) {
        QStringList listed;
        for (int y : found)
            listed.append(QString::number(y));
        return QStringLiteral("%1; rows in column 0: %2").arg(what, listed.join(QLatin1Char(' ')));
    };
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
    if (qAbs(farEnd - endRow) > 1)
        return describe(QStringLiteral("the segment ends at %1, not %2").arg(farEnd).arg(endRow));
    for (int y = std::min(endRow, baseline); y <= std::max(endRow, baseline); ++y) {
        if (qAbs(y - baseline) > 3 && !found.contains(y))
            return describe(QStringLiteral("the segment is broken at row %1").arg(y));
    }
    return {};
}

bool anyCurve(const QImage &image, int firstColumn, int lastColumn)
{
    return count(image, Voltage, firstColumn, lastColumn) + count(image, Current, firstColumn, lastColumn)
        + count(image, Power, firstColumn, lastColumn)
        > 0;
}

} // namespace CurvePixels
