// SPDX-License-Identifier: GPL-3.0-or-later
#include "VectorPicture.h"

#include "DashTrail.h"
#include "PixelGeometry.h"

#include <QList>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRegion>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <limits>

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

// Paints a replayed record. Vector files know no clip of their own (SVG as Qt writes it), so what a
// repaint painted through its clip is cut to the clip's rectangles here: the filled parts exactly,
// the lines at the rectangles' edges, where the pixels of a line would end.
//
// A drawing that goes round its curve again (a cycloid of many runs) paints the same lines once more
// with the same pen: as long as nothing else was painted since that pen took over, the line is
// already there, and it is left out. A dashed pen is never left out, as its dashes fall elsewhere on
// the next round.
//
// Unclipped lines that go on from where the last one ended, with the same pen, are gathered into one
// polyline, and so are the dots a wide pen leaves where it stays on the spot: a curve of thousands of
// segments is then one element of a file, not thousands. The polyline is painted as soon as anything
// else comes, so that the order of painting stays.
class VectorPainter : public DrawingRecord::Visitor {
public:
    VectorPainter(QPainter *painter, const QRect &whole, const DisplayProfile &profile,
        const std::function<QColor(const QColor &)> &colourOf)
        : m_painter(painter)
        , m_whole(whole)
        , m_profile(profile)
        , m_colourOf(colourOf)
        , m_clip { whole }
    {
    }

    void clip(const QRegion *region) override
    {
        forgetRepeats();
        finishPolyline();
        // A clip of the whole picture clips nothing.
        if (!region || (QRegion(m_whole) - *region).isEmpty())
            m_clip = { m_whole };
        else
            m_clip = QList<QRect>(region->begin(), region->end());
    }

    void line(const QLine &line, const Pen &recorded) override
    {
        const DashTrail::Step step = m_trail.advance(recorded.role, line);
        const Pen pen = m_profile.painted(recorded);
        if (line.p1() == line.p2() && pen.width <= 1)
            return;
        const LineDash dash = m_profile.dash(recorded);
        if (dash.solid()) {
            if (!paintedAlready(line, pen))
                piece(line, pen);
            return;
        }
        forgetRepeats();
        // The pieces in whole pixels, as on the canvas.
        dash.pieces(QLineF(line), step.start, step.lead, [&](const QLineF &part) {
            const QLine whole = part.toLine();
            if (whole.p1() != whole.p2() || pen.width > 1)
                piece(whole, pen);
        });
    }

    void piece(const QLine &line, const Pen &pen)
    {
        const QPointF offset = vectorOffset(pen.width);
        const QPointF from = QPointF(line.p1()) + offset;
        const QPointF to = QPointF(line.p2()) + offset;
        if (from == to && continuesPolyline(from, pen) && pen.width > 1) {
            // The dot lies under the round end of the polyline; as a point of no length in it, it
            // stays in the file without an element of its own.
            m_polyline.append(to);
            return;
        }
        if (from == to) {
            finishPolyline();
            dot(line.p1(), from, pen);
            return;
        }
        if (unclipped()) {
            if (!continuesPolyline(from, pen)) {
                finishPolyline();
                m_polyline.append(from);
                m_polylinePen = pen;
            }
            m_polyline.append(to);
            return;
        }
        finishPolyline();
        m_painter->setPen(vectorPen(m_colourOf(pen.color), pen.width));
        for (const QRect &rect : std::as_const(m_clip)) {
            if (const auto piece = clipLine(QLineF(from, to), QRectF(rect).translated(offset)))
                m_painter->drawLine(*piece);
        }
    }

    void fill(const QRect &rect, const Brush &brush) override
    {
        forgetRepeats();
        finishPolyline();
        const QColor colour = m_colourOf(m_profile.fill(brush.color, brush.role));
        for (const QRect &area : std::as_const(m_clip)) {
            const QRect part = rect.intersected(area);
            if (!part.isEmpty())
                m_painter->fillRect(part, colour);
        }
    }

    void finishPolyline()
    {
        if (m_polyline.isEmpty())
            return;
        m_painter->setPen(vectorPen(m_colourOf(m_polylinePen.color), m_polylinePen.width));
        m_painter->drawPolyline(m_polyline);
        m_polyline.clear();
    }

private:
    // Whether this line was painted with this pen since the pen took over; notes it otherwise.
    bool paintedAlready(const QLine &line, const Pen &pen)
    {
        if (pen.width != m_repeatPen.width || pen.color != m_repeatPen.color) {
            forgetRepeats();
            m_repeatPen = pen;
        }
        const auto fits = [](int coordinate) {
            return coordinate >= std::numeric_limits<std::int16_t>::min()
                && coordinate <= std::numeric_limits<std::int16_t>::max();
        };
        if (!fits(line.x1()) || !fits(line.y1()) || !fits(line.x2()) || !fits(line.y2()))
            return false;
        const auto part = [](int coordinate) { return quint64(quint16(std::int16_t(coordinate))); };
        const quint64 key
            = part(line.x1()) << 48 | part(line.y1()) << 32 | part(line.x2()) << 16 | part(line.y2());
        if (m_painted.contains(key))
            return true;
        m_painted.insert(key);
        return false;
    }
    void forgetRepeats()
    {
        m_painted.clear();
        m_repeatPen = Pen();
    }

    bool continuesPolyline(QPointF from, const Pen &pen) const
    {
        return !m_polyline.isEmpty() && m_polyline.constLast() == from && pen.width == m_polylinePen.width
            && pen.color == m_polylinePen.color;
    }
    bool unclipped() const { return m_clip.size() == 1 && m_clip.constFirst() == m_whole; }

    // The dot a wide pen leaves at a point.
    void dot(QPoint at, QPointF centre, const Pen &pen)
    {
        const bool inClip = unclipped()
            || std::any_of(
                m_clip.cbegin(), m_clip.cend(), [&](const QRect &rect) { return rect.contains(at); });
        if (!inClip)
            return;
        const qreal radius = pen.width / 2.0;
        m_painter->setPen(Qt::NoPen);
        m_painter->setBrush(m_colourOf(pen.color));
        m_painter->drawEllipse(centre, radius, radius);
        m_painter->setBrush(Qt::NoBrush);
    }

    QPainter *m_painter;
    QRect m_whole;
    DisplayProfile m_profile;
    DashTrail m_trail;
    const std::function<QColor(const QColor &)> &m_colourOf;
    QList<QRect> m_clip;
    QPolygonF m_polyline;
    Pen m_polylinePen;
    // The lines painted with m_repeatPen since it took over.
    QSet<quint64> m_painted;
    Pen m_repeatPen;
};

} // namespace

void VectorPicture::paint(QPainter *painter, const DrawingRecord &record, const QRect &whole,
    const DisplayProfile &profile, const std::function<QColor(const QColor &)> &colourOf)
{
    painter->save();
    VectorPainter vectors(painter, whole, profile, colourOf);
    record.replay(vectors);
    vectors.finishPolyline();
    painter->restore();
}

} // namespace gui
