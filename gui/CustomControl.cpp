#include "CustomControl.h"

#include "DialogTemplate.h"
#include "Events.h"
#include "SurfacePainter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

namespace gui {

namespace {

const QEvent::Type RepaintSurface = static_cast<QEvent::Type>(QEvent::registerEventType());

// Controls with pixels that are drawn but not yet on the screen: a short list, looked at after every
// step of a drawing.
QList<CustomControl *> &unpresented()
{
    static QList<CustomControl *> controls;
    return controls;
}

// Pixels drawn outside the pauses and event processing of a drawing reach the screen before the
// program waits for its next event.
void presentWhenIdle()
{
    static QPointer<QAbstractEventDispatcher> connected;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == connected)
        return;
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, &CustomControl::presentAll);
    connected = dispatcher;
}

} // namespace

CustomControl::CustomControl(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
{
    presentWhenIdle();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    Size(size());
}

CustomControl::~CustomControl()
{
    SurfacePainter::release(this);
    unpresented().removeOne(this);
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

// Only recorded: the next present() puts the pixels on the screen, in one repaint for all the lines
// of a step, or else the program does before it waits for the next event.
void CustomControl::markPainted(const QRect &rect)
{
    const QRect changed = rect.intersected(m_surface.rect());
    if (changed.isEmpty())
        return;
    if (m_unpresented.isEmpty())
        unpresented().append(this);
    m_unpresented |= changed;
}

void CustomControl::present()
{
    unpresented().removeOne(this);
    if (m_unpresented.isEmpty())
        return;
    const QRect rect = m_unpresented;
    m_unpresented = QRect();
    if (isVisible())
        repaint(rect);
}

// Each present() takes its control off the list.
void CustomControl::presentAll()
{
    while (!unpresented().isEmpty())
        unpresented().constFirst()->present();
}

void CustomControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect rect = event->rect();
    painter.drawImage(rect, m_surface, rect);
}

} // namespace gui
