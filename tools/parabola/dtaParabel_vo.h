// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_dtaParabel_vo.h"

#include <canvas/ToolWindow.h>

// The parabola window's form (resources/forms/dtaParabel_vo.ui): every control as ui.<its name>, the
// slider ranges, the caption and the icons. The logic (dtaParabel) derives from it.
class dtaParabel_vo : public ToolWindow {
    Q_OBJECT
public:
    explicit dtaParabel_vo(gui::Window *owner);

    Ui::dtaParabel_vo ui;

protected:
    void retranslateForm() override { ui.retranslateUi(this); }
};
