// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>

class QMdiArea;
class QWidget;

// A window of the shell's area raised over a widget where the mouse rests (by the keyboard, or by a
// menu) comes between them without a move of the mouse, and so without the leave event the widget
// gets otherwise. The watch keeps the mouse's place while it is over the widget and, each time the
// area activates a window, looks whether the widget is still what lies there.
class MouseCoverWatch : public QObject {
    Q_OBJECT
public:
    explicit MouseCoverWatch(QWidget *widget);

    // The mouse moved over the widget, to that place on the screen; it left the widget.
    void moved(QPoint global);
    void left();

signals:
    // The mouse, where it was, is now over a window in front of the widget.
    void covered();

private:
    void windowActivated();

    QWidget *m_widget;
    std::optional<QPoint> m_mouse;
    QPointer<QMdiArea> m_area;
};
