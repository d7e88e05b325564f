// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_dtaLissajous_vo.h"

#include <canvas/ToolWindow.h>

// The form of the Lissajous window (resources/forms/dtaLissajous_vo.ui): every control as
// ui.<its name>, the spinner and slider ranges, the white pause field and the icons. The logic lives
// in dtaLissajous.
class dtaLissajous_vo : public ToolWindow {
    Q_OBJECT
public:
    explicit dtaLissajous_vo(gui::Window *owner);

    Ui::dtaLissajous_vo ui;

protected:
    void retranslateForm() override { ui.retranslateUi(this); }
};
