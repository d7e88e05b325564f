// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

namespace gui {
class Window;
}

// The origin that centres a window of the given size over an area of the available size: equal
// margins on both sides, the half pixel dropped. Negative when the window is larger than the area.
QPoint centredOrigin(QSize available, QSize window);

// Centres the window over the client area of owner, or over the screen when the window has no owner.
void MyCenter(gui::Window *window, gui::Window *owner);

int GetScreenX();
int GetScreenY();
