// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractButton;
class QLineEdit;
class QSlider;
class QWidget;

// What a user's hands do, sent through Qt's own input paths: clicks, keys, typing and pasting, a
// slider dragged. A disabled control ignores them as it would a real user.
namespace userinput {

// The user clicks into a top-level window, which makes it the active one. The window manager would
// do the same when a dialog over it closes; the offscreen platform leaves no window active then.
void activate(QWidget *window);

void click(QAbstractButton *button);
// The space bar on a button that has the keyboard focus.
void press(QAbstractButton *button);
void key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The mouse wheel turned over a widget by so many notches (positive: away from the user).
void wheel(QWidget *widget, int notches);

// Replaces the field's text as a user does: select everything, then type the new text, or paste
// it when it is long. An empty text deletes what was there.
void replaceText(QLineEdit *field, const QString &text);

// The thumb dragged to a position and let go.
void drag(QSlider *slider, int position);

} // namespace userinput
