// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioButton.h"

#include "RadioButtonAccessible.h"
#include "Window.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <algorithm>

namespace gui {

// Radio buttons that leave the releasing of their group to the owning window. Mouse clicks and
// arrow keys both end in Qt's click handling, which presses the button through nextCheckState()
// and then emits clicked, and that signal reaches the window. The arrow keys find their target by
// the buttons' places on the window.
RadioButton::RadioButton(QWidget *parent)
    : QRadioButton(parent)
    , Control(this)
{
    // Grouping is the window's business (Window::radioButtonClicked, by the button group the form puts
    // the button in), so that the program can also release every button of a group.
    setAutoExclusive(false);
    RadioButtonAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QRadioButton::clicked, this, [this] {
        if (Window *window = Owner())
            window->radioButtonClicked(this);
    });
}

void RadioButton::nextCheckState()
{
    // Without Qt's exclusivity the inherited version would toggle, and a second click would
    // release the button.
    setChecked(true);
}

} // namespace gui

namespace gui {

QList<RadioButton *> RadioButton::groupInReadingOrder() const
{
    QList<RadioButton *> buttons;
    const QList<QAbstractButton *> members
        = group() ? group()->buttons() : QList<QAbstractButton *> { const_cast<RadioButton *>(this) };
    for (QAbstractButton *member : members) {
        auto *button = qobject_cast<RadioButton *>(member);
        // The button itself stays in the list even when disabled or hidden, so that
        // keyPressEvent() finds its index.
        if (button && (button == this || (button->isEnabled() && button->isVisibleTo(window()))))
            buttons.append(button);
    }
    std::stable_sort(buttons.begin(), buttons.end(), [](const RadioButton *a, const RadioButton *b) {
        // Window coordinates make buttons with different parents comparable.
        const QPoint pa = a->mapTo(a->window(), QPoint(0, 0));
        const QPoint pb = b->mapTo(b->window(), QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return buttons;
}

// Qt keeps only the focused button of a group a tab stop; here every button stays one.
void RadioButton::focusInEvent(QFocusEvent *event)
{
    // The base class goes first because it changes the focus policies that the loop then restores.
    QRadioButton::focusInEvent(event);
    const QList<QAbstractButton *> members = group() ? group()->buttons() : QList<QAbstractButton *> { this };
    for (QAbstractButton *member : members)
        if (qobject_cast<RadioButton *>(member))
            member->setFocusPolicy(Qt::StrongFocus);
}

void RadioButton::keyPressEvent(QKeyEvent *event)
{
    int direction = 0;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        direction = 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        direction = -1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    // Arrow keys of the keypad carry KeypadModifier and still count as plain ones.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    const QList<RadioButton *> buttons = groupInReadingOrder();
    const qsizetype at = buttons.indexOf(this);
    if (buttons.size() < 2 || at < 0) {
        event->accept();
        return;
    }
    // Adding the size keeps the index from going negative: from 0 backwards among 3 buttons, (0 -
    // 1 + 3) % 3 = 2.
    RadioButton *next = buttons.at((at + direction + buttons.size()) % buttons.size());
    next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->click();
    event->accept();
}

} // namespace gui
