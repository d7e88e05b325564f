// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_dtaCycloide_vo.h"

#include <canvas/ToolWindow.h>

// The cycloid window's form (resources/forms/dtaCycloide_vo.ui): the inputs on the left, the canvas
// CUS1 on the right, every control as ui.<its name>, and the spinners' ranges. It holds no
// behaviour; dtaCycloide adds it.
class dtaCycloide_vo : public ToolWindow {
    Q_OBJECT
public:
    explicit dtaCycloide_vo(gui::Window *owner);

    Ui::dtaCycloide_vo ui;

protected:
    void retranslateForm() override { ui.retranslateUi(this); }
};
