// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QMdiSubWindow;

namespace gui {

// How assistive technology sees the frame of a tool window in the shell's area: a window named by
// its caption, holding the tool window. It is showing whenever some part of it is on the screen,
// also where it reaches past the area's edges, behind its scroll bars (Qt's own interface calls a
// sub-window that does not lie wholly inside the area off the screen).
class ToolWindowAccessible : public QAccessibleWidget {
public:
    explicit ToolWindowAccessible(QMdiSubWindow *frame);

    // Makes Qt use this interface for the frames of tool windows; called before the first frame is
    // made.
    static void install();

    QString text(QAccessible::Text textType) const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QMdiSubWindow *frame() const;
    bool seen() const;
};

} // namespace gui
