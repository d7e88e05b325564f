#include "Control.h"

#include "Events.h"
#include "Window.h"

#include <QWidget>

namespace gui {

QString ControlEvent::NameSym() const
{
    return m_control ? m_control->NameSym() : QString();
}

Control::Control(QWidget *self)
    : m_self(self)
{
}

QString Control::NameSym() const
{
    return m_self->objectName();
}

Window *Control::Owner() const
{
    return Window::of(m_self);
}

void Control::Enable()
{
    m_self->setEnabled(true);
}

void Control::Disable()
{
    m_self->setEnabled(false);
}

void Control::Font(const QFont &font)
{
    m_self->setFont(font);
}

} // namespace gui
