// SPDX-License-Identifier: GPL-3.0-or-later
#include "CosPhiPanelAccessible.h"

#include "CosPhiPanel.h"

#include <QMenu>
#include <QMetaObject>

namespace {
// Gives Qt an accessible interface for a panel and leaves other objects to other factories. The
// base class supplies the ordinary children and actions; the visible menu and its action are added
// behind them. childCount, child and indexOfChild must agree on the menu's index.
QAccessibleInterface *createForPanel(const QString &, QObject *object)
{
    if (auto *panel = qobject_cast<CosPhiPanel *>(object))
        return new CosPhiPanelAccessible(panel);
    return nullptr;
}
} // namespace

CosPhiPanelAccessible::CosPhiPanelAccessible(CosPhiPanel *panel)
    : QAccessibleWidget(panel, QAccessible::Pane)
{
}

void CosPhiPanelAccessible::install()
{
    // The static's initialiser runs once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(createForPanel);
        return true;
    }();
    Q_UNUSED(installed);
}

CosPhiPanel *CosPhiPanelAccessible::panel() const
{
    // The static cast relies on the constructor, which takes only a CosPhiPanel.
    return static_cast<CosPhiPanel *>(widget());
}

QMenu *CosPhiPanelAccessible::openMenu() const
{
    QMenu *menu = panel()->contextMenu();
    return menu && menu->isVisible() ? menu : nullptr;
}

int CosPhiPanelAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + (openMenu() ? 1 : 0);
}

QAccessibleInterface *CosPhiPanelAccessible::child(int index) const
{
    // With three ordinary children the open menu has index 3, one past the base's last.
    if (index == QAccessibleWidget::childCount()) {
        if (QMenu *menu = openMenu())
            return QAccessible::queryAccessibleInterface(menu);
    }
    return QAccessibleWidget::child(index);
}

int CosPhiPanelAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    QMenu *menu = openMenu();
    if (menu && child && child->object() == menu)
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

QStringList CosPhiPanelAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << showMenuAction();
}

// The menu opens after the caller (often a client across the accessibility bus) has its answer.
void CosPhiPanelAccessible::doAction(const QString &actionName)
{
    if (actionName == showMenuAction()) {
        // Qt drops the queued call if the panel is destroyed before it runs.
        QMetaObject::invokeMethod(panel(), &CosPhiPanel::showContextMenu, Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
