// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomControl.h"

#include "CustomControlAccessible.h"
#include "DisplayProfile.h"
#include "Events.h"
#include "SurfacePainter.h"
#include "Window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <algorithm>

namespace gui {

namespace {

const QEvent::Type RepaintSurface = static_cast<QEvent::Type>(QEvent::registerEventType());

// Paints a record again onto a control's surface through the drawing calls' own painter, so that the
// pixels are those the drawing itself would have given at this size.
//
// The lines painted with the current pen and clip since anything else was painted are skipped when
// they come again: painting one of them again changes no pixel (aliased, opaque, the same colour over
// the same pixels), and a curve that runs round and round (an epicycloid of many runs) repeats its
// lines many times. A dashed line is never skipped: the second time round its dashes may lie
// elsewhere.
//
// Every pen is painted as the display profile paints its role, with the dashes the drawing gave it.
class SurfaceReplay : public DrawingRecord::Visitor {
public:
    explicit SurfaceReplay(CustomControl *control)
        : m_control(control)
        , m_profile(DisplayProfile::current())
    {
    }

    void clip(const QRegion *region) override
    {
        m_clipped = region != nullptr;
        if (region)
            m_clip = *region;
        m_painted.clear();
    }

    void line(const QLine &line, const Pen &pen) override
    {
        const DashTrail::Step step = m_trail.advance(pen.role, line);
        if (pen.style != m_pen.style || pen.width != m_pen.width || pen.color != m_pen.color
            || pen.role != m_pen.role) {
            m_painted.clear();
            m_pen = pen;
            m_look = m_profile.painted(pen);
            m_dash = m_profile.dash(pen);
        }
        if (line.p1() == line.p2() && m_look.width <= 1)
            return;
        if (m_dash.solid()) {
            const std::pair<quint64, quint64> ends { point(line.p1()), point(line.p2()) };
            if (m_painted.contains(ends))
                return;
            m_painted.insert(ends);
        }
        QPainter &painter = SurfacePainter::on(m_control, m_look, m_clipped ? &m_clip : nullptr);
        if (m_dash.solid())
            SurfacePainter::line(painter, m_look, line);
        else
            SurfacePainter::stroke(painter, m_look, m_dash, step.start, step.lead, line);
    }

    void fill(const QRect &rect, const Brush &brush) override
    {
        m_painted.clear();
        SurfacePainter::on(m_control, m_look, m_clipped ? &m_clip : nullptr)
            .fillRect(rect, m_profile.fill(brush.color, brush.role));
    }

private:
    static quint64 point(QPoint p) { return (quint64(quint32(p.x())) << 32) | quint64(quint32(p.y())); }

    CustomControl *m_control;
    DisplayProfile m_profile;
    DashTrail m_trail;
    Pen m_pen;
    Pen m_look;
    LineDash m_dash;
    QRegion m_clip;
    bool m_clipped = false;
    QSet<std::pair<quint64, quint64>> m_painted;
};

} // namespace

CustomControl::CustomControl(QWidget *parent)
    : QWidget(parent)
    , Control(this)
{
    CustomControlAccessible::install();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click or Tab gives it the focus, so that the keyboard can open its context menu.
    setFocusPolicy(Qt::StrongFocus);
    Size(size());
}

CustomControl::~CustomControl()
{
    SurfacePainter::release(this);
}

const QImage &CustomControl::surface() const
{
    SurfacePainter::release(this);
    return m_surface;
}

QImage &CustomControl::surface()
{
    SurfacePainter::release(this);
    return m_surface;
}

void CustomControl::Size(QSize size)
{
    SurfacePainter::release(this);
    size = fittedSize(size);
    m_logicalSize = size;
    resize(m_zoom == 1.0 ? size : (QSizeF(size) * m_zoom).toSize());
    // Device pixels, so that curves stay sharp on a screen that scales or a zoomed control; the
    // painter maps the control's own coordinates onto them.
    const qreal ratio = devicePixelRatioF() * m_zoom;
    m_surface = QImage(size.expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
    m_surface.setDevicePixelRatio(ratio);
    m_surface.fill(Qt::black);
    clearRecord();
    invalidate(nullptr, true);
}

void CustomControl::setZoom(qreal factor)
{
    if (!(factor > 0) || factor == m_zoom)
        return;
    SurfacePainter::release(this);
    const QImage old = m_surface;
    m_zoom = factor;
    resize((QSizeF(m_logicalSize) * m_zoom).toSize());
    const qreal ratio = devicePixelRatioF() * m_zoom;
    m_surface = QImage(m_logicalSize.expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
    m_surface.setDevicePixelRatio(ratio);
    repaintSurface(old);
    // The whole control shows the new surface; what the old one still had to present is in it.
    m_pacing.forget();
    update();
}

// The record holds every line since the last wipe in the order drawn, with the clip each had.
void CustomControl::repaintSurface(const QImage &old)
{
    m_surface.fill(Qt::black);
    if (!m_record.complete()) {
        QPainter painter(&m_surface);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_logicalSize)), old);
        return;
    }
    SurfaceReplay replay(this);
    m_record.replay(replay);
}

