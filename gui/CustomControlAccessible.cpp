// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomControlAccessible.h"

#include "CustomControl.h"

#include <QMenu>
#include <QMetaObject>

namespace gui {

namespace {
QAccessibleInterface *createForCustomControl(const QString &, QObject *object)
{
    if (auto *control = qobject_cast<CustomControl *>(object))
        return new CustomControlAccessible(control);
    return nullptr;
}
} // namespace

CustomControlAccessible::CustomControlAccessible(CustomControl *control)
    : QAccessibleWidget(control, QAccessible::Client)
{
}

void CustomControlAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createForCustomControl);
        return true;
    }();
    Q_UNUSED(installed);
}

CustomControl *CustomControlAccessible::control() const
{
    return static_cast<CustomControl *>(widget());
}

QMenu *CustomControlAccessible::openMenu() const
{
    QMenu *menu = control()->contextMenu();
    return menu && menu->isVisible() ? menu : nullptr;
}

// The open menu comes after the widget's own children.
int CustomControlAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + (openMenu() ? 1 : 0);
}

QAccessibleInterface *CustomControlAccessible::child(int index) const
{
    const int own = QAccessibleWidget::childCount();
    if (index == own) {
        if (QMenu *menu = openMenu())
            return QAccessible::queryAccessibleInterface(menu);
    }
    return QAccessibleWidget::child(index);
}

int CustomControlAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    QMenu *menu = openMenu();
    if (menu && child && child->object() == menu)
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

QStringList CustomControlAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names << showMenuAction();
    return names;
}

// The menu runs its own event loop until the user chooses; the caller (often a client across the
// accessibility bus, which waits for the answer) gets it at once and the menu opens afterwards.
void CustomControlAccessible::doAction(const QString &actionName)
{
    if (actionName == showMenuAction()) {
        QMetaObject::invokeMethod(
            control(), &CustomControl::showContextMenuFromKeyboard, Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

} // namespace gui
