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

QStringList tabCycle(QWidget *root, QWidget *first)
{
    QStringList names { first->objectName() };
    const qsizetype most = root->findChildren<QWidget *>().size() + 1;
    for (QWidget *next = first->nextInFocusChain(); next && next != first && names.size() <= most;
         next = next->nextInFocusChain()) {
        const bool stop = (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(root)
            && root->isAncestorOf(next);
        if (stop)
            names.append(next->objectName());
    }
    return names;
}
