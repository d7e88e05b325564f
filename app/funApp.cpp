// SPDX-License-Identifier: GPL-3.0-or-later
#include "funApp.h"

#include <gui/Window.h>

#include <QGuiApplication>
#include <QScreen>

// Centres a window by halving the room left over in each direction: a width of 301 in 800 gives
// 499 / 2 = 249.
QPoint centredOrigin(QSize available, QSize window)
{
    return { (available.width() - window.width()) / 2, (available.height() - window.height()) / 2 };
}

void MyCenter(gui::Window *window, gui::Window *owner)
{
    // The window's own Owner() decides; the parameter is read only when that is set, and must not
    // be null then.
    const QSize available
        = window->Owner() == nullptr ? QSize(GetScreenX(), GetScreenY()) : owner->CanvasArea();
    window->Origin(centredOrigin(available, window->Size()));
}

int GetScreenX()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int GetScreenY()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}
