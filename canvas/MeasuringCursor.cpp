// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasuringCursor.h"

#include <algorithm>

// Turns the key into a step and adds it to the place kept from earlier presses; a false answer
// leaves that place untouched.
bool MeasuringCursor::press(int key, Qt::KeyboardModifiers modifiers, QSize canvas, QSize gridSquare)
{
    // Keypad arrows carry KeypadModifier, so it is masked out; Shift or Alt still turns the key
    // away.
    const Qt::KeyboardModifiers others = modifiers & ~(Qt::ControlModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier || canvas.isEmpty())
        return false;
    const bool bySquare = modifiers & Qt::ControlModifier;
    const int dx = bySquare ? std::max(1, gridSquare.width()) : 1;
    const int dy = bySquare ? std::max(1, gridSquare.height()) : 1;
    const QPoint centre(canvas.width() / 2, canvas.height() / 2);
    QPoint step;
    switch (key) {
    case Qt::Key_Left:
        step = QPoint(-dx, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(dx, 0);
        break;
    case Qt::Key_Up:
        step = QPoint(0, -dy);
        break;
    case Qt::Key_Down:
        step = QPoint(0, dy);
        break;
    case Qt::Key_Home:
        if (bySquare)
            return false;
        m_place = centre;
        return true;
    default:
        return false;
    }
    // The first arrow only shows the cursor; its step is dropped.
    if (!m_place) {
        m_place = centre;
        return true;
    }
    const QPoint moved = *m_place + step;
    // With a width of 400, 390 plus a square of 25 gives 415, held to 399; the empty canvas
    // refused above would put the upper bound below 0, which std::clamp forbids.
    m_place
        = QPoint(std::clamp(moved.x(), 0, canvas.width() - 1), std::clamp(moved.y(), 0, canvas.height() - 1));
    return true;
}
