#include "SurfacePainter.h"

#include "CustomControl.h"

#include <QPainter>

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
    return control->m_surface.rect();
}

} // namespace gui
