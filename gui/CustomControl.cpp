#include "CustomControl.h"

#include "DialogTemplate.h"
#include "Events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>

namespace gui {

namespace {

const QEvent::Type RepaintSurface = static_cast<QEvent::Type>(QEvent::registerEventType());

// Controls with pixels that are drawn but not yet on the screen.
QSet<CustomControl *> &unpresented()
{
    static QSet<CustomControl *> controls;
    return controls;
}

} // namespace

CustomControl::CustomControl(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    Size(size());
}

CustomControl::~CustomControl()
{
    unpresented().remove(this);
}

void CustomControl::Size(QSize size)
{
    resize(size);
    m_surface = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_surface.fill(Qt::black);
    invalidate(nullptr, true);
}

void CustomControl::Expose(ExposeEvent *) { }

bool CustomControl::PaintBackground(DeviceContext *)
{
    return false;
}

void CustomControl::invalidate(const QRect *rect, bool erase)
{
    const QRect all = m_surface.rect();
    m_invalid += rect ? rect->intersected(all) : all;
    m_erase = m_erase || erase;
    if (!m_repaintPosted) {
        m_repaintPosted = true;
        QCoreApplication::postEvent(this, new QEvent(RepaintSurface));
    }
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
    if (!m_invalid.isEmpty()) {
        ExposeEvent expose(m_invalid);
        Expose(&expose);
        validate();
    }
    return true;
}

void CustomControl::markPainted(const QRect &rect)
{
    const QRect changed = rect.intersected(m_surface.rect());
    if (changed.isEmpty())
        return;
    m_unpresented |= changed;
    unpresented().insert(this);
    update(changed);
}

void CustomControl::present()
{
    unpresented().remove(this);
    if (m_unpresented.isEmpty())
        return;
    const QRect rect = m_unpresented;
    m_unpresented = QRect();
    if (isVisible())
        repaint(rect);
}

void CustomControl::presentAll()
{
    const auto controls = unpresented();
    for (CustomControl *control : controls)
        control->present();
}

void CustomControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect rect = event->rect();
    painter.drawImage(rect, m_surface, rect);
}

} // namespace gui
