#include "Control.h"

#include "DialogTemplate.h"
#include "Events.h"
#include "Window.h"

#include <QWidget>

namespace gui {

QString ControlEvent::NameSym() const
{
    return m_control ? m_control->NameSym() : QString();
}

Control::Control(QWidget *self, Window *owner, int id, const QString &name)
    : m_self(self)
    , m_owner(owner)
    , m_id(id)
    , m_name(name)
{
    const DialogItem &it = item();
    self->setObjectName(name);
    self->setParent(owner->client());
    self->setGeometry(it.pixelRect());
    self->setFocusPolicy(it.hasStyle("tabstop") ? Qt::StrongFocus : Qt::ClickFocus);
    if (it.hasStyle("disabled"))
        self->setEnabled(false);
    const QString label = accessibleLabel();
    if (!label.isEmpty())
        self->setAccessibleName(label);
    self->show();
}

const DialogItem &Control::item() const
{
    return m_owner->dialogTemplate().item(m_id);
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

QString Control::accessibleLabel() const
{
    const DialogItem &it = item();
    QString text = it.caption;
    if (it.label != 0) {
        if (const DialogItem *label = m_owner->dialogTemplate().findItem(it.label))
            text = label->caption;
    }
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

} // namespace gui