void CustomControl::record(const QLine &line, const Pen &pen, const QRegion *clip)
{
    m_record.line(line, pen, clip);
}

void CustomControl::record(const QRect &rect, const Brush &brush, const QRegion *clip)
{
    m_record.fill(rect, brush, clip);
}

void CustomControl::clearRecord()
{
    ++m_wipes;
    m_record.clear();
    m_dashTrail.clear();
    wiped();
}

void CustomControl::repaintPicture()
{
    if (!m_record.complete())
        return;
    SurfacePainter::release(this);
    repaintSurface(m_surface);
    m_pacing.forget();
    update();
}

// A size given some other way than through Size or the zoom (a window manager, a layout) is taken
// as if through Size, at the zoom of the moment.
void CustomControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize expected = m_zoom == 1.0 ? m_logicalSize : (QSizeF(m_logicalSize) * m_zoom).toSize();
    if (size() != expected)
        Size(m_zoom == 1.0 ? size() : (QSizeF(size()) / m_zoom).toSize());
}

void CustomControl::Expose(ExposeEvent *)
{
}

bool CustomControl::PaintBackground(DeviceContext *)
{
    return false;
}

void CustomControl::invalidate(const QRect *rect, bool erase)
{
    const QRect all = surfaceRect();
    m_invalid += rect ? rect->intersected(all) : all;
    m_erase = m_erase || erase;
    postRepaint();
}

void CustomControl::postRepaint()
{
    if (m_repaintPosted)
        return;
    m_repaintPosted = true;
    QCoreApplication::postEvent(this, new QEvent(RepaintSurface));
}

void CustomControl::releaseRepaints()
{
    if (--m_repaintHolds == 0 && !m_invalid.isEmpty())
        postRepaint();
}

void CustomControl::validate()
{
    m_invalid = QRegion();
    m_erase = false;
}

bool CustomControl::event(QEvent *event)
{
    if (event->type() != RepaintSurface)
        return QWidget::event(event);
    m_repaintPosted = false;
    repaintNow();
    return true;
}

// A held repaint keeps its region; the release posts it again. A repaint posted before this one
// finds nothing left to do.
void CustomControl::repaintNow()
{
    if (m_repaintHolds == 0 && !m_invalid.isEmpty()) {
        ExposeEvent expose(m_invalid);
        Expose(&expose);
        validate();
    }
}

void CustomControl::markPainted(const QRect &rect)
{
    m_pacing.markPainted(rect.intersected(surfaceRect()));
}

QRect CustomControl::widgetRect(const QRect &rect) const
{
    if (m_zoom == 1.0)
        return rect;
    return QRectF(QPointF(rect.topLeft()) * m_zoom, QSizeF(rect.size()) * m_zoom).toAlignedRect();
}

void CustomControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect rect = event->rect();
    // Surface pixels to a pixel of the widget: the screen's device pixels, whatever the zoom.
    const qreal ratio = m_surface.devicePixelRatio() / m_zoom;
    painter.drawImage(
        QRectF(rect), m_surface, QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
    painter.setClipRect(rect);
    paintOverlay(painter);
}

void CustomControl::paintOverlay(QPainter &painter)
{
    if (!showsFocusFrame())
        return;
    const int width = std::max(2, qRound(2 * m_zoom));
    QPen pen(palette().color(QPalette::Highlight), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = width / 2.0;
    painter.drawRect(QRectF(this->rect()).adjusted(inset, inset, -inset, -inset));
}

// The frame shows where the keyboard put the focus; coming back from a menu or another window keeps
// what it was.
void CustomControl::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        m_keyboardFocus = true;
        break;
    case Qt::MouseFocusReason:
        m_keyboardFocus = false;
        break;
    default:
        break;
    }
    QWidget::focusInEvent(event);
    if (m_keyboardFocus)
        update();
}

void CustomControl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_keyboardFocus)
        update();
}

QRect CustomControl::surfaceRect() const
{
    return QRect(QPoint(0, 0), m_logicalSize.expandedTo(QSize(1, 1)));
}

void CustomControl::contextMenuEvent(QContextMenuEvent *event)
{
    showContextMenu(event->globalPos());
}

void CustomControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        showContextMenuFromKeyboard();
        return;
    }
    QWidget::keyPressEvent(event);
}

QMenu *CustomControl::contextMenu() const
{
    return m_menuOpen ? m_menu.data() : nullptr;
}

void CustomControl::showContextMenuFromKeyboard()
{
    showContextMenu(mapToGlobal(rect().center()));
}

void CustomControl::showContextMenu(const QPoint &globalPos)
{
    Window *owner = Owner();
    if (!owner || owner->isClosing() || !m_menu || m_menuOpen)
        return;
    // The menu and the dialogs behind it may run inside a drawing's event processing; the window
    // stays alive until they are done.
    HandlerScope scope(owner);
    m_menuOpen = true;
    QAction *chosen = m_menu->exec(globalPos);
    m_menuOpen = false;
    emit contextMenuClosed(chosen);
}

} // namespace gui
