// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolWindowAccessible.h"

#include "DataWindow.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace gui {

namespace {
QAccessibleInterface *createForToolWindowFrame(const QString &className, QObject *object)
{
    if (className != QLatin1String("QMdiSubWindow"))
        return nullptr;
    auto *frame = qobject_cast<QMdiSubWindow *>(object);
    if (!frame || !qobject_cast<DataWindow *>(frame->widget()))
        return nullptr;
    return new ToolWindowAccessible(frame);
}
} // namespace

ToolWindowAccessible::ToolWindowAccessible(QMdiSubWindow *frame)
    : QAccessibleWidget(frame, QAccessible::Window)
{
}

void ToolWindowAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createForToolWindowFrame);
        return true;
    }();
    Q_UNUSED(installed);
}

QMdiSubWindow *ToolWindowAccessible::frame() const
{
    return static_cast<QMdiSubWindow *>(widget());
}

// The caption without the mark of unsaved changes.
QString ToolWindowAccessible::text(QAccessible::Text textType) const
{
    if (textType == QAccessible::Name)
        return frame()->windowTitle().remove(QStringLiteral("[*]"));
    return QAccessibleWidget::text(textType);
}

// Off the screen only where no part of it can be seen: scrolled or moved wholly out of the area, or
// hidden behind the area's edges.
QAccessible::State ToolWindowAccessible::state() const
{
    const QMdiSubWindow *window = frame();
    QAccessible::State state;
    state.focusable = true;
    if (!window->isMaximized()) {
        state.movable = true;
        state.sizeable = true;
    }
    const QWidget *focus = QApplication::focusWidget();
    state.focused = focus && (focus == window || window->isAncestorOf(focus));
    state.invisible = !window->isVisible();
    state.offscreen = !state.invisible && !seen();
    state.disabled = !window->isEnabled();
    return state;
}

// The frame's own visible region leaves out its opaque children: a maximised frame, which its tool
// window covers wholly, would have none. What counts is the part of the frame within the area that no
// window above it covers.
bool ToolWindowAccessible::seen() const
{
    const QMdiSubWindow *window = frame();
    const QWidget *area = window->parentWidget();
    if (!area)
        return !window->visibleRegion().isEmpty();
    QRegion seen = QRegion(window->geometry()) & area->rect();
    const QObjectList &siblings = area->children();
    for (qsizetype index = siblings.indexOf(const_cast<QMdiSubWindow *>(window)) + 1; index < siblings.size();
         ++index) {
        const auto *above = qobject_cast<const QWidget *>(siblings.at(index));
        if (above && above->isVisible() && !above->isWindow())
            seen -= above->geometry();
    }
    return !seen.isEmpty();
}

QRect ToolWindowAccessible::rect() const
{
    if (frame()->isHidden())
        return {};
    return { frame()->mapToGlobal(QPoint(0, 0)), frame()->size() };
}

// The tool window is the frame's one child; the frame's title bar buttons are its own business.
int ToolWindowAccessible::childCount() const
{
    return frame()->widget() ? 1 : 0;
}

QAccessibleInterface *ToolWindowAccessible::child(int index) const
{
    return index == 0 && frame()->widget() ? QAccessible::queryAccessibleInterface(frame()->widget())
                                           : nullptr;
}

int ToolWindowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() && child->object() == frame()->widget() ? 0 : -1;
}

} // namespace gui
