// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QSize>

class ReferenceCanvas;

// A main window with an MDI area, a sub-window and a window inside that, with a reference canvas in
// there: the same depth of widgets as a tool's canvas in the shell, on a window of its own.
class NestedFrame {
public:
    explicit NestedFrame(QSize canvasSize);

    ReferenceCanvas *canvas() const { return m_canvas; }

private:
    QMainWindow m_frame;
    ReferenceCanvas *m_canvas;
};
