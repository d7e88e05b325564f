// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabStops.h"

#include <QAccessible>
#include <QWidget>

QWidget *nextTabStop(QWidget *widget)
{
    for (QWidget *next = widget->nextInFocusChain(); next && next != widget;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            return next;
    }
    return nullptr;
}

QString accessibleNameOf(QWidget *widget)
{
    const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

namespace {
bool isTabStop(QWidget *root, QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(root)
        && root->isAncestorOf(widget);
}
} // namespace

QStringList tabCycle(QWidget *root, QWidget *first)
{
    QStringList names { isTabStop(root, first) ? first->objectName()
                                               : QStringLiteral("(no tab stop) ") + first->objectName() };
    const qsizetype most = root->findChildren<QWidget *>().size() + 1;
    for (QWidget *next = first->nextInFocusChain(); next && next != first && names.size() <= most;
         next = next->nextInFocusChain()) {
        if (isTabStop(root, next))
            names.append(next->objectName());
    }
    return names;
}
