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
// A widget that hands its focus to another (the field inside a spin box hands it to the box) is
// passed over; Tab stops at the other. A field that its parent hands the focus to is named after the
// parent.
bool isTabStop(QWidget *root, QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(root)
        && root->isAncestorOf(widget) && !widget->focusProxy();
}

QString tabStopName(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    return parent && parent->focusProxy() == widget ? parent->objectName() : widget->objectName();
}
} // namespace

QStringList tabCycle(QWidget *root, QWidget *first)
{
    QStringList names { isTabStop(root, first) ? tabStopName(first)
                                               : QStringLiteral("(no tab stop) ") + first->objectName() };
    const qsizetype most = root->findChildren<QWidget *>().size() + 1;
    for (QWidget *next = first->nextInFocusChain(); next && next != first && names.size() <= most;
         next = next->nextInFocusChain()) {
        if (isTabStop(root, next))
            names.append(tabStopName(next));
    }
    return names;
}
