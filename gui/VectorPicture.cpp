#include "VectorPicture.h"

#include "PixelGeometry.h"

#include <QList>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <algorithm>

namespace gui {

namespace {

// The pen of a recorded line in vector form. A pen of odd width has its middle on the middle of a
// pixel on the surface, so the vector line lies half a pixel further, where the painted pixels are.
QPen vectorPen(const QColor &colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width <= 1 ? 1 : width);
    pen.setCapStyle(width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPointF vectorOffset(int width)
{
    return (width <= 1 ? 1 : width) % 2 ? QPointF(0.5, 0.5) : QPointF();
}

} // namespace

// Vector files know no clip of their own (SVG as Qt writes it), so what a repaint painted through its
// clip is cut to the clip's rectangles here: the filled parts exactly, the lines at the rectangles'
// edges, where the pixels of a line would end.
void VectorPicture::paint(QPainter *painter, const DrawingRecord &record, const QRect &whole,
    const std::function<QColor(const QColor &)> &colourOf)
{
    auto colour = [&](QRgb rgb) { return colourOf(QColor::fromRgb(rgb)); };
    QList<QRect> clip { whole };
    painter->save();
    const std::size_t count = record.size();
    for (std::size_t i = 0; i < count; ++i) {
        const DrawingRecord::Entry &entry = record[i];
        switch (entry.kind) {
        case DrawingRecord::Entry::Line: {
            const QPointF offset = vectorOffset(entry.width);
            const QPointF from = QPointF(entry.x1, entry.y1) + offset;
            const QPointF to = QPointF(entry.x2, entry.y2) + offset;
            if (from == to) {
                // The dot a wide pen leaves at a point.
                const bool inClip = clip.constFirst() == whole
                    || std::any_of(clip.cbegin(), clip.cend(),
                        [&](const QRect &rect) { return rect.contains(entry.x1, entry.y1); });
                if (!inClip)
                    break;
                const qreal radius = entry.width / 2.0;
                painter->setPen(Qt::NoPen);
                painter->setBrush(colour(entry.colour));
                painter->drawEllipse(from, radius, radius);
                painter->setBrush(Qt::NoBrush);
                break;
            }
            painter->setPen(vectorPen(colour(entry.colour), entry.width));
            if (clip.constFirst() == whole) {
                painter->drawLine(from, to);
                break;
            }
            for (const QRect &rect : std::as_const(clip)) {
                if (const auto piece = clipLine(QLineF(from, to), QRectF(rect).translated(offset)))
                    painter->drawLine(*piece);
            }
            break;
        }
        case DrawingRecord::Entry::Fill:
            for (const QRect &rect : std::as_const(clip)) {
                const QRect part = QRect(entry.x1, entry.y1, entry.x2, entry.y2).intersected(rect);
                if (!part.isEmpty())
                    painter->fillRect(part, colour(entry.colour));
            }
            break;
        case DrawingRecord::Entry::Clip: {
            QRegion region;
            const std::size_t end = std::min(count, i + 1 + static_cast<std::size_t>(entry.x1));
            for (++i; i < end; ++i) {
                const DrawingRecord::Entry &area = record[i];
                region += QRect(area.x1, area.y1, area.x2, area.y2);
            }
            --i;
            // A clip of the whole picture clips nothing.
            if ((QRegion(whole) - region).isEmpty())
                clip = { whole };
            else
                clip = QList<QRect>(region.begin(), region.end());
            break;
        }
        case DrawingRecord::Entry::Area:
            break;
        case DrawingRecord::Entry::NoClip:
            clip = { whole };
            break;
        }
    }
    painter->restore();
}

} // namespace gui
