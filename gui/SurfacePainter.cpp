// SPDX-License-Identifier: GPL-3.0-or-later
#include "SurfacePainter.h"

#include "CustomControl.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace gui {

namespace {

struct OpenPainter {
    QPainter painter;
    const CustomControl *control = nullptr;
    bool penSet = false;
    Pen pen;
    bool clipped = false;
    QRegion clip;
};

OpenPainter &openPainter()
{
    static OpenPainter open;
    return open;
}

// The dot of a pen, drawn around `centre` on a transparent image.
struct DotStamp {
    Pen pen;
    QImage image;
    QPoint centre;
};

QPen qtPen(const Pen &pen)
{
    QPen q(pen.color);
    q.setWidth(pen.width <= 1 ? 1 : pen.width);
    // A one-pixel line leaves out its end point; a wider one gets round ends, so that the segments of
    // a curve join without gaps.
    q.setCapStyle(pen.width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
    return q;
}

bool samePen(const Pen &a, const Pen &b)
{
    return a.style == b.style && a.width == b.width && a.color == b.color;
}

// Aliased painting at whole pixels does not depend on where it happens, so the stamp's pixels are the
// pixels drawPoint paints anywhere else; transparent around the dot, opaque on it.
DotStamp makeStamp(const Pen &pen)
{
    const int reach = pen.width + 2;
    DotStamp stamp { pen, QImage(2 * reach + 1, 2 * reach + 1, QImage::Format_ARGB32_Premultiplied),
        QPoint(reach, reach) };
    stamp.image.fill(Qt::transparent);
    QPainter painter(&stamp.image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(qtPen(pen));
    painter.drawPoint(stamp.centre);
    return stamp;
}

void setPen(OpenPainter &open, const Pen &pen)
{
    if (open.penSet && samePen(open.pen, pen))
        return;
    open.painter.setPen(qtPen(pen));
    open.pen = pen;
    open.penSet = true;
}

void setClip(OpenPainter &open, const QRegion *clip)
{
    if (!clip) {
        if (open.clipped)
            open.painter.setClipping(false);
        open.clipped = false;
        return;
    }
    if (open.clipped && open.clip == *clip)
        return;
    open.painter.setClipRegion(*clip);
    open.clip = *clip;
    open.clipped = true;
}

// On a surface with several device pixels to a pixel, a pen of odd width would straddle device
// pixels: its middle lies on a pixel's edge. Moving it half a pixel across its line puts every
// pixel of the line onto whole device pixels, where a surface of one device pixel per pixel has it.
QPointF deviceGridOffset(qreal devicePixelRatio, const Pen &pen, const QLine &line)
{
    if (devicePixelRatio == 1.0 || (pen.width <= 1 ? 1 : pen.width) % 2 == 0)
        return {};
    if (line.p1() == line.p2())
        return { 0.5, 0.5 };
    return std::abs(line.dx()) >= std::abs(line.dy()) ? QPointF(0, 0.5) : QPointF(0.5, 0);
}

} // namespace

QPainter &SurfacePainter::on(CustomControl *control, const Pen &pen, const QRegion *clip)
{
    OpenPainter &open = openPainter();
    if (open.control != control) {
        release(open.control);
        open.painter.begin(&control->m_surface);
        open.painter.setRenderHint(QPainter::Antialiasing, false);
        open.control = control;
    }
    setPen(open, pen);
    setClip(open, clip);
    return open.painter;
}

void SurfacePainter::release(const CustomControl *control)
{
    OpenPainter &open = openPainter();
    if (!control || open.control != control)
        return;
    open.painter.end();
    open.control = nullptr;
    open.penSet = false;
    open.clipped = false;
    open.clip = QRegion();
}

QRect SurfacePainter::area(const CustomControl *control)
{
    return control->surfaceRect();
}

void SurfacePainter::line(QPainter &painter, const Pen &pen, const QLine &line)
{
    const QPointF offset = deviceGridOffset(painter.device()->devicePixelRatioF(), pen, line);
    if (!offset.isNull())
        painter.translate(offset);
    if (line.p1() == line.p2())
        dot(painter, pen, line.p1());
    else
        painter.drawLine(line);
    if (!offset.isNull())
        painter.translate(-offset);
}

void SurfacePainter::stroke(
    QPainter &painter, const Pen &pen, const LineDash &dash, qreal along, qreal lead, const QLine &line)
{
    if (dash.solid()) {
        SurfacePainter::line(painter, pen, line);
        return;
    }
    dash.pieces(QLineF(line), along, lead, [&](const QLineF &piece) {
        const QLine whole = piece.toLine();
        if (whole.p1() != whole.p2() || pen.width > 1)
            SurfacePainter::line(painter, pen, whole);
    });
}

// A drawing uses a few pens at a time (the cos-phi waves three), so a few stamps are kept.
void SurfacePainter::dot(QPainter &painter, const Pen &pen, QPoint point)
{
    // The stamp has one device pixel to a pixel; a surface with more draws the dot itself.
    if (painter.device()->devicePixelRatioF() != 1.0) {
        painter.drawPoint(point);
        return;
    }
    constexpr qsizetype Kept = 8;
    static QList<DotStamp> stamps;
    auto stamp = std::find_if(
        stamps.cbegin(), stamps.cend(), [&](const DotStamp &s) { return samePen(s.pen, pen); });
    if (stamp == stamps.cend()) {
        if (stamps.size() == Kept)
            stamps.clear();
        stamps.append(makeStamp(pen));
        stamp = stamps.cend() - 1;
    }
    painter.drawImage(point - stamp->centre, stamp->image);
}

} // namespace gui
