// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_dtaSpirale.h"

#include <canvas/ToolWindow.h>

// The tests' fixture tool, a tool the program does not ship, made as a new tool is made: a Designer
// form, a canvas, the four buttons by role, and handlers that say only what is the tool's own. While
// a spiral is drawn, "Zeichnen" and "Schliessen" and the system menu are locked.
class dtaSpirale : public ToolWindow {
    Q_OBJECT
public:
    explicit dtaSpirale(gui::Window *owner);

    Q_INVOKABLE void PBZeichnen();
    Q_INVOKABLE void PBAbbruch();
    Q_INVOKABLE void PBLoeschen();
    Q_INVOKABLE void PBSchliessen();

    Ui::dtaSpirale ui;

protected:
    void retranslateForm() override { ui.retranslateUi(this); }
};
